#include "canton/zg/ZgMainReturn.h"
#include "canton/zg/ZgSheets.h"
#include "core/ValueStore.h"

#include <QHash>
#include <QStringList>

#include "bench/GeValueFill.h"
#include "bench/HandOverWriters.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

// The Zug main return and the participations page of form BL beside their plain baselines.
namespace {

const QString kSep(QChar(0xFF));

using bench::flags;
using bench::record;
using bench::set;

// The inputs of the Zug routines over cached records and master data.
struct Inputs {
  QHash<QString, QString> records;
  QHash<QString, QStringList> split;
  QHash<QString, QString> master{{QStringLiteral("RegisterNr"), QStringLiteral("CH-170.3.029.029-9")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.07.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("NameSt"), QStringLiteral("Lorzenau Handels AG")},
                                 {QStringLiteral("VerName"), QStringLiteral("Treuhand Seehalden AG")},
                                 {QStringLiteral("VerAdresse"), QStringLiteral("Kirchweg 5")},
                                 {QStringLiteral("VerPLZ"), QStringLiteral("6398")},
                                 {QStringLiteral("VerOrt"), QStringLiteral("Seehalden")}};
  canton::zg::ZgCalcInputs in;

  Inputs() {
    // The records split once, as the program's record cache reads an item without splitting
    // the record again.
    in.item = [this](const QString& group, int page, int n) {
      const QString key = group + QLatin1Char(' ') + QLatin1Char(char('A' + page));
      auto found = split.find(key);
      if (found == split.end()) found = split.insert(key, records.value(key).split(kSep));
      return n <= found->size() - 1 ? found->at(n - 1) : QString();
    };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.officerPhone = [](const QString& name) {
      return name == QLatin1String("Iten Roland") ? QStringLiteral("041 555 71 12") : QString();
    };
    in.nameLine = [] { return QStringLiteral("Lorzenau Handels AG"); };
    in.markFilled = [](const QString&, QChar) {};
    in.place = QStringLiteral("Lorzenau");
    in.profitBund = QStringLiteral("400000");
  }
};

// A filled main return of a mixed company with a representative, both loss chains, the
// divisional accounts' result and the participation deduction, every switch on.
struct Company : Inputs {
  core::ValueArrays gh = core::ValueStore().mainForm;

  Company() {
    records = {{QStringLiteral("BLA C"), record({"280000"})}, {QStringLiteral("BLA D"), record({"12.5"})}};
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 221);
    set(gh, {{"AVA010", "Iten Roland"}, {"BVN024", "350000"}, {"BVN025", "18000"}, {"BVN030", "4000"}, {"BVN037", "12000"},
             {"BVN046", "5000"}, {"BVN022", "3000"}, {"CVN000", "100000"}, {"CVN002", "20000"}, {"CVN046", "500000"},
             {"CVN004", "3000"}, {"CVN047", "1000"}, {"CVN045", "40000"}, {"DVA010", "ü"}, {"DVA013", "12"},
             {"DVN000", "-40000"}, {"DVN001", "15000"}, {"DVN019", "-30000"}, {"DVN008", "10000"}, {"DVA024", "Lorzenau"}});
  }
};

void Pair_ZgMainReturn_Ours(benchmark::State& state) {
  bench_fields::mainReturnOurs<Company>(state, canton::zg::KalkHauptformularOn);
}
BENCHMARK(Pair_ZgMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and
// a write, with QString::toDouble and QString::number.
void Pair_ZgMainReturn_Baseline(benchmark::State& state) {
  bench_fields::mainReturnBaseline<Company>(state, canton::zg::KalkHauptformularOn);
}
BENCHMARK(Pair_ZgMainReturn_Baseline);

// Page D of form BL with its five rows filled and the records of three further sheets.
struct Participations : Inputs {
  core::ValueArrays gh = core::ValueStore().mainForm;
  core::ValueArrays main = core::ValueStore().mainForm;

  Participations() {
    QStringList sheet = {"", "", "", "45000", "2000"};
    for (int item = 6; item <= 75; ++item) sheet << QString::number(item * 100);
    for (const char* group : {"AB1 A", "AB2 A", "AB3 A"}) records.insert(QLatin1String(group), record(sheet));
    flags(gh.VD, 3, 0, 3);
    for (int k = 0; k <= 4; ++k) {
      gh.VA(3, k) = QStringLiteral("Beteiligung %1 AG").arg(k);
      gh.VN(3, k) = QString::number(100000 + k * 1000);
      gh.VN(3, k + 5) = QString::number(60000 + k * 500);
      gh.VN(3, k + 20) = QString::number(k + 1);
      gh.VN(3, k + 27) = QString::number(20000 + k * 3000);
      gh.VN(3, k + 42) = QString::number(k * 400);
    }
    gh.VN(3, 25) = QStringLiteral("15");
    gh.VN(3, 26) = QStringLiteral("30000");
    in.mainForm = &main;
  }
};

void Pair_ZgKalkAB_Ours(benchmark::State& state) {
  Participations company;
  for (auto _ : state) {
    core::ValueArrays work = company.gh;
    canton::zg::KalkABOn(work, company.in, 3);
    benchmark::DoNotOptimize(work.VR(3, 17));
  }
}
BENCHMARK(Pair_ZgKalkAB_Ours);

void Pair_ZgKalkAB_Baseline(benchmark::State& state) {
  Participations company;
  core::ValueArrays done = company.gh;
  canton::zg::KalkABOn(done, company.in, 3);
  const std::vector<bench_fields::Field> fields = bench_fields::writtenFields(company.gh, done);
  for (auto _ : state) {
    core::ValueArrays work = company.gh;
    bench_fields::touch(work, fields);
    benchmark::DoNotOptimize(work.VR(3, 17));
  }
}
BENCHMARK(Pair_ZgKalkAB_Baseline);

}  // namespace
