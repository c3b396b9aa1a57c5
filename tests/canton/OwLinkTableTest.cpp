// The Obwalden field links, options and option icons: the state of the associations' total, the
// three blocks of each sheet of form 12 against the property sheets, the federal form NA that
// takes this build's links, and what each icon opens.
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

  RecordingFederalForms* federal = nullptr;
};

// N040 of the associations' page 2 keeps its state in the first hidden value.
TEST_F(OwLinkTable, TheAssociationsTotalKeepsItsStateInTheFirstHiddenValue) {
  open("VJS VJB");
  EXPECT_EQ(core::gLinkedFields().Item(QStringLiteral("N040")).IndexOfVD, 0);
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
