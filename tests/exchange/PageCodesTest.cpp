// The contents of the page codes by canton and page.
#include "exchange/PageCodes.h"
#include "tests/exchange/ExchangeFixture.h"

#include "core/CantonLayer.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using exchange::code128Content;
using exchange::code39Content;

// Splits a three-character key over the global form: "GHA" becomes Name "GH", page "A" and DBField
// "GHA". The form is shared, so the key stays in force for later calls until it is set again, and
// a test must set it before it asks for a code.
void setPage(const char* key) {
  const QString k = QString::fromLatin1(key);
  core::TaxForm& form = core::gTaxForm();
  form.Name = k.left(2);
  form.page = k.mid(2, 1);
  form.DBField = k;
}

class PageCodes : public exchange_testing::ExchangeFixture {
 protected:
  void SetUp() override {
    ExchangeFixture::SetUp();
    // The number is stored with its dots, while the expected codes hold digits alone: 123.456.789
    // turns up as 14123456789 in Geneva's second picture.
    core::gFelder().Add(QStringLiteral("RegisterNr"), QStringLiteral("123.456.789"));
    // Left blank here so that the Zug test can see the field being filled.
    core::gFelder().Add(QStringLiteral("LaufNr"), QString());
  }
};

TEST_F(PageCodes, GenevaCode39ByPageForCompaniesAndAssociations) {
  struct Case {
    bool company;
    const char* page;
    const char* picture;
    // Counts only for some pages. B1A ends in Z1 or Z3 by this number, whereas GHA and GHD both
    // pass 1 and end in 1 and 4, which follows the page letter.
    std::int16_t pageNumber;
    const char* content;
  };
  const Case cases[] = {
      {true, "GHA", "CODE391.WMF", 1, "GAPM14-1"},   {true, "GHD", "CODE391.WMF", 1, "GAPM14-4"},
      {true, "HJC", "CODE391.WMF", 1, "GAPM14G3"},   {true, "B1A", "CODE391.WMF", 3, "GAPM14Z3"},
      {true, "B1A", "CODE391.WMF", 1, "GAPM14Z1"},   {true, "XXA", "CODE391.WMF", 1, "GAPM14"},
      {true, "VPA", "CODE391.WMF", 1, "GAPM14"},     {false, "VPA", "CODE391.WMF", 1, "GAAF14C1"},
      {false, "V1A", "CODE391.WMF", 2, "GAAF14Z2"},  {false, "GHA", "CODE391.WMF", 1, "GAAF14"},
      {true, "GHA", "CODE392.WMF", 1, "14123456789"}, {true, "PGA", "CODE391.WMF", 1, ""},
      {true, "VSA", "CODE392.WMF", 1, ""},           {true, "GHA", "CODE39.GHA", 1, ""},
  };
  for (const Case& c : cases) {
    // Both flags are set in each round because the project is shared: a flag left over from the
    // previous case would make the form belong to a company and an association at once. The same
    // page differs between the two, as VPA gives GAPM14 for the one and GAAF14C1 for the other.
    core::gProjekt().Kapital = c.company;
    core::gProjekt().Verein = !c.company;
    setPage(c.page);
    EXPECT_EQ(code39Content(QString::fromLatin1(c.picture), c.pageNumber), QString::fromLatin1(c.content)) << c.page << " " << c.picture;
  }
}

TEST_F(PageCodes, GenevaRegisterNumberIsPaddedToNineDigits) {
  // Without its dot the number is 1234, padded to 000001234 and put behind the leading 14.
  core::gFelder().Item(QStringLiteral("RegisterNr")).Wert = core::Variant(QStringLiteral("1.234"));
  setPage("GHA");
  EXPECT_EQ(code39Content(QStringLiteral("CODE392.WMF"), 1), "14000001234");
}

TEST_F(PageCodes, FederalFormsCarryTheirCode128ByPlaceholderDigit) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"G2A", "CODE1283.WMF", "4102"}, {"PGA", "CODE1283.WMF", "4110"}, {"VSA", "CODE1283.WMF", "4103"},
      {"VTA", "CODE1283.WMF", "4106"}, {"M8A", "CODE1283.WMF", "4108"}, {"EPA", "CODE1283.WMF", "4007"},
      {"G2A", "CODE1282.WMF", "04"},   {"EPA", "CODE1282.WMF", "04"},   {"GHA", "CODE1283.WMF", ""},
  };
  for (const auto& [page, picture, content] : cases) {
    setPage(page);
    EXPECT_EQ(code128Content(QString::fromLatin1(picture), 1, {}, {}), QString::fromLatin1(content)) << page << " " << picture;
  }
}

TEST_F(PageCodes, TheFederalNumberFieldIsFormattedWhenNumeric) {
  // A reference to the shared array that the code is read from, so writing to it here is the
  // test's input. Each form has its own column: G2A uses 0, PGA and VSA 8, M8A 12, VTA and EPA 24.
  core::ValueArray& va = core::valueArrays(false).VA;
  // A numeric text is padded to eight digits, as 4567 becomes 00004567. What is not numeric gives
  // "0" on G2A but an empty code on VSA and EPA.
  const std::tuple<const char*, int, const char*, const char*> cases[] = {
      {"G2A", 0, "123", "00000123"}, {"G2A", 0, "Muster AG", "0"}, {"G2A", 0, "", "0"},
      {"PGA", 8, "4567", "00004567"}, {"VSA", 8, "text", ""},     {"M8A", 12, "9", "00000009"},
      {"VTA", 24, "77", "00000077"},  {"EPA", 24, "", ""},
  };
  for (const auto& [page, index, value, content] : cases) {
    // Drops the previous round's value, which may sit in a column that the next form reads.
    va.clear();
    va(0, index) = QString::fromLatin1(value);
    setPage(page);
    EXPECT_EQ(code128Content(QStringLiteral("CODE1281.WMF"), 1, {}, {}), QString::fromLatin1(content)) << page << " " << value;
  }
  // The current page is GHA, but the last argument names G2A, so the value comes from column 0 and
  // 5 becomes 00000005.
  va(0, 0) = QStringLiteral("5");
  setPage("GHA");
  EXPECT_EQ(code128Content(QStringLiteral("CODE1281.WMF"), 1, {}, QStringLiteral("G2A")), "00000005") << "another page's key";
}

