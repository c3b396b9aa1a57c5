#include "canton/ne/NeForms.h"
#include "core/ValueStore.h"
#include "federal/CalcContext.h"
#include "federal/FormCalculations.h"

#include <QHash>

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using bench::flags;
using bench::record;
using bench::set;

const QHash<QString, QString> kMaster{{QStringLiteral("RegisterNr"), QStringLiteral("CH-645.3.069.069-9")},
                                      {QStringLiteral("NameSt"), QStringLiteral("Horlogerie Pouillerel SA")},
                                      {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                      {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                      {QStringLiteral("VerName"), QStringLiteral("Fiduciaire du Littoral SA")},
                                      {QStringLiteral("VerPLZ"), QStringLiteral("2071")},
                                      {QStringLiteral("VerOrt"), QStringLiteral("Chaumont-sur-Lac")}};

canton::SheetInputs inputs(const QHash<QString, QString>& records, const char* group, const char* code) {
  canton::SheetInputs in;
  in.group = QLatin1String(group);
  in.formCode = QLatin1String(code);
  in.item = [&records](const QString& g, int page, int n) { return bench::recordItem(records, g, page, n); };
  in.master = [](const QString& column) { return kMaster.value(column); };
  in.address = [](int line) { return QStringLiteral("Ligne %1").arg(line); };
  in.municipality = QStringLiteral("Chaumont-sur-Lac");
  in.year = 2015;
  in.place = QStringLiteral("Chaumont-sur-Lac");
  in.kapital = true;
  return in;
}

// A filled Neuchâtel main return: loss years in both columns of page D, both profit columns of
// page B with a short year, the capital of page C, the records of the hidden equity, the
// participation form and the securities statement, every switch on.
struct Company {
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("CPA A"), record({"177500", "24656"})},
                                  {QStringLiteral("ABA B"), record({"12.5"})},
                                  {QStringLiteral("WJ0 A"), record({"235000", "", "3320"})},
                                  {QStringLiteral("WJ0 B"), record({"40000", "", "1200"})}};
  canton::SheetInputs in = inputs(records, "GHS", "GH");

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 60);
    gh.VD(1, 6) = QStringLiteral("300");
    set(gh, {{"BVN000", "860000"}, {"BVN001", "45000"}, {"BVN002", "12000"}, {"BVN013", "30000"}, {"BVN023", "860000"},
             {"BVN024", "45000"}, {"CVN000", "1500000"}, {"CVN001", "620000"}, {"CVN002", "180000"}, {"CVN011", "1500000"},
             {"DVN000", "-100"}, {"DVN002", "-50"}, {"DVN004", "30"}, {"DVN006", "200"}, {"DVN001", "-60000"},
             {"DVN003", "-25000"}, {"DVA010", "Chaumont-sur-Lac"}});
  }
};

canton::ne::NeMainReturnResult calculate(core::ValueArrays& gh, const canton::SheetInputs& in) {
  return canton::ne::KalkHauptformularOn(gh, in);
}

void Pair_NeMainReturn_Ours(benchmark::State& state) { bench_fields::mainReturnOurs<Company>(state, calculate); }
BENCHMARK(Pair_NeMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_NeMainReturn_Baseline(benchmark::State& state) { bench_fields::mainReturnBaseline<Company>(state, calculate); }
BENCHMARK(Pair_NeMainReturn_Baseline);

// The open sheet of the securities statement as the federal route reads it: the master data
// and the cached records of the other sheets.
class SecuritiesContext final : public federal::CalcContext {
 public:
  SecuritiesContext(const QHash<QString, QString>& records, const char* sheet) : records_(records) {
    canton = QStringLiteral("NE");
    year = 2015;
    capitalCompany = true;
    group = QLatin1String(sheet);
    formCode = QStringLiteral("WJ");
  }
  QString master(const QString& column) const override { return kMaster.value(column); }
  QString addressLine(int line) const override { return QStringLiteral("Ligne %1").arg(line); }
  QString municipality() const override { return QStringLiteral("Chaumont-sur-Lac"); }
  QString socialSecurityNumber() const override { return {}; }
  bool hasSpouse() const override { return false; }
  QString handOver(const QString& g, int page, int item) const override { return bench::recordItem(records_, g, page, item); }
  QStringList handOverItems(const QString& g, int page) const override {
    QStringList items = handOverRecord(g, page).split(QChar(0xFF));
    if (!items.isEmpty()) items.removeLast();
    return items;
  }
  QString handOverRecord(const QString& g, int page) const override {
    return records_.value(g + QLatin1Char(' ') + QLatin1Char(char('A' + page)));
  }
  QString text(const QString& key) const override { return key; }

 private:
  const QHash<QString, QString>& records_;
};

// The four sheets of the securities statement, every row filled, through the federal route of
// the canton: the first sheet carries the totals of the three others and of form DA-2.
struct Securities {
  core::ValueArrays filled = core::ValueStore().pages;
  core::ValueArrays main = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("WJ1 A"), record({"1000", "2000", "3000"})},
                                  {QStringLiteral("WJ2 B"), record({"400", "500", "600"})},
                                  {QStringLiteral("WJ3 A"), record({"70", "80", "90"})},
                                  {QStringLiteral("DA2 A"), record({"11", "12", "13"})}};
  std::vector<std::unique_ptr<SecuritiesContext>> contexts;
  std::vector<std::function<void(core::ValueArrays&)>> runs;

  Securities() {
    for (const int page : {0, 1}) {
      for (const int i : {80, 83}) filled.VD(page, i) = QStringLiteral("1");
      for (int i = 0; i < 80; ++i)
        if (i % 4 != 2 || i % 8 == 2) filled.VN(page, i) = QStringLiteral("%1").arg(100 * i + 10 * page + 5);
    }
    const federal::CalcRoute* route = federal::calculationFor(QStringLiteral("WJ"), QStringLiteral("NE"));
    for (const char* group : {"WJ0", "WJ1", "WJ2", "WJ3"}) {
      contexts.push_back(std::make_unique<SecuritiesContext>(records, group));
      runs.emplace_back([this, context = contexts.back().get(), route](core::ValueArrays& a) {
        federal::CalcRun run{a, main, *context};
        route->calculation(run);
      });
    }
  }
};

void Pair_NeSecurities_Ours(benchmark::State& state) { bench_fields::sheetsOurs<Securities>(state); }
BENCHMARK(Pair_NeSecurities_Ours);

// The same sheet copies and, for every field the four sheets write, two field reads, a sum and
// a write, with QString::toDouble and QString::number.
void Pair_NeSecurities_Baseline(benchmark::State& state) { bench_fields::sheetsBaseline<Securities>(state); }
BENCHMARK(Pair_NeSecurities_Baseline);

}  // namespace
