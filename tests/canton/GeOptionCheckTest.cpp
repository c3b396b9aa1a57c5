#include "GenevaFixture.h"
#include "Recorders.h"

#include "forms/Eingaben.h"
#include "forms/MmfFile.h"
#include "forms/MmfSource.h"
#include "forms/PageContent.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using canton_testing::Kind;

class GeOptionCheck : public canton_testing::GenevaFixture {
 protected:
  void SetUp() override {
    GenevaFixture::SetUp();
    // The recorder is registered with the core and also kept here, so the tests can read the calls
    // it received.
    federal = &canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
    // Some answers depend on the open form, so each test starts from this one.
    open(QStringLiteral("EAL EAB"));
  }
  // The attribute of the field, after a stale one.
  QString attribute(const char* page, const char* kind, std::int16_t index) {
    forms::pageGlobals().gFieldAttribute = QStringLiteral("stale");
    // Both globals are filled beforehand, so an empty result means that the call cleared them and
    // not that nothing was written.
    forms::pageGlobals().gScheduleLink = QStringLiteral("#AUFstale");
    core::cantonLayer().OptionCheck(QLatin1String(page), QLatin1String(kind), index);
    EXPECT_TRUE(forms::pageGlobals().gScheduleLink.isEmpty());
    return forms::pageGlobals().gFieldAttribute;
  }
  canton_testing::RecordingFederalForms* federal = nullptr;
};

