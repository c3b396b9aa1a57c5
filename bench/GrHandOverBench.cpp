/*
 * Times the Graubünden writers that join the fields of a form into its hand-over records, beside
 * plain concatenation of equally many values. FilledForms prepares the shared state both sides
 * need: filled value arrays, a temporary form-data database, cached sheet records and the
 * collecting schedules. Each writer is started by making its form the current one and calling the
 * layer, which leaves the records in gUebergabePages. The baseline first runs every writer once to
 * learn the size of its records, then imitates the work in the loop.
 */
#include "bench/RawSql.h"
#include "canton/gr/GrCantonLayer.h"
#include "core/Currency.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Database.h"
#include "schedules/ScheduleState.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

// Ends each item of a record, so the number of separators in a record equals its number of items.
// The baseline counts on this.
const QChar kSep(0xFF);

// One writer run: the form code and the sheet being saved.
struct Writer {
  const char* code;
  // Goes into DBField, and the baseline compares it with the sheets in kCollecting to find the
  // writers that also store a schedule.
  const char* sheet;
};
const Writer kWriters[] = {{"AR", "A03"}, {"AA", "AAA"}, {"AB", "ABA"}, {"BS", "BS0"}, {"VE", "VEA"},
                           {"WJ", "WJV"}, {"GO", "GOS"}, {"G3", "G3S"}, {"GZ", "G02"}, {"D2", "D2L"},
                           {"D3", "D3L"}, {"HJ", "HJ0"}, {"SJ", "SJV"}, {"KB", "K00"}, {"HB", "HBL"},
                           {"GH", "GHS"}, {"HV", "H00"}, {"KJ", "KJA"}, {"SS", "SSL"}};
// The writers that store a collecting schedule, and its key.
const std::pair<const char*, const char*> kCollecting[] = {
    {"AAA", "AAAAAAVX000"}, {"KJA", "KJAKJBVX000"}, {"SSL", "SSLSSAVX000"}};

// Filled pages of every form in the common arrays, the form-data database of return 7 with the
// collecting schedules defined, and the records of the sheets cached.
struct FilledForms {
  // The order of the members matters: path is made from dir, and since members are destroyed in
  // reverse, the database closes before the directory is deleted.
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/GR15J.MDB");
  std::optional<platform::Database> db;
  // The layer that was set before, which the destructor puts back.
  std::unique_ptr<core::CantonLayer> previous;

  FilledForms() {
    db.emplace(std::move(core::schema::createFormDataDb(path)).value());
    // The function captures this object, so it is valid no longer than the object is. The
    // destructor replaces it with an empty one before db goes away.
    core::setFormDataDatabase([this] { return &*db; });
    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(7));
    core::gFelder().Add(QStringLiteral("RollstuhlEG"), false);
    for (const char* column : {"RegisterNr", "BeginnGJahr", "EndeGJahr"}) core::gFelder().Add(QLatin1String(column), QString());
    core::gFelder().Add(QStringLiteral("Mitarbeit"), false);
    core::gFelder().Add(QStringLiteral("MitarbeitVoll"), false);
    (void)core::OpenFormRecordsets(*db, 7);
    (void)core::OpenReturnRecordsets(*db, 7);
    core::gProjekt().Kapital = true;
    previous = core::setCantonLayer(std::make_unique<canton::gr::GrCantonLayer>());
    core::ValueArrays& p = core::valueStore().pages;
    for (int page = 0; page < core::kPageRows; ++page) {
      for (int i = 0; i <= 130; ++i) {
        // Puts "ü" at the indexes 1, 10, 19 and so on, and numbered text elsewhere. The amounts
        // carry index and page, so on page 2 the VN cell 3 holds "302.5". VR is filled up to index
        // 60.
        p.VA(page, i) = i % 9 == 1 ? QStringLiteral("ü") : QStringLiteral("Text %1").arg(i);
        p.VN(page, i) = QStringLiteral("%1.5").arg(100 * i + page);
        if (i <= 60) p.VR(page, i) = QStringLiteral("%1").arg(1000 * i);
      }
    }
    for (const auto& [sheet, key] : kCollecting) schedules::scheduleState().gAufstellungen.Add(QLatin1String(key));
    schedules::scheduleState().gAufstellungen.Add(QStringLiteral("KJAKJBVA003")).Inhalt =
        QStringLiteral("2¦¦Spenden\t300¦Beiträge\t40¦");
    const QString rows = QStringLiteral("Zeile\t1\t2\t3¦Zeile\t4\t5\t6¦");
    // Caches records for the sheets A00 to A09 and G00 to G09. The G records start with 27 empty
    // items, which puts the "2" in the 28th place and the rows in the 29th, while in the A records
    // they are the first and second.
    for (int sheet = 0; sheet <= 9; ++sheet) {
      core::setCachedUebergabe(QStringLiteral("A0%1").arg(sheet), QStringLiteral("A"),
                               QStringLiteral("2") + kSep + rows + kSep);
      QString gz;
      for (int i = 0; i < 27; ++i) gz += kSep;
      core::setCachedUebergabe(QStringLiteral("G0%1").arg(sheet), QStringLiteral("A"),
                               gz + QStringLiteral("2") + kSep + rows + kSep);
    }
  }
  // Puts the globals back so that a later benchmark in the same process starts clean of this one.
  // The recordsets are dropped while the database is still open, because db is destroyed after
  // this body has run.
  ~FilledForms() {
    core::setCantonLayer(std::move(previous));
    schedules::resetScheduleState();
    core::resetFormRecordsets();
    core::setFormDataDatabase({});
    core::resetValueStore();
    core::resetTaxForms();
    core::resetFelder();
  }

  static void write(const Writer& writer) {
    // The layer learns the sheet from the current form and not from an argument, so the names must
    // be set before the call. Name and curName, and likewise the two DBField members, are kept
    // equal.
    core::TaxForm& current = core::gTaxForm();
    current.Name = current.curName = QLatin1String(writer.code);
    current.DBField = current.curDBField = QLatin1String(writer.sheet);
    core::cantonLayer().KantonWriteUebergabe(QLatin1String(writer.code));
  }
};

