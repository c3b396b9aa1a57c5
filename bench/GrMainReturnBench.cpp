/*
 * Times the calculation of the Graubünden main return on a filled company, beside the bare
 * copying, reading and writing of the same fields. Company holds the form arrays, the cached
 * records and the master data, and offers them to the calculation through the functions in its
 * GrCalcInputs. Both benchmarks hand this type and the same routine to shared templates, which run
 * the loop.
 */
#include "canton/gr/GrMainReturn.h"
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

// A filled main return of a Graubünden company with the records of the holding and
// participation forms cached, every switch on.
struct Company {
  // Copied from a fresh store, so that the arrays have the dimensions of the main form.
  core::ValueArrays gh = core::ValueStore().mainForm;
  // The key is the record's group and its page letter, as in "HBL B" for the second page. The
  // function in.item looks values up here.
  QHash<QString, QString> records{{QStringLiteral("HBL A"), record({"70000", "", "", "ü", "90000"})},
                                  {QStringLiteral("HBL B"), record({"30000", "40000"})},
                                  {QStringLiteral("ABA B"), record({"", "12000"})}};
  // The master data by column name. A column that is not listed gives an empty string, as QHash
  // does for a missing key.
  QHash<QString, QString> master{{QStringLiteral("RegisterNr"), QStringLiteral("CH-350.3.012.345-6")},
                                 {QStringLiteral("NameSt"), QStringLiteral("Alpina Holz AG")},
                                 {QStringLiteral("Strasse"), QStringLiteral("Sagaweg 7")},
                                 {QStringLiteral("PLZ"), QStringLiteral("7099")},
                                 {QStringLiteral("Ort"), QStringLiteral("Tannberg")},
                                 {QStringLiteral("IBANNr"), QStringLiteral("CH9400774000000220701")},
                                 {QStringLiteral("VerName"), QStringLiteral("Treuhand Bergtal AG")}};
  canton::gr::GrCalcInputs in;

  // The functions for records and master data capture this object, so it must stay where it was
  // built for as long as in is used. The inputs of a copy would still read the first object's
  // tables.
  Company() {
    // Covers every page, so that no part of the calculation is left out because its switch is off.
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 40);
    set(gh, {{"AVA044", "01.07.2014"}, {"AVA045", "31.12.2014"}, {"AVA047", "ü"}, {"DVA013", "ü"},
             {"BVN000", "100000"}, {"BVN002", "20000"}, {"BVN004", "3000"}, {"BVN016", "5000"}, {"BVN018", "700"},
             {"BVN038", "2500"}, {"BVN040", "400"}, {"CVN000", "800000"}, {"CVN002", "50000"}, {"CVN004", "1000"},
             {"CVN012", "300"}, {"CVN029", "200"}, {"DVN000", "-100"}, {"DVN001", "30"}, {"DVN002", "200"},
             {"DVN004", "-5000"}, {"DVN005", "1000"}});
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    // Discards what the calculation writes to the master data, so every run finds the same values
    // there.
    in.setMaster = [](const QString&, const QString&) {};
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.street = [] { return QStringLiteral("Sagaweg 7"); };
    in.municipality = QStringLiteral("Tannberg");
    in.municipalityPostcode = QStringLiteral("7099");
    in.taxOffice = QStringLiteral("Steueramt Tannberg, Dorfplatz 1");
    in.year = 2015;
  }
};

void Pair_GrMainReturn_Ours(benchmark::State& state) {
  bench_fields::mainReturnOurs<Company>(state, canton::gr::KalkHauptformularOn);
}
BENCHMARK(Pair_GrMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and
// a write, with QString::toDouble and QString::number.
void Pair_GrMainReturn_Baseline(benchmark::State& state) {
  // The routine is passed here too, because the fields it writes decide which fields the baseline
  // reads and writes.
  bench_fields::mainReturnBaseline<Company>(state, canton::gr::KalkHauptformularOn);
}
BENCHMARK(Pair_GrMainReturn_Baseline);

}  // namespace
