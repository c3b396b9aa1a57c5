/*
 * Runs the Lucerne sheet routines on prefilled pages and times them against plain field
 * arithmetic. One fixture holds the main form, the cached records, the master data and the inputs,
 * together with a list that pairs each routine with its filled arrays. The first benchmark copies
 * those arrays and calls the routine on the copy. The second runs each routine once before timing
 * to find the fields it writes, then times the same copies with simple reads and writes of those
 * fields.
 */
#include "canton/lu/LuSheetRoutines.h"
#include "core/ValueStore.h"

#include <QHash>
#include <QStringList>

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

using bench::flags;
using bench::set;
using Routine = canton::lu::LuSheetResult (*)(core::ValueArrays&, const canton::lu::LuSheetInputs&);

using bench::record;

// One filled page of each Lucerne form other than the main return, with its group, every
// switch on, and the records of the other sheets cached.
struct FilledForm {
  // Null until add() sets it; the benchmarks call it without a check, so forms should be made
  // through add().
  Routine routine = nullptr;
  QString group;
  // Copied from a fresh ValueStore, so the benchmark neither reads nor changes the program's
  // shared store.
  core::ValueArrays arrays = core::ValueStore().pages;
};

// Must stay where it was constructed: the callbacks in the inputs capture this, and mainForm
// points at gh. A copied or moved object would still refer to the old one.
struct Forms {
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("ABA A"), record({"12.345", "", "", "1000000", "10000"})},
                                  {QStringLiteral("AB1 A"), record({"", "", "", "", "", "300", "40000"})},
                                  {QStringLiteral("S01 A"), record({"50", "", "", "", "", "", "70", "5"})},
                                  {QStringLiteral("SJ0 A"), record({"1000", "", "300"})},
                                  {QStringLiteral("L02 A"), record({"85000"})},
                                  {QStringLiteral("VJS A"), record({"5000", "4000", "20000"})}};
  QHash<QString, QString> master{{QStringLiteral("RegisterNr"), QStringLiteral("CH-100.3.000.666-1")},
                                 {QStringLiteral("PID"), QStringLiteral("6")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("VerName"), QStringLiteral("Treuhand Reuss AG")}};
  canton::lu::LuSheetInputs in;
  std::vector<FilledForm> forms;

  Forms() {
    set(gh, {{"CVN036", "5000"}, {"CVA020", "-"}, {"CVR004", "3000000"}, {"CVN068", "12"}, {"CVA014", "345"},
             {"BVN052", "175000"}, {"BVR003", "175000"}, {"CVN069", "1200000"}});
    // Answers from the records above, so a routine gets the figures of other sheets without those
    // sheets being calculated first.
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    // A column that is not in the hash gives an empty text.
    in.master = [this](const QString& column) { return master.value(column); };
    in.setMitarbeit = [](bool) {};
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    // Leaves the text passed by reference as it was, so no date handling enters the timing.
    in.date = [](const QString&, QString&, const QString&) {};
    in.municipality = QStringLiteral("Unterbach-Seeweil");
    in.defaultPlace = QStringLiteral("Unterbach");
    // Kept equal to BVN052 and BVR003 in the main form above, so that both sources of the profit
    // agree.
    in.mainProfit = QStringLiteral("175000");
    in.steuerfussTotal = QStringLiteral(" 3.6");
    in.year = 2015;
    in.mainForm = &gh;
    add(canton::lu::KalkVJOn, "VJS", {{"BVN003", "90000"}, {"BVN001", "20000"}, {"BVN009", "65000"}, {"BVN018", "900"},
                                      {"CVN001", "250000"}, {"CVN027", "40000"}, {"DVN001", "500"}});
    add(canton::lu::KalkKGOn, "KGS", {{"BVN001", "120000"}, {"BVN035", "20000"}, {"CVN001", "900000"},
                                      {"CVN013", "150000"}, {"DVN001", "1000"}});
    add(canton::lu::KalkKLOn, "KLS", {{"BVN000", "500000"}, {"BVN017", "100000"}, {"CVN000", "60"}, {"CVN004", "40"},
                                      {"CVN029", "300000"}, {"DVN000", "60"}, {"DVN001", "40"}, {"DVN016", "3"},
                                      {"DVN017", "2"}});
    add(canton::lu::KalkABOn, "ABA", {{"AVN000", "100"}, {"AVN005", "60"}, {"AVN020", "200000"}, {"AVN025", "1000000"},
                                      {"AVN026", "10000"}, {"AVN027", "30000"}, {"AVN032", "5000"}});
    add(canton::lu::KalkBVOn, "BVA", {{"AVN001", "100000"}, {"AVN003", "50000"}, {"AVN018", "200000"},
                                      {"AVN020", "50000"}, {"AVN044", "10000"}});
    add(canton::lu::KalkDVOn, "DVA", {{"AVN000", "100000"}, {"AVN004", "200000"}, {"AVN008", "50000"},
                                      {"AVN020", "30000"}, {"AVN035", "5000"}, {"AVN052", "12345"}, {"AVN058", "5"}});
    add(canton::lu::KalkAAOn, "A00", {{"AVN000", "50000"}, {"AVN001", "10000"}, {"AVN002", "5000"}, {"AVN004", "2000"},
                                      {"AVA010", "1500"}});
    add(canton::lu::KalkASOn, "S00", {{"AVN004", "100000"}, {"AVN009", "20000"}, {"AVN028", "10000"}, {"AVN057", "300"}});
    add(canton::lu::KalkBLOn, "BLA", {{"BVN000", "4000"}});
    add(canton::lu::KalkD2On, "DA2", {{"BVN000", "10"}, {"BVN004", "20"}, {"AVN000", "100"}, {"AVN019", "1"}});
    add(canton::lu::KalkD3On, "D3L", {{"BVN000", "10"}, {"BVN125", "5"}, {"AVN005", "1"}, {"AVN023", "100"}});
    add(canton::lu::KalkB6On, "B6A", {{"AVN000", "1000"}, {"AVN001", "500"}, {"AVN020", "100"}, {"AVN026", "10"}});
    // No values of its own: this form and the next run with the switches on and the fields as a
    // fresh store leaves them.
    add(canton::lu::KalkBCOn, "BCA", {});
    add(canton::lu::KalkB1On, "B1A", {});
  }

  // Appends one routine with its group code and starting values. The order of the calls fixes the
  // index under which the baseline later finds the form's written fields.
  void add(Routine routine, const char* group, bench::Values values) {
    FilledForm form;
    form.routine = routine;
    form.group = QLatin1String(group);
    // Switches are set on all pages before the values go in, so the routines do not stop at a
    // switch that is off.
    for (int page = 0; page < core::kPageRows; ++page) flags(form.arrays.VD, page, 0, 70);
    set(form.arrays, values);
    // Moved, because the arrays of a form would otherwise be copied once more.
    forms.push_back(std::move(form));
  }
  // All forms share one inputs object and just the group changes. Call it anew for each routine
  // run: the returned reference shows the group of the latest call.
  const canton::lu::LuSheetInputs& inputs(const FilledForm& form) {
    in.group = form.group;
    return in;
  }
};

