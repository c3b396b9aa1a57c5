// kursliste <path>: writes the sample price list, replacing the file there. It holds the date
// of the list (usysDatum, a date of the program year, so the program takes the list as
// current), the cash-bond valuation table Kassen (interest rate and ten period values) with
// invented figures, and a note (Hinweis) that it is a sample. The database is made in a
// private folder and moved into place complete.

#include "platform/Database.h"
#include "platform/ReplaceFile.h"
#include "platform/TableDef.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <cstdio>

namespace {

int fail(const QString& message) {
  std::fprintf(stderr, "kursliste: %s\n", qPrintable(message));
  return 1;
}

constexpr int kPeriods = 10;

// Invented figures: an interest rate and the value in percent for each period.
struct KassenRow {
  double zinssatz;
  std::array<double, kPeriods> werte;
};
constexpr std::array<KassenRow, 3> kSampleRows{{
    {0.25, {99.10, 98.40, 97.70, 97.00, 96.30, 95.60, 94.90, 94.20, 93.50, 92.80}},
    {0.50, {99.60, 99.10, 98.60, 98.10, 97.60, 97.10, 96.60, 96.10, 95.60, 95.10}},
    {1.00, {100.20, 100.40, 100.60, 100.80, 101.00, 101.20, 101.40, 101.60, 101.80, 102.00}},
}};

QString check(const platform::DbResult<qint64>& result) { return result.ok() ? QString() : result.error().description(); }

QString fill(platform::Database& db) {
  using platform::ColumnType;
  if (auto made = db.createTable({QStringLiteral("usysDatum"), {{QStringLiteral("Datum"), ColumnType::Date, 0}}, {}});
      !made.ok())
    return made.error().description();
  if (QString e = check(db.execute(QStringLiteral("INSERT INTO \"usysDatum\" (\"Datum\") VALUES (?)"), {QDate(2015, 1, 5)}));
      !e.isEmpty())
    return e;

  platform::TableDef kassen{QStringLiteral("Kassen"), {{QStringLiteral("Zinssatz"), ColumnType::Single, 0}}, {}};
  QString columns = QStringLiteral("\"Zinssatz\"");
  QString marks = QStringLiteral("?");
  for (int i = 1; i <= kPeriods; ++i) {
    const QString name = QStringLiteral("Wert%1").arg(i);
    kassen.columns.push_back({name, ColumnType::Single, 0});
    columns += QStringLiteral(", \"") + name + QLatin1Char('"');
    marks += QStringLiteral(", ?");
  }
  if (auto made = db.createTable(kassen); !made.ok()) return made.error().description();
  const QString insert = QStringLiteral("INSERT INTO \"Kassen\" (") + columns + QStringLiteral(") VALUES (") + marks + QLatin1Char(')');
  for (const KassenRow& row : kSampleRows) {
    QVariantList values{row.zinssatz};
    for (double wert : row.werte) values << wert;
    if (QString e = check(db.execute(insert, values)); !e.isEmpty()) return e;
  }

  if (auto made = db.createTable({QStringLiteral("Hinweis"), {{QStringLiteral("Text"), ColumnType::Text, 255}}, {}});
      !made.ok())
    return made.error().description();
  return check(db.execute(QStringLiteral("INSERT INTO \"Hinweis\" (\"Text\") VALUES (?)"),
                          {QStringLiteral("Muster-Kursliste mit erfundenen Werten, keine amtliche Kursliste.")}));
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2) return fail(QStringLiteral("usage: kursliste <EKL15.FISK>"));
  const QFileInfo target(args.at(1));

  QTemporaryDir work;
  if (!work.isValid()) return fail(QStringLiteral("no temporary folder"));
  const QString made = work.filePath(target.fileName());
  {
    auto db = platform::Database::create(made);
    if (!db.ok()) return fail(db.error().description());
    if (const QString failed = fill(db.value()); !failed.isEmpty()) return fail(failed);
  }

  if (const auto failed = platform::replaceFile(made, target.absoluteFilePath())) return fail(*failed);
  return 0;
}
