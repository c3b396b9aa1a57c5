// The Obwalden field links, options and option icons: the rows of the fields that matter on
// every kind of page, the three blocks of each sheet of form 12 against the property sheets,
// flags shared by several fields, the debts page that has none, the federal form NA that
// takes this build's links, the check-box groups, and what each icon opens.
#include "ObwaldenFixture.h"
#include "LinkChecks.h"
#include "Recorders.h"

#include "canton/ow/OwBusinessYearDialog.h"
#include "core/LinkedFields.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

class OwLinkTable : public canton_testing::ObwaldenFixture {
 protected:
  void SetUp() override {
    ObwaldenFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  void TearDown() override {
    forms::setPageSchedules(nullptr);
    ObwaldenFixture::TearDown();
  }

  static void open(const char* key) {
    openSheet(key);
    core::gTaxForm().curDBField = QString::fromLatin1(key).left(3);
    core::cantonLayer().MakeLinkedFields(QString::fromLatin1(key).mid(4, 3), false);
  }
  // The fields whose link keeps its state in the flag, in the table's order.
  static QStringList sharing(int vd) {
    QStringList fields;
    core::LinkedFields& links = core::gLinkedFields();
    for (int i = 1; i <= links.Count(); ++i)
      if (links.Item(i).IndexOfVD == vd) fields << links.Item(i).key;
    return fields;
  }
  static QString option(const char* page, const char* kind, int index) {
    core::cantonLayer().OptionCheck(QLatin1String(page), QLatin1String(kind), static_cast<std::int16_t>(index));
    return forms::pageGlobals().gFieldAttribute;
  }

  RecordingFederalForms* federal = nullptr;
};

TEST_F(OwLinkTable, TheRowsOfTheFieldsThatMatter) {
  struct Case {
    const char* sheet;
    const char* field;
    int vd;
    const char* source;
    const char* caption;
    bool linked;
    bool overwrite;
  };
  const char* K = "KUNDEN";
  const char* D = "DIALOG";
  const char* KS = "KUNDENSTAMM";
  const Case cases[] = {
      {"GHS GHA", "A006", 0, K, KS, true, false},
      {"GHS GHA", "A016", 0, K, KS, true, false},
      {"GHS GHA", "A035", 1, D, KS, true, true},
      {"GHS GHB", "N021", 0, "GHS GHD", "", false, true},
      {"GHS GHB", "N023", 3, "", "", false, false},
      {"GHS GHB", "N025", 4, "ABA ABB", "", false, true},
      {"GHS GHC", "N007", 3, "GHS GHB", "", false, true},
      {"GHS GHC", "N048", 1, "", "", false, true},
      {"GHS GHC", "N028", 28, "", "", true, true},
      {"GHS GHD", "N010", 1, "", "", true, true},
      {"GHS GHD", "N017", 8, "", "", true, true},
      {"GHS GHD", "N008", 9, "", "", true, true},
      {"VKL VKA", "N067", 0, K, "", true, false},
      {"VKL VKA", "N086", 0, K, "", true, false},
      {"BT2 BTA", "N101", 1, "DA2 D2A", "", false, true},
      {"SRA SRA", "N071", 21, "BT0 BTB¦BT1 BTB¦BT2 BTB¦BT3 BTB", "", true, true},
      {"SRA SRA", "N053", 0, K, "", true, false},
      {"SRA SRA", "N042", 29, "", "", true, true},
      {"FRA FRA", "A013", 1, D, KS, true, true},
      {"VJS VJA", "A035", 2, D, KS, true, true},
      {"VJS VJB", "N044", 54, "", "", true, true},
      {"VJS VJB", "N043", 0, K, "", false, false},
      {"VJS VJB", "N046", 5, "", "", false, true},
      {"VJS VJC", "N029", 4, "WJ0 WJB", "", true, true},
      {"VJS VJD", "N014", 7, "", "", true, true},
      {"WJ0 WJA", "A053", 0, K, KS, true, false},
      {"N03 NAA", "N079", 1, "", "", true, true},
      {"BCA BCA", "A007", 0, K, KS, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.field);
    open(c.sheet);
    canton_testing::expectLinkRow(core::gLinkedFields(),
                                  {c.field, QString::fromUtf8(c.source), c.caption, static_cast<std::int16_t>(c.vd), c.linked, 0,
                                   c.overwrite});
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

TEST_F(OwLinkTable, SharedFlagsAndFieldsLeftOut) {
  open("GHS GHC");
  EXPECT_EQ(sharing(4), (QStringList{"N020", "N038"}));
  EXPECT_FALSE(core::gLinkedFields().Contains(QStringLiteral("N030")));
  open("SRA SRA");
  EXPECT_EQ(sharing(23), QStringList{"N024"});
  EXPECT_EQ(sharing(26), QStringList{"N033"});
  open("VJS VJB");
  // The computed fields of page 2 keep their flag at their index plus 10; N006, N040 and N042
  // follow other rules or none.
  EXPECT_EQ(sharing(16), QStringList());
  EXPECT_EQ(sharing(12), QStringList{"N002"});
  EXPECT_FALSE(core::gLinkedFields().Contains(QStringLiteral("N006")));
  EXPECT_EQ(core::gLinkedFields().Item(QStringLiteral("N040")).IndexOfVD, 0);
  open("VJS VJD");
  EXPECT_EQ(sharing(8), QStringList{"N015"});
}

// Sheet n of form 12 takes its three blocks from the property sheets 3n to 3n + 2.
TEST_F(OwLinkTable, EachSheetOfFormTwelveLinksItsBlocksToThreePropertySheets) {
  struct Case {
    const char* sheet;
    QStringList sources;
  };
  const Case cases[] = {{"BL0 BLA", {"L00 LAA", "L01 LAA", "L02 LAA"}},
                        {"BL2 BLA", {"L06 LAA", "L07 LAA", "L08 LAA"}},
                        {"BL4 BLA", {"L12 LAA", "L13 LAA", "L14 LAA"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    open(c.sheet);
    const char* blocks[3][2] = {{"A004", "N000"}, {"A025", "N019"}, {"A046", "N038"}};
    for (int i = 0; i < 3; ++i)
      for (const char* field : blocks[i])
        canton_testing::expectLinkRow(core::gLinkedFields(), {field, c.sources[i], "", static_cast<std::int16_t>(i), true, 0, true});
    canton_testing::expectLinkRow(core::gLinkedFields(), {"A003", QStringLiteral("KUNDEN"), "KUNDENSTAMM", 0, true, 0, false});
    EXPECT_EQ(core::gLinkedFields().Count(), 4 + 6);
  }
}

// The segment accounts take their participation income from every participations sheet the
// catalogue holds; the later sheets come with the count of continuation sheets.
TEST_F(OwLinkTable, TheParticipationIncomeNamesTheSheetsOfTheCatalogue) {
  open("SRA SRA");
  canton_testing::expectLinkRow(core::gLinkedFields(), {"N007", QStringLiteral("ABA ABB"), "", 22, true, 0, true});
  for (const char* key : {"AB1 ABB", "AB2 ABB", "AB5 ABA"}) core::gTaxForms().Add(QLatin1String(key));
  open("SRA SRA");
  canton_testing::expectLinkRow(core::gLinkedFields(),
                                {"N007", QStringLiteral("ABA ABB¦AB1 ABB¦AB2 ABB"), "", 22, true, 0, true});
}

TEST_F(OwLinkTable, TheDebtsPageHasNoLinksAndOtherPagesTakeTheFederalOnes) {
  open("WJ0 WJB");
  EXPECT_EQ(core::gLinkedFields().Count(), 0);
  EXPECT_TRUE(federal->calls.isEmpty());
  open("L03 LAA");
  open("DA2 D2A");
  EXPECT_EQ(federal->calls, (QStringList{"DefineFederalLinkedFields(LAA,0)", "DefineFederalLinkedFields(D2A,0)"}));
}

TEST_F(OwLinkTable, FieldOptionsAndCheckBoxGroups) {
  struct Case {
    const char* page;
    const char* kind;
    int index;
    const char* attribute;
  };
  const Case cases[] = {
      {"GHA", "VA", 23, "#OL"},   {"GHA", "VA", 31, "#C3,C1"}, {"GHA", "VA", 40, "#C3,C2"}, {"GHA", "VA", 41, "#C3,C3"},
      {"GHA", "VA", 42, ""},      {"GHA", "VA", 43, "#C4,C1"}, {"GHA", "VA", 46, "#C4,C4"}, {"GHB", "VN", 23, ""},
      {"GHB", "VN", 25, "#OL"},   {"GHC", "VN", 20, ""},       {"GHC", "VN", 27, "#OL"},    {"GHD", "VA", 17, "#C2,C1"},
      {"GHD", "VA", 18, "#C2,C2"}, {"BTA", "VN", 99, "#OL"},   {"SRA", "VN", 42, "#OL"},    {"FRA", "VA", 8, "#C3,C3"},
      {"VJA", "VA", 43, "#C3,C3"}, {"VJA", "VA", 47, "#C4,C2"}, {"VJB", "VN", 44, "#OL"},   {"VJB", "VN", 6, ""},
      {"VJD", "VA", 20, "#C2,C2"}, {"BLA", "VA", 52, "#C2,C2"}, {"BLA", "VA", 74, "#C1,C1"}, {"BLA", "VA", 13, ""},
      {"BCA", "VA", 1, ""},       {"BCA", "VA", 2, "#OL"},     {"WJA", "VA", 48, "#OL"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(option(c.page, c.kind, c.index), QLatin1String(c.attribute)) << c.page << ' ' << c.kind << c.index;
  for (int i : {0, 7, 16, 47, 99}) {
    EXPECT_EQ(option("WJB", "VN", i), QString()) << i;
    EXPECT_EQ(option("WJB", "VA", i), QString()) << i;
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  EXPECT_EQ(option("VKA", "VN", 0), QString());
  EXPECT_EQ(federal->calls, QStringList{"FederalFieldAttribute(VKA,VN,0)"});
}

class RecordingSchedules final : public forms::PageSchedules {
 public:
  QStringList opened;
  void OpenSchedule(const QString& key, bool&, bool&, bool&) override { opened << key; }
};

// The icon of the main return's field 23 on page 2 opens the business-years dialog modally,
// whatever the case of the name; the securities icon opens the securities list; any other
// name goes to the federal dialogs in capitals.
TEST_F(OwLinkTable, TheIconsOpenTheBusinessYearsDialogTheSecuritiesListOrTheFederalDialogs) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml")));
  core::gProjekt().Pfad = dir();
  auto schedules = std::make_unique<RecordingSchedules>();
  RecordingSchedules& opened = *schedules;
  forms::setPageSchedules(std::move(schedules));
  openSheet("GHS GHB");
  core::gTaxForm().IsGH = true;
  core::gTaxForm().SelVD = 3;
  core::valueStore().mainForm.VR(1, 3) = QStringLiteral("4200");
  QStringList dialogs;
  const auto closeTheDialog = [&dialogs] {
    auto* modal = qobject_cast<canton::ow::DLGGJVN023_1*>(QApplication::activeModalWidget());
    if (!modal) return;
    dialogs << modal->windowTitle() + QLatin1Char('|') + modal->SE(0).text();
    modal->reject();
  };
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* name : {"dlgghvn023_1", "DLGGHVN023_1"}) {
    QTimer::singleShot(0, closeTheDialog);
    layer.ShowFieldDialog(QLatin1String(name));
  }
  EXPECT_EQ(dialogs, (QStringList{"Geschäftsjahre|4200", "Geschäftsjahre|4200"}));
  layer.ShowFieldDialog(QStringLiteral("dlgWJVA000_0"));
  layer.ShowFieldDialog(QStringLiteral("dlgghvn023_2"));
  layer.ShowFieldDialog(QStringLiteral("DLGBTVA048_0"));
  EXPECT_EQ(opened.opened, QStringList{"WJ0WJAVN096"});
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGGHVN023_2)", "OpenDialogSchedule(DLGBTVA048_0)"}));
}

}  // namespace
