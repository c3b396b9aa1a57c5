/*
 * Compares two ways of filling the list of due returns: the program's own loader and grid, and
 * plain SQLite with string rows. Both read one seeded database, which is built on first use and
 * kept until the program ends. The first benchmark works through the global client database, so a
 * scope object opens it and clears the global state afterwards; the second has a raw connection of
 * its own. Each iteration loads all rows, filters them by one case worker and must end with 4,000
 * rows, or the benchmark reports an error.
 */
#include "bench/GenevaClients.h"
#include "bench/RawSql.h"
#include "clients/BrowserList.h"
#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "core/SchemaTypes.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "office/FristenGrid.h"
#include "office/FristenGridLaden.h"
#include "office/FristenSpalten.h"
#include "tools/demodata/DemoClientDb.h"

#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using demodata::SeedTable;
using V = demodata::SeedValues;

// The two counts belong together: requests beyond the first 5,000 start again at return 1, so up
// to 10,000 requests give no return more than two.
constexpr int kReturns = 5000;
constexpr int kRequests = 8000;

// 5,000 Geneva returns of 2014 under two authorities, with 8,000 extension requests (every
// return one, 3,000 a second), every due date filled, as the program stores them.
struct DeadlineBase {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/fiskaroJur.MDB");

  DeadlineBase() {
    // The loops below reach the last three tables by position: 7 is A_SteuerPfl, 8 is A_SteuerPflV
    // and 9 is A_Frist. A table added in front of them shifts these numbers.
    std::vector<SeedTable> seeds = {
        {"Jahr", {V{{"JahrID", "14"}, {"Steuerjahr", "2014"}}}},
        {"Kanton", {V{{"KantonID", "8"}, {"KantonBez", "GE"}}}},
        {"SteTyp",
         {V{{"SteTypID", "21"}, {"JahrID", "14"}, {"KantonID", "8"}, {"SpracheID", "2"}, {"StPflTypID", "14"},
            {"SteTypName", "Sociétés 2014"}, {"InterneBez", "2014-GE---J-K"}}}},
        {"FristBehoerde", {V{{"FristBeID", "1"}, {"KantonID", "8"}, {"FristName", "Genève"}, {"FPLZ", "1211"}},
                           V{{"FristBeID", "2"}, {"KantonID", "8"}, {"FristName", "Carouge"}, {"FPLZ", "1227"}}}},
        {"VGemeinde", {V{{"VGmdID", "1"}, {"FristJurID", "1"}, {"GmdName", "Genève"}},
                       V{{"VGmdID", "2"}, {"FristJurID", "2"}, {"GmdName", "Carouge"}}}},
        {"A_Sachbearbeiter", {V{{"SachbID", "1"}, {"SachbKurzBez", "MV"}}, V{{"SachbID", "2"}, {"SachbKurzBez", "AR"}}}},
        {"A_Mandatsleiter", {V{{"SachbID", "1"}, {"SachbKurzBez", "CR"}}}},
        {"A_SteuerPfl", {}},
        {"A_SteuerPflV", {}},
        {"A_Frist", {}},
    };
    for (int i = 1; i <= kReturns; ++i) {
      seeds[7].rows.push_back(V{{"SteuerPflID", QString::number(i)}, {"STEID", QString::number(i)},
                                {"STPflNummer", QString::number(10000 + i)},
                                {"NameSt", QStringLiteral("Société %1 SA").arg(i)}, {"VornameSt", "Holding"},
                                {"KelvOID", "0"}, {"VertecID", "0"}});
      // Even returns get commune 1 and case worker 1 (MV), odd ones commune 2 and case worker 2
      // (AR). Each commune names its own authority through FristJurID, so the returns are split
      // evenly between the two.
      seeds[8].rows.push_back(V{{"SteuerPfVlID", QString::number(i)}, {"SteuerPflID", QString::number(i)},
                                {"SteTypID", "21"}, {"VGmdID", QString::number(1 + i % 2)},
                                {"SachbeID", QString::number(1 + i % 2)}, {"MandatID", "1"}, {"Zeit", "0"},
                                {"RollstuhlEG", "false"}, {"KurzBez", QStringLiteral("S%1").arg(i)},
                                {"KontrollNr", QStringLiteral("K%1").arg(i)}, {"Fristdatum", "30.09.2015"},
                                {"LaufNr", "20-150-042"}, {"Kommentar", QStringLiteral("Bilan reçu")},
                                {"Inaktiv", "false"}, {"Laufkunde", "false"}, {"NebenDomizil", "false"}});
    }
    // Request 5,001 belongs to return 1 again, and request 8,000 to return 3,000. The second
    // request asks for 31.12.2015 instead of 30.09.2015, so the two differ, and every third
    // request has a date in Bewilligt.
    for (int f = 1; f <= kRequests; ++f)
      seeds[9].rows.push_back(V{{"FristID", QString::number(f)},
                                {"SteuerPflVID", QString::number(f <= kReturns ? f : f - kReturns)},
                                {"Eingereicht", QStringLiteral("15.03.2015")},
                                {"AntragBis", f <= kReturns ? QStringLiteral("30.09.2015") : QStringLiteral("31.12.2015")},
                                {"Bewilligt", f % 3 == 0 ? QStringLiteral("30.09.2015") : QString()}});
    (void)core::schema::createDatabase(path, core::schema::clientDbTables(2015), demodata::seedStatements(seeds).value())
        .value();
  }
};

