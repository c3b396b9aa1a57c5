/*
 * Compares two ways of laying out the deadline lists of 1,000 returns for 20 authorities:
 * office::FristGesucheSetzen with the report window, and plain queries with text replacement into
 * a ReportDocument. Both start from the same grid rows and the same seeded database, which is
 * created on first use. LettersScope sets up the global state that the program code needs, namely
 * the client database, the data folder and the representative's name, and takes it down again.
 * Queries, grid and report window are prepared once, so the timed loop holds only the reading and
 * the layout.
 */
#include "bench/GenevaClients.h"
#include "bench/RawSql.h"
#include "clients/Vertreter.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "office/FristGesuche.h"
#include "office/FristenGrid.h"
#include "office/FristenSpalten.h"
#include "printing/BerichtForm.h"
#include "printing/ReportDocument.h"
#include "shell/CommandTargets.h"
#include "tools/demodata/DemoClientDb.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using demodata::SeedTable;
using V = demodata::SeedValues;

// Spread evenly, so each authority gets a list of 50 returns.
constexpr int kReturns = 1000;
constexpr int kAuthorities = 20;

// Written to the template file for the first benchmark and filled in directly by the second, so
// both work on the same letter. The baseline replaces each of its four markers by name; a marker
// added here needs a replacement there too.
const char kCovering[] = "{\\rtf1\\ansi Madame, Monsieur,\\par [FAnschrift1] [FristName]\\par [VerName] [Steuerjahr]}";

// 1,000 Geneva returns under 20 authorities, with case workers and mandate leaders, and the
// covering-letter template in the data folder.
struct LettersBase {
  // The order of these members matters: folder is built from dir and path from folder, and members
  // are initialised in the order of their declaration. The folder ends in a slash because file
  // names are simply appended to it.
  QTemporaryDir dir;
  QString folder = dir.path() + QLatin1Char('/');
  QString path = folder + QStringLiteral("fiskaroJur.MDB");

  LettersBase() {
    // The loops below fill tables by position: 6 is FristBehoerde, 7 is A_SteuerPfl and 8 is
    // A_SteuerPflV. The order of the list must not change without them.
    std::vector<SeedTable> seeds = {
        {"Kanton", {V{{"KantonID", "8"}, {"KantonBez", "GE"}}}},
        {"Jahr", {V{{"JahrID", "1"}, {"Steuerjahr", "2014"}}}},
        {"SteTyp", {V{{"SteTypID", "21"}, {"KantonID", "8"}, {"JahrID", "1"}, {"SpracheID", "2"}, {"StPflTypID", "14"},
                      {"SteTypName", "Personne morale"}}}},
        {"VGemeinde", {V{{"VGmdID", "3101"}, {"BezirkID", "80"}, {"GmdName", "Genève"}, {"PLZ", "1204"}}}},
        {"A_Sachbearbeiter", {V{{"SachbID", "1"}, {"SachbKurzBez", "AB"}, {"SachbName", "Berset"}}}},
        {"A_Mandatsleiter", {V{{"SachbID", "1"}, {"SachbKurzBez", "CD"}, {"SachbName", "Dumas"}}}},
        {"FristBehoerde", {}},
        {"A_SteuerPfl", {}},
        {"A_SteuerPflV", {}},
    };
    for (int b = 1; b <= kAuthorities; ++b)
      seeds[6].rows.push_back(V{{"FristBeID", QString::number(b)}, {"KantonID", "8"},
                                {"FristName", QStringLiteral("Office %1").arg(b)},
                                {"FAnschrift1", "Administration fiscale"}, {"FPLZ", "1211"}});
    for (int i = 1; i <= kReturns; ++i) {
      seeds[7].rows.push_back(V{{"SteuerPflID", QString::number(i)}, {"STEID", QString::number(i)},
                                {"NameSt", QStringLiteral("Société %1").arg(i)}, {"VornameSt", "SA"},
                                {"STPflNummer", QString::number(5000 + i)}, {"KelvOID", "0"}, {"VertecID", "0"}});
      seeds[8].rows.push_back(V{{"SteuerPfVlID", QString::number(i)}, {"SteuerPflID", QString::number(i)},
                                {"SteTypID", "21"}, {"VGmdID", "3101"}, {"SachbeID", "1"}, {"MandatID", "1"},
                                {"Zeit", "0"}, {"RollstuhlEG", "false"}, {"Fristdatum", "30.09.2015"}});
    }
    (void)core::schema::createDatabase(path, core::schema::clientDbTables(2015), demodata::seedStatements(seeds).value())
        .value();
    // The subfolder must exist first, since opening a file for writing does not create its
    // directory.
    QDir().mkpath(folder + QStringLiteral("VorlageJur"));
    QFile file(folder + QStringLiteral("VorlageJur/FristenBriefListe1.rtf"));
    if (file.open(QIODevice::WriteOnly)) file.write(kCovering);
  }
};

