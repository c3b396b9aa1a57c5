// The stored invoice string and the invoice number file: any bytes load as an invoice whose
// recomputation and stored form never fault, and give a next number or a message.
#include "office/InvoiceCells.h"
#include "office/InvoiceNumberFile.h"
#include "office/InvoiceStore.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = fuzz::text(data, size);
  office::Invoice invoice;
  office::ReadInvoiceString(text, invoice);
  invoice.vatRate = text.left(12);
  for (int row = 0; row < office::kInvoiceRows; ++row) office::RecalcRowAmount(invoice, row);
  office::RecalcInvoiceTotals(invoice);
  (void)office::InvoiceString(invoice);

  const QString path = fuzz::writeFile(QStringLiteral("FakturaNr.txt"), fuzz::bytes(data, size));
  (void)office::NextInvoiceNumber(QString(), path);
  (void)office::UpdateInvoiceNumberFile(text.left(20), path);
  return 0;
}
