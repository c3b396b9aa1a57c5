/*
 * Copies the old return's invoices to a new return, passing each text through CarriedInvoice,
 * which rebuilds it field by field so that the result has the full number of fields whatever the
 * old one had.
 */
#include "transfer/InvoiceCarryOver.h"

#include "core/Guid.h"
#include "platform/Database.h"

#include <QStringList>

namespace transfer {
namespace {

const QChar kSep(0x00FF);
constexpr int kFields = 300;
constexpr int kDateField = 297;
constexpr int kNumberField = 299;

}  // namespace

QString CarriedInvoice(const QString& faktura, bool withoutNumber) {
  const QStringList fields = faktura.split(kSep);
  QString carried;
  for (int n = 1; n <= kFields; ++n) {
    const bool dropped = n == kDateField || (withoutNumber && n == kNumberField);
    // Missing fields come out empty and those past the 300th are lost: a text of 2 fields yields
    // these and 298 empty ones, each still ended by its separator.
    if (!dropped && n <= fields.size()) carried += fields.at(n - 1);
    carried += kSep;
  }
  return carried;
}

platform::DbResult<void> UebernahmeFaktura(platform::Database& kunde, qint64 oldId, qint64 newId, bool withoutNumber) {
  auto existing = kunde.select(QStringLiteral("SELECT 1 FROM \"A_Faktura\" WHERE \"SteuerPflVID\" = ? LIMIT 1"), {newId});
  if (!existing.ok()) return existing.error();
  if (!existing.value().rows.empty()) return {};
  auto old = kunde.select(
      QStringLiteral("SELECT \"Folge\", \"Faktura\" FROM \"A_Faktura\" WHERE \"SteuerPflVID\" = ? ORDER BY \"FakturaID\""),
      {oldId});
  if (!old.ok()) return old.error();
  for (const QVariantList& row : old.value().rows) {
    auto added = kunde.execute(
        QStringLiteral("INSERT INTO \"A_Faktura\" (\"SteuerPflVID\", \"Folge\", \"Faktura\", \"GUI\") VALUES (?, ?, ?, ?)"),
        {newId, row.at(0), CarriedInvoice(row.at(1).toString(), withoutNumber), core::NewGUID()});
    // Rows inserted before a failure stay in the open transaction; rolling back is up to the
    // caller.
    if (!added.ok()) return added.error();
  }
  return {};
}

}  // namespace transfer
