#include "bench/GenevaClients.h"
#include "bench/RawSql.h"
#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "office/AddressExport.h"
#include "office/ExportText.h"
#include "platform/Win1252.h"
#include "tools/demodata/DemoClientDb.h"
#include "transfer/AddressList.h"

#include <QFile>
#include <QHash>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using demodata::SeedTable;
using V = demodata::SeedValues;

constexpr int kReturns = 2000;

// 2000 Geneva companies with one 2014 return each, staff, authorities and a deadline row,
// stored as the program stores them; half of them known to the CRM by their id.
struct AddressBase {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/fiskaroJur.MDB");
  QByteArray crmFile;

  AddressBase() {
    std::vector<SeedTable> seeds = {
        {"Sprache", {V{{"SpracheID", "1"}}, V{{"SpracheID", "2"}}, V{{"SpracheID", "3"}}}},
        {"Jahr", {V{{"JahrID", "3"}, {"Steuerjahr", "2014"}}}},
        {"Kanton", {V{{"KantonID", "8"}, {"KantonBez", "GE"}}}},
        {"AttrTyp", {V{{"AttrTypID", "1"}}}},
        {"Attribut", {V{{"AttributID", "14"}, {"AttrTypID", "1"}}}},
        {"AttrBez", {V{{"AttributID", "14"}, {"SpracheID", "1"}, {"AttrBez", "Juristische Personen"}}}},
        {"SteTyp",
         {V{{"SteTypID", "21"}, {"JahrID", "3"}, {"KantonID", "8"}, {"SpracheID", "2"}, {"StPflTypID", "14"},
            {"SteTypName", "Sociétés 2014"}, {"InterneBez", "2014-GE---J-K"}}}},
        {"Bezirk", {V{{"BezirkID", "80"}, {"KantonID", "8"}}}},
        {"FristBehoerde", {V{{"FristBeID", "1"}, {"KantonID", "8"}, {"FristName", "Genève"}, {"Frist", "31.03.2014"}}}},
        {"VGemeinde", {}},
        {"WGemeinde", {}},
        {"A_Sachbearbeiter", {V{{"SachbID", "1"}, {"SachbName", "Marc Verrier"}, {"SachbVorname", "Marc"}}}},
        {"A_Mandatsleiter", {V{{"SachbID", "1"}, {"SachbName", "Claire Ravanel"}, {"SachbVorname", "Claire"}}}},
        {"A_SteuerPfl", {}},
        {"A_SteuerPflV", {}},
        {"A_Frist", {}},
    };
    for (int g = 0; g < 45; ++g) {
      seeds[9].rows.push_back(V{{"VGmdID", QString::number(6600 + g)}, {"BezirkID", "80"}, {"FristJurID", "1"},
                                {"GmdName", QStringLiteral("Commune %1").arg(g)}, {"PLZ", QString::number(1200 + g)},
                                {"BFSNr", QString::number(6600 + g)}});
      seeds[10].rows.push_back(V{{"WGmdID", QString::number(g + 1)}, {"VGmdID", QString::number(6600 + g)},
                                 {"WGmdName", QStringLiteral("Lieu %1").arg(g)}, {"PLZ", QString::number(1200 + g)}});
    }
    for (int i = 1; i <= kReturns; ++i) {
      seeds[13].rows.push_back(V{{"SteuerPflID", QString::number(i)}, {"STEID", QString::number(i)},
                                 {"STPflNummer", QString::number(10000 + i)},
                                 {"NameSt", QStringLiteral("Société %1 SA").arg(i)}, {"VornameSt", "Holding"},
                                 {"KelvOID", "0"}, {"VertecID", QString::number(i % 2 == 0 ? 50000 + i : 0)},
                                 {"VertecImportDate", "01.03.2015"}});
      seeds[14].rows.push_back(V{{"SteuerPfVlID", QString::number(i)}, {"SteuerPflID", QString::number(i)},
                                 {"SteTypID", "21"}, {"VGmdID", QString::number(6600 + i % 45)}, {"SachbeID", "1"},
                                 {"MandatID", "1"}, {"Adr1", i % 3 == 0 ? "Herr" : "Firma"},
                                 {"PLZ", QString::number(1200 + i % 45)}, {"Ort", QStringLiteral("Genève")},
                                 {"Strasse", QStringLiteral("Rue du Rhône %1").arg(i)}, {"S3aWertSt", "1234.5"},
                                 {"Kommentar", QStringLiteral("Bilan reçu; à voir")}});
      seeds[15].rows.push_back(V{{"SteuerPflVID", QString::number(i)}, {"Eingereicht", "15.01.2015"},
                                 {"AntragBis", "30.06.2015"}, {"Folge", "1"}});
    }
    (void)core::schema::createDatabase(path, core::schema::clientDbTables(2015), demodata::seedStatements(seeds).value())
        .value();
    for (int i = 1; i <= kReturns; ++i)
      crmFile += QStringLiteral("%1;10.03.2015;F;;;Société %2 SA;;;;;;Firma;Rue du Rhône %2;%3;Genève;CH;022 %2;;info@%2.ch\r\n")
                     .arg(i % 2 == 0 ? 50000 + i : 90000 + i)
                     .arg(i)
                     .arg(1200 + i % 50)
                     .toUtf8();
  }
};

