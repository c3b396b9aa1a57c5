#include "tools/demodata/DemoReturnPages.h"

#include "canton/ge/GeCantonLayer.h"
#include "core/Currency.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/SchemaFormData.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <QDir>

namespace demodata {
namespace {

// The return of the demo company Lumen.
constexpr std::int32_t kLumenReturn = 1;

// The link cells of the main form's pages that the Geneva links use.
void setLinkCells(core::ValueArray& hidden) {
  for (int cell : {0, 1}) hidden(0, cell) = QStringLiteral("1");
  for (int cell : {2, 3, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 33, 34}) hidden(1, cell) = QStringLiteral("1");
}

void setAmounts(core::ValueArrays& main) {
  main.VA(0, 6) = QStringLiteral("Atelier Lumen SA");
  main.VA(0, 7) = QStringLiteral("Chemin des Lunettes 4");
  main.VA(0, 8) = QStringLiteral("1299 Valmont-sur-Rhône");
  for (const auto& [index, amount] : {std::pair{1, "412500.00"}, {3, "18000.00"}, {5, "2400.00"}, {7, "12500.00"}, {30, "36400.00"},
                                      {32, "0.00"}})
    main.VN(1, index) = QString::fromLatin1(amount);
}

// The row codes of the off-balance-sheet commitments: the reader ticks a box of the rows
// "C" and "G" and leaves the row of the unknown code empty.
void setCommitmentCodes(core::ValueArrays& pages) {
  pages.VA(0, 0) = QStringLiteral("Atelier Lumen SA");
  for (const auto& [row, code] : {std::pair{1, "C"}, {2, "G"}, {3, "Z"}}) pages.VD(0, row) = QString::fromLatin1(code);
}

}  // namespace

std::optional<QString> writeDemoReturnPages(const QString& dataFolder) {
  const QString folder = dataFolder + QStringLiteral("/GE");
  if (!QDir().mkpath(folder)) return QStringLiteral("cannot make %1").arg(folder);
  auto db = core::schema::createFormDataDb(folder + QStringLiteral("/GE15J.MDB"));
  if (!db.ok()) return db.error().description();
  platform::Database& database = db.value();
  core::setFormDataDatabase([&database] { return &database; });
  core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(kLumenReturn));
  core::gFelder().Add(QStringLiteral("RollstuhlEG"), false);
  std::optional<QString> failure;
  if (auto opened = core::OpenFormRecordsets(database, kLumenReturn); !opened.ok()) {
    failure = opened.error().description();
  } else {
    // The catalogue takes the pages' value counts from the Geneva layer.
    auto previous = core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    core::cantonLayer().MakeTaxForms(QStringLiteral("GHS GHA"), QStringLiteral("Déclaration d'impôt"), 0);
    core::cantonLayer().MakeTaxForms(QStringLiteral("QEA QEA"), QStringLiteral("Engagements hors bilan"), 0);
    core::setCantonLayer(std::move(previous));
    core::ValueArrays& main = core::valueStore().mainForm;
    setLinkCells(main.VD);
    setAmounts(main);
    core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("AB"), false, true, true, true);
    if (core::valueStore().gMainFormChanged) failure = QStringLiteral("cannot write the demo return's pages");
    setCommitmentCodes(core::valueStore().pages);
    core::Speichern(false, QStringLiteral("QE"), QStringLiteral("QEA"), QStringLiteral("A---"), false, true, true, true);
    if (core::valueStore().gPageChanged) failure = QStringLiteral("cannot write the demo return's page QEA");
  }
  core::resetFormRecordsets();
  core::setFormDataDatabase({});
  core::resetValueStore();
  core::resetTaxForms();
  core::resetFelder();
  return failure;
}

}  // namespace demodata
