/*
 * Turns a text into one cell of a semicolon-separated file. CsvCell combines the two tests: a text
 * that starts like a formula is marked as text unless CsvShownNumber accepts the whole of it as a
 * number.
 */
#include "core/CsvCells.h"

namespace core {
namespace {

bool asciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

}  // namespace

bool CsvFormulaLike(QStringView text) {
  if (text.isEmpty()) return false;
  const char16_t first = text.front().unicode();
  return first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' || first == '\r';
}

bool CsvShownNumber(QStringView text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  if (i < n && (text[i] == u'-' || text[i] == u'+')) ++i;
  // Marks where the digits start, so that a group mark cannot come first: "1'234" passes, "'123"
  // and "1''2" do not.
  const qsizetype wholeBegin = i;
  for (; i < n; ++i) {
    if (asciiDigit(text[i])) continue;
    // A group mark stands between digits.
    if (text[i] == u'\'' && i > wholeBegin && asciiDigit(text[i - 1]) && i + 1 < n && asciiDigit(text[i + 1])) continue;
    break;
  }
  const bool whole = i > wholeBegin;
  bool fraction = false;
  if (i < n && text[i] == u'.') {
    const qsizetype fractionBegin = ++i;
    while (i < n && asciiDigit(text[i])) ++i;
    fraction = i > fractionBegin;
    // A point needs a digit after it: "12." is no number.
    if (!fraction) return false;
  }
  // The whole text must be used up: "-5+3" stops at the second sign and so counts as a formula.
  return i == n && (whole || fraction);
}

QString CsvCell(const QString& text) {
  // "-12.50" stays as it is, while "-A1" becomes "'-A1" inside double quotes.
  const bool asText = CsvFormulaLike(text) && !CsvShownNumber(text);
  const bool enclosed = asText || text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
  if (!enclosed) return text;
  QString cell = QStringLiteral("\"");
  if (asText) cell += QLatin1Char('\'');
  cell += QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\""));
  cell += QLatin1Char('"');
  return cell;
}

}  // namespace core
