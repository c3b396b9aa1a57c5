#include "bench/GenevaClients.h"
#include "bench/RawSql.h"
#include "clients/Vertreter.h"
#include "core/DbState.h"
#include "core/Environment.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "office/FristDateiExport.h"
#include "office/FristenGrid.h"
#include "office/FristenSpalten.h"
#include "platform/Launcher.h"
#include "platform/Win1252.h"
#include "tests/support/RecordingLauncher.h"
#include "tools/demodata/DemoClientDb.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using demodata::SeedTable;
using V = demodata::SeedValues;

constexpr int kReturns = 2000;

// 2,000 Geneva returns under two authorities, each with its taxpayer number and declaration
// code, as the program stores them.
struct GenevaBase {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/fiskaroJur.MDB");

  GenevaBase() {
    std::vector<SeedTable> seeds = {
        {"Kanton", {V{{"KantonID", "8"}, {"KantonBez", "GE"}}}},
        {"SteTyp", {V{{"SteTypID", "21"}, {"KantonID", "8"}, {"SpracheID", "2"}, {"StPflTypID", "14"}}}},
        {"FristBehoerde", {V{{"FristBeID", "1"}, {"KantonID", "8"}, {"FristName", "Genève"}},
                           V{{"FristBeID", "2"}, {"KantonID", "8"}, {"FristName", "Carouge"}}}},
        {"A_SteuerPfl", {}},
        {"A_SteuerPflV", {}},
    };
    for (int i = 1; i <= kReturns; ++i) {
      seeds[3].rows.push_back(V{{"SteuerPflID", QString::number(i)}, {"STEID", QString::number(i)},
                                {"NameSt", QStringLiteral("Société anonyme de gestion %1").arg(i)},
                                {"VornameSt", "Holding"}, {"KelvOID", "0"}, {"VertecID", "0"}});
      seeds[4].rows.push_back(V{{"SteuerPfVlID", QString::number(i)}, {"SteuerPflID", QString::number(i)},
                                {"SteTypID", "21"}, {"Zeit", "0"}, {"RollstuhlEG", "false"},
                                {"RegisterNr", QStringLiteral("660.%1-1").arg(100000 + i)},
                                {"LaufNr", "20-150-042"}, {"GrundFrist", i % 2 ? QString() : QStringLiteral("Bilan")}});
    }
    (void)core::schema::createDatabase(path, core::schema::clientDbTables(2015), demodata::seedStatements(seeds).value())
        .value();
  }
};

GenevaBase& base() {
  static const auto made = std::make_unique<GenevaBase>();
  return *made;
}

struct GenevaScope {
  std::unique_ptr<platform::Launcher> previous;
  GenevaScope() {
    OpenGenevaClients(base().path);
    clients::InitVertreterFelder();
    clients::gVertreterFelder().Item(QStringLiteral("VName")).Wert = QStringLiteral("Fiduciaire Test SA");
    previous = platform::setLauncher(std::make_unique<testing_support::RecordingLauncher>());
  }
  ~GenevaScope() {
    platform::setLauncher(std::move(previous));
    core::gKundeDB().reset();
    core::resetSprachTexts();
    core::resetProjekt();
  }
};

// The marked rows of the browser: every return, alternating between the two authorities.
std::vector<QStringList> gridRows() {
  std::vector<QStringList> rows;
  for (int i = 1; i <= kReturns; ++i) {
    QStringList row;
    for (int c = 0; c < office::kFristenSpalten; ++c) row << QString();
    row[office::spalte::Mark] = QStringLiteral("-1");
    row[office::spalte::ReturnId] = QString::number(i);
    row[office::spalte::BehoerdeId] = QString::number(1 + i % 2);
    rows.push_back(row);
  }
  return rows;
}

// The Geneva request file of 2,000 marked returns, written and handed to the desktop (a
// preview: nothing is recorded, as the baseline records nothing).
void Pair_GenevaFile_Ours(benchmark::State& state) {
  const GenevaScope scope;
  office::FristenGrid grid;
  grid.setRows(office::kFristenSpalten, gridRows());
  const office::FristAntragFelder felder{QStringLiteral("15.03.2015"), QStringLiteral("30.09.2015"), false};
  for (auto _ : state) office::EmailFristenGE(true, grid, felder, true);
}
BENCHMARK(Pair_GenevaFile_Ours)->Unit(benchmark::kMillisecond);

// The same reads with plain SQLite (each return and each authority by its id), the texts
// unscrambled, the same lines written in Windows-1252 through QFile.
void Pair_GenevaFile_Baseline(benchmark::State& state) {
  const GenevaScope scope;
  const bench::RawConnection raw(base().path);
  const std::vector<QStringList> rows = gridRows();
  const QString sql = QStringLiteral(
      "SELECT k.KantonBez, v.RegisterNr, v.LaufNr, p.NameSt, p.VornameSt, v.GrundFrist FROM A_SteuerPflV v"
      " JOIN A_SteuerPfl p ON p.SteuerPflID = v.SteuerPflID JOIN SteTyp t ON t.SteTypID = v.SteTypID"
      " JOIN Kanton k ON k.KantonID = t.KantonID WHERE v.SteuerPfVlID = ?");
  const QString path = core::GetTmpDir() + QStringLiteral("/baseline.csv");
  // Prepared once, as a hand-written loop would.
  QSqlQuery query(raw.db());
  query.setForwardOnly(true);
  query.prepare(sql);
  for (auto _ : state) {
    QString text;
    for (int authority : {2, 1}) {
      raw.rows(QStringLiteral("SELECT FristBeID FROM FristBehoerde WHERE FristBeID = ?"), {authority});
      text += QStringLiteral("T;Fiduciaire Test SA;2000;15032015\r\n");
      for (const QStringList& row : rows) {
        if (row[office::spalte::BehoerdeId].toInt() != authority) continue;
        query.bindValue(0, row[office::spalte::ReturnId].toInt());
        if (!query.exec() || !query.next()) return state.SkipWithError("return missing");
        QString number = core::fnEnDeCr(query.value(1).toString()).remove(QLatin1Char('.'));
        number = number.left(number.indexOf(QLatin1Char('-')));
        const QString grund = core::fnEnDeCr(query.value(5).toString());
        text += QStringLiteral("C;") + number + QLatin1Char(';') +
                (core::fnEnDeCr(query.value(3).toString()) + QLatin1Char(' ') +
                 core::fnEnDeCr(query.value(4).toString()))
                    .left(33) +
                QStringLiteral(";30092015;") + core::fnEnDeCr(query.value(2).toString()).remove(QLatin1Char('-')) +
                QLatin1Char(';') + (grund.isEmpty() ? QStringLiteral("-") : grund) + QStringLiteral("\r\n");
        query.finish();
      }
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(platform::win1252::encode(text).value_or(QByteArray())) < 0)
      return state.SkipWithError("not written");
  }
}
BENCHMARK(Pair_GenevaFile_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
