/*
 * Checks that XmlEscape turns text into XML content once, with named entities for markup
 * characters and decimal references for characters such as ’ and €, while è stays.
 */
#include "canton/common/XmlEscape.h"

#include <gtest/gtest.h>

namespace {

using canton::XmlEscape;

TEST(XmlEscape, EscapingIsDoneOnceAndKeepsTheDocumentInItsCharacterSet) {
  EXPECT_EQ(XmlEscape(QStringLiteral("A & B")), QStringLiteral("A &amp; B"));
  EXPECT_EQ(XmlEscape(QStringLiteral("<'\">")), QStringLiteral("&lt;&apos;&quot;&gt;"));
  // An ampersand that already starts an entity is escaped again, so text passed through twice
  // changes.
  EXPECT_EQ(XmlEscape(QStringLiteral("&amp;")), QStringLiteral("&amp;amp;"));
  EXPECT_EQ(XmlEscape(QString::fromUtf8("L’Atelier")), QStringLiteral("L&#8217;Atelier"));
  EXPECT_EQ(XmlEscape(QString::fromUtf8("5 € œuvre")), QStringLiteral("5 &#8364; &#339;uvre"));
  EXPECT_EQ(XmlEscape(QStringLiteral("a\tb\r\nc")), QStringLiteral("a b  c"));
  EXPECT_EQ(XmlEscape(QString::fromUtf8("Genève")), QString::fromUtf8("Genève"));
}

TEST(XmlEscape, CharactersBeyondSixteenBitsAreOneReferenceAndNonCharactersAReplacement) {
  // The surrogate pair D83D DE00 is joined first: 0x1F600 is 128512. Half a pair becomes 65533.
  EXPECT_EQ(XmlEscape(QString::fromUtf8("Caf\U0001F600")), QStringLiteral("Caf&#128512;"));
  EXPECT_EQ(XmlEscape(QString(QChar(0xD83D)) + QStringLiteral("x")), QStringLiteral("&#65533;x"));
  EXPECT_EQ(XmlEscape(QStringLiteral("x") + QChar(0xDE00)), QStringLiteral("x&#65533;"));
  EXPECT_EQ(XmlEscape(QString(QChar(0xFFFF))), QStringLiteral("&#65533;"));
}

}  // namespace
