#include "core/FoldedKey.h"
#include "core/LinkedFields.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using core::FoldedKey;

// Two keys are the same exactly when their case foldings are, and the same keys hash alike:
// ASCII, accented letters, the Kelvin sign, the three Greek sigmas, a letter beyond the basic
// plane and a lone surrogate.
TEST(FoldedKey, EqualExactlyWhenTheCaseFoldingsAreAndHashedAlike) {
  const QStringList keys{QStringLiteral("N030"), QStringLiteral("n030"),  QStringLiteral("N03"),
                         QStringLiteral("GENÈVE"), QStringLiteral("genève"), QStringLiteral("geneve"),
                         QStringLiteral("\u212A"), QStringLiteral("k"),      QStringLiteral("K"),
                         QStringLiteral("Σ"),      QStringLiteral("σ"),      QStringLiteral("ς"),
                         QStringLiteral("straße"), QStringLiteral("STRASSE"), QStringLiteral("\U00010400"),
                         QStringLiteral("\U00010428"), QString(QChar(0xD801)), QString()};
  for (const QString& a : keys) {
    for (const QString& b : keys) {
      SCOPED_TRACE((a + QStringLiteral(" / ") + b).toStdString());
      const bool same = a.toCaseFolded() == b.toCaseFolded();
      EXPECT_EQ(FoldedKey(a) == FoldedKey(b), same);
      if (same) {
        EXPECT_EQ(qHash(FoldedKey(a), 7), qHash(FoldedKey(b), 7));
      }
    }
  }
}

// A collection sized beforehand still refuses a key present in another case and finds its
// items in any case.
TEST(FoldedKey, AReservedCollectionKeepsItsKeyRules) {
  core::LinkedFields links;
  links.reserve(2);
  links.Add(QStringLiteral("N030"), QString(), QString(), 33, 1, true, 0, 0, true, 0);
  EXPECT_THROW(links.Add(QStringLiteral("n030"), QString(), QString(), 34, 1, true, 0, 0, true, 0), core::Error);
  links.Add(QStringLiteral("N032"), QString(), QString(), 34, 1, true, 0, 0, true, 0);
  links.Add(QStringLiteral("N034"), QString(), QString(), 35, 1, true, 0, 0, true, 0);
  EXPECT_EQ(links.Count(), 3);
  EXPECT_EQ(links.Item(QStringLiteral("n032")).IndexOfVD, 34);
  EXPECT_EQ(links.Item(QStringLiteral("N030")).IndexOfVD, 33);
}

}  // namespace