TEST_F(GeOptionCheck, AttributesOfTheGenevaFields) {
  struct Case {
    const char* page;
    const char* kind;
    std::int16_t index;
    const char* attribute;
  };
  // The rows with an empty attribute matter as much as the others: these fields are answered with
  // nothing, without asking the federal forms.
  const Case cases[] = {
      {"EAB", "VN", 42, "#OL"},  {"EAB", "VN", 45, "#OL"},        {"EAB", "VN", 48, ""},
      {"GHA", "VA", 23, "#C2,C1"}, {"GHA", "VA", 24, "#C2,C2"},   {"GHA", "VA", 0, ""},
      {"GHA", "VA", 6, "#OL"},   {"GHD", "VA", 10, "#C1,C1#OL"},  {"GHD", "VA", 11, "#C1,C1"},
      {"GHD", "VN", 13, "#OL"},  {"IBA", "VN", 3, ""},            {"QEA", "VA", 8, "#C3,C2"},
      {"QEA", "VA", 54, "#C3,C3"}, {"QEA", "VA", 2, "#C3,C1"},    {"BLA", "VA", 202, "#C1,C1"},
      {"BLA", "VA", 198, "#C2,C1"}, {"BLA", "VA", 11, "#C1,C1"},  {"BLA", "VA", 12, ""},
      {"VPA", "VA", 121, "#C1,C1"}, {"VPA", "VA", 122, "#C1,C1"}, {"HJA", "VN", 159, "#OL"},
      {"B3A", "VA", 28, "#C1,C1#OL"}, {"TRA", "VN", 186, "#OL"},  {"HHA", "VN", 152, "#OL"},
      {"VEB", "VN", 45, "#OL"},  {"VEC", "VN", 0, "#OL"},         {"EBB", "VN", 69, "#OL"},
      {"VBB", "VN", 84, "#OL"},  {"EDA", "VA", 9, "#C2,C2"},      {"IVD", "VA", 0, "#OL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.kind + " " + std::to_string(c.index));
    EXPECT_EQ(attribute(c.page, c.kind, c.index), QLatin1String(c.attribute));
  }
  // Tells an empty answer of the canton layer from a lookup handed on, which would also read as
  // empty here.
  EXPECT_TRUE(federal->calls.isEmpty());
}

TEST_F(GeOptionCheck, FirstSheetAndTaxExemptConditions) {
  EXPECT_EQ(attribute("EAB", "VN", 42), QStringLiteral("#OL"));
  // Same page and field, other form: under EA1 field 42 loses the attribute that it has under EAL,
  // while field 43 has it there.
  open(QStringLiteral("EA1 EAB"));
  EXPECT_EQ(attribute("EAB", "VN", 42), QString());
  EXPECT_EQ(attribute("EAB", "VN", 43), QStringLiteral("#OL"));
  open(QStringLiteral("VBL VBB"));
  EXPECT_EQ(attribute("VBB", "VN", 69), QStringLiteral("#OL"));
  // VBB behaves the same way, with its attribute under VBL and none under VB2.
  open(QStringLiteral("VB2 VBB"));
  EXPECT_EQ(attribute("VBB", "VN", 69), QString());

  EXPECT_EQ(attribute("VEB", "VN", 1), QStringLiteral("#OL"));
  setKind(Kind::Steuerbefreit);
  // For a tax-exempt client VN 1 loses its attribute on these three pages. VA 28 on VED keeps one,
  // so the condition does not cover whole pages.
  for (const char* page : {"VEB", "VEC", "VED"}) EXPECT_EQ(attribute(page, "VN", 1), QString()) << page;
  EXPECT_EQ(attribute("VED", "VA", 28), QStringLiteral("#OL"));
  EXPECT_TRUE(federal->calls.isEmpty());
}

TEST_F(GeOptionCheck, KeysTheTableDoesNotHoldGoToTheFederalForms) {
  EXPECT_EQ(attribute("GHA", "VN", 5), QString());
  EXPECT_EQ(attribute("SJA", "VN", 0), QString());
  EXPECT_EQ(attribute("TTB", "VA", 2), QString());
  EXPECT_EQ(attribute("GHA", "VR", 1), QString());
  // The calls are compared in order and with their arguments. GHA is a page the table knows, so it
  // is the full key of page, kind and index that decides, not the page.
  EXPECT_EQ(federal->calls, (QStringList{"FederalFieldAttribute(GHA,VN,5)", "FederalFieldAttribute(SJA,VN,0)",
                                         "FederalFieldAttribute(TTB,VA,2)", "FederalFieldAttribute(GHA,VR,1)"}));
}

TEST_F(GeOptionCheck, TheReaderKeepsTheInputDirectiveBehindTheAttribute) {
  // Three fields of page GHA, chosen for their attributes in the table test: 006 has #OL, 007 is
  // expected without one and 023 has #C2,C1. The directives #A and #A#B are what the source itself
  // adds.
  const QString source = QStringLiteral(
      "80|VA|006|20|20|80|25|0|one |A007|0|0|1||#A|0\n"
      "80|VA|007|20|30|80|35|0|A006|A023|0|0|1||#A#B|0\n"
      "80|VA|023|20|40|80|45|0|A007|one |0|0|1||#A|0\n");
  const forms::mmf::ParsedSource parsed = forms::mmf::parseSource(source.toUtf8());
  ASSERT_FALSE(parsed.error);
  QDir().mkpath(dir() + QStringLiteral("mmf"));
  QFile file(dir() + QStringLiteral("mmf/GE15GHA.MMF"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(forms::mmf::writeRecords(parsed.records));
  // Closing writes out the buffered records, which must be on disk before ReadMMF opens the file.
  file.close();
  core::gProjekt().setMMFPfad(dir() + QStringLiteral("mmf/"));
  core::TaxForm& form = open(QStringLiteral("GHS GHA"));
  // The size of an A4 sheet in millimetres, set on the open form before the page is read.
  form.Width = 210;
  form.Height = 297;

  forms::PageContent page;
  const forms::ReadMMFResult read = page.ReadMMF();
  ASSERT_FALSE(read.error) << read.error->toStdString();
  // The attribute comes first and the source's directive follows: #OL and #A give #OL#A. Field 007
  // has no attribute, so its directive stands alone.
  EXPECT_EQ(page.colVA.item(QStringLiteral("006")).Defaults, QStringLiteral("#OL#A"));
  EXPECT_EQ(page.colVA.item(QStringLiteral("007")).Defaults, QStringLiteral("#A#B"));
  EXPECT_EQ(page.colVA.item(QStringLiteral("023")).Defaults, QStringLiteral("#C2,C1#A"));
}

}  // namespace