AddressBase& base() {
  static std::unique_ptr<AddressBase> made;
  if (!made) made = std::make_unique<AddressBase>();
  return *made;
}

// A German user without user mode in the Geneva build of 2015, the client database open.
struct Scope {
  Scope() {
    OpenGenevaClients(base().path, 1, QStringLiteral(FISKARO_SOURCE_DIR "/data/"));
  }
  ~Scope() {
    core::gKundeDB().reset();
    core::resetSprachTexts();
    core::resetProjekt();
  }
};

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Ours: the export's lines built from the table definitions and written.
void Pair_AddressExport_Ours(benchmark::State& state) {
  const Scope scope;
  QTemporaryDir out;
  for (auto _ : state) {
    auto bytes = office::AddressExportBytes(*core::gKundeDB(), true, {});
    if (!bytes.ok() || !bytes.value() || !writeFile(out.filePath(QStringLiteral("Adressen.csv")), *bytes.value()))
      return state.SkipWithError("no export");
  }
}
BENCHMARK(Pair_AddressExport_Ours)->Unit(benchmark::kMillisecond);

// The baseline: the same joined query in plain Qt Sql, every text unscrambled, trimmed and
// cleaned, the staff, authority and deadline rows looked up in hashes loaded once, the same
// bytes encoded and the file written.
void Pair_AddressExport_Baseline(benchmark::State& state) {
  const Scope scope;
  QTemporaryDir out;
  const bench::RawConnection raw(base().path);
  for (auto _ : state) {
    QHash<qint64, QStringList> caseWorkers;
    QHash<qint64, QStringList> mandateLeaders;
    for (auto [table, staff] : {std::pair{"A_Sachbearbeiter", &caseWorkers}, std::pair{"A_Mandatsleiter", &mandateLeaders}})
      for (const auto& row : raw.rows(QStringLiteral("SELECT SachbID, SachbName, SachbVorname, SachbTel, SachbEmail FROM ") +
                                      QLatin1String(table)))
        staff->insert(row[0].toLongLong(), {row[1].toString(), row[2].toString(), row[3].toString(), row[4].toString()});
    QHash<qint64, QStringList> authority;
    for (const auto& row : raw.rows(QStringLiteral("SELECT FristBeID, FristName, FristBez, FAnschrift1, FAnschrift2, FStrasse, "
                                                   "FPLZ, Frist, TelNr FROM FristBehoerde"))) {
      QStringList values;
      for (std::size_t c = 1; c < row.size(); ++c) values << row[c].toString().trimmed();
      authority.insert(row[0].toLongLong(), values);
    }
    QHash<qint64, QStringList> deadline;
    for (const auto& row : raw.rows(QStringLiteral("SELECT SteuerPflVID, Eingereicht, AntragBis, Bewilligt, GFN FROM A_Frist "
                                                   "WHERE FristID IN (SELECT MIN(FristID) FROM A_Frist GROUP BY SteuerPflVID)"))) {
      QStringList values;
      for (std::size_t c = 1; c < row.size(); ++c) values << core::fnEnDeCr(row[c]).trimmed();
      deadline.insert(row[0].toLongLong(), values);
    }
    QSqlQuery query = raw.run(
        QStringLiteral("SELECT p.*, v.*, k.KantonBez, t.StPflTypID, t.SteTypName, g.GmdName, g.FristJurID FROM A_SteuerPflV v "
                       "JOIN SteTyp t ON t.SteTypID = v.SteTypID JOIN Jahr j ON j.JahrID = t.JahrID "
                       "LEFT JOIN A_SteuerPfl p ON p.SteuerPflID = v.SteuerPflID LEFT JOIN Kanton k ON k.KantonID = t.KantonID "
                       "LEFT JOIN VGemeinde g ON g.VGmdID = v.VGmdID WHERE j.Steuerjahr = ? AND v.BGRuppe IS NULL "
                       "ORDER BY v.SteuerPflID, v.SteuerPfVlID"),
        {2014});
    QByteArray bytes;
    const auto put = [&](QString value) {
      office::CleanExportValue(value);
      for (QChar c : std::as_const(value)) {
        const auto byte = platform::win1252::fromUnicode(c);
        bytes.append(byte ? static_cast<char>(*byte) : '?');
      }
      bytes.append(';');
    };
    const int columns = query.record().count();
    while (query.next()) {
      for (int c = 0; c < columns - 6; ++c) {
        const QVariant value = query.value(c);
        put(value.typeId() == QMetaType::QString ? core::fnEnDeCr(value).trimmed() : value.toString());
      }
      for (const QString& v : caseWorkers.value(query.value(QStringLiteral("SachbeID")).toLongLong())) put(v);
      for (const QString& v : mandateLeaders.value(query.value(QStringLiteral("MandatID")).toLongLong())) put(v);
      for (const QString& v : authority.value(query.value(columns - 1).toLongLong())) put(v);
      for (const QString& v : deadline.value(query.value(QStringLiteral("SteuerPfVlID")).toLongLong())) put(v);
      bytes.append("\r\n");
    }
    if (!writeFile(out.filePath(QStringLiteral("Adressen.csv")), bytes)) return state.SkipWithError("not written");
  }
}
BENCHMARK(Pair_AddressExport_Baseline)->Unit(benchmark::kMillisecond);

