/*
 * Times carrying a company's return into the next year, through the real carry-over window and as
 * direct SQL on the same files. TakeoverBase builds template databases once per canton, and
 * fresh() puts clean copies in the working folder before each run. takeoverBase() then performs
 * one untimed reference carry and notes which pages and schedules it stored, and the baseline
 * writes just those. The window works on global state (project, form catalogue, open databases,
 * dialogs), so openFolder() must come before a TakeoverRun is built; the baseline loop opens its
 * own connections by path.
 */
#include "bench/TakeoverBench.h"

#include "bench/RawSql.h"
#include "core/CantonLayer.h"
#include "core/DbState.h"
#include "core/FederalForms.h"
#include "core/Guid.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SchemaClientDb.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SettingsStore.h"
#include "tests/support/QuietDialogs.h"
#include "tools/demodata/DemoClientDb.h"
#include "transfer/frmDatenUebernahme.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <set>

namespace bench {
namespace {

using demodata::SeedTable;
using V = demodata::SeedValues;

// Also written as the leading count of each schedule, so the count and the rows that follow stay
// in step.
constexpr int kScheduleRows = 12;

// The build of 2015 for a capital company, its catalogue registered as the menu build does it.
void registerCatalogue(const TakeoverCanton& canton) {
  // Settings are kept in memory for the benchmark, so this must come before the code below that
  // may use them.
  platform::setSettings(std::make_unique<platform::MemorySettingsStore>());
  core::Projekt& p = core::gProjekt();
  p.NatJur = QStringLiteral("J");
  p.setKanton(canton.kanton);
  p.setYear(2015);
  p.Sprachwahl = 1;
  p.Version = QStringLiteral("15.1.3");
  p.Pfad = QStringLiteral(FISKARO_PROGRAM_DIR);
  p.User = false;
  p.Kapital = true;
  core::BuildRegKeys();
  core::setFederalForms(std::make_unique<core::FederalForms>());
  // This function runs more than once in a process, so the catalogue is reset before the canton
  // registers its forms again.
  core::resetTaxForms();
  canton.registerForms();
}

// Last year's return of the company: every page of the catalogue filled in the form data of
// 2014 with its page counts, and the carried schedules of 12 rows; the client database holds
// the company with its return of 2013. The templates are copied fresh for every run.
struct TakeoverBase {
  // Only a reference is kept, and takeoverBase() caches this object until the program ends, so the
  // canton description must live as long, as a static object does.
  const TakeoverCanton& canton;
  QTemporaryDir dir;
  QString folder = dir.path() + QLatin1Char('/');
  QString templates = folder + QStringLiteral("templates/");

