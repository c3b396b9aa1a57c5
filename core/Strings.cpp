/*
 * Pads, cuts, searches and escapes short texts. The two padding routines share one helper, while
 * page letters and PDF escapes go through the Windows-1252 table because they depend on code
 * numbers. Bad lengths, starts and page codes throw an Error, whereas Austauschen reports a bad
 * replacement in a message box and returns. Austauschen and EscapeLikePattern change the caller's
 * string in place.
 */
#include "core/Strings.h"

#include "core/Error.h"
#include "core/Globals.h"
#include "core/ValueText.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"

#include <cstdlib>

namespace core {
namespace {

// Blanks (spaces only) removed at both ends.
QString trimBlanks(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin] == QLatin1Char(' ')) ++begin;
  while (end > begin && text[end - 1] == QLatin1Char(' ')) --end;
  return text.mid(begin, end - begin);
}

// Trims before measuring, and cuts at the right even when the padding goes in front: at length 3,
// " 12345 " becomes "123", while "7" becomes "  7" with padInFront.
QString fitted(const QString& text, std::int16_t length, bool padInFront) {
  if (length < 0) throw Error(errc::kInvalidArgument, QStringLiteral("Invalid procedure call or argument"));
  const QString trimmed = trimBlanks(text);
  if (trimmed.size() > length) return trimmed.left(length);
  return padInFront ? trimmed.rightJustified(length, QLatin1Char(' ')) : trimmed.leftJustified(length, QLatin1Char(' '));
}

}  // namespace

QString FnKey(std::int16_t number) {
  enterProc(QStringLiteral("FnKey"));
  // Widened to int first, since the absolute value of -32768 does not fit 16 bits. The sign stays
  // outside the padding: -7 gives "-007".
  const QString digits = QString::number(std::abs(static_cast<int>(number))).rightJustified(3, QLatin1Char('0'));
  return number < 0 ? QLatin1Char('-') + digits : digits;
}

QString HasThisPage(std::int16_t pageIndex, const QString& pages) {
  enterProc(QStringLiteral("HasThisPage"));
  // 65 is the code of "A", so index 3 gives 68, "D". An index below -65 or above 190 leaves the
  // one-byte range and throws.
  const int code = 65 + pageIndex;
  if (code < 0 || code > 255) throw Error(errc::kInvalidArgument, QStringLiteral("Invalid procedure call or argument"));
  const QString letter(platform::win1252::toUnicode(static_cast<unsigned char>(code)));
  return pages.contains(letter) ? letter : QString();
}

QString LPad(const QString& text, std::int16_t length) {
  enterProc(QStringLiteral("LPad"));
  return fitted(text, length, true);
}

QString Rpad(const QString& text, std::int16_t length) {
  enterProc(QStringLiteral("Rpad"));
  return fitted(text, length, false);
}

QString PullOutChar(const QString& text, const QString& part, std::int16_t start) {
  enterProc(QStringLiteral("PullOutChar"));
  if (start < 1) throw Error(errc::kInvalidArgument, QStringLiteral("Invalid procedure call or argument"));
  const qsizetype at = text.indexOf(part, start - 1);
  if (at < 0 || part.isEmpty()) return text;
  QString out = text;
  out.remove(at, part.size());
  return out;
}

QString PullAmpersand(const QString& caption) {
  enterProc(QStringLiteral("PullAmpersand"));
  QString text = caption;
  // "A&&B&C" loses the "&" at 1, steps over its twin to 2, then loses the one at 3, giving "A&BC".
  for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0; i = text.indexOf(QLatin1Char('&'), i)) {
    const bool doubled = i + 1 < text.size() && text[i + 1] == QLatin1Char('&');
    text.remove(i, 1);
    if (doubled) ++i;  // the remaining "&" stays
  }
  if (text.endsWith(QLatin1String("..."))) text.chop(3);
  return text;
}

void Austauschen(QString& text, const QString& find, const QVariant& replacement) {
  enterProc(QStringLiteral("Austauschen"));
  if (trimBlanks(find).isEmpty()) return;
  // Converted at the first match only: a replacement without a text form goes unreported when
  // `find` does not occur, and otherwise the text is still untouched at the return.
  std::optional<QString> value;
  for (qsizetype at = text.indexOf(find, 0, Qt::CaseInsensitive); at >= 0;
       at = text.indexOf(find, at, Qt::CaseInsensitive)) {
    if (!value) {
      value = valueText(replacement);
      if (!value) {
        platform::dialogs().msgBoxVLM(QString::number(errc::kTypeMismatch) + QStringLiteral(": Type mismatch"), 16,
                                      QStringLiteral("Sub Austauschen"));
        return;
      }
    }
    text.replace(at, find.size(), *value);
    // Going on behind the insertion keeps the loop finite when the value contains `find`, as in
    // "a" to "aa".
    at += value->size();
  }
}

QString ReplaceUmlaute(const QString& text) {
  enterProc(QStringLiteral("ReplaceUmlaute"));
  QString out;
  out.reserve(text.size());
  for (QChar ch : text) {
    // A character the code page cannot carry is "?" in the file anyway.
    const unsigned char code = platform::win1252::fromUnicode(ch).value_or('?');
    // Codes 129 to 255 are 201 to 377 in octal, so the escape has three digits without padding and
    // a digit that follows stays separate.
    if (code <= 128) out.append(platform::win1252::toUnicode(code));
    else out.append(QLatin1Char('\\') + QString::number(code, 8));
  }
  return out;
}

QString EscapeLikePattern(QString& value) {
  // Must come first: the later steps insert brackets of their own, which this one would wrap
  // again. "[#" becomes "[[]#", then "[[][#]".
  value.replace(QLatin1String("["), QLatin1String("[[]"));
  value.replace(QLatin1String("\""), QLatin1String("[\"]"));
  value.replace(QLatin1Char('\''), QLatin1Char('?'));
  value.replace(QLatin1String("#"), QLatin1String("[#]"));
  value.replace(QLatin1String("*"), QLatin1String("[*]"));
  value.replace(QChar(u'\0'), QLatin1Char('?'));
  return value;
}

QString StripControlChars(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar ch : text)
    if (ch.unicode() >= 32) out.append(ch);
  return out;
}

}  // namespace core