void Pair_GrHandOverWriters_Ours(benchmark::State& state) {
  FilledForms forms;
  for (auto _ : state) {
    for (const Writer& writer : kWriters) FilledForms::write(writer);
    benchmark::DoNotOptimize(core::valueStore().gUebergabePages[0]);
  }
}
BENCHMARK(Pair_GrHandOverWriters_Ours);

// The same records joined from the same fields by plain concatenation: for each writer as many
// values, of the kinds and pages it reads, as its records have items; and for a collecting
// schedule the content of the same rows, scrambled and written with a plain bound statement.
void Pair_GrHandOverWriters_Baseline(benchmark::State& state) {
  FilledForms forms;
  // The item count of each writer's records, found by running it once.
  std::vector<std::array<int, core::kPageRows>> counts;
  std::vector<QString> contents;
  for (const Writer& writer : kWriters) {
    // Cleared before each writer, so that pages left by the previous one are not counted for a
    // writer that fills fewer pages.
    core::valueStore().gUebergabePages = {};
    FilledForms::write(writer);
    std::array<int, core::kPageRows> count{};
    for (int page = 0; page < core::kPageRows; ++page)
      count[static_cast<std::size_t>(page)] = static_cast<int>(core::valueStore().gUebergabePages[static_cast<std::size_t>(page)].count(kSep));
    counts.push_back(count);
  }
  // Read after the writers have run, because the contents of the collecting schedules are what
  // those runs stored.
  for (const auto& [sheet, key] : kCollecting)
    contents.push_back(schedules::scheduleState().gAufstellungen.Item(QLatin1String(key))->Inhalt);
  // A second connection to the same database file, beside the one that forms keeps open.
  const bench::RawConnection raw(forms.path);
  const core::ValueArrays& p = core::valueStore().pages;
  for (auto _ : state) {
    std::size_t w = 0;
    for (const Writer& writer : kWriters) {
      // counts has one entry per writer in the order of kWriters, so w must advance once for each
      // writer.
      const auto& count = counts[w++];
      for (int page = 0; page < core::kPageRows; ++page) {
        QString record;
        for (int i = 0; i < count[static_cast<std::size_t>(page)]; ++i) {
          // Takes the three kinds in turn, and the remainders keep the index within the filled
          // cells. Item 121 reads VN cell 1, and item 125 reads VR cell 5.
          record += (i % 3 == 0 ? p.VA(page, i % 120) : i % 3 == 1 ? p.VN(page, i % 120) : p.VR(page, i % 60));
          record += kSep;
        }
        benchmark::DoNotOptimize(record);
      }
      std::size_t c = 0;
      // Three of the writers match a schedule and cause one update each; for the others the loop
      // just compares. c moves along with kCollecting to pick the matching content, and 7 is the
      // return the recordsets were opened for.
      for (const auto& [sheet, key] : kCollecting) {
        if (QLatin1String(writer.sheet) == QLatin1String(sheet))
          raw.run(QStringLiteral("UPDATE AUFSTELLUNG SET Wert = ? WHERE KUNDE_NR = ? AND Key = ?"),
                  {core::fnEnDeCr(contents[c]), 7, QLatin1String(key)});
        ++c;
      }
    }
  }
}
BENCHMARK(Pair_GrHandOverWriters_Baseline);

}  // namespace
