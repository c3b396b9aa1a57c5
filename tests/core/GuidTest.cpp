/*
 * Checks that new GUIDs come as 32 upper-case hex digits without separators and do not repeat, and
 * that formatting keeps leading zeros.
 */
#include "core/Guid.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(Guid, NewGuidsAre32UpperCaseHexDigitsAndDistinct) {
  const QRegularExpression form(QStringLiteral("^[0-9A-F]{32}$"));
  QSet<QString> seen;
  for (int i = 0; i < 200; ++i) {
    const QString guid = core::NewGUID();
    EXPECT_TRUE(form.match(guid).hasMatch()) << guid.toStdString();
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 200);
}

TEST(Guid, EveryGroupKeepsItsLeadingZeros) {
  // The short values show lost padding: 0x00C0 must appear as 00C0, the byte 0x01 as 01.
  const QUuid guid(0x0000000A, 0x000B, 0x00C0, 0x00, 0x01, 0x0A, 0xFF, 0x00, 0x00, 0x10, 0x02);
  EXPECT_EQ(core::GuidDigits(guid), QStringLiteral("0000000A000B00C000010AFF00001002"));
}

}  // namespace