  explicit TakeoverBase(const TakeoverCanton& c) : canton(c) {
    // Comes first because the page loop below walks the catalogue that this call registers.
    registerCatalogue(canton);
    const QString returnId = QString::number(canton.oldReturn);
    QDir().mkpath(templates + canton.kanton);
    // QFile::copy() creates no directories, so fresh() depends on the canton folder existing here
    // too.
    QDir().mkpath(folder + canton.kanton);
    // The old return belongs to JahrID 2, tax year 2013, and the new type to JahrID 3, tax year
    // 2014. The form-data files carry the year after: 14J goes with the old return and 15J with
    // the new one. The number oldReturn serves as the key of both the client row and the return
    // row.
    const std::vector<SeedTable> seeds = {
        {"Sprache", {V{{"SpracheID", "1"}}}},
        {"Jahr", {V{{"JahrID", "2"}, {"Steuerjahr", "2013"}}, V{{"JahrID", "3"}, {"Steuerjahr", "2014"}}}},
        {"Kanton", {V{{"KantonID", canton.kantonId}, {"KantonBez", canton.kanton}}}},
        {"AttrTyp", {V{{"AttrTypID", "1"}}}},
        {"Attribut", {V{{"AttributID", "14"}, {"AttrTypID", "1"}}}},
        {"AttrBez", {V{{"AttributID", "14"}, {"SpracheID", "1"}, {"AttrBez", "Juristische Personen"}}}},
        {"SteTyp",
         {V{{"SteTypID", canton.oldTypeId}, {"JahrID", "2"}, {"KantonID", canton.kantonId}, {"SpracheID", "1"}, {"StPflTypID", "14"},
            {"SteTypName", "Kapitalgesellschaften 2013"}, {"InterneBez", "2013-" + canton.kanton + "---J-K"}},
          V{{"SteTypID", canton.newTypeId}, {"JahrID", "3"}, {"KantonID", canton.kantonId}, {"SpracheID", "1"}, {"StPflTypID", "14"},
            {"SteTypName", "Kapitalgesellschaften 2014"}, {"InterneBez", "2014-" + canton.kanton + "---J-K"}}}},
        {"Bezirk", {V{{"BezirkID", canton.bezirkId}, {"KantonID", canton.kantonId}}}},
        {"VGemeinde", {V{{"VGmdID", canton.gmdId}, {"BezirkID", canton.bezirkId}, {"GmdName", canton.gmdName}, {"PLZ", canton.plz}, {"BFSNr", canton.bfsNr}}}},
        {"A_Sachbearbeiter", {V{{"SachbID", "1"}, {"SachbKurzBez", "UL"}}}},
        {"A_Mandatsleiter", {V{{"SachbID", "1"}, {"SachbKurzBez", ""}}}},
        {"A_SteuerPfl",
         {V{{"SteuerPflID", returnId}, {"STEID", returnId}, {"STPflNummer", canton.clientNumber}, {"NameSt", canton.name},
            {"VornameSt", canton.firstName}, {"KelvOID", "0"}, {"VertecID", "0"}}}},
        {"A_SteuerPflV",
         {V{{"SteuerPfVlID", returnId}, {"SteuerPflID", returnId}, {"SteTypID", canton.oldTypeId}, {"VGmdID", canton.gmdId}, {"SachbeID", "1"},
            {"MandatID", "1"}, {"Zeit", "0"}, {"RollstuhlEG", "false"}, {"KurzBez", canton.shortName}, {"PLZ", canton.plz},
            {"Ort", canton.gmdName}, {"BeginnGJahr", "01.01.2013"}, {"EndeGJahr", "31.12.2013"},
            {"Modified", "12.03.2014 09:30:00"}}}},
    };
    (void)core::schema::createDatabase(templates + QStringLiteral("fiskaroJur.MDB"), core::schema::clientDbTables(2015),
                                       demodata::seedStatements(seeds).value())
        .value();
    (void)core::schema::createFormDataDb(templates + newFile()).value();
    auto old = core::schema::createFormDataDb(templates + oldFile()).value();
    (void)old.execute(QStringLiteral("BEGIN")).value();
    const QChar sep(0xFF);
    const QChar head(0xFE);
    std::set<QString> written;
    for (int i = 1; i <= core::gTaxForms().Count(); ++i) {
      const core::TaxForm& form = core::gTaxForms().Item(i);
      const QString page = form.DBField + form.page;
      // Forms that share a group and page letter are stored in one row. The first one registered
      // decides the counts, and later ones are skipped.
      if (!written.insert(page).second) continue;
      // A page begins with five numbers, each ended by 0xFE: the four array counts and -1. The
      // cells follow, each ended by 0xFF. Each count is the highest index, not the number of
      // cells: counts 1, 0, -1, -1 give two texts, one number and nothing for the last two arrays.
      QString value = QString::number(form.AnzVA) + head + QString::number(form.AnzVN) + head + QString::number(form.AnzVR) +
                      head + QString::number(form.AnzVD) + head + QStringLiteral("-1") + head;
      for (int v = 0; v <= form.AnzVA; ++v) value += QStringLiteral("Text %1").arg(v % 13) + sep;
      for (int v = 0; v <= form.AnzVN; ++v) value += QString::number(100 * v + 5) + sep;
      for (int v = 0; v <= form.AnzVR; ++v) value += QString::number(1000 * v) + sep;
      for (int v = 0; v <= form.AnzVD; ++v) value += QStringLiteral("1") + sep;
      // The page letter goes in front of the return number, so page A of return 65 is stored under
      // A65. The baseline looks rows up by the same form.
      const QString customer = form.page + returnId;
      (void)old.execute(QStringLiteral("INSERT INTO FORMULARE (Kunde_Nr, DBField, GUI, Wert) VALUES (?, ?, ?, ?)"),
                        {customer, form.DBField, core::NewGUID(), core::fnEnDeCr(value)})
          .value();
      (void)old.execute(QStringLiteral("INSERT INTO ZUSTAND (Kunde_Nr, DBField, GUI, Wert) VALUES (?, ?, ?, ?)"),
                        {customer, form.DBField, core::NewGUID(), core::fnEnDeCr(QStringLiteral("E"))})
          .value();
    }
    for (const QString& key : canton.schedules) {
      // A schedule is its row count, an empty part and then the rows, each ended by the bar
      // character. Split at the bar, the count is part 0, part 1 is empty, the 12 rows are parts 2
      // to 13 and an empty part 14 closes the list.
      QString rows = QString::number(kScheduleRows) + QStringLiteral("\u00A6\u00A6");
      // For r = 4 the template receives 4 as the row and 12 as the amount.
      for (int r = 0; r < kScheduleRows; ++r) rows += canton.scheduleRow.arg(r).arg(r * 3) + QChar(0x00A6);
      (void)old.execute(QStringLiteral("INSERT INTO AUFSTELLUNG (KUNDE_NR, Key, GUI, Wert) VALUES (?, ?, ?, ?)"),
                        {canton.oldReturn, key, core::NewGUID(), core::fnEnDeCr(rows)})
          .value();
    }
    (void)old.execute(QStringLiteral("COMMIT")).value();
  }
  // For SZ this is SZ/SZ15J.MDB, relative to either the templates or the working folder.
  QString newFile() const { return canton.kanton + QLatin1Char('/') + canton.kanton + QStringLiteral("15J.MDB"); }
  QString oldFile() const { return canton.kanton + QLatin1Char('/') + canton.kanton + QStringLiteral("14J.MDB"); }
  // Restores the three working files from the templates. Connections to them have to be closed
  // beforehand, since the files are replaced on disk.
  void fresh() const {
    for (const QString& file : {QStringLiteral("fiskaroJur.MDB"), newFile(), oldFile()}) {
      // QFile::copy() refuses to overwrite, so without the removal the previous run's data would
      // stay.
      QFile::remove(folder + file);
      QFile::copy(templates + file, folder + file);
    }
  }

