#include "platform/Win1252.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(Win1252, EveryByteRoundTrips) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  const QString text = win1252::decode(all);
  ASSERT_EQ(text.size(), 256);
  for (int b = 0; b < 256; ++b) EXPECT_EQ(text[b], win1252::toUnicode(static_cast<unsigned char>(b))) << b;
  EXPECT_EQ(win1252::decode("Fr. \x80 5, \x93ok\x94"), QStringLiteral("Fr. \u20AC 5, \u201Cok\u201D"));
  const auto back = win1252::encode(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, all);
}

TEST(Win1252, KnownCharacters) {
  const struct {
    unsigned char byte;
    char16_t unicode;
  } cases[] = {{252, u'ü'}, {254, u'þ'}, {255, u'ÿ'}, {166, u'¦'}, {0x80, u'€'}, {0x9F, u'Ÿ'},
               {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D}};
  for (const auto& c : cases) {
    EXPECT_EQ(win1252::toUnicode(c.byte).unicode(), c.unicode) << int(c.byte);
    EXPECT_EQ(win1252::fromUnicode(QChar(c.unicode)), c.byte) << int(c.byte);
  }
}

TEST(Win1252, UncarriedCharacterIsReported) {
  QChar bad;
  EXPECT_FALSE(win1252::encode(QStringLiteral("a→b"), &bad).has_value());
  EXPECT_EQ(bad, QChar(u'→'));
  EXPECT_FALSE(win1252::canEncode(QStringLiteral("→")));
  // A C1 control that the code page does not define is no byte either.
  EXPECT_FALSE(win1252::fromUnicode(QChar(char16_t(0x0080))).has_value());
}

}  // namespace
