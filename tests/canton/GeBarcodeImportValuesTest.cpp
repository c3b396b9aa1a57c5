// The values of a decoded barcode document as the return stores them, on the client layer's
// fixture (municipality 3101 of BFS number 6621, the country list of the data folder).
#include "canton/ge/GeBarcodeImportValues.h"
#include "tests/clients/ReturnFixture.h"

#include <gtest/gtest.h>

namespace {

using canton::ge::barcode::ImportedBarcodeValue;
using canton::ge::barcode::SitzName;

// Adds nothing to the client layer's fixture, but gives the tests their own suite name.
class GeBarcodeImportValues : public testing_support::ReturnFixture {};

TEST_F(GeBarcodeImportValues, KindsAndConversions) {
  // Kind M works on the number and so loses trailing zeros: 1234.50 becomes -1234.5. With
  // noNegation the text stays untouched, as does a blank value. Conversion -1 turns a number into
  // a place, canton or country, for example 6621 into Genève*, gives an empty text for the unknown
  // 4242 and lets the non-numeric Genève through. Conversion -2 knows cantons: 9001 gives ZH and
  // 9099 nothing.
  const struct {
    const char* kind;
    const char* conversion;
    const char* value;
    bool noNegation;
    const char* stored;
  } cases[] = {
      {"D", "", "20140131", false, "31.01.2014"},       {"Dat", "", "20141231", false, "31.12.2014"},
      {"D", "", "31.01.2014", false, "31.01.2014"},     {"B", "", "true", false, "ü"},
      {"O-N", "", "false", false, ""},                  {"B", "", "", false, ""},
      {"M", "", "1234.50", false, "-1234.5"},           {"M", "", "-20", false, "20"},
      {"M", "", "1234.50", true, "1234.50"},            {"M", "", "  ", false, "  "},
      {"N", "", "1234.50", false, "1234.50"},           {"A", "-1", "6621", false, "Genève*"},
      {"A", "-1", "9025", false, "GE"},                 {"A", "-1", "8207", false, "Allemagne"},
      {"A", "-1", "4242", false, ""},                   {"A", "-1", "Genève", false, "Genève"},
      {"A", "-2", "9001", false, "ZH"},                 {"A", "-2", "9099", false, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ImportedBarcodeValue(QLatin1String(c.kind), QLatin1String(c.conversion), QString::fromUtf8(c.value), c.noNegation),
              QString::fromUtf8(c.stored))
        << c.kind << " " << c.conversion << " " << c.value;
  // An empty seat stays empty and is not looked up as an unknown number.
  EXPECT_EQ(SitzName(QString()), QString());
}

}  // namespace
