/*
 * Two pairs of benchmarks for a page's schedules: moving a long schedule into the page's fields
 * against summing its columns by hand, and saving twenty small schedules against plain UPDATE
 * statements. OpenReturn sets up the database, recordsets, field values and page that the schedule
 * code reaches through globals, and takes them down again. The schedules are added to the global
 * schedule state before the timed loop, which then marks or retypes them and calls the schedule
 * code.
 */
#include "bench/RawSql.h"
#include "core/Currency.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/NumericValue.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Database.h"
#include "schedules/PageScheduleSave.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "schedules/ScheduleTransfer.h"

#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

constexpr std::int32_t kReturn = 1;
const QChar kItem(0xA6);

// The sources table of TR: four rows of ten columns, the designation and nine amounts.
QString sourcesLayout() {
  QString data = QStringLiteral("4¦10¦¦");
  for (int r = 0; r < 4; ++r) {
    data += QStringLiteral("A%1¦").arg(2 + r, 3, 10, QLatin1Char('0'));
    // Each row lies ten fields after the one before, and the 52nd place is left out: row 0 has
    // A002, N050, N051, N053 to N059, and row 3 has A005, N080, N081, N083 to N089.
    for (int c : {50, 51, 53, 54, 55, 56, 57, 58, 59}) data += QStringLiteral("N%1¦").arg(c + 10 * r, 3, 10, QLatin1Char('0'));
  }
  return data;
}

// One entry per column, in the column order of sourcesLayout; the fields are those of its first
// row.
const QString kKalk = QStringLiteral("A_A002¦T_N050¦T_N051¦T_N053¦T_N054¦T_N055¦T_N056¦T_N057¦T_N058¦T_N059¦");

// A content of n lines: a designation and nine amounts, some with cents.
QString sourcesContent(int lines) {
  QString content = QString::number(lines) + kItem + kItem;
  for (int k = 1; k <= lines; ++k) {
    content += QStringLiteral("Source %1").arg(k);
    for (int c = 1; c <= 9; ++c) content += QLatin1Char('\t') + QString::number(k * c) + (c % 3 == 0 ? QStringLiteral(".45") : QString());
    content += kItem;
  }
  return content;
}

// A form-data database with return 1 open on it and the page "TRL TRA" in the catalogue.
struct OpenReturn {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/GE15J.MDB");
  std::optional<platform::Database> db;

  OpenReturn() {
    db.emplace(core::schema::createFormDataDb(path).value());
    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(kReturn));
    core::gFelder().Add(QStringLiteral("RollstuhlEG"), false);
    // The function holds this, so the object must stay where it is, and the destructor has to
    // replace the function before db is gone.
    core::setFormDataDatabase([this] { return &*db; });
    // Needs db to be filled; it opens the recordsets of return 1 on it.
    reopen();
    // The name without its space, "TRLTRA", is the start of the schedule key used below.
    core::TaxForm& page = core::gTaxForms().Add(QStringLiteral("TRL TRA"));
    page.DBField = QStringLiteral("TRL");
    page.Name = QStringLiteral("TR");
    page.page = QStringLiteral("A");
  }
  void reopen() {
    (void)core::OpenReturnRecordsets(*db, kReturn);
    (void)core::OpenFormRecordsets(*db, kReturn);
  }
  // The body runs before db and dir are destroyed, so the recordsets and the database function are
  // dropped while the database still exists.
  ~OpenReturn() {
    schedules::resetScheduleState();
    core::resetFormRecordsets();
    core::setFormDataDatabase({});
    core::resetValueStore();
    core::resetTaxForms();
    core::gFelder() = core::Felder{};
  }
};

// A page whose sources schedule holds 2000 lines, moved into its fields: the content is held
// (read once), its totals summed and written into the table, and the schedule saved.
void Pair_ScheduleTransfer_Ours(benchmark::State& state) {
  OpenReturn open;
  schedules::Aufstellung& schedule = schedules::scheduleState().gAufstellungen.Add(QStringLiteral("TRLTRAVX000"));
  schedule.Data = sourcesLayout();
  schedule.Kalk = kKalk;
  schedule.MaxLength = QStringLiteral("¦12¦12¦12¦12¦12¦12¦12¦12¦12¦");
  schedule.IndexOfVD = 20;
  schedule.Inhalt = sourcesContent(static_cast<int>(state.range(0)));
  bool unchanged = false;
  // Saves the schedule once before the timing, so the rounds work on a schedule that has been
  // stored already.
  schedules::AufstellungSpeichern(schedule, 0, unchanged, false);
  core::TaxForm& page = *core::gTaxForms().Item(QStringLiteral("TRL TRA"));
  page.Aufstellungen = schedule.key;
  for (auto _ : state) {
    // The three flags are set anew in each round, so a round does not depend on what the one
    // before left in them.
    schedule.Changed = true;
    schedule.Gelesen = true;
    page.AssistentGelesen = true;
    schedules::RecalcFormSchedules(page, false);
  }
  // N050 is the first amount field of the layout, so an empty text there means no total arrived.
  if (core::VN()(0, 50).isEmpty()) state.SkipWithError("no total");
}
BENCHMARK(Pair_ScheduleTransfer_Ours)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same content split with plain QString and its amount columns summed into a vector.
void Pair_ScheduleTransfer_Baseline(benchmark::State& state) {
  const QString content = sourcesContent(static_cast<int>(state.range(0)));
  std::vector<core::Currency> totals(9);
  for (auto _ : state) {
    // The vector is reused, so without the reset each round would add to the sums of the last.
    std::fill(totals.begin(), totals.end(), core::Currency());
    const QStringList items = content.split(kItem);
    // Starts behind the count and the empty item and stops before the empty rest after the last
    // bar. An item without tabs adds nothing, since cell 0 is the designation.
    for (qsizetype k = 2; k + 1 < items.size(); ++k) {
      const QStringList cells = items.at(k).split(QLatin1Char('\t'));
      // Cell c goes to total c - 1; with 2000 lines the first total is 1 + 2 + ... + 2000 =
      // 2001000.
      for (qsizetype c = 1; c < cells.size() && c <= 9; ++c) totals[static_cast<std::size_t>(c - 1)] += core::amountOf(cells.at(c));
    }
    benchmark::DoNotOptimize(totals);
  }
}
BENCHMARK(Pair_ScheduleTransfer_Baseline)->Arg(2000)->Unit(benchmark::kMicrosecond);