// Builds the database on the first call only, so both benchmarks share it and its cost is paid
// once. Call it before the timed loop.
DeadlineBase& base() {
  static const auto made = std::make_unique<DeadlineBase>();
  return *made;
}

// Opens the seeded database as the global client database and drops it again with the texts and
// the project state. Without this the next benchmark in the same process would start with what
// this one left behind.
struct DeadlineScope {
  DeadlineScope() {
    OpenGenevaClients(base().path);
  }
  ~DeadlineScope() {
    core::gKundeDB().reset();
    core::resetSprachTexts();
    core::resetProjekt();
  }
};

// The grid of the due list: repeated requests scanned, the one query read, the cells
// unscrambled into the model and one column filter applied.
void Pair_DeadlineGrid_Ours(benchmark::State& state) {
  // Declared before the grid, so it is destroyed after it: the grid is gone before the global
  // database is closed.
  const DeadlineScope scope;
  office::FristenGrid grid;
  for (auto _ : state) {
    office::FristenLadung ladung = office::FristenGridLaden(14, office::modus::FAELLIG);
    grid.setRows(office::kFristenSpalten, std::move(ladung.rows));
    // The grid lives through all iterations, so the filters of the previous pass are cleared
    // before the one for MV is set again.
    grid.resetFilters();
    grid.setFilter(office::spalte::Sachbearbeiter, QStringLiteral("MV"));
    // The rows expected are the requests of even returns: 2,500 first and 1,500 second ones,
    // together 4,000.
    if (grid.FilterAnwenden({}) != kRequests / 2) return state.SkipWithError("rows missing");
  }
}
BENCHMARK(Pair_DeadlineGrid_Ours)->Unit(benchmark::kMillisecond);

