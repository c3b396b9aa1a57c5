// The Schwyz Code 128 form numbers: the table of numbered pages with their form codes and
// suffixes, the page part from the page letter or the caller's number, the year before the
// build's, the placeholders that carry no number, and the route from the shared Code 128
// routine to the layer for the page being drawn.
#include "canton/sz/SzFormNumbers.h"
#include "exchange/PageCodes.h"
#include "tests/canton/SchwyzFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(SzFormNumbers, TheTableAndTheRuleGiveTheNumber) {
  const struct {
    const char* picture;
    int page;
    const char* key;
    int yearShort;
    const char* expected;
  } cases[] = {
      // On screen page number 1 gives the page letter's place; a print run's number stands.
      {"CODE1281.WMF", 1, "GHB", 15, "0196141702711000"},
      {"CODE1281.WMF", 4, "GHB", 15, "0196141704711000"},
      {"CODE1281.WMF", 1, "GHA", 15, "0196141701711000"},
      {"CODE1281.WMF", 1, "GHC", 15, "0196141703711000"},
      {"CODE1281.WMF", 1, "GHD", 15, "0196141704711000"},
      {"CODE1281.WMF", 12, "GHD", 15, "0196141712711000"},
      {"CODE1281.WMF", 1, "VJA", 15, "0166141701711000"},
      {"CODE1281.WMF", 1, "VJD", 15, "0166141704711000"},
      {"CODE1281.WMF", 1, "WJA", 15, "1026141701711000"},
      {"CODE1281.WMF", 1, "WJB", 15, "1026141702711000"},
      {"CODE1281.WMF", 1, "WKB", 15, "1036141702711000"},
      {"CODE1281.WMF", 1, "SKA", 15, "2006141701711000"},
      {"CODE1281.WMF", 1, "SJB", 15, "2006141702711000"},
      {"CODE1281.WMF", 1, "KKC", 15, "6206141703711000"},
      {"CODE1281.WMF", 1, "AAB", 15, "5386141702711000"},
      {"CODE1281.WMF", 1, "AKA", 15, "5386141701711000"},
      {"CODE1281.WMF", 1, "BUA", 15, "6216141701711620"},
      {"CODE1281.WMF", 1, "BUB", 15, "6216141702711620"},
      {"CODE1281.WMF", 1, "BKA", 15, "6226141701711621"},
      {"CODE1281.WMF", 1, "MAA", 15, "6236141701711620"},
      {"CODE1281.WMF", 1, "BLB", 15, "6556141702711650"},
      {"CODE1281.WMF", 1, "BSA", 15, "6506141701711000"},
      {"CODE1281.WMF", 1, "ABB", 15, "7006141702711000"},
      {"CODE1281.WMF", 1, "SRA", 15, "1416141701711000"},
      {"CODE1281.WMF", 1, "SRB", 15, "1416141702711000"},
      {"code1281.wmf", 1, "SRB", 15, "1416141702711000"},
      // The year is the one before the build's.
      {"CODE1281.WMF", 1, "GHA", 16, "0196151701711000"},
      // Only the first placeholder carries the number; a page the table does not hold none.
      {"CODE1283.wmf", 1, "GHA", 15, ""},
      {"CODE1282.WMF", 1, "GHB", 15, ""},
      {"CODE128", 1, "GHB", 15, ""},
      {"CODE1281.WMF", 1, "CGA", 15, ""},
      {"CODE1281.WMF", 1, "BCA", 15, ""},
      {"CODE1281.WMF", 1, "VSA", 15, ""},
      {"CODE1281.WMF", 1, "", 15, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(canton::sz::SzFormNummer(QLatin1String(c.picture), static_cast<std::int16_t>(c.page), QLatin1String(c.key), c.yearShort),
              QLatin1String(c.expected))
        << c.picture << " " << c.key << " page " << c.page << " year " << c.yearShort;
}

class SzFormNumbersLayer : public canton_testing::SchwyzFixture {};

// The shared Code 128 routine hands a Schwyz page to the layer, which numbers the page being
// drawn in the build's year.
TEST_F(SzFormNumbersLayer, ThePageCodeOfTheCurrentPageComesFromTheLayer) {
  core::TaxForm& form = core::gTaxForm();
  form.Name = QStringLiteral("GH");
  form.page = QStringLiteral("B");
  form.DBField = QStringLiteral("GHS");
  EXPECT_EQ(exchange::code128Content(QStringLiteral("CODE1281.WMF"), 1, QString(), QString()), QStringLiteral("0196141702711000"));
  EXPECT_EQ(exchange::code128Content(QStringLiteral("CODE1281.WMF"), 4, QString(), QString()), QStringLiteral("0196141704711000"));
  EXPECT_EQ(exchange::code128Content(QStringLiteral("CODE1283.WMF"), 1, QString(), QString()), QString());
  form.Name = QStringLiteral("BU");
  form.page = QStringLiteral("A");
  form.DBField = QStringLiteral("BUA");
  EXPECT_EQ(core::cantonLayer().BarcodeFormNummer(QStringLiteral("CODE1281.WMF"), 1, QString()), QStringLiteral("6216141701711620"));
}

}  // namespace
