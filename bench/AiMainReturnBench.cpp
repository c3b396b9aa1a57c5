#include "canton/ai/AiMainReturn.h"
#include "core/ValueStore.h"

#include <QHash>

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

namespace {

using bench::flags;
using bench::record;
using bench::set;

// The demo's filled main return of an Appenzell Innerrhoden company: the representative's block
// with the "Betrifft:" address, both columns of page B, page C, a loss year in the loss table and
// the participation form's record cached, every switch on.
struct Company {
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("ABA B"), record({"7.25", "800000", "9500"})}};
  QHash<QString, QString> master{{QStringLiteral("RegisterNr"), QStringLiteral("CH-320.3.078.078-8")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("VerName"), QStringLiteral("Treuhand Hoher Kasten AG")},
                                 {QStringLiteral("VerAdresse"), QStringLiteral("Hauptgasse 11")},
                                 {QStringLiteral("VerPLZ"), QStringLiteral("9050")},
                                 {QStringLiteral("VerOrt"), QStringLiteral("Appenzell")}};
  canton::SheetInputs in;

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 60);
    flags(gh.VD, 1, 150, 151);
    flags(gh.VD, 2, 150, 150);
    set(gh, {{"AVA042", "ü"}, {"BVN001", "420000"}, {"BVN003", "18000"}, {"BVN029", "95000"}, {"BVN031", "5000"},
             {"CVN000", "150000"}, {"CVN002", "40000"}, {"CVN027", "1500000"}, {"CVN028", "320000"}, {"DVN009", "-60000"},
             {"DVN010", "25000"}, {"DVA023", "Appenzell"}});
    gh.VD(1, 150) = QStringLiteral("0");
    gh.VD(1, 153) = QStringLiteral("330000");
    gh.VD(1, 152) = QStringLiteral("360");
    in.group = QStringLiteral("GHS");
    in.formCode = QStringLiteral("GH");
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.municipality = QStringLiteral("Appenzell");
  }
};

canton::ai::AiMainReturnResult calculate(core::ValueArrays& gh, const canton::SheetInputs& in) {
  return canton::ai::KalkHauptformularOn(gh, in);
}

void Pair_AiMainReturn_Ours(benchmark::State& state) { bench_fields::mainReturnOurs<Company>(state, calculate); }
BENCHMARK(Pair_AiMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_AiMainReturn_Baseline(benchmark::State& state) { bench_fields::mainReturnBaseline<Company>(state, calculate); }
BENCHMARK(Pair_AiMainReturn_Baseline);

}  // namespace
