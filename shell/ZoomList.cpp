/*
 * Supplies the entries of the zoom list and turns a chosen entry or typed text into a zoom value,
 * which is always brought into the range 20 to 400.
 */
#include "shell/ZoomList.h"

#include <algorithm>

namespace shell {
namespace {

const QStringList kPageWidth{QStringLiteral("<Seitenbreite>"), QStringLiteral("<Largeur>"),
                             QStringLiteral("<Larghezza di pagina>")};

// Limited before the cast, so that a typed 99999 gives 400 and not a wrapped 16-bit number.
std::int16_t clamp(long zoom) { return static_cast<std::int16_t>(std::clamp<long>(zoom, 20, 400)); }

// The number the text starts with (blanks skipped), 0 when it starts with none.
long leadingNumber(const QString& text) {
  const QString t = text.trimmed();
  // Nine digits at most fit a 32-bit long. "75%" gives 75; text without a leading digit gives 0,
  // which the callers raise to 20.
  qsizetype end = 0;
  while (end < t.size() && end < 9 && t.at(end).isDigit()) ++end;
  return t.left(end).toLong();
}

}  // namespace

QStringList ZoomEntries(std::int16_t language) {
  const QString width = language == 2 ? kPageWidth.at(1) : language == 3 ? kPageWidth.at(2) : kPageWidth.at(0);
  return {width,
          QStringLiteral("50%"),
          QStringLiteral("100%"),
          QStringLiteral("150%"),
          QStringLiteral("200%"),
          QStringLiteral("250%"),
          QStringLiteral("300%"),
          QStringLiteral("+5%"),
          QStringLiteral("-5%")};
}

std::int16_t ZoomFromEntry(const QString& entry, std::int16_t current, const std::function<std::int16_t()>& pageWidth) {
  const QString e = entry.trimmed();
  // The steps are tested before the number is read, since leadingNumber() gives 0 for a text that
  // starts with a sign.
  if (e == QLatin1String("+5%")) return clamp(current + 5L);
  if (e == QLatin1String("-5%")) return clamp(current - 5L);
  // The name is accepted in each of the three languages, whichever is in use. pageWidth is called
  // only here and must then be set.
  if (kPageWidth.contains(e)) return clamp(pageWidth());
  return clamp(leadingNumber(e));
}

std::int16_t ZoomFromTyped(const QString& text) { return clamp(leadingNumber(text)); }

}  // namespace shell
