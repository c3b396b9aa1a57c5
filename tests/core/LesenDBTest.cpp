/*
 * Saves and loads page groups through core::Speichern and core::LesenDB, then compares the global
 * value arrays, the page flags and the log of recalculation calls. Some tests write the stored
 * rows directly with putRow, so that loading is checked apart from saving. Arrays, flags and log
 * are shared state: within a test each load starts from what the previous one left, and takeLog()
 * empties the log between phases. The last test runs a failed load, a save, a good load and a
 * second save, in that order, to show when stored values may be overwritten.
 */
#include "core/Globals.h"
#include "core/LesenDB.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "tests/core/ValueStoreFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::must;

class LesenDBTest : public testing_support::ValueStoreFixture {
 protected:
  // Saves pages A and B of the EBL group, the same mask that the loads below pass.
  void saveEB() { core::Speichern(false, "EB", "EBL", "AB--", false, false, false, false); }
};

TEST_F(LesenDBTest, RestoresWhatSpeichernWrote) {
  core::VA()(0, 0) = QStringLiteral("Firma AG");
  core::VN()(0, 1) = QStringLiteral("1234.50");
  core::VR()(1, 0) = QStringLiteral("99");
  core::FPF()(1, 59) = QStringLiteral("Notiz");
  core::GHVA()(2, 2) = QStringLiteral("Hauptformular C");
  saveEB();
  core::Speichern(true, "GH", "GHS", "ABCD", false, false, false, false);
  // Emptying the store between save and load proves that the values below come from the database
  // and not from memory.
  core::resetValueStore();
  takeLog();

  core::LesenDB("EBL EB", "AB--");
  EXPECT_EQ(core::VA()(0, 0), "Firma AG");
  EXPECT_EQ(core::VN()(0, 1), "1234.50");
  EXPECT_EQ(core::VR()(1, 0), "99");
  EXPECT_EQ(core::FPF()(1, 59), "Notiz");
  EXPECT_FALSE(page("EBL EBA").IsNeu);
  // The GH record was saved as well, but a load of the EBL group must not bring it in.
  EXPECT_EQ(core::GHVA()(2, 2), "");
  EXPECT_EQ(core::gTaxForm().curName, "EB");
  EXPECT_EQ(core::gTaxForm().curDBField, "EBL");
  // The current page ends on the last letter of the mask, B in "AB--", while curPages keeps the
  // whole mask.
  EXPECT_EQ(core::gTaxForm().curPage, "B");
  EXPECT_EQ(core::gTaxForm().curPages, "AB--");

  // The characters after "GH" do not disturb the load, and only page C is requested. Loading this
  // group also empties VA.
  core::LesenDB("GHS GHxyz", "--C-");
  EXPECT_EQ(core::GHVA()(2, 2), "Hauptformular C");
  EXPECT_EQ(core::VA()(0, 0), "");
}

TEST_F(LesenDBTest, MarksBlankPagesNewAndClearsOnlyThePageArrays) {
  putRow("FORMULARE", "B1234", "EBL", "2þ1þ0þ0þ59þbÿ");
  // Both flags start as the opposite of the expected result. Page A has no stored row and must
  // turn new; page B has one and must not.
  page("EBL EBA").IsNeu = false;
  page("EBL EBB").IsNeu = true;
  core::VA()(3, 5) = QStringLiteral("alt");
  core::VD()(0, 0) = QStringLiteral("alt");
  core::valueStore().gUebergabePages[2] = QStringLiteral("alt");
  core::GHVA()(0, 1) = QStringLiteral("bleibt");
  core::GHVD()(0, 0) = QStringLiteral("bleibt");

  core::LesenDB("EBL EB", "AB--");
  EXPECT_TRUE(page("EBL EBA").IsNeu);
  EXPECT_FALSE(page("EBL EBB").IsNeu);
  EXPECT_EQ(core::VA()(1, 0), "b");
  EXPECT_EQ(core::VA()(3, 5), "");
  EXPECT_EQ(core::VD()(0, 0), "");
  EXPECT_EQ(core::valueStore().gUebergabePages[2], "");
  EXPECT_EQ(core::GHVA()(0, 1), "bleibt");
  EXPECT_EQ(core::GHVD()(0, 0), "bleibt");
}

