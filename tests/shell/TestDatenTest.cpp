// The internal test tools: the values written into a page and into the master data.
#include "shell/TestDaten.h"

#include "clients/KundeInit.h"
#include "clients/StammChecks.h"
#include "core/FeldValues.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/clients/ReturnFixture.h"

#include <QRandomGenerator>

namespace {

using shell::TestDatenPage;

// Lists of the configuration file for page B of form EB and page A of the main form.
const QByteArray kLists = R"(<?xml version="1.0" encoding="UTF-8"?>
<fiskaro>
  <software version="Juristische Personen">
    <canton canton="GE">
      <cbo name="EB_B_A"><fields><field>1</field></fields>
        <elements_d><element description="Land">D1Liste</element></elements_d></cbo>
      <cbo name="EB_B_A"><fields><field>2</field></fields>
        <elements_d><element description="Gemeinde">GemeindeListe1</element></elements_d></cbo>
      <cbo name="EB_B_A"><fields><field>3</field></fields>
        <elements_d><element description="Währung">WAEHRUNG</element></elements_d></cbo>
      <cbo name="EB_B_A"><fields><field>4</field></fields>
        <elements_d><element description="Ja">J</element></elements_d></cbo>
      <cbo name="GH_A_A"><fields><field>1</field></fields>
        <elements_d><element description="Land">D1Liste</element></elements_d></cbo>
    </canton>
  </software>
</fiskaro>
)";

// Runs the fill functions against a real return, but replaces the four shell actions with
// recorders, so steps shows which actions ran and in what order.
class TestDatenTest : public testing_support::ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    core::runState().gInternalMode = true;  // the list file is read afresh
    writeFile(QStringLiteral("fiskaro2015.xml"), kLists);
    ASSERT_TRUE(clients::KundeInit(kCompany, true));
    // The third recorder also notes NameSt at the moment it runs, which shows whether the new
    // value was already in the field. The recorders capture this, so TearDown has to take them out
    // before the fixture object goes.
    shell::testDatenActions() = {[this] { steps << QStringLiteral("MakeGrids"); },
                                 [this] { steps << QStringLiteral("KantonKalk"); },
                                 [this] { steps << QStringLiteral("LesenHauptformular:") + core::feldText(QStringLiteral("NameSt")); },
                                 [this] { steps << QStringLiteral("StammdatenSpeichern"); }};
  }
  void TearDown() override {
    shell::resetTestDatenActions();
    ReturnFixture::TearDown();
  }

  // Describes a page with text fields 0 to 8 and numeric fields 0, 5 and 400. For form EB, page B,
  // fields 1 to 4 have a list in kLists and fields 5 to 8 carry a rule text instead; field 0 has
  // neither.
  static TestDatenPage page(const char* form, char letter) {
    TestDatenPage p;
    p.formCode = QString::fromLatin1(form);
    p.pageLetter = QLatin1Char(letter);
    p.mainForm = p.formCode == QLatin1String("GH");
    p.anzVD = 5;
    p.texts = {{0, ""}, {1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, "#A"}, {6, "#C3,C1"}, {7, "#C3,C2"}, {8, "#OL"}};
    p.numerics = {0, 5, 400};
    return p;
  }

  QStringList steps;
};

TEST_F(TestDatenTest, APageOfAFormGetsItsTestValues) {
  // Both values are placed beforehand to catch overwriting: text field 7 has the rule "#C3,C2",
  // and VD index 6 lies just past anzVD = 5.
  core::VA()(1, 7) = QStringLiteral("vorher");
  core::VD()(1, 6) = QStringLiteral("bleibt");
  shell::FillTestDaten(page("EB", 'B'), nullptr);
  // A field without list or rule gets T, its index in three digits and the page number: letter B
  // is page 2, kept in row 1 of the arrays.
  EXPECT_EQ(core::VA()(1, 0), "T000 S. 2");
  EXPECT_EQ(core::VA()(1, 1), "US");
  EXPECT_EQ(core::VA()(1, 2), QString::fromUtf8("Genève"));
  EXPECT_EQ(core::VA()(1, 3), "CHF");
  EXPECT_EQ(core::VA()(1, 4), "J");
  EXPECT_EQ(core::VA()(1, 5), "O") << "the second security code";
  EXPECT_EQ(core::VA()(1, 6), QString(QChar(252)));
  EXPECT_EQ(core::VA()(1, 7), "vorher");
  EXPECT_EQ(core::VA()(1, 8), "T008 S. 2");
  // Without a generator a number is its index plus one, so field 0 gives 1 and field 5 gives 6.
  EXPECT_EQ(core::VN()(1, 0), "1");
  EXPECT_EQ(core::VN()(1, 5), "6");
  // The bound is inclusive: anzVD = 5 fills the six entries 0 to 5.
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(core::VD()(1, i), "0") << i;
  EXPECT_EQ(core::VD()(1, 6), "bleibt");
  EXPECT_EQ(core::VA()(0, 0), "") << "other pages stay";
}

