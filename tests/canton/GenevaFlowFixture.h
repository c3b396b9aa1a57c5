#pragma once

#include "canton/ge/GeFormFields.h"
#include "core/CantonLayer.h"
#include "core/DbState.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Database.h"
#include "tests/canton/GenevaStartFixture.h"
#include "tests/platform/DatabaseFixture.h"

#include <QString>

#include <initializer_list>
#include <utility>

namespace canton_tests {

// The Geneva program started with the demo company's return open, and the steps the program
// takes on a form's values: the form made the open one, its calculation, its stored hand-over
// records.
class GenevaFlowFixture : public GenevaStartFixture {
 protected:
  static platform::Database& formData() { return *core::gProjDB(); }
  // The stored hand-over record of page `letter` ("A") of the group, unscrambled.
  static QString stored(const char* letter, const char* group) {
    const auto rows = testing_support::must(
        formData().select(QStringLiteral("SELECT Wert FROM UEBERGABE WHERE Kunde_Nr = ? AND DBField = ?"),
                          {QLatin1String(letter) + QLatin1Char('1'), QLatin1String(group)}));
    return rows.rows.empty() ? QStringLiteral("<no row>") : core::fnEnDeCr(rows.rows.front().at(0));
  }
  static void set(core::ValueArrays& arrays, std::initializer_list<std::pair<const char*, const char*>> values) {
    canton::ge::FormFields f(arrays, QString());
    for (const auto& [code, text] : values) f[code] = QString::fromUtf8(text);
  }
  static void openForm(const char* key) { core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(key)); }
  static void kalk(const char* code) {
    bool noRedraw = true;
    core::cantonLayer().KantonKalk(false, false, noRedraw, QLatin1String(code));
  }
};

}  // namespace canton_tests
