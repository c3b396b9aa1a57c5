// The Basel-Stadt trade and income-statement sheets, small forms and capitalisation sheets,
// each run on a copy of a filled sheet as the layer runs them, beside the same array copies
// and a plain read, sum and write of every field they write.
#include "canton/bs/BsFormRoutines.h"
#include "core/Globals.h"

#include <QHash>
#include <QStringList>

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

using canton::bs::BsSheet;

using bench::record;

using Routine = void (*)(BsSheet&);
// tradeSheet takes a second argument and so does not fit the Routine pointer. aw and vf bind it:
// Rounded for the AW sheet, Cut for VF.
void aw(BsSheet& s) { canton::bs::tradeSheet(s, canton::bs::ThirdReserve::Rounded); }
void vf(BsSheet& s) { canton::bs::tradeSheet(s, canton::bs::ThirdReserve::Cut); }

struct Sheet {
  const char* group;
  const char* code;
  Routine routine;
};

const Sheet kSheets[] = {
    {"AWA", "AW", aw},
    {"VFA", "VF", vf},
    {"AEA", "AE", canton::bs::incomeStatement},
    {"ANA", "AN", canton::bs::relatedParties},
    {"VAA", "VA", canton::bs::donations},
    {"LQA", "LQ", canton::bs::liquidation},
    {"FRA", "FR", canton::bs::extensionRequest},
    {"BLA", "BL", canton::bs::form12a},
    {"HJA", "HJ", canton::bs::minimumTaxSheet},
    {"WGA", "WG", canton::bs::housingValuation},
};

// Filled sheets with every flag on (AE's rows computed) and twelve salary certificates.
struct Sheets {
  // Both arrays are taken out of temporary stores. The constructor fills the first, while gh gets
  // no values, so a routine that reads the main form finds what a new ValueStore holds.
  core::ValueArrays filled = core::ValueStore().pages;
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records;
  QHash<QString, QString> master{{QStringLiteral("NameSt"), QStringLiteral("Rheinbord Apparatebau AG")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("PID"), QStringLiteral("720")},
                                 {QStringLiteral("RegisterNr"), QStringLiteral("CH-270/3020020-0")}};
  // The inputs kept here hold lambdas that captured this and a pointer to gh, so a Sheets object
  // must stay where it was built. A copy would still read the records, master and gh of the first
  // one.
  std::vector<std::pair<canton::bs::BsInputs, Routine>> runs;

  Sheets() {
    for (int page = 0; page < core::kPageRows; ++page) {
      bench::flags(filled.VD, page, 0, 60);
      // Each amount tells its place: index 3 on page 1 gives 315, index 4 gives 415.
      for (int i = 0; i <= 70; ++i) filled.VN(page, i) = QStringLiteral("%1").arg(100 * i + 10 * page + 5);
    }
    // Comes after the loop, because the flag fill there spans index 7 of page 0 and would switch
    // it on again.
    filled.VD(0, 7) = QStringLiteral("0");
    // Indexes 8 to 20 in steps of two alternate between 20 and 1/4, so both a plain number and a
    // fraction are present as text.
    for (int i = 0; i <= 6; ++i) filled.VA(0, 8 + 2 * i) = i % 2 ? QStringLiteral("1/4") : QStringLiteral("20");
    for (int i = 0; i <= 11; ++i)
      records[QStringLiteral("L%1 A").arg(i, 2, 10, QLatin1Char('0'))] =
          record({QString::number(50000 + i), QStringLiteral("Person %1").arg(i), QString(), QStringLiteral("Rheinweg %1").arg(i),
                  QString(), QStringLiteral("4058 Basel")});
    // This is process-wide state, not part of the sheet or its inputs, and it stays set after the
    // benchmark ends.
    core::runState().gDefaultPlace = QStringLiteral("Rheinhalden");
    for (const Sheet& sheet : kSheets) {
      canton::bs::BsInputs in;
      in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
      in.master = [this](const QString& column) { return master.value(column); };
      in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
      in.municipality = QStringLiteral("Rheinhalden");
      in.year = 2015;
      in.group = QLatin1String(sheet.group);
      in.formCode = QLatin1String(sheet.code);
      in.place = QStringLiteral("Rheinhalden");
      in.mainForm = &gh;
      in.kapital = true;
      runs.emplace_back(std::move(in), sheet.routine);
    }
  }
};

void Pair_BsFormRoutines_Ours(benchmark::State& state) {
  Sheets sheets;
  for (auto _ : state) {
    for (const auto& [in, routine] : sheets.runs) {
      // A routine writes into the sheet it gets, so each run starts from a new copy; otherwise
      // later runs would work on the results of earlier ones.
      core::ValueArrays sheet = sheets.filled;
      canton::runOnCopy(sheet, in, routine);
      benchmark::DoNotOptimize(sheet.VR(0, 0));
    }
  }
}
BENCHMARK(Pair_BsFormRoutines_Ours);

using bench_fields::Field;
using bench_fields::writtenFields;

// The same array copies and, for every field a routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_BsFormRoutines_Baseline(benchmark::State& state) {
  Sheets sheets;
  std::vector<std::vector<Field>> written;
  for (const auto& [in, routine] : sheets.runs) {
    // One untimed run of each routine finds the fields to touch, by setting the sheet after the
    // run against the filled one.
    core::ValueArrays sheet = sheets.filled;
    canton::runOnCopy(sheet, in, routine);
    written.push_back(writtenFields(sheets.filled, sheet));
  }
  for (auto _ : state) {
    for (const auto& fields : written) {
      core::ValueArrays work = sheets.filled;
      // The second copy stands for the one runOnCopy works on, and the move below for handing it
      // back.
      core::ValueArrays copy = work;
      bench_fields::touch(copy, fields);
      work = std::move(copy);
      benchmark::DoNotOptimize(work.VR(0, 0));
    }
  }
}
BENCHMARK(Pair_BsFormRoutines_Baseline);

}  // namespace