  // The pages (page letter and group) and schedules that the carry-over writes, from one run
  // at set-up: the baseline writes the same rows.
  std::set<std::pair<QString, QString>> carriedPages;
  // Holds this year's keys, as read from the new database; the baseline therefore converts a key
  // with carriedKey before it looks here.
  std::set<QString> carriedSchedules;
};


// The browser row of the one return, marked.
class TakeoverRow final : public clients::MarkedRows {
 public:
  explicit TakeoverRow(const TakeoverCanton& canton) : canton_(canton) {}
  int rowCount() const override { return 4; }
  int columnCount() const override { return 20; }
  QString cell(int row, int column) const override {
    // Rows 0 to 2 are blank, and only row 3, the last of the four, describes the return.
    if (row < 3) return {};
    switch (column) {
      case 0: return QStringLiteral("-1");
      case 1: return QString::number(canton_.oldReturn);
      case 2: return QString::number(canton_.oldReturn);
      case 3: return canton_.clientNumber;
      case 10: return canton_.kanton;
      default: return {};
    }
  }
  // Writes to the row are dropped, so the mark and the return number stay the same throughout a
  // run.
  void setCell(int, int, const QString&) override {}
  bool isHidden(int) const override { return false; }

 private:
  const TakeoverCanton& canton_;
};

// The window over fresh copies, every form of its list ticked, ready to carry.
struct TakeoverRun {
  // Declared before window, so it is built before the window that receives it and destroyed after
  // it.
  TakeoverRow row;
  std::unique_ptr<transfer::frmDatenUebernahme> window;

