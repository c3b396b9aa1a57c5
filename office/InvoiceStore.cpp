/*
 * Converts an invoice to and from one separated string and keeps that string in the database, one
 * row per return. LoadInvoice reads the row, fills in a missing date and total text and adds the
 * user's settings, which live in the registry and not in the string. SaveInvoice goes the other
 * way: string and total in one transaction, then the master data in memory, then the settings. The
 * order of the values is the whole format, so InvoiceString and ReadInvoiceString must change
 * together.
 */
#include "office/InvoiceStore.h"

#include "clients/FelderCopy.h"
#include "core/Felder.h"
#include "core/Guid.h"
#include "core/ReadFromRegistry.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Transaction.h"

#include <QDate>
#include <QStringList>

namespace office {
namespace {

// A value containing this character would read back as two and shift every value after it.
const QChar kSeparator(0x00FF);
const QString kDateFormat = QStringLiteral("dd.MM.yyyy");
const QString kEmptyDate = QStringLiteral("__.__.____");

// Drops blanks only, not tabs or other white space, and leaves the end of the text alone.
QString trimmedLeft(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
  return text.mid(i);
}

QString setting(const QString& name, const QString& defaultValue) {
  return core::ReadRegValue(core::regKeys().gRegKeyRoot, name, defaultValue);
}

}  // namespace

QString InvoiceString(const Invoice& invoice) {
  QString text;
  // Every value ends with the separator, the last one too, so splitting 300 values gives 301
  // parts; the reader ignores the empty last one.
  for (const QString& cell : invoice.cells) text += cell + kSeparator;
  for (const QString* value : {&invoice.date, &invoice.remark, &invoice.number, &invoice.vatAmount})
    text += *value + kSeparator;
  return text;
}

void ReadInvoiceString(const QString& stored, Invoice& invoice) {
  const QStringList values = stored.split(kSeparator);
  // A position past the end gives an empty text, so a short or empty stored string still sets
  // every field.
  auto value = [&](int n) { return n < values.size() ? trimmedLeft(values.at(n)) : QString(); };
  for (int n = 0; n < kInvoiceCells; ++n) invoice.cells[static_cast<std::size_t>(n)] = value(n);
  invoice.date = value(kInvoiceCells);
  invoice.remark = value(kInvoiceCells + 1);
  invoice.number = value(kInvoiceCells + 2);
  invoice.vatAmount = value(kInvoiceCells + 3);
}

void ReadInvoiceSettings(Invoice& invoice) {
  invoice.vatText = setting(QStringLiteral("FakturaMwStBez"), core::GetSprachText(QStringLiteral("Mehrwertsteuer MwSt")));
  invoice.vatRate = setting(QStringLiteral("FakturaMwSt"), QStringLiteral("8.0"));
  invoice.fontName = setting(QStringLiteral("Fakturaschrift"), QStringLiteral("Verdana"));
  invoice.fontSize = setting(QStringLiteral("Fakturaschriftgrad"), QStringLiteral("8"));
  // Any text other than "0" switches the heading on; WriteInvoiceSettings stores "-1" for on,
  // which reads back as on.
  invoice.printHeading = setting(QStringLiteral("Fakturatitel"), QStringLiteral("-1")).trimmed() != QStringLiteral("0");
}

void WriteInvoiceSettings(const Invoice& invoice) {
  const QString& root = core::regKeys().gRegKeyRoot;
  core::WriteRegValue(core::Hive::CurrentUser, root, QStringLiteral("FakturaMwStBez"), invoice.vatText);
  core::WriteRegValue(core::Hive::CurrentUser, root, QStringLiteral("FakturaMwSt"), invoice.vatRate);
  core::WriteRegValue(core::Hive::CurrentUser, root, QStringLiteral("Fakturaschrift"), invoice.fontName);
  core::WriteRegValue(core::Hive::CurrentUser, root, QStringLiteral("Fakturaschriftgrad"), invoice.fontSize);
  core::WriteRegValue(core::Hive::CurrentUser, root, QStringLiteral("Fakturatitel"),
                      invoice.printHeading ? QStringLiteral("-1") : QStringLiteral("0"));
}

platform::DbResult<Invoice> LoadInvoice(platform::Database& kunde, std::int32_t returnId) {
  auto rows = kunde.select(
      QStringLiteral("SELECT \"Faktura\" FROM \"A_Faktura\" WHERE \"SteuerPflVID\" = ? ORDER BY \"FakturaID\" LIMIT 1"),
      {returnId});
  // A failed query is returned as an error, while a return without a row goes on with an empty
  // invoice and gets the defaults below.
  if (!rows.ok()) return rows.error();
  Invoice invoice;
  if (!rows.value().rows.empty()) ReadInvoiceString(rows.value().rows.front().at(0).toString(), invoice);
  // Only a missing date takes today's; any other stored text stays as it is.
  const QString date = invoice.date.trimmed();
  // An input mask left unfilled counts as a missing date.
  if (date.isEmpty() || date == kEmptyDate) invoice.date = platform::clock::today().toString(kDateFormat);
  if (invoice.cells[kTotalTextCell].trimmed().isEmpty())
    invoice.cells[kTotalTextCell] = core::GetSprachText(QStringLiteral("Total"));
  ReadInvoiceSettings(invoice);
  return invoice;
}

platform::DbResult<void> SaveInvoice(platform::Database& kunde, std::int32_t returnId, const Invoice& invoice) {
  auto transaction = platform::Transaction::begin(kunde);
  if (!transaction.ok()) return transaction.error();
  // Picks the row by the same order as LoadInvoice, so with several rows for a return the one that
  // was loaded is the one updated.
  auto existing = kunde.select(
      QStringLiteral("SELECT \"FakturaID\" FROM \"A_Faktura\" WHERE \"SteuerPflVID\" = ? ORDER BY \"FakturaID\" LIMIT 1"),
      {returnId});
  if (!existing.ok()) return existing.error();
  const QString text = InvoiceString(invoice);
  // Only a new row gets a GUID; an update changes the string alone and leaves the row's identity
  // as it is.
  auto written =
      existing.value().rows.empty()
          ? kunde.execute(QStringLiteral("INSERT INTO \"A_Faktura\" (\"SteuerPflVID\", \"GUI\", \"Faktura\") VALUES (?, ?, ?)"),
                          {returnId, core::NewGUID(), text})
          : kunde.execute(QStringLiteral("UPDATE \"A_Faktura\" SET \"Faktura\" = ? WHERE \"FakturaID\" = ?"),
                          {text, existing.value().rows.front().at(0)});
  if (!written.ok()) return written.error();
  const QString total = invoice.cells[kTotalCell];
  // The column takes the total in the form fnEnDeCr gives it, whereas the field in memory below
  // gets the plain cell text.
  auto betrag = kunde.execute(QStringLiteral("UPDATE \"A_SteuerPflV\" SET \"FakturaBetrag\" = ? WHERE \"SteuerPfVlID\" = ?"),
                              {core::fnEnDeCr(total), returnId});
  if (!betrag.ok()) return betrag.error();
  if (auto committed = transaction.value().commit(); !committed.ok()) return committed.error();
  // Set only after the commit, so the value in memory does not run ahead of the database. Without
  // such a field the step is skipped.
  if (core::Feld* feld = clients::findFeld(core::gFelder(), QStringLiteral("FakturaBetrag"))) feld->Wert = total;
  // The registry is outside the transaction and could not be rolled back, so it comes last.
  WriteInvoiceSettings(invoice);
  return {};
}

}  // namespace office
