#include "canton/fl/FlSecurities.h"
#include "canton/fl/FlSecuritiesPriceList.h"
#include "core/Projekt.h"
#include "platform/Database.h"

#include <QDate>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <optional>
#include <vector>

// The distributions of 200 securities read from a price list and summed over their holding
// (AusschuettungenLesen), beside the same rows read with plain bound SQLite and the same sums,
// detail and slot texts built with doubles and QString::number.
namespace {

constexpr int kSecurities = 200;
const QChar kSep(0xFF);
const QChar kItem(0xA6);

const char* const kQuery =
    "SELECT v.\"Nominalwert\", v.\"Isocode\", v.\"Zins\", v.\"Steuerwert\", v.\"SteuerwertBL\", v.\"Währungscode\", "
    "a.\"EX_Datum\", a.\"Zahlbar_bis\", a.\"Steuerbetrag\", a.\"Bruttobetrag_CHF\", a.\"Abkürzung\", a.\"withHoldingTax\" "
    "FROM \"Valor\" v LEFT JOIN \"Ausschüttung\" a ON a.\"Valornummer\" = v.\"Valornummer\" "
    "WHERE v.\"Valornummer\" LIKE ? ESCAPE '\\' AND a.\"Jahr\" = ? AND v.\"Sequenznummer\" = ? AND a.\"Sequenznummer\" = ? "
    "ORDER BY a.rowid";

// A price list of 200 shares, each with a dividend in May and one in November.
struct PriceListFile {
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("EKL15.FISK"));
  PriceListFile() {
    auto db = platform::Database::create(path);
    platform::Database& d = db.value();
    (void)d.execute(QString::fromUtf8("CREATE TABLE \"Valor\" (\"Valornummer\" TEXT(20), \"Sequenznummer\" INTEGER, "
                                      "\"Nominalwert\" REAL, \"Isocode\" TEXT(3), \"Zins\" TEXT(20), \"Steuerwert\" REAL, "
                                      "\"SteuerwertBL\" REAL, \"Währungscode\" TEXT(3))"));
    (void)d.execute(QString::fromUtf8("CREATE TABLE \"Ausschüttung\" (\"Valornummer\" TEXT(20), \"Sequenznummer\" INTEGER, "
                                      "\"Jahr\" INTEGER, \"EX_Datum\" TEXT(5), \"Zahlbar_bis\" TEXT(10), \"Steuerbetrag\" REAL, "
                                      "\"Bruttobetrag_CHF\" REAL, \"Abkürzung\" TEXT(10), \"withHoldingTax\" INTEGER)"));
    (void)d.execute(QString::fromUtf8("CREATE INDEX \"ValorNr\" ON \"Valor\" (\"Valornummer\")"));
    (void)d.execute(QString::fromUtf8("CREATE INDEX \"AusschuettungNr\" ON \"Ausschüttung\" (\"Valornummer\")"));
    for (int i = 0; i < kSecurities; ++i) {
      const QString valor = QString::number(100000 + i);
      (void)d.execute(QString::fromUtf8("INSERT INTO \"Valor\" VALUES (?, 0, 0, 'CHF', '', ?, NULL, 'CHF')"), {valor, 40.0 + i});
      for (const QString& paid : {QStringLiteral("2014-05-15"), QStringLiteral("2014-11-20")})
        (void)d.execute(QString::fromUtf8("INSERT INTO \"Ausschüttung\" VALUES (?, 0, 2014, NULL, ?, ?, NULL, '', 0)"),
                        {valor, paid, 1.37 + i / 100.0});
    }
  }
};

PriceListFile& priceListFile() {
  static PriceListFile file;
  return file;
}

canton::fl::SecuritiesRow rowOf(int i) {
  canton::fl::SecuritiesRow row;
  row[canton::fl::field::kType] = QStringLiteral("AK");
  row[canton::fl::field::kValor] = QString::number(100000 + i);
  row[canton::fl::field::kQuantity] = QString::number(100 + i);
  row[canton::fl::field::kPurchase] = QStringLiteral("15.03");
  return row;
}

