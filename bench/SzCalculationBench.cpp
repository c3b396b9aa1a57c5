/*
 * Times the Schwyz calculation of a company's main return and of six sheets, each beside a
 * baseline of plain field reads and writes. Company and Sheets are fixtures handed as types to the
 * bench_fields templates, which drive the loops; they hold the filled value arrays and the
 * SheetInputs the routines read. Those inputs reach back into the fixture's record map through a
 * captured reference and into the shared array of kindOfCompany() through a pointer, so a fixture
 * has to stay in place while its inputs are in use.
 */
#include "canton/sz/SzMainReturn.h"
#include "canton/sz/SzSheets.h"
#include "core/ValueStore.h"

#include <QHash>

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

using bench::flags;
using bench::record;
using bench::set;

const QHash<QString, QString> kMaster{{QStringLiteral("NameSt"), QStringLiteral("Mythenblick Apparatebau AG")},
                                      {QStringLiteral("PID"), QStringLiteral("CHE-123.456.789")},
                                      {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                      {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                      {QStringLiteral("VerName"), QStringLiteral("Treuhand Mythen AG")},
                                      {QStringLiteral("VerPLZ"), QStringLiteral("6430")},
                                      {QStringLiteral("VerOrt"), QStringLiteral("Schwyz")}};

// Built once on first use from the main form of a fresh ValueStore, with only the kind of company
// set. The function returns a reference to the static object, so the pointer that inputs() stores
// stays valid after the call. All inputs share this one array, and a write through it would show
// in all of them.
core::ValueArrays& kindOfCompany() {
  static core::ValueArrays main = [] {
    core::ValueArrays gh = core::ValueStore().mainForm;
    gh.VA(3, 0) = QStringLiteral("Gemischte Gesellschaft");
    return gh;
  }();
  return main;
}

// Builds the inputs of one sheet. The item callback captures records by reference, so the map must
// outlive the returned object; a temporary map would leave the callback dangling.
canton::SheetInputs inputs(const QHash<QString, QString>& records, const char* group, const char* code) {
  canton::SheetInputs in;
  in.group = QLatin1String(group);
  in.formCode = QLatin1String(code);
  in.item = [&records](const QString& g, int page, int n) { return bench::recordItem(records, g, page, n); };
  // A column that is not in kMaster yields an empty string.
  in.master = [](const QString& column) { return kMaster.value(column); };
  in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
  in.municipality = QStringLiteral("Schwyz");
  in.year = 2015;
  in.place = QStringLiteral("Schwyz");
  in.kapital = true;
  in.mainForm = &kindOfCompany();
  return in;
}

// An allocation sheet's record: items 43 to 46 the capital and profit shares.
QString allocation() {
  QStringList items;
  // 42 empty items fill positions 1 to 42, so 150000 lands on item 43 and 35000 on item 46.
  for (int i = 0; i < 42; ++i) items << QString();
  items << QStringLiteral("150000") << QStringLiteral("200000") << QStringLiteral("30000") << QStringLiteral("35000");
  return record(items);
}

// A filled Schwyz main return: both profit columns, the capital of page C, the records of the
// depreciation sheet, two allocation sheets and the participation form, every switch on.
struct Company {
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("AAA B"), record({"", "", "-30000", "-40000"})},
                                  {QStringLiteral("ABA B"), record({"12000"})},
                                  {QStringLiteral("SS0 A"), allocation()},
                                  {QStringLiteral("SS1 A"), allocation()}};
  // Must stay below records, which it refers to: members are initialised in the order of
  // declaration. A copied Company would still read the records of the object it was copied from.
  canton::SheetInputs in = inputs(records, "GHS", "GH");

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 60);
    set(gh, {{"BVN024", "300000"}, {"BVN025", "40000"}, {"BVN033", "25000"}, {"BVN039", "50000"}, {"BVN041", "8000"},
             {"CVN000", "100000"}, {"CVN001", "20000"}, {"CVN012", "100000"}, {"CVN014", "400000"}, {"CVN047", "5000"},
             {"DVA000", "Holdinggesellschaft"}, {"DVA016", "Schwyz"}});
  }
};

