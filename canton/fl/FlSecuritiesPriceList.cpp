/*
 * Opens the price list and answers two lookups on it, the distributions of a security and the
 * price row of a cash bond. The check at opening and the distribution lookup share one query text,
 * so a file that passes the check has the columns that the lookup selects. A failure at opening
 * comes back as a text for the user, while a failure of a later lookup is thrown as core::Error.
 */
#include "canton/fl/FlSecuritiesPriceList.h"

#include "canton/fl/FlSecuritiesRow.h"
#include "core/DbState.h"
#include "core/Error.h"

namespace canton::fl {
namespace {

// The order of the columns is the order of PriceListRow's members, which distributions() fills by
// position, so a column added or moved here must move there as well.
const QString kDistributions = QString::fromUtf8(
    "SELECT v.\"Nominalwert\", v.\"Isocode\", v.\"Zins\", v.\"Steuerwert\", v.\"SteuerwertBL\", v.\"Währungscode\", "
    "a.\"EX_Datum\", a.\"Zahlbar_bis\", a.\"Steuerbetrag\", a.\"Bruttobetrag_CHF\", a.\"Abkürzung\", a.\"withHoldingTax\" "
    "FROM \"Valor\" v LEFT JOIN \"Ausschüttung\" a ON a.\"Valornummer\" = v.\"Valornummer\" ");

// The database's message, naming the file unless it does so itself.
QString named(const QString& message, const QString& path) {
  return message.contains(path) ? message : message + QStringLiteral(" (") + path + QLatin1Char(')');
}

template <typename T>
T take(platform::DbResult<T> result) {
  if (!result.ok()) throw core::Error(result.error().number, result.error().description());
  return std::move(result).value();
}

}  // namespace

std::variant<FlPriceList, QString> FlPriceList::open(const QString& path) {
  auto opened = core::openDatabase(path, {false, true});
  if (!opened.ok()) return named(opened.error().description(), path);
  // The query of the distributions on no row: a list without its tables or columns says so
  // before any security is valued.
  auto probe = opened.value().select(kDistributions + QStringLiteral("WHERE 0"));
  if (!probe.ok()) return named(probe.error().description(), path);
  return FlPriceList(std::move(opened).value());
}

std::vector<PriceListRow> FlPriceList::distributions(const QString& valor, int sequence, int year) {
  std::vector<PriceListRow> rows;
  // The conditions on the distribution's own columns drop the rows that the left join fills with
  // nulls, so a security without a distribution in the year gives an empty result.
  const QString sql = kDistributions + QStringLiteral(
                                           "WHERE v.\"Valornummer\" LIKE ? ESCAPE '\\' AND a.\"Jahr\" = ? "
                                           "AND v.\"Sequenznummer\" = ? AND a.\"Sequenznummer\" = ? ORDER BY a.rowid");
  const auto each = [&rows](const QVariantList& r) {
    rows.push_back({r.at(0), r.at(1), r.at(2), r.at(3), r.at(4), r.at(5), r.at(6), r.at(7), r.at(8), r.at(9), r.at(10),
                    r.at(11)});
  };
  // The values follow the order of the question marks; the sequence number is bound twice because
  // both tables carry one.
  const auto done = db_.selectEach(sql, {platform::likeEscaped(valor), year, sequence, sequence}, each);
  if (!done.ok()) throw core::Error(done.error().number, done.error().description());
  return rows;
}

std::optional<QVariantList> FlPriceList::cashBondPrices(const QString& satz) {
  const platform::SqlRows found =
      take(db_.select(QStringLiteral("SELECT * FROM \"KASSEN\" WHERE \"Satz\" = ? LIMIT 1"), {satz}));
  if (found.rows.empty()) return std::nullopt;
  return found.rows.front();
}

}  // namespace canton::fl
