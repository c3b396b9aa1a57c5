/*
 * Prepares the Zug company's numbers and writes its return. completeZgDemoNumbers changes the
 * client seeds in memory, so it has to run before they are written to the client database.
 * writeZgDemoReturnPages writes the form pages, stores the receivables, saves the forms and ends
 * with the association's return in the same database.
 */
#include "tools/demodata/DemoZugReturn.h"

#include "canton/zg/ZgCantonLayer.h"
#include "clients/StammChecks.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"
#include "tools/demodata/DemoZugAssociation.h"

namespace demodata {
namespace {

// Seven receivables of two lines each: more than the six the form's first table holds, so
// that the form notes the schedule and the rows go to the supplementary sheets.
QStringList receivables() {
  // The amounts are kept as text because they go into the lines unchanged; only the interest needs
  // them as numbers.
  const char* debtors[][3] = {
      {"Lorzenau Immobilien AG", "Kontokorrent", "120000"}, {"Walter Iten, Aktionär", "Darlehen", "80000"},
      {"Seehalden Werkzeug GmbH", "Warenlieferungen", "45000"}, {"Rossmatt Logistik AG", "Darlehen", "60000"},
      {"Monika Iten", "Darlehen", "25000"}, {"Lorzental Maschinen AG", "Kontokorrent", "38000"},
      {"Iten Beteiligungen AG", "Darlehen", "150000"},
  };
  QStringList lines;
  for (const auto& [name, kind, amount] : debtors) {
    // The four tabs leave four empty fields after the name, so this line has the same five fields
    // as the one with the figures.
    lines << QLatin1String(name) + QStringLiteral("\t\t\t\t");
    // Dividing by 50 is the 2 % shown beside it: 120000 gives 2400. It is a whole-number division,
    // so an amount that is no multiple of 50 would lose its fraction.
    lines << QLatin1String(kind) + QLatin1Char('\t') + QLatin1String(amount) + QLatin1Char('\t') + QLatin1String(amount) +
                 QStringLiteral("\t2 %\t") + QString::number(QByteArray(amount).toInt() / 50);
  }
  return lines;
}

// The register number of eight digits of ours and its check digit, dashed as the Zug mask shows it.
QString registerNumber() {
  const QString digits = QStringLiteral("17030292");
  const QString number = digits + QString::number(clients::CheckDigitMod10(digits));
  // Nine digits are cut into groups of four, three and two: 1703, 029, and then 2 with the check
  // digit.
  return number.left(4) + QLatin1Char('-') + number.mid(4, 3) + QLatin1Char('-') + number.mid(7);
}

// Eight digits of ours and the first two check digits that the case-number check takes.
QString caseNumber(const QString& registerNr) {
  const QString digits = QStringLiteral("20140029");
  // The pairs run from 00 to 99 and are padded to two digits, so the try with 7 gives 2014002907.
  for (int check = 0; check < 100; ++check) {
    const QString number = digits + QStringLiteral("%1").arg(check, 2, 10, QLatin1Char('0'));
    // The check takes the tax period as two digits of the year before the program year: a program
    // year of 2015 would give 14.
    if (clients::CaseNumberFits(number, registerNr, (kProgramYear - 1) % 100)) return number;
  }
  return {};
}

}  // namespace

void completeZgDemoNumbers(std::vector<SeedTable>& seeds) {
  for (SeedTable& seed : seeds) {
    // The table name is compared without regard to case; other tables, and rows of other returns,
    // stay as they are.
    if (seed.table.compare(QLatin1String("A_SteuerPflV"), Qt::CaseInsensitive) != 0) continue;
    for (SeedValues& row : seed.rows) {
      if (row.value(QStringLiteral("SteuerPfVlID")).toInt() != kLorzenauReturn) continue;
      row.insert(QStringLiteral("RegisterNr"), registerNumber());
      // Needs the register number that the line above has just put into the row, because the check
      // digits of the case number depend on it.
      row.insert(QStringLiteral("LaufNr"), caseNumber(row.value(QStringLiteral("RegisterNr"))));
    }
  }
}

std::optional<QString> writeZgDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget zug{dataFolder, QStringLiteral("ZG"), kLorzenauReturn,
                              [] { return std::make_unique<canton::zg::ZgCantonLayer>(); }};
  return writeReturnPages(zug, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kLorzenauReturn); !opened.ok()) return opened.error().description();
    try {
      canton::zg::ZgCantonLayer layer;
      // The list has fourteen lines for the seven debtors, and the 5 is the number of fields in
      // each line.
      storeDemoSchedule("WJVWJAVA002", 5, receivables(), kLorzenauReturn, layer);
      schedules::resetScheduleState();
    } catch (const core::Error& error) {
      return QStringLiteral("cannot write the Zug demo schedules: ") + error.description();
    }
    // The main return GHS is saved last, after the other three forms.
    if (auto failure = saveDemoFormsAsTheProgramDoes(
            QStringLiteral(FISKARO_DEMO_PROGRAM_DIR), dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName),
            kLorzenauReturn, QStringLiteral("ZG"), 1, true,
            {{"WJV", "WJ", "ABCD"}, {"BLA", "BL", "ABCD"}, {"BCA", "BC", "A"}, {"GHS", "GH", "ABCD"}}))
      return failure;
    // Reached only when the company's return is complete; the association's pages go into the same
    // open database.
    return writeZgAssociationReturn(db, dataFolder);
  });
}

}  // namespace demodata
