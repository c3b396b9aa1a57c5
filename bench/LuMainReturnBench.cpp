/*
 * Times the Lucerne main return calculation on one filled company against plain reads and writes
 * of the fields it fills. The fixture supplies the main form and the inputs with their callbacks;
 * shared templates take its type and the routine and run the loops.
 */
#include "canton/lu/LuMainReturn.h"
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

using bench::record;

// A filled main return of a Lucerne company with the records of the hidden-equity and
// participation forms cached, every switch on.
struct Company {
  // Taken from a fresh ValueStore, so the program's shared main form is not touched.
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("BVA A"), record({"50000", "2500"})},
                                  {QStringLiteral("ABA A"), record({"12.345", "8.000", "4.500"})}};
  QHash<QString, QString> master{{QStringLiteral("RegisterNr"), QStringLiteral("CH-100.3.000.666-1")},
                                 {QStringLiteral("PID"), QStringLiteral("6")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("VerName"), QStringLiteral("Treuhand Reuss AG")}};
  canton::lu::LuCalcInputs in;

  // The callbacks capture this and read records and master in place, so the object must not be
  // copied or moved once built.
  Company() {
    // Turns the switches on for all pages before the values are set.
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 70);
    set(gh, {{"BVN000", "200000"}, {"BVN003", "4000"}, {"BVN014", "20000"}, {"BVN016", "3000"}, {"BVN050", "700"},
             {"CVN000", "1000000"}, {"CVN071", "5000"}, {"CVN004", "1000"}, {"CVN066", "200"}, {"DVN000", "5000"},
             {"DVN018", "100"}, {"DVN027", "200"}, {"DVN028", "50"}, {"DVA017", "Unterbach"},
             {"AVA043", "Frau Muster"}, {"BVA017", "-"}, {"BVN022", "1000"}});
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    in.setMitarbeit = [](bool) {};
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.date = [](const QString&, QString&, const QString&) {};
    in.municipality = QStringLiteral("Unterbach-Seeweil");
  }
};

void Pair_LuMainReturn_Ours(benchmark::State& state) {
  bench_fields::mainReturnOurs<Company>(state, canton::lu::KalkHauptformularOn);
}
BENCHMARK(Pair_LuMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and
// a write, with QString::toDouble and QString::number.
void Pair_LuMainReturn_Baseline(benchmark::State& state) {
  // Gets the same routine as the first benchmark, because the fields it writes decide how much
  // work the baseline does.
  bench_fields::mainReturnBaseline<Company>(state, canton::lu::KalkHauptformularOn);
}
BENCHMARK(Pair_LuMainReturn_Baseline);

}  // namespace