  explicit TakeoverRun(const TakeoverBase& base) : row(base.canton) {
    // Both globals are closed before fresh() replaces the files, because an earlier run may have
    // left them open.
    core::gKundeDB().reset();
    core::gProjDB().reset();
    base.fresh();
    core::gKundeDB() = platform::Database::open(base.folder + QStringLiteral("fiskaroJur.MDB")).value();
    // Proj_DB is the path that openFolder() has set, the working copy of this year's form data.
    core::gProjDB() = platform::Database::open(core::gProjekt().Proj_DB).value();
    // The flags are global and would otherwise keep what the previous run left in them.
    transfer::carryOverFlags() = {};
    window = std::make_unique<transfer::frmDatenUebernahme>(row);
    window->Load();
    window->Command1_Click(1);
    window->chkFaktura().setChecked(false);
  }
  void carry() {
    // Set again right before the carry, after the window has been loaded and its list ticked. The
    // noForm result isn't used here; TakeoverOurs() judges the outcome by the stored rows instead.
    transfer::carryOverFlags().blnSuccessful = true;
    bool noForm = false;
    window->Uebernahme(noForm);
  }
};

// Points the program at the base's working folder. The catalogue is registered anew because
// TakeoverOurs() resets it when it ends, while a cached base does not bring it back.
void openFolder(const TakeoverBase& base) {
  registerCatalogue(base.canton);
  core::gProjekt().DbPfad = base.folder;
  core::gProjekt().Proj_DB = base.folder + base.newFile();
}

// One prepared folder per build, with the pages and schedules a reference run carried.
TakeoverBase& takeoverBase(const TakeoverCanton& canton) {
  // The key is the canton's short name alone: a second description with the same kanton gets the
  // base made from the first. The temporary folders stay until the program ends.
  static std::map<QString, std::unique_ptr<TakeoverBase>> bases;
  std::unique_ptr<TakeoverBase>& base = bases[canton.kanton];
  if (base) return *base;
  base = std::make_unique<TakeoverBase>(canton);
  openFolder(*base);
  // The call hands back the dialogs that were installed before, so quiet holds those, and moving
  // it back at the end restores them.
  auto quiet = platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  {
    // The inner scope destroys the window before the results are read. The databases stay open,
    // since they belong to the globals.
    TakeoverRun reference(*base);
    reference.carry();
  }
  const auto pages = core::gProjDB()->select(QStringLiteral("SELECT Kunde_Nr, DBField FROM FORMULARE")).value();
  // Only the letter is kept of the customer key, because the number behind it is the new return's
  // id, which a later run need not share.
  for (const auto& page : pages.rows) base->carriedPages.emplace(page.at(0).toString().left(1), page.at(1).toString());
  const auto schedules = core::gProjDB()->select(QStringLiteral("SELECT Key FROM AUFSTELLUNG")).value();
  for (const auto& key : schedules.rows) base->carriedSchedules.insert(key.at(0).toString());
  // The files must be closed here, since the baseline replaces them through fresh() without
  // touching these globals.
  core::gKundeDB().reset();
  core::gProjDB().reset();
  platform::setDialogs(std::move(quiet));
  return *base;
}

}  // namespace

void TakeoverOurs(benchmark::State& state, const TakeoverCanton& canton) {
  TakeoverBase& base = takeoverBase(canton);
  openFolder(base);
  auto quiet = platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  for (auto _ : state) {
    // Copying the files, opening them and loading the window are kept out of the measurement.
    state.PauseTiming();
    TakeoverRun run(base);
    state.ResumeTiming();
    run.carry();
    state.PauseTiming();
    // A run counts only if it left a row in UEBERNAHME and at least one page in FORMULARE; a
    // failed query or a zero count ends the benchmark with an error.
    const auto stamped = core::gProjDB()->select(QStringLiteral("SELECT count(*) FROM UEBERNAHME"));
    const auto pages = core::gProjDB()->select(QStringLiteral("SELECT count(*) FROM FORMULARE"));
    if (!stamped.ok() || stamped->rows.front().at(0).toInt() == 0 || !pages.ok() || pages->rows.front().at(0).toInt() == 0)
      return state.SkipWithError("the return was not carried");
    // Each iteration overwrites the counter, so the last run's page count is reported. The
    // baseline reports the same counter, which lets the two be compared.
    state.counters["pages"] = pages->rows.front().at(0).toDouble();
    state.ResumeTiming();
  }
  core::gKundeDB().reset();
  core::gProjDB().reset();
  core::resetTaxForms();
  core::resetSprachTexts();
  platform::setDialogs(std::move(quiet));
}

void TakeoverBaseline(benchmark::State& state, const TakeoverCanton& canton) {
  // The first call for a canton also makes the reference run, outside the timed loop.
  TakeoverBase& base = takeoverBase(canton);
  const QChar sep(0xFF);
  const QChar bar(0x00A6);
  for (auto _ : state) {
    state.PauseTiming();
    base.fresh();
    state.ResumeTiming();
    const bench::RawConnection kunde(base.folder + QStringLiteral("fiskaroJur.MDB"));
    const bench::RawConnection proj(base.folder + base.newFile());
    const bench::RawConnection old(base.folder + base.oldFile());
    QStringList copied;
    // The column list is read from the table itself, so a new column is copied along. The five
    // names left out are the key, which the database assigns, and the four columns that the insert
    // fills with new values.
    for (const auto& column : kunde.rows(QStringLiteral("SELECT name FROM pragma_table_info('A_SteuerPflV')"))) {
      const QString name = column.at(0).toString();
      if (name != QLatin1String("SteuerPfVlID") && name != QLatin1String("SteTypID") && name != QLatin1String("GUI") &&
          name != QLatin1String("OldSteuerPfVlIDLong") && name != QLatin1String("Modified"))
        copied << QLatin1Char('"') + name + QLatin1Char('"');
    }
    // IMMEDIATE takes the write lock at once instead of at the first write.
    kunde.run(QStringLiteral("BEGIN IMMEDIATE"));
    proj.run(QStringLiteral("BEGIN IMMEDIATE"));
    // Copies the old return's row under the new type and stores the old key in
    // OldSteuerPfVlIDLong. For Schwyz, return 65 of type 281 becomes a new row of type 275 that
    // points back to 65.
    kunde.run(QStringLiteral("INSERT INTO A_SteuerPflV (%1, SteTypID, GUI, OldSteuerPfVlIDLong, Modified) "
                             "SELECT %1, %2, ?, SteuerPfVlID, ? FROM A_SteuerPflV WHERE SteuerPfVlID = ?")
                  .arg(copied.join(QLatin1Char(',')), canton.newTypeId),
              {core::NewGUID(), QStringLiteral("2015-03-20 14:05:09"), canton.oldReturn});
    // Read directly after the insert, because a further insert on this connection would change the
    // value.
    const QString newId = kunde.rows(QStringLiteral("SELECT last_insert_rowid()"))[0][0].toString();
    std::set<std::pair<QString, QString>> written;
    for (const auto& page : old.rows(QStringLiteral("SELECT Kunde_Nr, DBField, Wert FROM FORMULARE WHERE Kunde_Nr IN (?, ?, ?, ?)"),
                                     {QStringLiteral("A%1").arg(canton.oldReturn), QStringLiteral("B%1").arg(canton.oldReturn),
                                      QStringLiteral("C%1").arg(canton.oldReturn), QStringLiteral("D%1").arg(canton.oldReturn)})) {
      if (!base.carriedPages.count({page.at(0).toString().left(1), page.at(1).toString()})) continue;
      written.emplace(page.at(0).toString().left(1), page.at(1).toString());
      const QString plain = core::fnEnDeCr(page.at(2));
      // The cells start behind the last 0xFE. Without such a character lastIndexOf() gives -1, the
      // body starts at 0 and the whole text is treated as cells.
      const int body = plain.lastIndexOf(QChar(0xFE)) + 1;
      // The text after the last separator is an empty cell, so joining the list again restores the
      // closing separator.
      const QStringList cells = plain.mid(body).split(sep);
      QStringList values(cells.size());
      for (qsizetype c = 0; c < cells.size(); ++c) values[c] = cells[c];
      const QString customer = page.at(0).toString().left(1) + newId;
      proj.run(QStringLiteral("INSERT INTO FORMULARE (Kunde_Nr, DBField, GUI, Wert) VALUES (?, ?, ?, ?)"),
               {customer, page.at(1), core::NewGUID(), core::fnEnDeCr(plain.left(body) + values.join(sep))});
      proj.run(QStringLiteral("INSERT INTO ZUSTAND (Kunde_Nr, DBField, GUI, Wert) VALUES (?, ?, ?, ?)"),
               {customer, page.at(1), core::NewGUID(), core::fnEnDeCr(QStringLiteral("E 20.03.2015"))});
    }
    // The sheets the takeover stores although last year's return has no row for them: empty.
    for (const auto& [letter, group] : base.carriedPages) {
      // A count of -1 is a highest index below zero, so the row written here has a complete head
      // and no cells.
      if (written.count({letter, group})) continue;
      proj.run(QStringLiteral("INSERT INTO FORMULARE (Kunde_Nr, DBField, GUI, Wert) VALUES (?, ?, ?, ?)"),
               {letter + newId, group, core::NewGUID(), core::fnEnDeCr(QStringLiteral("-1\u00FE-1\u00FE-1\u00FE-1\u00FE-1\u00FE"))});
    }
    for (const auto& schedule : old.rows(QStringLiteral("SELECT Key, Wert FROM AUFSTELLUNG WHERE KUNDE_NR = ?"), {canton.oldReturn})) {
      const QString key = canton.carriedKey(schedule.at(0).toString());
      if (!base.carriedSchedules.count(key)) continue;
      QStringList lines = core::fnEnDeCr(schedule.at(1)).split(bar);
      // Starts behind the count and the empty part. The second cell of a row is cleared, while a
      // part without a tab, such as the empty one at the end, stays as it is.
      for (qsizetype l = 2; l < lines.size(); ++l) {
        QStringList cells = lines[l].split(QLatin1Char('\t'));
        if (cells.size() > 1) cells[1].clear();
        lines[l] = cells.join(QLatin1Char('\t'));
      }
      proj.run(QStringLiteral("INSERT INTO AUFSTELLUNG (KUNDE_NR, Key, GUI, Wert, Changed, Zustand) VALUES (?, ?, ?, ?, -1, ?)"),
               {newId.toInt(), key, core::NewGUID(), core::fnEnDeCr(lines.join(bar)),
                core::fnEnDeCr(QStringLiteral("E 20.03.2015"))});
    }
    proj.run(QStringLiteral("INSERT INTO UEBERNAHME (Datum) VALUES ('20.03.2015')"));
    // Stamps last year's return, not the new row, with the time of the takeover.
    kunde.run(QStringLiteral("UPDATE A_SteuerPflV SET Uebernahme = ? WHERE SteuerPfVlID = ?"),
              {QStringLiteral("2015-03-20 14:05:09"), canton.oldReturn});
    // Each database has its own transaction, so there are two commits, both inside the timed part.
    proj.run(QStringLiteral("COMMIT"));
    kunde.run(QStringLiteral("COMMIT"));
    state.PauseTiming();
    state.counters["pages"] = proj.rows(QStringLiteral("SELECT count(*) FROM FORMULARE"))[0][0].toDouble();
    state.ResumeTiming();
  }
}

}  // namespace bench
