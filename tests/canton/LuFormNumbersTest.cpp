// The Lucerne Code 128 form numbers of form pages and schedule sheets, and the check of the
// person identifier before a barcode print.
#include "canton/lu/LuBarcodeChecks.h"
#include "canton/lu/LuFormNumbers.h"
#include "core/Felder.h"
#include "core/Texts.h"
#include "exchange/PageCodes.h"
#include "tests/canton/LuzernFixture.h"

#include <gtest/gtest.h>

namespace {

// The rows show how a number is put together. In 0196141202711 the fifth and sixth digits, 14, are
// the short year 15 less one, and the 02 before the closing 711 is page letter B. The leading
// digits depend on the form, and for ASA also on the group: S00 gives 800 and S03 gives 801.
TEST(LuFormNumbers, TheTableAndTheRuleGiveTheNumber) {
  const struct {
    const char* picture;
    int page;
    // When this is filled the sheet number takes the place of the page letter: page 12 of schedule
    // GHA gives 12 before the closing 711, although the key is BCA. When it is empty the page
    // number has no effect.
    const char* schedule;
    const char* key;
    const char* group;
    // 15 gives the digits 14 and 16 gives 15.
    int yearShort;
    const char* expected;
  } cases[] = {
      {"CODE1281.WMF", 1, "", "GHB", "GHS", 15, "0196141202711"},
      {"CODE1281.WMF", 7, "", "GHB", "GHS", 15, "0196141202711"},  // the page letter, whatever the page number
      {"CODE1281.WMF", 1, "", "GHD", "GHS", 15, "0196141204711"},
      {"CODE1281.WMF", 3, "KLC", "KLC", "KLS", 15, "4916141203711"},  // a schedule sheet: the sheet number
      {"CODE1281.WMF", 12, "GHA", "BCA", "BCA", 15, "4916141212711"},
      {"CODE1281.WMF", 1, "", "ASA", "S00", 15, "8006141201711"},
      {"CODE1281.WMF", 1, "", "ASA", "S03", 15, "8016141201711"},
      {"CODE1281.WMF", 1, "", "D3B", "D3L", 15, "4346141202711"},
      {"CODE1281.WMF", 1, "", "BCA", "BCA", 15, "0906141201711"},
      {"CODE1281.WMF", 1, "", "KLD", "KLS", 16, "5106151204711"},
      {"CODE1282.WMF", 1, "", "GHB", "GHS", 15, ""},  // the 8th character is not "1"
      {"CODE128", 1, "", "GHB", "GHS", 15, ""},
      {"CODE1281.WMF", 1, "", "BVA", "BVA", 15, ""},  // a page the table does not number
      {"CODE1281.WMF", 1, "", "A0A", "A00", 15, ""},
  };
  // Each failure names its inputs, as several rows differ in one column only.
  for (const auto& c : cases)
    EXPECT_EQ(canton::lu::LuFormNummer(QLatin1String(c.picture), static_cast<std::int16_t>(c.page), QLatin1String(c.schedule),
                                       QLatin1String(c.key), QLatin1String(c.group), c.yearShort),
              QLatin1String(c.expected))
        << c.picture << " " << c.key << " " << c.group << " page " << c.page << " schedule " << c.schedule;
}

// Adds nothing to the fixture; it gives the tests that need an installed Lucerne layer a suite of
// their own beside the plain table test.
class LuBarcodeLayer : public canton_testing::LuzernFixture {};

// Name and page of the current form make the key, GH and B giving GHB, and DBField gives the
// group. The expected numbers equal the rows of the table above. One call goes through the
// exchange module, the other straight to the layer.
TEST_F(LuBarcodeLayer, ThePageCodeOfTheCurrentPageComesFromTheLayer) {
  // Has to be set before the numbers are asked for, because their year digits come from it: 2015
  // gives 14.
  core::gProjekt().setYear(2015);
  core::TaxForm& form = core::gTaxForm();
  form.Name = QStringLiteral("GH");
  form.page = QStringLiteral("B");
  form.DBField = QStringLiteral("GHS");
  EXPECT_EQ(exchange::code128Content(QStringLiteral("CODE1281.WMF"), 1, QString(), QString()), QStringLiteral("0196141202711"));
  form.Name = QStringLiteral("AS");
  form.page = QStringLiteral("A");
  form.DBField = QStringLiteral("S03");
  EXPECT_EQ(core::cantonLayer().BarcodeFormNummer(QStringLiteral("CODE1281.WMF"), 1, QString()), QStringLiteral("8016141201711"));
}

TEST_F(LuBarcodeLayer, APersonIdentifierOfBlanksAndSlashesStopsTheBarcode) {
  const QString finding = QStringLiteral(" - ") + core::GetSprachText(QStringLiteral("UngültigePersonenid")) + QStringLiteral("\r\n");
  const QString report = core::GetSprachText(QStringLiteral("Barcodeunvollständig")) + QStringLiteral("\r\n\r\n") + finding;
  // Makes sure the text really exists. If the lookup gave back its key, the comparisons below
  // could hold without a usable message.
  ASSERT_NE(core::GetSprachText(QStringLiteral("UngültigePersonenid")), QStringLiteral("UngültigePersonenid"));

  EXPECT_EQ(core::cantonLayer().CheckBarcodeData(), report) << "no PID at all";
  // No character is left once blanks and slashes are taken away, so this counts like a missing
  // PID. CheckPersonalien gives the bare finding line and the layer puts the heading before it.
  core::gFelder().Add(QStringLiteral("PID"), QStringLiteral(" / // "));
  EXPECT_EQ(canton::lu::CheckPersonalien(), finding);
  EXPECT_EQ(core::cantonLayer().CheckBarcodeData(), report);

  // Set before the passing check, so that the last expectation can see the check empty it.
  forms::pageGlobals().gBarcodeFile = QStringLiteral("/tmp/old.fisk");
  // A slash between digits is allowed; only an identifier without other characters is refused.
  core::gFelder().Item(QStringLiteral("PID")).Wert = QStringLiteral("12/345");
  EXPECT_EQ(canton::lu::CheckPersonalien(), QString());
  EXPECT_EQ(core::cantonLayer().CheckBarcodeData(), QString());
  EXPECT_TRUE(forms::pageGlobals().gBarcodeFile.isEmpty()) << "the print builds the content anew after the check";
}

}  // namespace
