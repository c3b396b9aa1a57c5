/*
 * Times the filling of an invoice's RTF template for one return against plain SQLite reads
 * followed by text replacement. A temporary client database with 500 returns is built once and
 * shared by both benchmarks. Before its loop each benchmark creates a PlaceholderScope, which
 * opens that database and sets the representative's fields, and whose end resets the global state.
 * Every pass fills a new copy of the template, since filling uses the placeholders up.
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
#include "office/LetterPlaceholders.h"
#include "tools/demodata/DemoClientDb.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using demodata::SeedTable;
using V = demodata::SeedValues;

constexpr int kReturns = 500;
// Used as the SteuerPfVlID to fill. The seeding derives names from the same number, so this return
// belongs to "Müller 250 AG" with control number K250.
constexpr int kReturn = 250;

// The 40 placeholders of an invoice template: the client, the return, the staff, the
// representative and the invoice's own.
const char* const kNames[] = {
    "NameSt",       "VornameSt",    "Strasse",     "PLZ",         "Ort",          "Postfach",   "KurzBez",
    "STPflNummer",  "RegisterNr",   "UID",         "PID",         "LaufNr",       "BriefAnrede", "Adr1",
    "Adr2",         "Adr3",         "EmailSt",     "TelGSt",      "Kommentar",    "Fristdatum", "KontrollNr",
    "KontaktName1", "KontaktOrt",   "BeginnGJahr", "EndeGJahr",   "SachbKurzBez", "SachbName",  "SachbVorname",
    "SachbTel",     "SachbEmail",   "MandatKurzBez", "MandatName", "MandatVorname", "MandatTel", "MandatEmail",
    "VerName",      "VerOrt",       "MWSTNr",      "Versanddatum", "FakturaNr"};

// Gives each name a paragraph of its own, so every placeholder occurs once. The header declares
// code page 1252, in which RTF writes a letter such as ü as the escape \'fc.
QString templateText() {
  QString text = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\n");
  for (const char* name : kNames) text += QStringLiteral("\\pard\\ql {\\f0\\fs20 Feld [%1] hier}\\par\n").arg(QLatin1String(name));
  return text + QLatin1Char('}');
}

struct PlaceholderBase {
  // Must stay declared above path, whose initializer asks it for the folder. The folder and the
  // database in it are removed when this object is destroyed.
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/fiskaroJur.MDB");

  PlaceholderBase() {
    // The loop below reaches the last two tables by position, 6 for A_SteuerPfl and 7 for
    // A_SteuerPflV, so a table added before them means changing those indexes.
    std::vector<SeedTable> seeds = {
        {"Jahr", {V{{"JahrID", "14"}, {"Steuerjahr", "2014"}}}},
        {"Kanton", {V{{"KantonID", "8"}, {"KantonBez", "GE"}}}},
        {"SteTyp",
         {V{{"SteTypID", "21"}, {"JahrID", "14"}, {"KantonID", "8"}, {"SpracheID", "2"}, {"StPflTypID", "14"},
            {"SteTypName", "Sociétés 2014"}, {"InterneBez", "2014-GE---J-K"}}}},
        {"VGemeinde", {V{{"VGmdID", "1"}, {"GmdName", "Genève"}}}},
        {"A_Sachbearbeiter", {V{{"SachbID", "1"}, {"SachbKurzBez", "MV"}, {"SachbName", "Verrier"}, {"SachbVorname", "Marc"},
                                {"SachbTel", "022 555 10 11"}, {"SachbEmail", "mv@demoval.ch"}}}},
        {"A_Mandatsleiter", {V{{"SachbID", "1"}, {"SachbKurzBez", "CR"}, {"SachbName", "Ravanel"}, {"SachbVorname", "Claire"}}}},
        {"A_SteuerPfl", {}},
        {"A_SteuerPflV", {}},
    };
    for (int i = 1; i <= kReturns; ++i) {
      seeds[6].rows.push_back(V{{"SteuerPflID", QString::number(i)}, {"STEID", QString::number(i)},
                                {"STPflNummer", QString::number(10000 + i)}, {"NameSt", QStringLiteral("Müller %1 AG").arg(i)},
                                {"VornameSt", "Holding"}, {"KelvOID", "0"}, {"VertecID", "0"}});
      // Each row points to the client with the same number and to staff row 1 in both staff
      // tables. The comment text contains braces, which are group marks in RTF, and a letter
      // outside ASCII.
      seeds[7].rows.push_back(V{{"SteuerPfVlID", QString::number(i)}, {"SteuerPflID", QString::number(i)},
                                {"SteTypID", "21"}, {"VGmdID", "1"}, {"SachbeID", "1"}, {"MandatID", "1"}, {"Zeit", "0"},
                                {"RollstuhlEG", "false"}, {"KurzBez", QStringLiteral("M%1").arg(i)},
                                {"Strasse", "Bahnhofstrasse 1"}, {"PLZ", "8001"}, {"Ort", "Zürich"},
                                {"KontrollNr", QStringLiteral("K%1").arg(i)}, {"Fristdatum", "30.09.2015"},
                                {"LaufNr", "20-150-042"}, {"Kommentar", QStringLiteral("Bilan {reçu}")}});
    }
    (void)core::schema::createDatabase(path, core::schema::clientDbTables(2015), demodata::seedStatements(seeds).value())
        .value();
  }
};

// Built on the first call and kept until the program ends, so the 500 returns are seeded once,
// however often the benchmarks run. The first call comes from a scope's constructor, outside the
// timed loop.
PlaceholderBase& base() {
  static const auto made = std::make_unique<PlaceholderBase>();
  return *made;
}

struct PlaceholderScope {
  PlaceholderScope() {
    OpenGenevaClients(base().path);
    clients::InitVertreterFelder();
    clients::gVertreterFelder().Item(QStringLiteral("VName")).Wert = QStringLiteral("Fiduciaire Demoval SA");
    clients::gVertreterFelder().Item(QStringLiteral("VOrt")).Wert = QStringLiteral("Genève");
  }
  // Also runs when a benchmark returns early with an error, so the next one does not start with
  // this database still open.
  ~PlaceholderScope() {
    core::gKundeDB().reset();
    core::resetSprachTexts();
    core::resetProjekt();
  }
};

// Ours: the invoice's filling of one return (its record, staff rows and representative).
void Pair_LetterPlaceholders_Ours(benchmark::State& state) {
  const PlaceholderScope scope;
  const QString tpl = templateText();
  for (auto _ : state) {
    QString text = tpl;
    office::FillLetterPlaceholders(text, kReturn, office::InvoiceSteps(QStringLiteral("31.03.2015"), QStringLiteral("107")));
    // Checks that the name arrived, with its ü as an RTF escape. Without this a filling that did
    // nothing would show up as a very fast result.
    if (!text.contains(QStringLiteral("M\\'fcller 250 AG"))) return state.SkipWithError("not filled");
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(Pair_LetterPlaceholders_Ours)->Unit(benchmark::kMicrosecond);

// Baseline: the same rows read with plain SQLite, their texts unscrambled, and the names
// replaced without regard to case.
void Pair_LetterPlaceholders_Baseline(benchmark::State& state) {
  const PlaceholderScope scope;
  // Declared after the scope, so this connection is destroyed before the scope resets the shared
  // one.
  const bench::RawConnection raw(base().path);
  const QString tpl = templateText();
  for (auto _ : state) {
    QString text = tpl;
    // Both tables have a SteuerPflID, so that name is collected twice. The first replacement uses
    // up the placeholder and the second finds nothing.
    QSqlQuery record = raw.run(QStringLiteral("SELECT p.*, v.* FROM A_SteuerPflV v JOIN A_SteuerPfl p ON p.SteuerPflID = "
                                              "v.SteuerPflID WHERE v.SteuerPfVlID = ?"),
                               {kReturn});
    std::vector<std::pair<QString, QString>> values;
    if (record.next()) {
      const QSqlRecord columns = record.record();
      for (int i = 0; i < columns.count(); ++i) {
        const QVariant v = record.value(i);
        // Only text columns go through fnEnDeCr; values of other types are just turned into text.
        values.emplace_back(columns.fieldName(i), v.typeId() == QMetaType::QString ? core::fnEnDeCr(v) : v.toString());
      }
    }
    for (const char* table : {"A_Sachbearbeiter", "A_Mandatsleiter"}) {
      QSqlQuery staff = raw.run(QStringLiteral("SELECT SachbKurzBez, SachbName, SachbVorname, SachbTel, SachbEmail FROM %1 "
                                               "WHERE SachbID = ?").arg(QLatin1String(table)),
                                {1});
      // A missing staff row adds no values, so its placeholders stay in the text.
      if (!staff.next()) continue;
      const QSqlRecord columns = staff.record();
      for (int i = 0; i < columns.count(); ++i) {
        QString name = columns.fieldName(i);
        // Both staff tables use the same column names. Renaming turns SachbName into MandatName,
        // which keeps the second table's values apart from the first's.
        if (qstrcmp(table, "A_Mandatsleiter") == 0) name.replace(QStringLiteral("Sachb"), QStringLiteral("Mandat"));
        values.emplace_back(name, staff.value(i).toString());
      }
    }
    // These four do not come from the database: the representative's name and place, the dispatch
    // date and the invoice number match what the other benchmark is given. The place is already
    // written with its RTF escape.
    values.emplace_back(QStringLiteral("VerName"), QStringLiteral("Fiduciaire Demoval SA"));
    values.emplace_back(QStringLiteral("VerOrt"), QStringLiteral("Gen\\'e8ve"));
    values.emplace_back(QStringLiteral("Versanddatum"), QStringLiteral("31.03.2015"));
    values.emplace_back(QStringLiteral("FakturaNr"), QStringLiteral("107"));
    // Every collected column costs a search through the whole text, whether or not the template
    // names it.
    for (const auto& [name, value] : values)
      text.replace(QLatin1Char('[') + name + QLatin1Char(']'), value, Qt::CaseInsensitive);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(Pair_LetterPlaceholders_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