TEST_F(PageCodes, SolothurnNumbersThePageByLetterOnScreenAndBySheetOnTheBarcodePages) {
  core::gProjekt().setKanton(QStringLiteral("SO"));
  // The ninth and tenth digits carry the sheet. GHA with number 1 gives 01, GHC gives 03 by its
  // letter, and GHA with number 2 gives 02. For GLA and GLB the order is turned round, to 02 and
  // 01. An unknown page such as XYA gives no code.
  const std::tuple<const char*, std::int16_t, const char*> cases[] = {
      {"GHA", 1, "3106141801181"}, {"GHC", 1, "3106141803181"}, {"GHA", 2, "3106141802181"},
      {"GLA", 1, "4186141802181"}, {"GLB", 1, "4186141801181"}, {"BKA", 1, "1826141802181"},
      {"E3B", 1, "4176141802181"}, {"XYA", 1, ""},
  };
  for (const auto& [page, number, content] : cases) {
    setPage(page);
    EXPECT_EQ(code128Content(QStringLiteral("CODE1281.WMF"), number, {}, {}), QString::fromLatin1(content)) << page << " " << number;
  }
}

// Returns its arguments joined by slashes, so that a test can see from the result both that the
// layer was asked and what reached it. A null text leaves nothing after the last slash.
class NumberingLayer final : public core::CantonLayer {
 public:
  QString BarcodeFormNummer(const QString& picture, std::int16_t page, const QString& text) override {
    return picture + QLatin1Char('/') + QString::number(page) + QLatin1Char('/') + text;
  }
};

// Zug completes a blank case number on its data sheet first; then every page, federal ones
// included, takes what the canton layer gives it.
TEST_F(PageCodes, ZugsBarcodeSheetStoresRunningNumberOneWhenBlank) {
  core::setCantonLayer(std::make_unique<NumberingLayer>());
  core::gProjekt().setKanton(QStringLiteral("ZG"));
  setPage("BCA");
  EXPECT_EQ(code128Content(QStringLiteral("CODE1282.WMF"), 1, {}, {}), "CODE1282.WMF/1/");
  EXPECT_EQ(core::feldText(QStringLiteral("LaufNr")), "1");
  // A number that is already there must survive the next call, which is made only for its effect
  // on this field.
  core::gFelder().Item(QStringLiteral("LaufNr")).Wert = core::Variant(QStringLiteral("17"));
  (void)code128Content(QStringLiteral("CODE1282.WMF"), 1, {}, {});
  EXPECT_EQ(core::feldText(QStringLiteral("LaufNr")), "17");
  setPage("G2A");
  EXPECT_EQ(code128Content(QStringLiteral("CODE1281.WMF"), 2, QStringLiteral("t"), {}), "CODE1281.WMF/2/t");
  // The layer is global and would otherwise stay for the tests that follow. The checks above are
  // EXPECTs, which do not leave the function, so this line is reached even when one fails.
  core::setCantonLayer(nullptr);
}

TEST_F(PageCodes, LucerneSchwyzAndZurichAskTheirCantonLayer) {
  core::setCantonLayer(std::make_unique<NumberingLayer>());
  setPage("GHA");
  for (const char* canton : {"LU", "SZ", "ZH"}) {
    core::gProjekt().setKanton(QString::fromLatin1(canton));
    EXPECT_EQ(code128Content(QStringLiteral("CODE1281.WMF"), 2, QStringLiteral("t"), {}), "CODE1281.WMF/2/t") << canton;
  }
  // The layer is still installed, so the empty result shows that the canton decides whether it is
  // asked.
  core::gProjekt().setKanton(QStringLiteral("GE"));
  EXPECT_TRUE(code128Content(QStringLiteral("CODE1281.WMF"), 2, QStringLiteral("t"), {}).isEmpty());
  core::setCantonLayer(nullptr);
}

TEST_F(PageCodes, VaudAndGrisonsCode39FromTheRegisterNumber) {
  // Used by the GR code only: 500-, then 123456 from the register number, then 31122014 from this
  // date. VD puts 421 before all nine digits.
  core::gFelder().Add(QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014"));
  setPage("GHA");
  core::gProjekt().setKanton(QStringLiteral("VD"));
  EXPECT_EQ(code39Content(QStringLiteral("CODE391.WMF"), 1), "421123456789");
  core::gProjekt().setKanton(QStringLiteral("GR"));
  EXPECT_EQ(code39Content(QStringLiteral("CODE391.WMF"), 1), "500-12345631122014");
  setPage("BBA");
  EXPECT_TRUE(code39Content(QStringLiteral("CODE391.WMF"), 1).isEmpty());
}

}  // namespace