void Pair_FlSecurities_Ours(benchmark::State& state) {
  core::gProjekt().Pfad = QStringLiteral(FISKARO_PROGRAM_DIR);
  core::gProjekt().setYear(2015);
  auto opened = canton::fl::FlPriceList::open(priceListFile().path);
  canton::fl::FlPriceList& list = std::get<canton::fl::FlPriceList>(opened);
  canton::fl::ValuationContext context;
  context.taxYear = 2014;
  context.kanton = QStringLiteral("FL");
  context.rate = [](const QString&) { return std::optional<float>(); };
  for (auto _ : state) {
    for (int i = 0; i < kSecurities; ++i) {
      canton::fl::SecuritiesRow row = rowOf(i);
      canton::fl::IncomeSums sums;
      const canton::fl::DistributionResult result = canton::fl::AusschuettungenLesen(row, list, sums, context);
      benchmark::DoNotOptimize(result.taxValue);
      benchmark::DoNotOptimize(row[canton::fl::field::kSale]);
    }
  }
}
BENCHMARK(Pair_FlSecurities_Ours);

QString number(double v) { return QString::number(v, 'g', 15); }

void Pair_FlSecurities_Baseline(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(priceListFile().path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(db, kQuery, -1, &query, nullptr);
  const QDate from(2014, 1, 1);
  const QDate to(2014, 12, 31);
  for (auto _ : state) {
    for (int i = 0; i < kSecurities; ++i) {
      canton::fl::SecuritiesRow row = rowOf(i);
      const double base = row[canton::fl::field::kQuantity].toDouble();
      const QByteArray valor = row[canton::fl::field::kValor].toUtf8();
      sqlite3_reset(query);
      sqlite3_bind_text(query, 1, valor.constData(), static_cast<int>(valor.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(query, 2, 2014);
      sqlite3_bind_int(query, 3, 0);
      sqlite3_bind_int(query, 4, 0);
      double income = 0;
      double taxValue = 0;
      double total = 0;
      double perUnitSum = 0;
      int entries = 0;
      bool first = true;
      QString detail;
      while (sqlite3_step(query) == SQLITE_ROW) {
        const double perUnit = sqlite3_column_double(query, 3);
        row[canton::fl::field::kTaxValuePerUnit] = number(perUnit);
        row[canton::fl::field::kCurrency] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(query, 5)));
        const QDate paid = QDate::fromString(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(query, 7))), Qt::ISODate);
        const double amount = sqlite3_column_double(query, 8);
        if (paid < from || paid > to) continue;
        income += amount * base;
        if (first) taxValue += perUnit * base;
        first = false;
        perUnitSum += amount;
        const double gross = std::floor(20 * amount * base + 0.5) / 20;
        total += gross;
        ++entries;
        detail += paid.toString(QStringLiteral("dd.MM")) + QStringLiteral(": ") + number(base) + QStringLiteral(" Stück à CHF ") +
                  number(amount) + kSep + kSep + QString::number(gross, 'f', 2) + kSep;
      }
      row[canton::fl::field::kDistribution] = number(perUnitSum);
      row[canton::fl::field::kSale] = QString::number(entries) + kSep + detail + kItem + QStringLiteral("1") + kSep +
                                      number(base) + kSep + kSep + kSep + number(std::round(taxValue)) + kSep + kSep +
                                      number(std::round(income)) + kSep + QStringLiteral("0") + kSep +
                                      QStringLiteral("15.03.2014") + kSep + QStringLiteral("31.12.2099") + kSep + kSep + kSep +
                                      kSep;
      row[canton::fl::field::kWithholding] = QStringLiteral("ohne");
      benchmark::DoNotOptimize(total);
      benchmark::DoNotOptimize(row[canton::fl::field::kSale]);
    }
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
}
BENCHMARK(Pair_FlSecurities_Baseline);

}  // namespace
