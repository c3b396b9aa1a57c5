#include "canton/zg/ZgCantonLayer.h"
#include "core/Currency.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/SchemaFormData.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Database.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "schedules/ScheduleTransfer.h"

#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <optional>

// The Zug receivables table of 2,000 schedule rows moved into its form: the rows overflow the
// table, so the form gets the note and the column totals, and the schedule is saved.
namespace {

constexpr std::int32_t kReturn = 1;
const QChar kItem(0xA6);
const QString kKey = QStringLiteral("WJVWJAVA002");
const QString kKalk = QStringLiteral("AVA002¦TVN015¦TVN016¦¦TVN017¦");

// Rows of the receivables: a debtor, two amounts (one with cents), a remark and the interest.
QString receivablesContent(int rows) {
  QString content = QString::number(rows) + kItem + kItem;
  for (int k = 1; k <= rows; ++k)
    content += QStringLiteral("Schuldner %1\t%2\t%3.45\tBemerkung\t%4").arg(k).arg(100 * k).arg(90 * k).arg(k) + kItem;
  return content;
}

// A form-data database with return 1 open, the Zug layer and the receivables pages.
struct OpenZugReturn {
  QTemporaryDir dir;
  std::optional<platform::Database> db;
  std::unique_ptr<core::CantonLayer> previous;

  OpenZugReturn() {
    db.emplace(core::schema::createFormDataDb(dir.path() + QStringLiteral("/ZG15J.MDB")).value());
    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(kReturn));
    core::gFelder().Add(QStringLiteral("RollstuhlEG"), false);
    core::setFormDataDatabase([this] { return &*db; });
    (void)core::OpenReturnRecordsets(*db, kReturn);
    (void)core::OpenFormRecordsets(*db, kReturn);
    core::gProjekt().setKanton(QStringLiteral("ZG"));
    previous = core::setCantonLayer(std::make_unique<canton::zg::ZgCantonLayer>());
    core::cantonLayer().MakeTaxForms(QStringLiteral("WJV WJA"), QStringLiteral("F&orderungen"), 0);
  }
  ~OpenZugReturn() {
    schedules::resetScheduleState();
    core::resetFormRecordsets();
    core::setFormDataDatabase({});
    core::setCantonLayer(std::move(previous));
    core::resetValueStore();
    core::resetTaxForms();
    core::gFelder() = core::Felder{};
  }
};

void Pair_ZgScheduleIntoForm_Ours(benchmark::State& state) {
  OpenZugReturn open;
  schedules::Aufstellung& schedule = schedules::scheduleState().gAufstellungen.Add(kKey);
  schedule.Data = core::cantonLayer().AufstellungFeldZiel(kKey);
  schedule.Kalk = kKalk;
  schedule.MaxLength = QStringLiteral("60¦n¦n¦60¦n¦");
  schedule.IndexOfVD = 1;
  schedule.Inhalt = receivablesContent(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    schedule.Changed = true;
    schedule.Gelesen = true;
    schedules::RecalcScheduleTotals(kKey, true, false);
  }
  if (core::VN()(0, 15).isEmpty()) state.SkipWithError("no total");
}
BENCHMARK(Pair_ZgScheduleIntoForm_Ours)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same content split with plain QString, its amount columns summed and the table's fields
// emptied, the note and the totals written.
void Pair_ZgScheduleIntoForm_Baseline(benchmark::State& state) {
  const QString content = receivablesContent(static_cast<int>(state.range(0)));
  core::ValueArrays& p = core::valueStore().pages;
  for (auto _ : state) {
    std::array<core::Currency, 3> totals{};
    const QStringList items = content.split(kItem);
    for (qsizetype k = 2; k + 1 < items.size(); ++k) {
      const QStringList cells = items.at(k).split(QLatin1Char('\t'));
      if (cells.size() < 5) continue;
      totals[0] += core::amountOf(cells.at(1));
      totals[1] += core::amountOf(cells.at(2));
      totals[2] += core::amountOf(cells.at(4));
    }
    for (int i = 3; i <= 19; ++i) p.VA(0, i).clear();
    for (int i = 0; i <= 14; ++i) p.VN(0, i).clear();
    p.VA(0, 2) = QStringLiteral("siehe Aufstellung");
    for (int c = 0; c < 3; ++c) p.VN(0, 15 + c) = totals[static_cast<std::size_t>(c)].toString();
    p.VD(0, 1) = QStringLiteral("1");
    benchmark::DoNotOptimize(p.VN(0, 15));
  }
  core::resetValueStore();
}
BENCHMARK(Pair_ZgScheduleIntoForm_Baseline)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
