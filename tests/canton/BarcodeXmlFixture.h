#pragma once

#include "clients/DbAccess.h"
#include "clients/Kunde.h"
#include "core/Felder.h"
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/Scrambler.h"
#include "forms/PageGlobals.h"
#include "tests/canton/DemoBuildFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace canton_tests {

// A build started on its demo company's return, for the barcode content of that return: stored
// sheet values and the GUIs of the return's rows; the print's barcode data and the internal
// mode reset afterwards.
class BarcodeXmlFixture : public DemoBuildFixture {
 protected:
  // `valueText` is the build's text of a master value, as its records write it (needed by gui()).
  explicit BarcodeXmlFixture(std::string_view kanton, QString (*valueText)(const core::Variant&) = nullptr)
      : DemoBuildFixture(kanton), valueText_(valueText) {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(build().demoReturn, true));
  }
  void TearDown() override {
    core::runState().gInternalMode = false;
    forms::pageGlobals().gBarcodeData.clear();
    forms::pageGlobals().gBarcodeFile.clear();
    DemoBuildFixture::TearDown();
  }
  static void save(const QString& letter, const QString& group, const char* table, const QString& value) {
    std::int32_t id = 0;
    ASSERT_EQ(core::SaveRecForm(letter, QLatin1String(table), core::fnEnDeCr(value), group, id), std::nullopt);
  }
  // The GUI of the client table's row whose key is the master field of that name.
  QString gui(const char* table, const char* column) const {
    const auto rows = clients::kundeDb().select(
        QStringLiteral("SELECT \"GUI\" FROM \"%1\" WHERE \"%2\" = ?").arg(QLatin1String(table), QLatin1String(column)),
        {valueText_(core::gFelder().Item(QLatin1String(column)).Wert).toLongLong()});
    return rows.ok() && !rows->rows.empty() ? rows->rows.front().front().toString() : QString();
  }

 private:
  QString (*valueText_)(const core::Variant&);
};

}  // namespace canton_tests