// Creates the database and the template on the first call and returns the same ones to both
// benchmarks afterwards. The temporary folder is removed when the program ends.
LettersBase& base() {
  static const auto made = std::make_unique<LettersBase>();
  return *made;
}

// The fields must be initialised before VName is set, and the name is the same one that the
// baseline puts in for [VerName].
struct LettersScope {
  LettersScope() {
    OpenGenevaClients(base().path).DbPfad = base().folder;
    clients::InitVertreterFelder();
    clients::gVertreterFelder().Item(QStringLiteral("VName")).Wert = QStringLiteral("Fiduciaire Test SA");
  }
  ~LettersScope() {
    // The report window goes first, while the database and the texts it may still refer to are
    // present.
    printing::UnloadBerichtForm();
    core::gKundeDB().reset();
    core::resetSprachTexts();
    core::resetProjekt();
  }
};

// Builds the rows as the grid would hold them, with every column present but only the mark, the
// return and the authority filled. Both benchmarks use them, so they handle the same returns in
// the same order.
std::vector<QStringList> gridRows() {
  std::vector<QStringList> rows;
  for (int i = 1; i <= kReturns; ++i) {
    QStringList row;
    for (int c = 0; c < office::kFristenSpalten; ++c) row << QString();
    row[office::spalte::Mark] = QStringLiteral("-1");
    row[office::spalte::ReturnId] = QString::number(i);
    // Deals the returns out in turn: return 1 goes to authority 2, return 19 to authority 20 and
    // return 20 to authority 1.
    row[office::spalte::BehoerdeId] = QString::number(1 + i % kAuthorities);
    rows.push_back(row);
  }
  return rows;
}

// The list per authority of 1,000 marked returns laid out in the report window's document
// (a preview: the window is not shown and nothing is recorded).
void Pair_DeadlineLetters_Ours(benchmark::State& state) {
  // Must outlive the grid and the report pointer below: its destructor unloads the window that the
  // pointer refers to.
  const LettersScope scope;
  office::FristenGrid grid;
  grid.setRows(office::kFristenSpalten, gridRows());
  office::FristGesuchFelder felder;
  felder.brief = {QStringLiteral("2014"), QStringLiteral("15.03.2015"), QStringLiteral("30.09.2015")};
  // Loaded once and used for every pass, so creating the window is not part of the measured time.
  printing::BerichtForm* report = printing::LoadBerichtForm();
  if (!report) return state.SkipWithError("no report window");
  for (auto _ : state) {
    const office::FristGesuchSatz satz = office::FristGesucheSetzen(*report, grid, felder, true, 1, true);
    if (satz.zeilen.size() != kReturns) return state.SkipWithError("rows missing");
  }
  // This command state is not covered by LettersScope, so it is set back here.
  shell::commandState().gTemplateKind = -1;
}
BENCHMARK(Pair_DeadlineLetters_Ours)->Unit(benchmark::kMillisecond);

