/*
 * Runs every routine in kSheets on a fresh copy of one filled set of arrays and times the whole
 * round, next to a baseline that touches the same fields by plain conversion. Sheets builds the
 * shared filling once, and one pair of inputs and routine for each table row; both benchmarks walk
 * these runs in order. The baseline first runs the routines outside the timed loop to learn which
 * fields they write, then repeats only the field work on its copies.
 */
#include "canton/so/SoSheets.h"

#include <QHash>
#include <QStringList>

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

using bench::record;

using Routine = void (*)(core::ValueArrays&, const canton::so::SoSheetInputs&);
// Wrapped to fit Routine, which takes exactly two arguments and returns nothing; a function
// pointer carries no default arguments and does not convert away a return type.
void kk(core::ValueArrays& a, const canton::so::SoSheetInputs& in) { canton::so::KalkKKOn(a, in); }
void vj(core::ValueArrays& a, const canton::so::SoSheetInputs& in) { canton::so::KalkVJOn(a, in); }

struct Sheet {
  const char* group;
  const char* code;
  Routine routine;
};

// Every routine of the supplementary sheets, the associations' and partnerships' forms and the
// data sheets, each on the first sheet of its series.
const Sheet kSheets[] = {
    {"E00", "E0", canton::so::KalkE0On}, {"E10", "K1", canton::so::KalkK1On}, {"E20", "E2", canton::so::KalkE2On},
    {"E30", "E3", canton::so::KalkE3On}, {"E4A", "E4", canton::so::KalkE4On}, {"E50", "E5", canton::so::KalkE5On},
    {"E80", "GL", canton::so::KalkGLOn}, {"N00", "NG", canton::so::KalkNGOn}, {"HIA", "HI", canton::so::KalkHIOn},
    {"VJS", "VJ", vj},                   {"KKA", "KK", kk},                   {"BUA", "BU", canton::so::KalkBUOn},
    {"BK1", "BK", canton::so::KalkBKOn}, {"WK0", "WK", canton::so::KalkWKOn}, {"BVA", "BV", canton::so::KalkBVOn},
    {"BCA", "BC", canton::so::KalkBCOn}, {"B1A", "B1", canton::so::KalkB1On},
};

// Filled sheets of every form with every switch on and the records of other sheets cached.
struct Sheets {
  core::ValueArrays filled = core::ValueStore().pages;
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("E31 B"), record({"100", "200", "300", "400"})},
                                  {QStringLiteral("DA2 A"), record({"10", "20", "30"})},
                                  {QStringLiteral("E51 A"), record({"40000", "8000", "1500"})},
                                  {QStringLiteral("E80 B"), record({"100", "200", "", "", "300"})},
                                  {QStringLiteral("WK1 A"), record({"100", "200", "300"})},
                                  {QStringLiteral("VJS A"), record({"50000", "50000", "300000"})}};
  QHash<QString, QString> master{{QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("UID"), QStringLiteral("CHE-000.000.513")}};
  // The inputs hold this and the address of gh, so a Sheets object must not be copied or moved
  // once its constructor has run.
  std::vector<std::pair<canton::so::SoSheetInputs, Routine>> runs;

  Sheets() {
    for (int page = 0; page < core::kPageRows; ++page) {
      bench::flags(filled.VD, page, 0, 160);
      // The value encodes its cell: page 2, cell 3 gets 100 * 3 + 10 * 2 + 5 = 325. The 5 keeps
      // cell 0 of page 0 from being zero.
      for (int i = 0; i <= 120; ++i) filled.VN(page, i) = QStringLiteral("%1").arg(100 * i + 10 * page + 5);
    }
    // Half a year here, while the master data above give the whole of 2014.
    filled.VA(1, 10) = QStringLiteral("01.07.2014");
    filled.VA(1, 11) = QStringLiteral("31.12.2014");
    for (int k = 3; k <= 7; ++k) filled.VA(0, k) = QStringLiteral("Beteiligung");
    // Has to follow the loop above, which would otherwise put 2605 back into this cell.
    filled.VN(0, 26) = QStringLiteral("1000");
    for (const Sheet& sheet : kSheets) {
      canton::so::SoSheetInputs in;
      in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
      in.master = [this](const QString& column) { return master.value(column); };
      in.markMitarbeit = [] {};
      in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
      in.formatIban = [](QString&) {};
      in.nameVorname = [] { return QStringLiteral("Weissenbühl Holding AG"); };
      in.street = [] { return QStringLiteral("Höhenweg 4"); };
      in.markPageChanged = [] {};
      in.municipality = QStringLiteral("Weissenbühl");
      in.year = 2015;
      in.group = QLatin1String(sheet.group);
      in.formCode = QLatin1String(sheet.code);
      in.place = QStringLiteral("Weissenbühl");
      in.mainProfit = QStringLiteral("200000");
      in.mainProfitDBSt = QStringLiteral("200000");
      // All runs point at the one gh, which is not copied afresh for each routine as the sheet
      // arrays are.
      in.mainForm = &gh;
      in.kapital = true;
      runs.emplace_back(std::move(in), sheet.routine);
    }
  }
};

void Pair_SoSheetRoutines_Ours(benchmark::State& state) {
  Sheets sheets;
  for (auto _ : state) {
    for (const auto& [in, routine] : sheets.runs) {
      // The copy lets each routine start from the same filling instead of the previous routine's
      // results; its cost counts in the timing, as it does in the baseline.
      core::ValueArrays sheet = sheets.filled;
      routine(sheet, in);
      benchmark::DoNotOptimize(sheet.VR(0, 0));
    }
  }
}
BENCHMARK(Pair_SoSheetRoutines_Ours);

using bench_fields::Field;
using bench_fields::writtenFields;

// The same array copies and, for every field a routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_SoSheetRoutines_Baseline(benchmark::State& state) {
  Sheets sheets;
  std::vector<std::vector<Field>> written;
  for (const auto& [in, routine] : sheets.runs) {
    // An untimed trial run: comparing its result with the untouched filling gives the fields to
    // touch for this routine.
    core::ValueArrays sheet = sheets.filled;
    routine(sheet, in);
    written.push_back(writtenFields(sheets.filled, sheet));
  }
  for (auto _ : state) {
    for (const auto& fields : written) {
      core::ValueArrays work = sheets.filled;
      bench_fields::touch(work, fields);
      benchmark::DoNotOptimize(work.VR(0, 0));
    }
  }
}
BENCHMARK(Pair_SoSheetRoutines_Baseline);

}  // namespace