constexpr int kSchedules = 20;

QString scheduleKey(int i) { return QStringLiteral("SJVSJAVA%1").arg(100 + i); }

// A page of 20 schedules of three columns, each of whose table was typed over since the last
// save (two variants in turn); its save writes every schedule back with its page state.
void Pair_SavePageSchedules_Ours(benchmark::State& state) {
  OpenReturn open;
  core::TaxForm& page = *core::gTaxForms().Item(QStringLiteral("TRL TRA"));
  for (int i = 0; i < kSchedules; ++i) {
    schedules::Aufstellung& s = schedules::scheduleState().gAufstellungen.Add(scheduleKey(i));
    // Steps of two keep the number fields apart: schedule 0 has A100, N100 and N101, schedule 19
    // has A119, N138 and N139.
    s.Data = QStringLiteral("1¦3¦¦A%1¦N%2¦N%3¦").arg(100 + i, 3, 10, QLatin1Char('0')).arg(100 + 2 * i).arg(101 + 2 * i);
    s.IndexOfVD = static_cast<std::int16_t>(100 + i);
    // The keys are joined without a separator, which works out only because each has the same 11
    // characters.
    page.Aufstellungen += s.key;
  }
  int round = 0;
  for (auto _ : state) {
    // Round 0 types "Provision", round 1 "Dette", so the table differs from what the round before
    // saved. The amounts stay the same, and the second number field is left alone.
    const QString variant = round++ % 2 ? QStringLiteral("Dette") : QStringLiteral("Provision");
    for (int i = 0; i < kSchedules; ++i) {
      core::VA()(0, 100 + i) = variant;
      core::VN()(0, 100 + 2 * i) = QString::number(1000 + i);
    }
    bool unchanged = false;
    schedules::SavePageSchedules(page, 0, unchanged, false);
  }
  if (schedules::scheduleState().gAufstellungen.Item(scheduleKey(0))->Inhalt.isEmpty()) state.SkipWithError("nothing saved");
}
BENCHMARK(Pair_SavePageSchedules_Ours)->Unit(benchmark::kMicrosecond);

// The same AUFSTELLUNG and ZUSTAND rows written with plain bound statements in one transaction.
void Pair_SavePageSchedules_Baseline(benchmark::State& state) {
  OpenReturn open;
  const bench::RawConnection raw(open.path);
  // The rows must exist before the loop, because its UPDATE statements change nothing where no row
  // matches.
  for (int i = 0; i < kSchedules; ++i)
    raw.run(QStringLiteral("INSERT INTO AUFSTELLUNG (KUNDE_NR, Key, GUI, Wert, Changed, Status, Zustand) VALUES (?, ?, ?, '', 0, '-1', '')"),
            {kReturn, scheduleKey(i), QString(32, QLatin1Char('0'))});
  raw.run(QStringLiteral("INSERT INTO ZUSTAND (Kunde_Nr, DBField, GUI, Wert) VALUES (?, 'SJV', ?, '')"),
          {core::kundeNr(QLatin1Char('A'), kReturn), QString(32, QLatin1Char('0'))});
  // The state text is encoded once, outside the timing, while the content is encoded for each row
  // in the loop.
  const QString state_ = core::fnEnDeCr(QStringLiteral("E 01.02.2015"));
  int round = 0;
  for (auto _ : state) {
    const QString variant = round++ % 2 ? QStringLiteral("Dette") : QStringLiteral("Provision");
    if (!raw.db().transaction()) return state.SkipWithError("no transaction");
    for (int i = 0; i < kSchedules; ++i) {
      // One line of three cells with the last one empty, like the table typed in the other
      // benchmark: "1¦¦", then Provision, 1000 and nothing, divided by tabs.
      const QString content = QStringLiteral("1¦¦") + variant + QLatin1Char('\t') + QString::number(1000 + i) + QStringLiteral("\t¦");
      raw.run(QStringLiteral("UPDATE AUFSTELLUNG SET Wert = ?, Changed = ?, Status = ?, Zustand = ? WHERE KUNDE_NR = ? AND Key = ?"),
              {core::fnEnDeCr(content), 0, QStringLiteral("-1"), state_, kReturn, scheduleKey(i)});
      // Runs once per schedule on the same single row, so a round makes 40 updates. The row is
      // found by the kundeNr text, while AUFSTELLUNG is matched by the plain number.
      raw.run(QStringLiteral("UPDATE ZUSTAND SET Wert = ? WHERE Kunde_Nr = ? AND DBField = 'SJV'"),
              {state_, core::kundeNr(QLatin1Char('A'), kReturn)});
    }
    if (!raw.db().commit()) return state.SkipWithError("the commit failed");
  }
}
BENCHMARK(Pair_SavePageSchedules_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
