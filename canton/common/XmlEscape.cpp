#include "canton/common/XmlEscape.h"

#include <algorithm>

namespace canton {
namespace {

bool needsEscape(char16_t u) {
  return u == '&' || u == '<' || u == '>' || u == '\'' || u == '"' || u < 0x20 || u > 0xFF || (u >= 0x80 && u < 0xA0);
}

QString reference(char32_t code) { return QStringLiteral("&#%1;").arg(static_cast<qulonglong>(code)); }

}  // namespace

QString XmlEscape(const QString& value) {
  // Most values hold nothing to escape and are given back as they are.
  if (std::none_of(value.cbegin(), value.cend(), [](QChar ch) { return needsEscape(ch.unicode()); })) return value;
  QString out;
  out.reserve(value.size() + 8);
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar ch = value.at(i);
    const char16_t u = ch.unicode();
    switch (u) {
      case '&': out += QLatin1String("&amp;"); break;
      case '<': out += QLatin1String("&lt;"); break;
      case '>': out += QLatin1String("&gt;"); break;
      case '\'': out += QLatin1String("&apos;"); break;
      case '"': out += QLatin1String("&quot;"); break;
      default:
        if (u < 0x20) {
          out += QLatin1Char(' ');
        } else if (ch.isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
          // A character beyond the 16-bit range is one reference to its code point.
          out += reference(QChar::surrogateToUcs4(ch, value.at(++i)));
        } else if (ch.isSurrogate() || u >= 0xFFFE) {
          // No XML character: the replacement character in its place.
          out += reference(0xFFFD);
        } else if (u > 0xFF || (u >= 0x80 && u < 0xA0)) {
          out += reference(u);
        } else {
          out += ch;
        }
    }
  }
  return out;
}

}  // namespace canton