// Gives the routine a plain function name that both main return benchmarks can pass on.
canton::sz::SzMainReturnResult calculate(core::ValueArrays& gh, const canton::SheetInputs& in) {
  return canton::sz::KalkHauptformularOn(gh, in);
}

void Pair_SzMainReturn_Ours(benchmark::State& state) { bench_fields::mainReturnOurs<Company>(state, calculate); }
BENCHMARK(Pair_SzMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_SzMainReturn_Baseline(benchmark::State& state) { bench_fields::mainReturnBaseline<Company>(state, calculate); }
BENCHMARK(Pair_SzMainReturn_Baseline);

using Routine = void (*)(core::ValueArrays&, const canton::SheetInputs&);

struct Sheet {
  const char* group;
  const char* code;
  Routine routine;
};

// aa and vj wrap the two routines whose result would not fit the void signature of Routine;
// DoNotOptimize takes the result so that the calculation isn't dropped as unused.
void aa(core::ValueArrays& a, const canton::SheetInputs& in) { benchmark::DoNotOptimize(canton::sz::KalkFormAAOn(a, in)); }
void vj(core::ValueArrays& a, const canton::SheetInputs& in) { benchmark::DoNotOptimize(canton::sz::KalkFormVJOn(a, in)); }

// The six sheet routines, the securities list as its first sheet.
const Sheet kSheets[] = {{"AAA", "AA", aa},
                         {"AK1", "AK", canton::sz::KalkFormAKOn},
                         {"VJS", "VJ", vj},
                         {"SJ0", "SJ", canton::sz::KalkFormSJOn},
                         {"WJ0", "WJ", canton::sz::KalkFormWJOn},
                         {"SRA", "SR", canton::sz::KalkFormSROn}};

// Filled sheets with every switch on.
struct Sheets {
  core::ValueArrays filled = core::ValueStore().pages;
  QHash<QString, QString> records{{QStringLiteral("WJ1 A"), record({"1000", "2000", "3000"})},
                                  {QStringLiteral("WJ2 B"), record({"400", "500", "600"})}};
  std::vector<canton::SheetInputs> ins;
  std::vector<std::function<void(core::ValueArrays&)>> runs;

  Sheets() {
    for (int page = 0; page < core::kPageRows; ++page) {
      flags(filled.VD, page, 0, 70);
      // Page 1, index 45 gets 100 * 45 + 10 * 1 + 5 = 4515, so neighbouring fields hold different
      // amounts.
      for (int i = 0; i <= 110; ++i) filled.VN(page, i) = QStringLiteral("%1").arg(100 * i + 10 * page + 5);
    }
    // The closures below keep pointers to elements of ins. Room for all sheets is reserved first,
    // because a push_back that reallocated would leave the earlier pointers dangling.
    ins.reserve(std::size(kSheets));
    for (const Sheet& sheet : kSheets) {
      ins.push_back(inputs(records, sheet.group, sheet.code));
      // Captures the address of the stored inputs and a copy of the routine pointer; both the loop
      // variable sheet and the reference to it are gone by the time the closure runs.
      runs.emplace_back([in = &ins.back(), routine = sheet.routine](core::ValueArrays& a) { routine(a, *in); });
    }
  }
};

void Pair_SzSheetCalcs_Ours(benchmark::State& state) { bench_fields::sheetsOurs<Sheets>(state); }
BENCHMARK(Pair_SzSheetCalcs_Ours);

// The same array copies and, for every field each routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_SzSheetCalcs_Baseline(benchmark::State& state) { bench_fields::sheetsBaseline<Sheets>(state); }
BENCHMARK(Pair_SzSheetCalcs_Baseline);

}  // namespace