void Pair_LuFormCalcs_Ours(benchmark::State& state) {
  Forms forms;
  for (auto _ : state) {
    for (const FilledForm& form : forms.forms) {
      // The routine writes into the arrays it is given. Without a new copy, the second pass would
      // start from the results of the first.
      core::ValueArrays arrays = form.arrays;
      benchmark::DoNotOptimize(form.routine(arrays, forms.inputs(form)));
    }
  }
}
BENCHMARK(Pair_LuFormCalcs_Ours);

using bench_fields::Field;
using bench_fields::writtenFields;

// The same array copies and, for every field each routine writes, two field reads, a sum and
// a write, with QString::toDouble and QString::number.
void Pair_LuFormCalcs_Baseline(benchmark::State& state) {
  Forms forms;
  std::vector<std::vector<Field>> written;
  for (const FilledForm& form : forms.forms) {
    core::ValueArrays arrays = form.arrays;
    // This run is not timed. Its result is dropped, and the arrays before and after it tell which
    // fields the routine wrote.
    form.routine(arrays, forms.inputs(form));
    written.push_back(writtenFields(form.arrays, arrays));
  }
  for (auto _ : state) {
    for (std::size_t f = 0; f < forms.forms.size(); ++f) {
      core::ValueArrays work = forms.forms[f].arrays;
      // written and forms.forms run in step, so index f names the same form in both.
      bench_fields::touch(work, written[f]);
      // Reading one cell keeps the compiler from dropping the work on the copy.
      benchmark::DoNotOptimize(work.VN(0, 0));
    }
  }
}
BENCHMARK(Pair_LuFormCalcs_Baseline);

}  // namespace