TEST_F(TestDatenTest, TheMainFormTakesListsAsTheyAreAndKnowsNoCodeRule) {
  shell::FillTestDaten(page("GH", 'A'), nullptr);
  // On page EB B the same list name turned into the value US; here the name itself is written.
  EXPECT_EQ(core::GHVA()(0, 1), "D1Liste");
  // The "#A" rule has no effect on the main form, so field 5 falls back to the ordinary text;
  // letter A makes it page 1, row 0.
  EXPECT_EQ(core::GHVA()(0, 5), "T005 S. 1");
  EXPECT_EQ(core::GHVA()(0, 6), QString(QChar(252)));
  EXPECT_EQ(core::GHVN()(0, 5), "6");
  EXPECT_EQ(core::GHVD()(0, 5), "0");
  EXPECT_EQ(core::VA()(0, 0), "") << "the page arrays stay";
}

TEST_F(TestDatenTest, ASecurityCodeThatIsMissingGivesTheTestText) {
  // Without the groups no second security code is found for the "#A" field, and it is filled like
  // a field without a rule.
  core::resetGruppen();
  shell::FillTestDaten(page("EB", 'B'), nullptr);
  EXPECT_EQ(core::VA()(1, 5), "T005 S. 2");
}

TEST_F(TestDatenTest, RandomNumbersFromTheIndexToAHundredAbove) {
  // The fixed seed makes the 50 runs repeat exactly from one test run to the next.
  QRandomGenerator generator(7);
  bool varies = false;
  for (int run = 0; run < 50; ++run) {
    shell::FillTestDaten(page("EB", 'B'), &generator);
    const int value = core::VN()(1, 5).toInt();
    // Field 5 may take 100 different values, 5 + 0 up to 5 + 99.
    EXPECT_GE(value, 5);
    EXPECT_LE(value, 104);
    // 6 is what field 5 gets without a generator, so one other value proves that the generator is
    // used.
    varies = varies || value != 6;
  }
  EXPECT_TRUE(varies);
}

TEST_F(TestDatenTest, TheTestPersonIsSavedAndCalculated) {
  core::gProjekt().FB = true;
  core::gTaxForm().IsGH = true;
  shell::TestTool(QStringLiteral("TESTDATEN_STAMM"), false);
  // The name is already in the field when the main form is read; saving comes next and the
  // calculation last. MakeGrids is not called for this tool.
  EXPECT_EQ(steps, (QStringList{"LesenHauptformular:NAME P1", "StammdatenSpeichern", "KantonKalk"}));
  EXPECT_TRUE(core::valueStore().gMainFormChanged);
  for (const shell::TestStammValue& value : shell::TestStammdaten())
    EXPECT_EQ(core::feldText(QLatin1String(value.column)), QString::fromUtf8(value.value)) << value.column;
  EXPECT_TRUE(clients::CheckIBAN(core::feldText(QStringLiteral("IBANNr"))));
  // A Swiss IBAN has 21 characters, so the value must be stored without blanks.
  EXPECT_EQ(core::feldText(QStringLiteral("IBANNr")).size(), 21);
  EXPECT_EQ(core::feldText(QStringLiteral("NeueAHVNrST")).size(), 16);
  EXPECT_EQ(core::feldText(QStringLiteral("AHVNrSt")).size(), 14);
  // A failed EXPECT does not leave the test, so the flag is put back in that case too.
  core::gProjekt().FB = false;
}

TEST_F(TestDatenTest, NothingWithoutAnOpenPageAndTheComparisonsDoNothing) {
  core::gProjekt().FB = false;
  // With FB off both filling tools must return before any action runs.
  for (const char* tool : {"TESTDATEN", "TESTDATEN_STAMM"}) shell::TestTool(QString::fromLatin1(tool), false);
  core::gProjekt().FB = true;
  // FB is on now, so these three do nothing by themselves and not for want of an open project.
  for (const char* tool : {"KENNZAHLVERGLEICH", "GESAMTVERGLEICH", "KENNZAHLSPEICHERN"})
    shell::TestTool(QString::fromLatin1(tool), false);
  shell::TestTool(QStringLiteral("TESTDATEN"), true);  // no page window
  core::gProjekt().FB = false;
  EXPECT_TRUE(steps.isEmpty()) << steps.join(' ').toStdString();
  // The name from the fixture is still there; the test person would have made it NAME P1.
  EXPECT_EQ(core::feldText(QStringLiteral("NameSt")), "Alpha SA");
  EXPECT_FALSE(core::valueStore().gPageChanged);
}

}  // namespace
