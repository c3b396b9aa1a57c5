#include "tools/demodata/DemoReturnPages.h"

#include "tools/demodata/DemoHandOverPages.h"
#include "tools/demodata/DemoSchedules.h"

#include "federal/FederalCatalogue.h"
#include "canton/ge/GeCantonLayer.h"
#include "core/Currency.h"
#include "core/FederalForms.h"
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
  // The base of the reduction for participations.
  main.VR(1, 10) = QStringLiteral("95000.00");
}

// The row codes of the off-balance-sheet commitments: the reader ticks a box of the rows
// "C" and "G" and leaves the row of the unknown code empty.
void setCommitmentCodes(core::ValueArrays& pages) {
  pages.VA(0, 0) = QStringLiteral("Atelier Lumen SA");
  for (const auto& [row, code] : {std::pair{1, "C"}, {2, "G"}, {3, "Z"}}) pages.VD(0, row) = QString::fromLatin1(code);
}

// Three lines of the participations table (five text and fourteen amount values a line).
void setParticipationLines(core::ValueArrays& pages) {
  struct Line {
    const char* name;
    const char* seat;
    const char* capital;
    const char* share;
  };
  const Line lines[] = {{"Optique Rhône SA", "Genève", "250000.00", "60.00"},
                        {"Verres du Léman Sàrl", "Nyon", "80000.00", "100.00"},
                        {"Montures Salève SA", "Carouge", "150000.00", "35.00"}};
  for (int line = 0; line < 3; ++line) {
    pages.VA(0, 2 + 5 * line) = QString::fromUtf8(lines[line].name);
    pages.VA(0, 3 + 5 * line) = QString::fromUtf8(lines[line].seat);
    pages.VN(0, 14 * line) = QString::fromLatin1(lines[line].capital);
    pages.VN(0, 1 + 14 * line) = QString::fromLatin1(lines[line].share);
  }
  // The first line follows the UBS row of the securities list to its net yield.
  pages.VA(0, 3) = QStringLiteral("UBS Group SA");
  pages.VA(0, 6) = QStringLiteral("BC");
  pages.VN(0, 5) = QStringLiteral("12000.00");
  pages.VN(0, 8) = QStringLiteral("500.00");
}

// The header and a few rows of the supplementary sheets: two remarks and two amounts a row
// from value 0 on, the header from value 600 on.
void setSupplementarySheets(core::ValueArrays& pages) {
  pages.VA(0, 600) = QStringLiteral("Beilagen zur Steuererklärung 2015");
  pages.VA(0, 601) = QStringLiteral("Atelier Lumen SA, Chemin des Lunettes 4");
  pages.VA(0, 602) = QStringLiteral("660.12.345.678");
  pages.VA(0, 603) = QStringLiteral("Valmont-sur-Rhône");
  const char* rows[][4] = {{"Revisionsbericht 2015", "KPMG Genève", "12500.00", "12500.00"},
                           {"Darlehensvertrag Optique Rhône SA", "Zins 2 %", "80000.00", "1600.00"},
                           {"Inventar der Werkstatt", "per 31.12.2015", "36400.00", "36400.00"}};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column) pages.VA(0, 4 * row + column) = QString::fromUtf8(rows[row][column]);
}

// Writes page A of one form (its catalogue entry `key`) from an empty value set.
void writePage(const QString& key, const QString& formCode, const QString& group, void (*fill)(core::ValueArrays&),
               std::optional<QString>& failure) {
  core::valueStore().pages.clear();
  fill(core::valueStore().pages);
  core::Speichern(false, formCode, group, QStringLiteral("A---"), false, true, true, true);
  if (core::valueStore().gPageChanged) failure = QStringLiteral("cannot write the demo return's page %1").arg(key);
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
    core::cantonLayer().MakeTaxForms(QStringLiteral("B3L B3A"), QStringLiteral("Réductions pour participations"), 0);
    auto previousFederal = core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
    core::cantonLayer().MakeTaxForms(QStringLiteral("BBA BBA"), QStringLiteral("Beilagen"), 0);
    core::setFederalForms(std::move(previousFederal));
    core::setCantonLayer(std::move(previous));
    core::ValueArrays& main = core::valueStore().mainForm;
    setLinkCells(main.VD);
    setAmounts(main);
    core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("AB"), false, true, true, true);
    if (core::valueStore().gMainFormChanged) failure = QStringLiteral("cannot write the demo return's pages");
    setCommitmentCodes(core::valueStore().pages);
    core::Speichern(false, QStringLiteral("QE"), QStringLiteral("QEA"), QStringLiteral("A---"), false, true, true, true);
    if (core::valueStore().gPageChanged) failure = QStringLiteral("cannot write the demo return's page QEA");
    writePage(QStringLiteral("B3L B3A"), QStringLiteral("B3"), QStringLiteral("B3L"), setParticipationLines, failure);
    writePage(QStringLiteral("BBA BBA"), QStringLiteral("BB"), QStringLiteral("BBA"), setSupplementarySheets, failure);
    if (auto written = writeDemoSchedules(kLumenReturn)) failure = written;
    if (auto sheets = writeDemoSheets()) failure = sheets;
    if (auto records = writeDemoHandOver()) failure = records;
  }
  core::resetFormRecordsets();
  core::setFormDataDatabase({});
  core::resetValueStore();
  core::resetTaxForms();
  core::resetFelder();
  return failure;
}

}  // namespace demodata
