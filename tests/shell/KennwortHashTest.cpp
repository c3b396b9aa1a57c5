// The stored form of passwords: hash form, old masked form, empty.
#include "shell/KennwortHash.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using shell::VerifyKennwort;

// The stored text has four parts split by $: the method, the number of rounds, the salt and the
// digest, the last two in Base64. A fresh salt makes two hashes of one password differ, yet both
// verify, because the salt is read back from the text.
TEST(KennwortHashTest, EveryHashHasItsOwnSaltAndTheProductionWorkFactor) {
  const QString a = shell::MakeKennwortHash(QStringLiteral("geheim1"));
  const QString b = shell::MakeKennwortHash(QStringLiteral("geheim1"));
  EXPECT_NE(a, b);
  EXPECT_GT(a.size(), 8);
  const QStringList parts = a.split(QLatin1Char('$'));
  ASSERT_EQ(parts.size(), 4);
  EXPECT_EQ(parts[0], QStringLiteral("pbkdf2-sha256"));
  EXPECT_EQ(parts[1], QStringLiteral("600000"));
  EXPECT_EQ(QByteArray::fromBase64(parts[2].toLatin1()).size(), 16);
  EXPECT_EQ(QByteArray::fromBase64(parts[3].toLatin1()).size(), 32);
  EXPECT_TRUE(VerifyKennwort(QStringLiteral("geheim1"), a).match);
  EXPECT_TRUE(VerifyKennwort(QStringLiteral("geheim1"), b).match);
  EXPECT_FALSE(VerifyKennwort(QStringLiteral("geheim1"), a).masked);
  EXPECT_FALSE(VerifyKennwort(QStringLiteral("geheim2"), a).match);
}

TEST(KennwortHashTest, VerifiesEachStoredForm) {
  // A low number of rounds keeps the many checks below quick, and verification takes the number
  // from the stored text. The two altered work-factor cases search for "$1000$", so this number
  // and theirs must change together.
  const QString hash = shell::MakeKennwortHashWith(QStringLiteral("Prüfer1"), 1000);
  const QString masked = shell::MaskKennwort(QStringLiteral("alt123"));
  const struct {
    const char* name;
    QString typed;
    QString stored;
    bool match;
    bool masked;
  } cases[] = {
      {"empty matches empty", QString(), QString(), true, false},
      {"empty matches blanks", QStringLiteral("  "), QString(), true, false},
      {"empty refuses a password", QStringLiteral("x"), QString(), false, false},
      {"hash", QStringLiteral("Prüfer1"), hash, true, false},
      {"hash, trailing blank", QStringLiteral("Prüfer1 "), hash, true, false},
      {"hash, other case", QStringLiteral("prüfer1"), hash, false, false},
      {"hash, empty typed", QString(), hash, false, false},
      {"masked", QStringLiteral("alt123"), masked, true, true},
      {"masked, wrong", QStringLiteral("alt124"), masked, false, false},
      {"masked, empty typed", QString(), masked, false, false},
      {"not a hash", QStringLiteral("geheimnis"), QStringLiteral("geheimnis"), false, false},
      {"bad work factor", QStringLiteral("Prüfer1"),
       QString(hash).replace(QStringLiteral("$1000$"), QStringLiteral("$x$")), false, false},
      {"huge work factor", QStringLiteral("Prüfer1"),
       QString(hash).replace(QStringLiteral("$1000$"), QStringLiteral("$2000000000$")), false, false},
      {"short digest", QStringLiteral("Prüfer1"), hash.left(hash.size() - 8), false, false},
  };
  // The masked flag is set only together with a match, so a wrong password against the old form
  // reports neither. Blanks at the end of the typed text are ignored, but upper and lower case
  // count. A digest cut by eight characters is refused as a whole.
  for (const auto& c : cases) {
    const auto check = VerifyKennwort(c.typed, c.stored);
    EXPECT_EQ(check.match, c.match) << c.name;
    EXPECT_EQ(check.masked, c.masked) << c.name;
  }
  // The masked form keeps the password's length, six characters here.
  EXPECT_EQ(masked.size(), 6);
  EXPECT_NE(masked, QStringLiteral("alt123"));
}

}  // namespace
