// The number and date readers over any text a user or a file may hand them.
#include "core/Currency.h"
#include "core/Dates.h"
#include "core/NumericValue.h"
#include "forms/Columns.h"
#include "forms/FieldInputRules.h"
#include "forms/PastedInput.h"
#include "forms/RecordNumber.h"
#include "platform/ColumnCodec.h"
#include "tests/fuzz/FuzzInput.h"

#include <bit>
#include <cstdlib>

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
  // A pasted text keeps only characters a field stores; what a numeric field takes as an amount
  // is stored without an error.
  for (const QChar ch : forms::CleanPastedText(text).kept)
    if (forms::IsControlCharacter(ch) || !forms::StorableCharacter(ch)) std::abort();
  if (forms::IsAmountInput(text) && !forms::ControlCharacterInside(text)) {
    QString cleaned = text;
    cleaned.remove(QLatin1Char('\'')).replace(QLatin1Char(','), QLatin1Char('.'));
    for (const std::int16_t digits : {std::int16_t{0}, std::int16_t{2}}) (void)forms::StoredNumericValue(cleaned, digits, false);
  }
  // A page description's number column reads exactly what the decimal reader gives.
  const auto decimal = forms::RecordNumber::read(text).toFloat();
  try {
    const float column = forms::columnNumber(text, 1);
    if (!decimal || std::bit_cast<std::uint32_t>(column) != std::bit_cast<std::uint32_t>(*decimal)) std::abort();
  } catch (const forms::ColumnError&) {
    if (decimal) std::abort();
  }
  return 0;
}
