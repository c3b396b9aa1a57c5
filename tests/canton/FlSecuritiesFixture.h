/*
 * Writes small databases for the securities tests: a price list file with securities,
 * distributions and cash-bond prices, and the currency table of a client database. A test
 * describes the rows in plain structs and passes them to writePriceList or writeCurrencies, which
 * create the tables and insert the rows through mustRun. Both expect that their tables do not
 * exist yet.
 */
#pragma once

#include "platform/Database.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <vector>

namespace canton_testing {

// A small price list: securities with their distributions, and the cash-bond prices by rate.
struct FixtureSecurity {
  QString valor;
  // Together with the valor this ties a distribution to its security. Tests fill the struct by
  // position, as in {"100", 0, 50}, so the order of the fields must stay.
  int sequence = 0;
  double taxValue = 0;
  double nominal = 0;
  QString currency = QStringLiteral("CHF");
};
struct FixtureDistribution {
  QString valor;
  int sequence = 0;
  QVariant exDay;      // "dd.mm" or null
  // Stored as ISO text, for example 2014-05-02.
  QDate payable;
  QVariant taxAmount;  // Steuerbetrag
  QVariant gross;      // Bruttobetrag_CHF
  QString abbreviation;
  // Stored as -1 for true and 0 for false.
  bool withholding = false;
  int year = 2014;
};

// A failed statement is reported with its SQL and the database's error text. The assertion leaves
// just this function, so the caller goes on to its next statement.
inline void mustRun(platform::Database& db, const QString& sql, const QVariantList& params = {}) {
  const auto done = db.execute(sql, params);
  ASSERT_TRUE(done.ok()) << sql.toStdString() << ": " << done.error().description().toStdString();
}

// Writes the price list at the path: tables Valor and Ausschüttung, and KASSEN unless left out
// (rate "3 1/4" priced 101 to 109 for one to nine years).
inline void writePriceList(const QString& path, const std::vector<FixtureSecurity>& securities,
                           const std::vector<FixtureDistribution>& distributions, bool withCashBonds = true) {
  auto made = platform::Database::create(path);
  ASSERT_TRUE(made.ok()) << made.error().description().toStdString();
  platform::Database& db = made.value();
  mustRun(db, QString::fromUtf8("CREATE TABLE \"Valor\" (\"Valornummer\" TEXT(20), \"Sequenznummer\" INTEGER, "
                                "\"Nominalwert\" REAL, \"Isocode\" TEXT(3), \"Zins\" TEXT(20), \"Emissionsjahr\" INTEGER, "
                                "\"Rückzahlungsdatum\" TEXT(10), \"Steuerwert\" REAL, \"SteuerwertBL\" REAL, "
                                "\"Währungscode\" TEXT(3), \"Titelgruppe_Id\" INTEGER)"));
  mustRun(db, QString::fromUtf8("CREATE TABLE \"Ausschüttung\" (\"Valornummer\" TEXT(20), \"Sequenznummer\" INTEGER, "
                                "\"Jahr\" INTEGER, \"EX_Datum\" TEXT(5), \"Zahlbar_bis\" TEXT(10), \"Steuerbetrag\" REAL, "
                                "\"Coupon\" TEXT(10), \"Bruttobetrag_CHF\" REAL, \"Verweis\" TEXT(10), "
                                "\"Abkürzung\" TEXT(10), \"withHoldingTax\" INTEGER)"));
  // The currency goes into both Isocode and Währungscode, and the interest is "3" for each
  // security. Columns not named in the insert, such as Emissionsjahr, stay null.
  for (const FixtureSecurity& s : securities)
    mustRun(db,
            QString::fromUtf8("INSERT INTO \"Valor\" (\"Valornummer\", \"Sequenznummer\", \"Nominalwert\", \"Isocode\", "
                              "\"Zins\", \"Steuerwert\", \"Währungscode\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {s.valor, s.sequence, s.nominal, s.currency, QStringLiteral("3"), s.taxValue, s.currency});
  for (const FixtureDistribution& d : distributions)
    mustRun(db,
            QString::fromUtf8("INSERT INTO \"Ausschüttung\" (\"Valornummer\", \"Sequenznummer\", \"Jahr\", \"EX_Datum\", "
                              "\"Zahlbar_bis\", \"Steuerbetrag\", \"Bruttobetrag_CHF\", \"Abkürzung\", \"withHoldingTax\") "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {d.valor, d.sequence, d.year, d.exDay, d.payable.toString(Qt::ISODate), d.taxAmount, d.gross, d.abbreviation,
             d.withholding ? -1 : 0});
  // The table is then missing altogether, not merely empty, so a query for a cash-bond price
  // fails.
  if (!withCashBonds) return;
  QString columns = QStringLiteral("\"Satz\" TEXT(10)");
  QString marks = QStringLiteral("?");
  QVariantList values{QStringLiteral("3 1/4")};
  // Column definitions, placeholders and values grow in step, because the insert below names no
  // columns and relies on their order. J1 gets 101, J6 gets 106 and J9 gets 109.
  for (int i = 1; i <= 9; ++i) {
    columns += QStringLiteral(", \"J%1\" REAL").arg(i);
    marks += QStringLiteral(", ?");
    values << 100.0 + i;
  }
  mustRun(db, QStringLiteral("CREATE TABLE \"KASSEN\" (") + columns + QLatin1Char(')'));
  mustRun(db, QStringLiteral("INSERT INTO \"KASSEN\" VALUES (") + marks + QLatin1Char(')'), values);
}

// The client database's currency table with the rows (code, year, rate, units).
struct FixtureRate {
  QString code;
  int year;
  double rate;
  int units;
};
inline void writeCurrencies(platform::Database& db, const std::vector<FixtureRate>& rates) {
  mustRun(db, QStringLiteral("CREATE TABLE \"WAEHRUNG_Def\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"Whrg\" TEXT(3), "
                             "\"Kurs\" REAL, \"Vorjahreskurs\" REAL, \"Pro\" INTEGER, \"Jahr\" INTEGER)"));
  // The struct's order differs from that of the insert, so the values are rearranged here.
  // Vorjahreskurs is left null.
  for (const FixtureRate& r : rates)
    mustRun(db, QStringLiteral("INSERT INTO \"WAEHRUNG_Def\" (\"Whrg\", \"Kurs\", \"Pro\", \"Jahr\") VALUES (?, ?, ?, ?)"),
            {r.code, r.rate, r.units, r.year});
}

}  // namespace canton_testing