// Ours: the CRM file split and each line completed from the client base.
void Pair_CrmAddressList_Ours(benchmark::State& state) {
  const Scope scope;
  for (auto _ : state) {
    const transfer::AddressRows rows = transfer::AddressListRows(transfer::SplitAddressLines(base().crmFile), false);
    if (rows.rows.size() != kReturns) return state.SkipWithError("lines lost");
  }
}
BENCHMARK(Pair_CrmAddressList_Ours)->Unit(benchmark::kMillisecond);

// The baseline: the same splitting, the client by its CRM id, its return of the year and the
// postal code's municipality looked up with plain bound statements into plain rows.
void Pair_CrmAddressList_Baseline(benchmark::State& state) {
  const Scope scope;
  const bench::RawConnection raw(base().path);
  for (auto _ : state) {
    std::vector<QStringList> rows;
    const QString text = QString::fromUtf8(base().crmFile);
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
      const QStringList f = (line + QLatin1Char(';')).split(QLatin1Char(';'));
      if (f.size() < 20 || f[2] != QLatin1String("F")) continue;
      QString imported;
      QString type;
      QString gemeinde;
      QString kanton;
      for (const auto& client : raw.rows(QStringLiteral("SELECT SteuerPflID, VertecImportDate FROM A_SteuerPfl WHERE VertecID = ?"),
                                         {f[0].toInt()})) {
        imported = client[1].toString();
        for (const auto& r : raw.rows(QStringLiteral("SELECT t.SteTypName, g.GmdName, k.KantonBez FROM A_SteuerPflV r "
                                                     "JOIN SteTyp t ON t.SteTypID = r.SteTypID JOIN Jahr j ON j.JahrID = t.JahrID "
                                                     "JOIN Kanton k ON k.KantonID = t.KantonID LEFT JOIN VGemeinde g ON "
                                                     "g.VGmdID = r.VGmdID WHERE r.SteuerPflID = ? AND j.Steuerjahr = ? LIMIT 1"),
                                      {client[0], 2014})) {
          type = r[0].toString();
          gemeinde = r[1].toString();
          kanton = r[2].toString();
        }
      }
      if (imported.isEmpty()) {
        for (const auto& r : raw.rows(QStringLiteral("SELECT k.KantonBez, v.GmdName FROM WGemeinde w JOIN VGemeinde v ON "
                                                     "v.VGmdID = w.VGmdID JOIN Bezirk b ON b.BezirkID = v.BezirkID JOIN Kanton k "
                                                     "ON k.KantonID = b.KantonID WHERE w.PLZ = ?"),
                                      {f[13].toInt()})) {
          kanton = r[0].toString();
          gemeinde = r[1].toString();
        }
        for (const auto& r : raw.rows(QStringLiteral("SELECT t.SteTypName FROM SteTyp t JOIN Jahr j ON j.JahrID = t.JahrID "
                                                     "JOIN Kanton k ON k.KantonID = t.KantonID WHERE k.KantonBez = ? AND "
                                                     "t.StPflTypID = 14 AND j.Steuerjahr = ? AND t.SpracheID = 2 ORDER BY t.SteTypID LIMIT 1"),
                                      {kanton.isEmpty() ? QStringLiteral("GE") : kanton, 2014}))
          type = r[0].toString();
      }
      QStringList row = f.mid(0, 19);
      row << imported << kanton << gemeinde << type << line;
      rows.push_back(std::move(row));
    }
    if (rows.size() != kReturns) return state.SkipWithError("lines lost");
  }
}
BENCHMARK(Pair_CrmAddressList_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
