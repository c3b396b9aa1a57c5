#pragma once

#include "platform/Database.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <variant>
#include <vector>

// The securities price list (Projekt.Kursdb), opened read-only and shared for one run of the
// valuation: the distributions of a security in a year, and the cash-bond prices by rate.
namespace canton::fl {

// One row of Valor left-joined with its distribution.
struct PriceListRow {
  QVariant Nominalwert, Isocode, Zins, Steuerwert, SteuerwertBL, Waehrungscode;
  QVariant EX_Datum, Zahlbar_bis, Steuerbetrag, Bruttobetrag_CHF, Abkuerzung, withHoldingTax;
};

class FlPriceList {
 public:
  // The list, or the database's message when the file cannot be opened or lacks the tables
  // and columns of the distributions.
  static std::variant<FlPriceList, QString> open(const QString& path);

  // The rows of the valor (compared with LIKE, its wildcards escaped) and sequence number
  // whose distribution lies in the year, in stored order. A query error is thrown as
  // core::Error.
  std::vector<PriceListRow> distributions(const QString& valor, int sequence, int year);
  // The KASSEN row whose Satz is the text, its columns in table order; nothing when there
  // is none. A query error is thrown as core::Error.
  std::optional<QVariantList> cashBondPrices(const QString& satz);

 private:
  explicit FlPriceList(platform::Database db) : db_(std::move(db)) {}
  platform::Database db_;
};

}  // namespace canton::fl
