#pragma once

#include "core/CantonLayer.h"
#include "core/Currency.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/Projekt.h"
#include "core/SchemaFormData.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Database.h"

#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

// An open return whose main form the build's layer has stored with its four pages, and its
// master data, for the reader pairs; the layer and every store are put back at the end.
class StoredMainForm {
 public:
  struct Setup {
    QString databaseName;  // the canton's form-data file, for example "GR15J.MDB"
    QString caption;       // the main form's menu caption
    bool kapital = false;
    std::initializer_list<std::pair<const char*, const char*>> masterValues;
    std::function<void(core::ValueArrays&)> fill;  // the main form's values before the save
  };

  StoredMainForm(std::unique_ptr<core::CantonLayer> layer, const Setup& setup) {
    // An earlier pair may have left its catalogue and master data.
    core::resetTaxForms();
    core::resetFelder();
    db_.emplace(core::schema::createFormDataDb(dir_.path() + QLatin1Char('/') + setup.databaseName).value());
    core::setFormDataDatabase([this] { return &*db_; });
    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(1));
    core::gFelder().Add(QStringLiteral("RollstuhlEG"), false);
    for (const auto& [column, value] : setup.masterValues)
      core::gFelder().Add(QLatin1String(column), QString::fromLatin1(value));
    if (setup.kapital) core::gProjekt().Kapital = true;
    (void)core::OpenFormRecordsets(*db_, 1);
    previous_ = core::setCantonLayer(std::move(layer));
    core::cantonLayer().MakeTaxForms(QStringLiteral("GHS GHA"), setup.caption, 0);
    setup.fill(core::valueStore().mainForm);
    core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, true, true);
  }
  ~StoredMainForm() {
    core::setCantonLayer(std::move(previous_));
    core::resetFormRecordsets();
    core::setFormDataDatabase({});
    core::resetValueStore();
    core::resetTaxForms();
    core::resetFelder();
  }
  StoredMainForm(const StoredMainForm&) = delete;
  StoredMainForm& operator=(const StoredMainForm&) = delete;

 private:
  QTemporaryDir dir_;
  std::optional<platform::Database> db_;
  std::unique_ptr<core::CantonLayer> previous_;
};

// Texts and amounts in the first 40 cells of every page row.
inline void FillTextsAndAmounts(core::ValueArrays& main) {
  for (int page = 0; page < core::kPageRows; ++page) {
    for (int i = 0; i < 40; ++i) main.VA(page, i) = QStringLiteral("Text %1").arg(i);
    for (int i = 0; i < 40; ++i) main.VN(page, i) = QStringLiteral("%1.50").arg(i * 1000);
  }
}
