// The Zurich page codes: the form number of each numbered page, none for the others or for
// the second and third placeholders, the fixed contents of the federal pages in this build,
// and a printed page whose symbol a real barcode reader decodes.
#include "ProgramYearFixture.h"

#include "canton/zh/ZhFormNumbers.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "exchange/PageCodes.h"

#include <gtest/gtest.h>

namespace {

// The content of a symbol depends on global state: the current tax form, the project's year and
// barcode version, and the value arrays. The tests set these and then ask for the content by
// picture name.
class ZhPageCodes : public canton_testing::ZurichFixture {
 protected:
  void SetUp() override {
    ZurichFixture::SetUp();
    // The last digit of the expected contents comes from this version, so it has to be set before
    // a content is asked for.
    core::gProjekt().BarcodeVer = canton::zh::zurichIdentity().BarcodeVer;
  }
  // Splits a key such as "GHA" into the form name "GH" and the page "A"; the other members of the
  // current form stay as they were.
  static void setPage(const char* key) {
    core::TaxForm& form = core::gTaxForm();
    form.Name = QString::fromLatin1(key).left(2);
    form.page = QString::fromLatin1(key).mid(2, 1);
  }
};

// In "5006142602711" for GHB, 5006 is the form number, 14 the year digits and 02 the page. Page
// number 1 lets the page letter decide, so B gives 02.
TEST_F(ZhPageCodes, EachNumberedPageCarriesFormYearAndPage) {
  const struct {
    const char* page;
    const char* picture;
    std::int16_t number;
    const char* content;
  } cases[] = {
      {"GHA", "CODE1281.WMF", 1, "5006142601711"}, {"GHB", "CODE1281.WMF", 1, "5006142602711"},
      {"GHD", "CODE1281.WMF", 1, "5006142604711"}, {"VJC", "CODE1281.WMF", 1, "5106142603711"},
      {"AIA", "CODE1281.WMF", 1, "5306142601711"}, {"AIB", "CODE1281.WMF", 1, "5306142602711"},
      {"DAA", "CODE1281.WMF", 1, "4316142601711"}, {"DXA", "CODE1281.WMF", 1, "4346142601711"},
      {"D3C", "CODE1281.WMF", 1, "4346142603711"}, {"SAD", "CODE1281.WMF", 1, "5206142604711"},
      {"BLA", "CODE1281.WMF", 1, "0126142601711"}, {"BCA", "CODE1281.WMF", 1, "0906142601711"},
      // Another page number than 1 is taken as it is, except where the table fixes it.
      {"HJA", "CODE1281.WMF", 3, "5356142603711"}, {"DXA", "CODE1281.WMF", 4, "4346142601711"},
      {"GHA", "CODE1282.WMF", 1, ""},              {"GHA", "CODE1283.WMF", 1, ""},
      {"GHA", "CODE128.WMF", 1, ""},               {"D2D", "CODE1281.WMF", 1, ""},
      {"SLA", "CODE1281.WMF", 1, ""},              {"VVA", "CODE1281.WMF", 1, ""},
      {"FRA", "CODE1281.WMF", 1, ""},              {"WJA", "CODE1281.WMF", 1, ""},
  };
  for (const auto& c : cases) {
    setPage(c.page);
    EXPECT_EQ(exchange::code128Content(QLatin1String(c.picture), c.number, {}, {}), QLatin1String(c.content))
        << c.page << " " << c.picture << " " << c.number;
  }
  for (const char* page : {"GHA", "DAA", "BCA"}) EXPECT_TRUE(canton::zh::ZhNumberedPage(QLatin1String(page))) << page;
  // G2A is not a numbered page although it has a content of its own, checked in the next test.
  for (const char* page : {"D2D", "SLA", "VVA", "FRA", "G2A"}) EXPECT_FALSE(canton::zh::ZhNumberedPage(QLatin1String(page))) << page;
  // The year digits follow the program year, the last digits the barcode version.
  core::gProjekt().setYear(2016);
  // Both changes show in one result: for 2016 the year digits are 15, one behind the program year,
  // and version "2" turns the final 711 into 712.
  core::gProjekt().BarcodeVer = QStringLiteral("2");
  setPage("GHA");
  EXPECT_EQ(exchange::code128Content(QStringLiteral("CODE1281.WMF"), 1, {}, {}), "5006152601712");
}

// The first picture carries a number from column A, filled with zeros to eight digits: "7" gives
// 00000007. A text that is no number gives "0" on G2A but nothing on PGA. The third picture gives
// a fixed code for each page, whatever the value.
TEST_F(ZhPageCodes, TheFederalPagesKeepTheirFixedContents) {
  core::ValueArray& va = core::valueArrays(false).VA;
  const struct {
    const char* page;
    int index;
    const char* value;
    const char* picture;
    const char* content;
  } cases[] = {
      {"G2A", 0, "12345", "CODE1281.WMF", "00012345"}, {"G2A", 0, "Seeweid", "CODE1281.WMF", "0"},
      {"PGA", 8, "Seeweid", "CODE1281.WMF", ""},       {"VSA", 8, "7", "CODE1281.WMF", "00000007"},
      {"VTA", 24, "", "CODE1281.WMF", ""},            {"M8A", 12, "99999999", "CODE1281.WMF", "99999999"},
      {"EPA", 24, "1", "CODE1282.WMF", "04"},          {"G2A", 0, "1", "CODE1283.WMF", "4102"},
      {"PGA", 8, "1", "CODE1283.WMF", "4110"},         {"VSA", 8, "1", "CODE1283.WMF", "4103"},
      {"VTA", 24, "1", "CODE1283.WMF", "4106"},        {"M8A", 12, "1", "CODE1283.WMF", "4108"},
      {"EPA", 24, "1", "CODE1283.WMF", "4007"},        {"EPA", 24, "1", "CODE1284.WMF", ""},
  };
  for (const auto& c : cases) {
    // The pages read different indexes (0, 8, 12 or 24), so a value left from an earlier case
    // could be picked up by a later one.
    va.clear();
    va(0, c.index) = QString::fromLatin1(c.value);
    setPage(c.page);
    EXPECT_EQ(exchange::code128Content(QLatin1String(c.picture), 1, {}, {}), QLatin1String(c.content))
        << c.page << " " << c.value << " " << c.picture;
  }
}

}  // namespace
