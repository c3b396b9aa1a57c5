/*
 * Converts between 32-bit numbers, hexadecimal text and characters. HexToText chains the other
 * two: SetHexTail writes the digits into the template and HexToLong reads them back in pairs.
 */
#include "core/NumberBase.h"

#include "core/Error.h"
#include "platform/Win1252.h"

namespace core {

QString SetHexTail(std::int32_t number, const QString& templ) {
  const QString hex = QString::number(static_cast<std::uint32_t>(number), 16).toUpper();
  if (hex.size() > templ.size()) throw Error(errc::kInvalidArgument, QStringLiteral("Invalid procedure call or argument"));
  return templ.left(templ.size() - hex.size()) + hex;
}

QString HexToText(std::int32_t number, const QString& templ) {
  const QString digits = SetHexTail(number, templ);
  QString out;
  // With an odd template length the last character is read alone, as a one-digit code.
  for (qsizetype i = 0; i < digits.size(); i += 2)
    out.append(platform::win1252::toUnicode(static_cast<unsigned char>(HexToLong(digits.mid(i, 2)))));
  return out;
}

std::int32_t HexToLong(const QString& text) {
  QStringView rest(text);
  if (rest.startsWith(QLatin1String("0X"), Qt::CaseInsensitive) || rest.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
    rest = rest.mid(2);
  std::uint64_t value = 0;
  for (QChar c : rest) {
    const int digit = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
    // Reading ends at the first other character: "12G4" gives 18.
    if (digit < 0) break;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    // Checked after each digit, so the 64-bit value cannot overflow however long the text is;
    // leading zeros do no harm.
    if (value > 0xFFFFFFFFu) return 0;
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace core
