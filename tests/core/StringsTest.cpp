/*
 * Checks the text helpers of core against fixed results. The main test is a table of closures,
 * each run in one loop and compared as text, so helpers with different signatures share a single
 * check. Three small wrappers turn awkward results into plain strings: characters as numbers, an
 * argument changed in place, and an argument that must match the return value. Two more tests
 * cover failures, which go to the caller as an Error in some helpers and end in a message box in
 * Austauschen.
 */
#include "core/Error.h"
#include "core/NumberBase.h"
#include "core/Strings.h"
#include "tests/support/CoreFixture.h"

#include <QDate>

#include <functional>

namespace {

using namespace core;

// Gives the UTF-16 units as decimal numbers, so NUL and control characters stay visible in a
// comparison. 2000 is 0x7D0, which fills eight hex digits as the bytes 00 00 07 D0 and comes out
// as "0,0,7,208".
QString codes(const QString& text) {
  QStringList out;
  for (QChar ch : text) out << QString::number(ch.unicode());
  return out.join(QLatin1Char(','));
}

// Austauschen changes its first argument in place, so the work is done on a local copy that is
// then returned.
QString replaced(const char* text, const char* find, const QVariant& value) {
  QString t = QString::fromUtf8(text);
  Austauschen(t, QString::fromUtf8(find), value);
  return t;
}

// EscapeLikePattern both returns the pattern and writes it back to its argument. When the two
// differ, the sentence returned here matches no expected value and the row fails with a readable
// reason.
QString escaped(QString value) {
  const QString result = EscapeLikePattern(value);
  return value == result ? result : QStringLiteral("argument not written back");
}

class Strings : public testing_support::CoreFixture {};

TEST_F(Strings, EdgeCases) {
  // Positions and numbers differ in where they start. PullOutChar counts characters from 1: from
  // position 3 on, "a-b-c" loses the dash at 4 and keeps the one at 2. HasThisPage counts letters
  // from 0 for A, so 3 finds D in "ABD", while 2 means C and finds nothing.
  const struct {
    const char* what;
    // The call is wrapped, not made, while the table is built; it runs in the loop below, where a
    // mismatch is reported with the row's name.
    std::function<QString()> result;
    // Read as UTF-8. ReplaceUmlaute writes the Windows-1252 byte in octal: ü is 252, hence \374,
    // and ‚ is 130, hence \202. The euro sign is byte 128 there and stays as it is.
    const char* expected;
  } cases[] = {
      {"FnKey 0", [] { return FnKey(0); }, "000"},
      {"FnKey 65", [] { return FnKey(65); }, "065"},
      {"FnKey 999", [] { return FnKey(999); }, "999"},
      {"FnKey 1000", [] { return FnKey(1000); }, "1000"},
      {"HasThisPage 2 ABD", [] { return HasThisPage(2, QStringLiteral("ABD")); }, ""},
      {"HasThisPage 3 ABD", [] { return HasThisPage(3, QStringLiteral("ABD")); }, "D"},
      {"HasThisPage 0 abd", [] { return HasThisPage(0, QStringLiteral("abd")); }, ""},
      {"LPad", [] { return LPad(QStringLiteral("  abc "), 5); }, "  abc"},
      {"Rpad cuts", [] { return Rpad(QStringLiteral("abcdef"), 3); }, "abc"},
      {"Rpad pads", [] { return Rpad(QStringLiteral("ab"), 4); }, "ab  "},
      {"LPad keeps a tab", [] { return LPad(QStringLiteral("\tab"), 4); }, " \tab"},
      {"PullOutChar", [] { return PullOutChar(QStringLiteral("a-b-c"), QStringLiteral("-"), 3); }, "a-bc"},
      {"PullOutChar exact case", [] { return PullOutChar(QStringLiteral("aXbx"), QStringLiteral("x"), 1); }, "aXb"},
      {"PullOutChar none", [] { return PullOutChar(QStringLiteral("abc"), QStringLiteral("-"), 1); }, "abc"},
      {"PullAmpersand &Datei", [] { return PullAmpersand(QStringLiteral("&Datei")); }, "Datei"},
      {"PullAmpersand A && B", [] { return PullAmpersand(QStringLiteral("A && B")); }, "A & B"},
      {"PullAmpersand points", [] { return PullAmpersand(QStringLiteral("&Öffnen...")); }, "Öffnen"},
      {"PullAmpersand points once", [] { return PullAmpersand(QStringLiteral("Mehr......")); }, "Mehr..."},
      {"PullAmpersand &&&X", [] { return PullAmpersand(QStringLiteral("&&&X")); }, "&X"},
      {"PullAmpersand trailing &", [] { return PullAmpersand(QStringLiteral("A&")); }, "A"},
      {"Austauschen", [] { return replaced("Dear [VerName]", "[vername]", QStringLiteral("X [VerName]")); }, "Dear X [VerName]"},
      {"Austauschen every one", [] { return replaced("@@1, @@1.", "@@1", QStringLiteral("ab")); }, "ab, ab."},
      {"Austauschen blank find", [] { return replaced("Dear [VerName]", "  ", QStringLiteral("X")); }, "Dear [VerName]"},
      {"Austauschen a date", [] { return replaced("am [Versanddatum]", "[Versanddatum]", QDate(2015, 1, 5)); }, "am 05.01.2015"},
      {"Austauschen a number", [] { return replaced("[Steuerjahr]: [x]", "[x]", 2.5); }, "[Steuerjahr]: 2.5"},
      {"Austauschen null", [] { return replaced("a[x]b", "[X]", QVariant()); }, "ab"},
      {"ReplaceUmlaute", [] { return ReplaceUmlaute(QStringLiteral("Zürich")); }, "Z\\374rich"},
      {"ReplaceUmlaute 128 and below", [] { return ReplaceUmlaute(QStringLiteral("a\\b€~")); }, "a\\b€~"},
      {"ReplaceUmlaute 0x81 up", [] { return ReplaceUmlaute(QStringLiteral("‚ÿ")); }, "\\202\\377"},
      {"EscapeLikePattern O'Neil*", [] { return escaped(QStringLiteral("O'Neil*")); }, "O?Neil[*]"},
      {"EscapeLikePattern [a]", [] { return escaped(QStringLiteral("[a]")); }, "[[]a]"},
      {"EscapeLikePattern #1", [] { return escaped(QStringLiteral("#1")); }, "[#]1"},
      {"EscapeLikePattern quote", [] { return escaped(QStringLiteral("\"?\"")); }, "[\"]?[\"]"},
      {"EscapeLikePattern NUL", [] { return escaped(QStringLiteral("a") + QChar(u'\0')); }, "a?"},
      {"StripControlChars", [] { return StripControlChars(QStringLiteral("a\r\nb\tc") + QChar(u'\0') + QStringLiteral(" ü")); }, "abc ü"},
      {"SetHexTail", [] { return SetHexTail(255, QStringLiteral("0000")); }, "00FF"},
      {"SetHexTail 0", [] { return SetHexTail(0, QStringLiteral("XX")); }, "X0"},
      {"SetHexTail negative", [] { return SetHexTail(-2, QStringLiteral("00000000")); }, "FFFFFFFE"},
      {"HexToText 2000", [] { return codes(HexToText(2000, QStringLiteral("00000000"))); }, "0,0,7,208"},
      {"HexToText one byte", [] { return codes(HexToText(128, QStringLiteral("00"))); }, "8364"},  // the euro sign
      {"HexToLong 0x1F", [] { return QString::number(HexToLong(QStringLiteral("0x1F"))); }, "31"},
      {"HexToLong &H1F", [] { return QString::number(HexToLong(QStringLiteral("&H1F"))); }, "31"},
      {"HexToLong 1f", [] { return QString::number(HexToLong(QStringLiteral("1f"))); }, "31"},
      {"HexToLong zz", [] { return QString::number(HexToLong(QStringLiteral("zz"))); }, "0"},
      {"HexToLong 1G", [] { return QString::number(HexToLong(QStringLiteral("1G"))); }, "1"},
      {"HexToLong FFFFFFFF", [] { return QString::number(HexToLong(QStringLiteral("FFFFFFFF"))); }, "-1"},
      {"HexToLong 7FFFFFFF", [] { return QString::number(HexToLong(QStringLiteral("7FFFFFFF"))); }, "2147483647"},
      {"HexToLong leading zeros", [] { return QString::number(HexToLong(QStringLiteral("000000001F"))); }, "31"},
      {"HexToLong 33 bits", [] { return QString::number(HexToLong(QStringLiteral("100000000"))); }, "0"},
  };
  // In the Austauschen row with "X [VerName]" the inserted text contains the search text again; it
  // must not be searched a second time, or the replacement would not end.
  for (const auto& c : cases) EXPECT_EQ(c.result(), QString::fromUtf8(c.expected)) << c.what;
}

TEST_F(Strings, InvalidArgumentsGoToTheCaller) {
  // The arguments are just outside the range: a negative width, position 0 where counting starts
  // at 1, and 256, which needs three hex digits where the template has two.
  const std::function<void()> cases[] = {
      [] { LPad(QStringLiteral("a"), -1); },
      [] { Rpad(QStringLiteral("a"), -1); },
      [] { PullOutChar(QStringLiteral("a"), QStringLiteral("a"), 0); },
      [] { SetHexTail(256, QStringLiteral("00")); },
      [] { HexToText(-1, QStringLiteral("0000")); },
  };
  for (const auto& action : cases) {
    // Starts at 0 for each case, so a call that raises nothing fails the comparison instead of
    // passing on the number of the case before.
    int number = 0;
    try {
      action();
    } catch (const Error& e) {
      number = e.number();
    }
    EXPECT_EQ(number, errc::kInvalidArgument);
  }
}

TEST_F(Strings, AustauschenReportsAValueWithoutText) {
  dialogs().msgBoxAnswers = {1};
  QString text = QStringLiteral("a [x] b");
  // QVariant itself can turn a list of one string into that string. Austauschen must still treat
  // the list as a type mismatch, leave the text unchanged and report the error itself instead of
  // raising it.
  Austauschen(text, QStringLiteral("[x]"), QVariant::fromValue(QStringList{QStringLiteral("x")}));
  EXPECT_EQ(text, QStringLiteral("a [x] b"));
  // An assertion that stops the test, because the lines below read the first box.
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("13: Type mismatch"));
  EXPECT_EQ(dialogs().msgBoxes[0].style, 16);
  EXPECT_EQ(dialogs().msgBoxes[0].title, QStringLiteral("Sub Austauschen"));
}

}  // namespace