// The same: the repeated-request scan and the join read with plain SQLite, the same columns
// unscrambled into string rows and one filter pass over them.
void Pair_DeadlineGrid_Baseline(benchmark::State& state) {
  const bench::RawConnection raw(base().path);
  // Sorted by return first, because the loop below compares requests only with their neighbours of
  // the same return.
  const QString scan = QStringLiteral(
      "SELECT f.FristID, f.SteuerPflVID, f.Eingereicht, f.AntragBis, f.Bewilligt FROM A_Frist f"
      " JOIN A_SteuerPflV v ON v.SteuerPfVlID = f.SteuerPflVID JOIN SteTyp t ON t.SteTypID = v.SteTypID"
      " JOIN Jahr j ON j.JahrID = t.JahrID WHERE j.Steuerjahr = ? ORDER BY f.SteuerPflVID, f.FristID");
  // The leading NULL fills position 0, so SteuerPflID is column 1 and SachbKurzBez column 4.
  // A_Frist is joined from the left and gives one row per request, 8,000 in all. The column order
  // must stay in step with the index list below and with the filter on column 4.
  const QString sql = QStringLiteral(
      "SELECT NULL, p.SteuerPflID, v.SteuerPfVlID, b.FristBeID, s.SachbKurzBez, p.STPflNummer, v.KurzBez, p.NameSt,"
      " p.VornameSt, v.KontrollNr, v.FormErhalten, v.Termin, v.Erledigt, k.KantonBez, b.FPLZ, b.FristName,"
      " f.Eingereicht, f.AntragBis, f.Bewilligt, v.Inaktiv, v.NebenDomizil, v.Selektion, v.Kommentar, v.VerName,"
      " m.SachbKurzBez, v.Laufkunde, v.DefVeranlagt, v.NeueAHVNrST, v.NeueAHVNrEG, v.LaufNr, v.GrundFrist,"
      " v.SelbstSt, v.SelbstEG, v.Fristdatum, v.Vollmacht, v.QuellenSteuer, t.SteTypName, v.LetzteFrist,"
      " v.MutationFrist, f.FristID FROM A_SteuerPflV v JOIN A_SteuerPfl p ON p.SteuerPflID = v.SteuerPflID"
      " LEFT JOIN A_Sachbearbeiter s ON s.SachbID = v.SachbeID LEFT JOIN A_Mandatsleiter m ON m.SachbID = v.MandatID"
      " JOIN SteTyp t ON t.SteTypID = v.SteTypID JOIN Jahr j ON j.JahrID = t.JahrID"
      " JOIN Kanton k ON k.KantonID = t.KantonID JOIN VGemeinde g ON g.VGmdID = v.VGmdID"
      " JOIN FristBehoerde b ON b.KantonID = k.KantonID AND b.FristBeID = g.FristJurID"
      " LEFT JOIN A_Frist f ON f.SteuerPflVID = v.SteuerPfVlID"
      " WHERE t.StPflTypID = ? AND j.Steuerjahr = ? AND IFNULL(v.Inaktiv, 0) = 0 AND IFNULL(v.Laufkunde, 0) = 0"
      " AND b.FristBeID <> 0 AND v.BGRuppe IS NULL ORDER BY v.SteuerPfVlID, p.SteuerPflID, k.KantonBez, b.FPLZ,"
      " b.FristName, p.NameSt, f.FristID");
  // Positions in the SELECT above whose text is stored scrambled, counted from 0: 7 is NameSt, 16
  // to 18 are the three request fields and 33 is Fristdatum.
  const int scrambled[] = {5, 6, 7, 8, 9, 16, 17, 18, 21, 22, 23, 27, 28, 29, 30, 33, 37, 38};
  for (auto _ : state) {
    QSet<QString> seen;
    QVariant current;
    for (const auto& row : raw.rows(scan, {2014})) {
      // An empty QVariant differs from any ID, so the first row also starts a new group. Clearing
      // the set keeps equal requests of different returns from being taken for repeats.
      if (row[1] != current) {
        current = row[1];
        seen.clear();
      }
      seen.insert((row[2].toString() + row[3].toString() + row[4].toString()).trimmed());
    }
    std::vector<QStringList> cells;
    // 14 is bound to StPflTypID and 2014 to Steuerjahr. The seed also uses 14 as JahrID, but that
    // is not what is compared here.
    for (const auto& row : raw.rows(sql, {14, 2014})) {
      QStringList line;
      line.reserve(static_cast<int>(row.size()));
      for (const QVariant& value : row) line << value.toString();
      // Works from the value as read, not from the string made in the line before, and replaces
      // that string.
      for (int c : scrambled) line[c] = core::fnEnDeCr(row[static_cast<std::size_t>(c)]);
      cells.push_back(std::move(line));
    }
    int shown = 0;
    // A comparison adds 1 or 0, so this counts the rows of MV. Their column is not in the
    // scrambled list and can be compared as it is.
    for (const QStringList& line : cells) shown += line.at(4).trimmed() == QLatin1String("MV");
    if (shown != kRequests / 2) return state.SkipWithError("rows missing");
    benchmark::DoNotOptimize(cells);
  }
}
BENCHMARK(Pair_DeadlineGrid_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
