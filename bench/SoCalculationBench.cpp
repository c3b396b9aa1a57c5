/*
 * Times two pairs of Solothurn work, the main return's calculation and the hand-over writers, each
 * next to a baseline built on the same material. Company supplies the calculation's arrays and
 * inputs; it is handed to the shared helpers as a template argument together with
 * KalkHauptformularOn, so both halves of that pair start from the same filling. The writer pair
 * takes SoCantonLayer and the kWriters table instead and does not use Company.
 */
#include "canton/so/SoCantonLayer.h"
#include "canton/so/SoMainReturn.h"
#include "core/ValueStore.h"

#include <QHash>
#include <QStringList>

#include "bench/GeValueFill.h"
#include "bench/HandOverWriters.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

using bench::record;

// A filled main return of a Solothurn company with the records of its sheets cached, every
// switch on, a half business year.
struct Company {
  // Copied out of a temporary ValueStore, so the filling below leaves the program's common arrays
  // alone.
  core::ValueArrays gh = core::ValueStore().mainForm;
  // An empty item holds its place in the record: in E50 B the amount 18500 stays the fourth item.
  QHash<QString, QString> records{{QStringLiteral("E00 A"), record({"1000", "2000"})},
                                  {QStringLiteral("E00 B"), record({"100", "200", "10", "20"})},
                                  {QStringLiteral("E10 A"), record({"11", "22", "33", "44"})},
                                  {QStringLiteral("E50 B"), record({"", "20000", "", "18500"})},
                                  {QStringLiteral("E4A A"), record({"90000", "40000"})},
                                  {QStringLiteral("BVA A"), record({"300000", "4500"})}};
  QHash<QString, QString> master{{QStringLiteral("BeginnGJahr"), QStringLiteral("01.07.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("UID"), QStringLiteral("CHE-000.000.505")},
                                 {QStringLiteral("IBANNr"), QStringLiteral("CH2300788000000330501")},
                                 {QStringLiteral("VerName"), QStringLiteral("Treuhand Jurafuss AG")}};
  // The callbacks set in the constructor capture this, so a Company must stay where it was built:
  // a copy's inputs would still read the first object's records and master data.
  canton::so::SoCalcInputs in;

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) bench::flags(gh.VD, page, 0, 160);
    bench::set(gh, {{"BVN000", "90000"}, {"BVN002", "20000"}, {"BVN010", "500"}, {"BVN042", "-5000"},
                    {"BVN043", "1000"}, {"BVN049", "-2000"}, {"BVR001", "90000"}, {"CVN000", "800000"},
                    {"CVN001", "5000"}, {"CVN002", "50000"}, {"CVN019", "100"}, {"AVA068", "ü"}});
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    // A column that is not in the table gives a null QString, not an error.
    in.master = [this](const QString& column) { return master.value(column); };
    in.markMitarbeit = [] {};
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    // Leaves its argument unchanged, so no IBAN formatting is part of the timing.
    in.formatIban = [](QString&) {};
    in.municipality = QStringLiteral("Aarstetten");
    in.year = 2015;
  }
};

void Pair_SoMainReturn_Ours(benchmark::State& state) {
  bench_fields::mainReturnOurs<Company>(state, canton::so::KalkHauptformularOn);
}
BENCHMARK(Pair_SoMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and
// a write, with QString::toDouble and QString::number.
void Pair_SoMainReturn_Baseline(benchmark::State& state) {
  bench_fields::mainReturnBaseline<Company>(state, canton::so::KalkHauptformularOn);
}
BENCHMARK(Pair_SoMainReturn_Baseline);

// Every Solothurn writer on filled sheets in the common arrays.
const bench_handover::Writer kWriters[] = {{"E3", "E30"}, {"E5", "E50"}, {"E4", "E4A"}, {"K1", "E10"}, {"E0", "E00"},
                                           {"GL", "E80"}, {"SA", "S00"}, {"BV", "BVA"}, {"BC", "BCA"}, {"VJ", "VJS"}};

void Pair_SoHandOverWriters_Ours(benchmark::State& state) {
  bench_handover::writersOurs<canton::so::SoCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_SoHandOverWriters_Ours);

void Pair_SoHandOverWriters_Baseline(benchmark::State& state) {
  bench_handover::writersBaseline<canton::so::SoCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_SoHandOverWriters_Baseline);

}  // namespace