TEST_F(LesenDBTest, RunsTheParentFormLoadForPageAAndTheSchedulesOnceAllPagesAreRead) {
  putRow("FORMULARE", "B1234", "EBL", "0þ-1þ-1þ-1þ-1þbÿ");
  QString pageBWhenARecalculates;
  // The hook records a page B value while page A recalculates. Finding "b" there shows that no
  // recalculation starts before all requested pages are read.
  onRecalc = [&](core::TaxForm& p) {
    if (p.key == "EBL EBA") pageBWhenARecalculates = core::VA()(1, 0);
  };
  core::LesenDB("EBL EB", "AB--");
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"ParentFormLoad EBL", "RecalcFormSchedules EBL EBA 0",
                                                 "RecalcFormSchedules EBL EBB 0"}));
  EXPECT_EQ(pageBWhenARecalculates, "b");
  EXPECT_FALSE(core::valueStore().gParentFormBusy);

  core::LesenDB("EBL EB", "-B--");
  EXPECT_EQ(takeLog(), std::vector<std::string>{"RecalcFormSchedules EBL EBB 0"});

  // A busy flag that is already set suppresses the parent load, and LesenDB leaves the flag for
  // its owner to clear.
  core::valueStore().gParentFormBusy = true;
  core::LesenDB("EBL EB", "AB--");
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"RecalcFormSchedules EBL EBA 0", "RecalcFormSchedules EBL EBB 0"}));
  EXPECT_TRUE(core::valueStore().gParentFormBusy);
}

TEST_F(LesenDBTest, TheParentFormLoadOfEveryBuildOnlyMarksItselfBusy) {
  core::setCantonLayer(nullptr);
  core::cantonLayer().ParentFormLoad("GHS");
  EXPECT_FALSE(core::valueStore().gParentFormBusy);
}

TEST_F(LesenDBTest, APageThatCannotBeReadIsReportedAndNotSavedOverItsStoredValues) {
  putRow("FORMULARE", "A1234", "EBL", "0þ-1þ-1þ-1þ-1þgespeichertÿ");
  putRow("ZUSTAND", "A1234", "EBL", "G 01.01.2015");
  // Without the column Wert the read fails for each of the two pages, hence two boxes and two
  // prepared answers.
  renameColumn("FORMULARE", "Wert", "Inhalt");
  dialogs().msgBoxAnswers = {1, 1};
  core::LesenDB("EBL EB", "AB--");
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(QStringLiteral(" 3265 LesenDB")))
      << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_EQ(core::VA()(0, 0), "");
  renameColumn("FORMULARE", "Inhalt", "Wert");

  // A change is pending, yet the save must write neither page and must keep the change flag,
  // because neither page was read.
  core::valueStore().gPageChanged = true;
  saveEB();
  EXPECT_EQ(stored("FORMULARE", "A1234", "EBL"), "0þ-1þ-1þ-1þ-1þgespeichertÿ");
  EXPECT_EQ(stored("ZUSTAND", "A1234", "EBL"), "G 01.01.2015");
  EXPECT_EQ(stored("FORMULARE", "B1234", "EBL"), std::nullopt);
  EXPECT_TRUE(core::valueStore().gPageChanged);

  // A successful load lifts the block: the next save updates the state row, creates page B and
  // clears the change flag.
  core::LesenDB("EBL EB", "AB--");
  EXPECT_EQ(core::VA()(0, 0), "gespeichert");
  saveEB();
  EXPECT_EQ(stored("ZUSTAND", "A1234", "EBL"), "E 05.01.2015");
  EXPECT_TRUE(stored("FORMULARE", "B1234", "EBL").has_value());
  EXPECT_FALSE(core::valueStore().gPageChanged);
}

}  // namespace
