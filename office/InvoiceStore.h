#pragma once

#include "office/InvoiceCells.h"
#include "platform/DbResult.h"

#include <QString>

#include <cstdint>

namespace platform {
class Database;
}

// The stored form of the fee invoice: one A_Faktura row per return holding its 300 values
// each followed by U+00FF, its total in A_SteuerPflV.FakturaBetrag, and the user's settings.
namespace office {

inline constexpr int kStoredInvoiceValues = 300;

// The 296 cells, date, remark, number and VAT amount, each followed by U+00FF.
QString InvoiceString(const Invoice& invoice);
// The values of a stored string into the invoice, leading blanks dropped; values missing at
// the end read empty, values beyond the 300th are ignored.
void ReadInvoiceString(const QString& stored, Invoice& invoice);

// The five settings of the invoice (VAT text and rate, font name and size, heading) into
// the invoice, with their defaults.
void ReadInvoiceSettings(Invoice& invoice);
void WriteInvoiceSettings(const Invoice& invoice);

// The invoice of the return: its first A_Faktura row, the date (today when none is stored),
// the total text (the text of "Total" when blank) and the settings.
platform::DbResult<Invoice> LoadInvoice(platform::Database& kunde, std::int32_t returnId);

// Stores the invoice and its scrambled total in one transaction and then sets the master-data
// value FakturaBetrag; a failure leaves the stored invoice and the master data as they were.
// The settings are written after a successful save.
platform::DbResult<void> SaveInvoice(platform::Database& kunde, std::int32_t returnId, const Invoice& invoice);

}  // namespace office