// The same five records per row read with plain SQLite, the placeholders replaced with
// QString::replace, the covering letter per authority and the rows added to a table.
void Pair_DeadlineLetters_Baseline(benchmark::State& state) {
  const LettersScope scope;
  const bench::RawConnection raw(base().path);
  const std::vector<QStringList> rows = gridRows();
  // Prepares a query once for all iterations. Forward-only has to be set before the query is
  // prepared and run; it spares the driver from keeping rows that were already read.
  auto prepared = [&](const char* sql) {
    QSqlQuery q(raw.db());
    q.setForwardOnly(true);
    q.prepare(QString::fromLatin1(sql));
    return q;
  };
  QSqlQuery typ = prepared(
      "SELECT t.StPflTypID, g.GmdName, t.SteTypName, j.Steuerjahr, k.KantonBez FROM SteTyp t JOIN Jahr j ON j.JahrID ="
      " t.JahrID JOIN Kanton k ON k.KantonID = t.KantonID JOIN A_SteuerPflV v ON v.SteTypID = t.SteTypID LEFT JOIN"
      " VGemeinde g ON g.VGmdID = v.VGmdID WHERE v.SteuerPfVlID = ?");
  QSqlQuery kunde = prepared(
      "SELECT p.NameSt, p.VornameSt, p.STPflNummer, v.Fristdatum, v.SachbeID, v.MandatID FROM A_SteuerPflV v JOIN"
      " A_SteuerPfl p ON p.SteuerPflID = v.SteuerPflID WHERE v.SteuerPfVlID = ?");
  QSqlQuery sachb = prepared("SELECT SachbName, SachbKurzBez FROM A_Sachbearbeiter WHERE SachbID = ?");
  QSqlQuery mandat = prepared("SELECT SachbName, SachbKurzBez FROM A_Mandatsleiter WHERE SachbID = ?");
  QSqlQuery behoerde = prepared("SELECT FAnschrift1, FPLZ, FristName FROM FristBehoerde WHERE FristBeID = ?");
  // The tabs part the cells. The leading one produces an empty first cell, which is taken off
  // after the split so that four cells remain for the four table columns.
  const QString fields = QStringLiteral("\t[STPflNummer]\t[NameSt] [VornameSt]\t[AntragBis]\t[Fristdatum]");
  for (auto _ : state) {
    // A new document for each pass, so pages do not pile up from one iteration to the next.
    printing::ReportDocument doc;
    doc.StartDoc();
    for (int b = 1; b <= kAuthorities; ++b) {
      behoerde.bindValue(0, b);
      if (!behoerde.exec() || !behoerde.next()) return state.SkipWithError("authority missing");
      // Starts again from the unfilled text for every authority, because replace changes the
      // string in place.
      QString letter = QString::fromLatin1(kCovering);
      letter.replace(QStringLiteral("[FAnschrift1]"), behoerde.value(0).toString(), Qt::CaseInsensitive);
      letter.replace(QStringLiteral("[FristName]"), behoerde.value(2).toString(), Qt::CaseInsensitive);
      letter.replace(QStringLiteral("[VerName]"), QStringLiteral("Fiduciaire Test SA"), Qt::CaseInsensitive);
      letter.replace(QStringLiteral("[Steuerjahr]"), QStringLiteral("2014"), Qt::CaseInsensitive);
      behoerde.finish();
      // Ends the previous authority's table page. The first letter needs no break, and the one
      // after the letter puts the list on a page of its own.
      if (b > 1) doc.NewPage();
      doc.Paragraph(letter);
      doc.NewPage();
      doc.Footer = QStringLiteral("{\\par }{\\par }15.03.2015|{\\par }{\\par }1211 Office|{\\par }{\\par }  Page  1");
      doc.TableBorder = 7;
      doc.StartTable(QStringLiteral("<1200|<3600|<1600|<1600;"),
                     {QStringLiteral("KundenNr"), QStringLiteral("Name"), QStringLiteral("Beantragt bis"),
                      QStringLiteral("Einzureichen bis")});
      // Goes through all 1,000 rows for each authority and keeps the 50 that match, so a pass
      // makes 20,000 comparisons but lays out each return once.
      for (const QStringList& row : rows) {
        if (row[office::spalte::BehoerdeId].toInt() != b) continue;
        const int id = row[office::spalte::ReturnId].toInt();
        typ.bindValue(0, id);
        kunde.bindValue(0, id);
        // Four queries run for each row, 4,000 per pass, while the authority is read just once per
        // letter. The values of typ are not used; only the existence of its row is checked.
        if (!typ.exec() || !typ.next() || !kunde.exec() || !kunde.next()) return state.SkipWithError("return missing");
        // The staff IDs come from the return's row, so kunde must be on its record before these
        // two can be bound.
        sachb.bindValue(0, kunde.value(4));
        mandat.bindValue(0, kunde.value(5));
        if (!sachb.exec() || !mandat.exec()) return state.SkipWithError("staff missing");
        sachb.next();
        mandat.next();
        QString entry = fields;
        entry.replace(QStringLiteral("[STPflNummer]"), core::fnEnDeCr(kunde.value(2).toString()), Qt::CaseInsensitive);
        // The brackets are part of the search text. Without them the search, which ignores case,
        // would also hit the end of VornameSt.
        entry.replace(QStringLiteral("[NameSt]"), core::fnEnDeCr(kunde.value(0).toString()), Qt::CaseInsensitive);
        entry.replace(QStringLiteral("[VornameSt]"), core::fnEnDeCr(kunde.value(1).toString()), Qt::CaseInsensitive);
        entry.replace(QStringLiteral("[AntragBis]"), QStringLiteral("30.09.2015"), Qt::CaseInsensitive);
        entry.replace(QStringLiteral("[Fristdatum]"), core::fnEnDeCr(kunde.value(3).toString()), Qt::CaseInsensitive);
        // Ends each result set before the query is bound and run again for the next return.
        typ.finish();
        kunde.finish();
        sachb.finish();
        mandat.finish();
        // For return 1 the text splits into an empty part, "5001", "Société 1 SA" and two dates.
        // Dropping the first part lines the cells up with the headings. A tab inside a name would
        // add a cell.
        QStringList cells = entry.split(QLatin1Char('\t'));
        cells.removeFirst();
        doc.AddTableRow(cells);
      }
      doc.SetTableHeaderBold(true);
      doc.EndTable();
    }
    doc.EndDoc();
    // Reading the page count gives the finished document a visible use, so the compiler cannot
    // drop the work.
    benchmark::DoNotOptimize(doc.PageCount());
  }
}
BENCHMARK(Pair_DeadlineLetters_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
