// The number and date readers over any text a user or a file may hand them.
#include "core/Currency.h"
#include "core/Dates.h"
#include "core/NumericValue.h"
#include "platform/ColumnCodec.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = fuzz::text(data, size);
  fuzz::answer([&] { (void)core::numericValue(text); });
  fuzz::answer([&] { (void)core::amountOf(text); });
  (void)core::isNumeric(text);
  (void)core::Currency::parse(text);
  (void)platform::codec::parseCurrency(text);
  for (const char* pattern : {"DD.MM.YYYY", "DD.MM", "DDMM"})
    for (const std::int16_t complete : {std::int16_t{0}, std::int16_t{1}})
      fuzz::answer([&] {
        QString entry = text;
        (void)core::Is_Datum(entry, true, {}, QString::fromLatin1(pattern), complete);
      });
  fuzz::answer([&] { (void)core::DateFmt(text); });
  return 0;
}
