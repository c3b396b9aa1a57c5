/*
 * Times building the print list for a return whose catalogue pages have a state in the database,
 * against one plain query that reads and unscrambles those rows. Both benchmarks first construct
 * StatedReturn, which fills a temporary database and the process-wide project, canton, field and
 * recordset state. This setup stays outside the timed loops. Its destructor takes the shared state
 * down again, so a later benchmark does not inherit it.
 */
#include "bench/RawSql.h"
#include "canton/ge/GeCantonLayer.h"
#include "core/CantonLayer.h"
#include "core/Currency.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/Projekt.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/Transaction.h"
#include "printing/PageStates.h"
#include "printing/PrintList.h"
#include "shell/MenuModel.h"
#include "tests/support/QuietDialogs.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

constexpr std::int32_t kReturn = 1234;

// The Geneva capital company's catalogue and a form-data database with a state on every
// page of it, the return open on it.
struct StatedReturn {
  std::unique_ptr<platform::Dialogs> previous;
  QTemporaryDir dir;
  // The initializer reads dir, so dir has to be declared first. db follows both, which keeps the
  // folder in place for as long as the database is open.
  QString path = dir.path() + QStringLiteral("/GE15J.MDB");
  std::optional<platform::Database> db;
  int pages = 0;

  StatedReturn() : previous(platform::setDialogs(std::make_unique<testing_support::QuietDialogs>())) {
    core::Projekt& p = core::gProjekt();
    p.NatJur = QStringLiteral("J");
    p.setKanton(QStringLiteral("GE"));
    p.setYear(2015);
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    p.Sprachwahl = 2;
    p.Kapital = true;
    p.Proj_DB = path;
    core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    core::cantonLayer().MakeMenuFormulare();
    db.emplace(core::schema::createFormDataDb(path).value());
    {
      // One transaction around the inserts lets SQLite commit once instead of once per row.
      auto transaction = platform::Transaction::begin(*db);
      const core::TaxForms& catalogue = core::gTaxForms();
      for (int i = 1; i <= catalogue.Count(); ++i) {
        // The row key is the page followed by the return number, so page A gives "A1234". OR
        // IGNORE drops a row whose key already exists.
        const core::TaxForm& entry = catalogue.Item(i);
        (void)db->execute(QStringLiteral("INSERT OR IGNORE INTO ZUSTAND (Kunde_Nr, DBField, Wert) VALUES (?, ?, ?)"),
                          {entry.page + QString::number(kReturn), entry.DBField, core::fnEnDeCr(QStringLiteral("E 31.03.2015"))});
      }
      // Counts catalogue entries, not stored rows: an entry whose insert was ignored is still
      // included.
      pages = catalogue.Count();
      (void)transaction.value().commit();
    }
    // The lambda holds this, so the object must stay where it was built, and the provider has to
    // be cleared before db goes.
    core::setFormDataDatabase([this] { return &*db; });
    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(kReturn));
    (void)core::OpenFormRecordsets(*db, kReturn);
  }
  ~StatedReturn() {
    printing::resetStateDatabase();
    core::resetFormRecordsets();
    core::setFormDataDatabase({});
    db.reset();
    core::resetFelder();
    core::resetTaxForms();
    core::resetSprachTexts();
    core::resetProjekt();
    shell::resetMenuState();
    core::setCantonLayer(nullptr);
    platform::setDialogs(std::move(previous));
  }
};

// The print list of the form-drawing dialog: every page's state, then the listed forms.
void Pair_PrintList_Ours(benchmark::State& state) {
  StatedReturn stated;
  bool dataOnly = false;
  std::int32_t rows = 0;
  for (auto _ : state) {
    rows = printing::BuildPrintList(dataOnly);
    benchmark::DoNotOptimize(rows);
  }
  if (rows == 0) state.SkipWithError("nothing listed");
  state.counters["pages"] = stated.pages;
  state.counters["rows"] = rows;
}
BENCHMARK(Pair_PrintList_Ours)->Unit(benchmark::kMicrosecond);

// The same state rows read with one plain query and unscrambled.
void Pair_PrintList_Baseline(benchmark::State& state) {
  StatedReturn stated;
  const bench::RawConnection raw(stated.path);
  for (auto _ : state) {
    // The underscore matches exactly one character, so "_1234" finds "A1234" but not a key with a
    // two-character page.
    QSqlQuery query = raw.run(QStringLiteral("SELECT Kunde_Nr, DBField, Wert FROM ZUSTAND WHERE Kunde_Nr LIKE ?"),
                              {QStringLiteral("_") + QString::number(kReturn)});
    std::vector<QString> states;
    while (query.next()) states.push_back(core::fnEnDeCr(query.value(2)));
    benchmark::DoNotOptimize(states);
  }
}
BENCHMARK(Pair_PrintList_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
