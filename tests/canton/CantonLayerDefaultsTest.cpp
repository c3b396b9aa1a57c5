/*
 * Calls the entry points of a plain core::CantonLayer and compares what reaches two recording
 * doubles, one for the federal forms and one for the canton services, with the calls expected. The
 * fixture installs both doubles and opens page A of form GH, which supplies the form where a call
 * names none. The table tests share these doubles and clear their lists before each row. The last
 * test leaves the federal forms uninstalled and checks what core::federalForms() then answers by
 * itself.
 */
#include "Recorders.h"

#include "core/CantonLayer.h"
#include "core/Drucker.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/DruckerStub.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using canton_testing::install;

// A canton layer that overrides nothing.
class CantonLayerDefaults : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    // The doubles are handed to core through the setters; the fixture keeps plain pointers to
    // them, to script answers and to read the recorded calls.
    federal = &install<canton_testing::RecordingFederalForms>(core::setFederalForms);
    services = &install<canton_testing::RecordingServices>(core::setCantonServices);
    core::TaxForm& open = core::gTaxForm();
    open.Name = QStringLiteral("GH");
    open.page = QStringLiteral("A");
  }
  // Joins two separate lists, services first, so the result is not in order of time. An expected
  // RefreshOpenPage before CalcFederalForm says that both were called, not which came first.
  QStringList calls() const { return services->calls + federal->calls; }

  core::CantonLayer layer;
  canton_testing::RecordingFederalForms* federal = nullptr;
  canton_testing::RecordingServices* services = nullptr;
};

TEST_F(CantonLayerDefaults, EachEntryPointDoesItsDefault) {
  struct Case {
    const char* name;
    std::function<void(core::CantonLayer&)> call;
    QStringList expected;
  };
  // Some expected texts differ from the arguments. MakeTaxForms records 0,0 at the end whether its
  // third argument is 7, 3 or 0; MakeGrids is given TRA but sets the regions of GHA, the open form
  // GH with page A; ShowFieldDialog passes its key on in capitals.
  const std::vector<Case> cases = {
      {"MakeMenuFormulare", [](auto& l) { l.MakeMenuFormulare(); }, {"MakeMenuStd(1)", "MakeMenuStd(2)"}},
      {"MakeTaxForms", [](auto& l) { l.MakeTaxForms("GHS GHA", "Page &1", 7); }, {"DefineFederalPages(GHS GHA,Page &1,0,0)"}},
      {"MakeTaxForms separator", [](auto& l) { l.MakeTaxForms("Trenner", "-", 3); }, {"DefineFederalPages(Trenner,-,0,0)"}},
      {"MakeTaxForms extras", [](auto& l) { l.MakeTaxForms("BERECHNUNG", "Calcul", 0); }, {"DefineFederalPages(BERECHNUNG,Calcul,0,0)"}},
      {"MakeGrids", [](auto& l) { l.MakeGrids("TRA"); }, {"NewGrids", "SetFederalGridRegions(GHA)"}},
      {"OptionCheck", [](auto& l) { l.OptionCheck("GHA", "VN", 5); }, {"ClearFieldAttributes", "FederalFieldAttribute(GHA,VN,5)"}},
      {"MakeLinkedFields", [](auto& l) { l.MakeLinkedFields("GHB", true); }, {"DefineFederalLinkedFields(GHB,1)"}},
      {"KantonWriteUebergabe", [](auto& l) { l.KantonWriteUebergabe("D3"); }, {"WriteFederalForm(D3)"}},
      {"KantonDatenuebernahme", [](auto& l) { l.KantonDatenuebernahme(11, 12, true); }, {"CarryOverSelectedForms(11,12,1)"}},
      {"AufstellungUebertrag", [](auto& l) { l.AufstellungUebertrag("LAAVA018", nullptr); }, {"FormatFederalGridAmounts(LAAVA018)"}},
      {"ShowFieldDialog", [](auto& l) { l.ShowFieldDialog("dlgGHVA006_0"); }, {"OpenDialogSchedule(DLGGHVA006_0)"}},
      {"nothing", [](auto& l) {
         // The texts are filled beforehand, so the checks at the end of this row show that the
         // header and footer steps leave them as they were.
         core::ReportTexts report{"h", "f"};
         l.LesenHauptformular();
         l.KalkHauptformular();
         l.ParentFormUpdate("GH", "GHS");
         l.ParentFormLinked(4);
         l.ClearAllKanton();
         l.AufstellungenAnlegen();
         l.AufstellungSeitenZustand("WJVWJAVN065", "1", 0);
         l.ZifferGridFormat("Z");
         l.LiegenschaftKopieren("H00", "H01");
         l.LiegenschaftLoeschen("H01");
         l.AufstellungKopfzeile(report);
         l.AufstellungFusszeile(report);
         l.WriteXmlTabelle("entry");
         EXPECT_EQ(report.header, "h");
         EXPECT_EQ(report.footer, "f");
       }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services->calls.clear();
    federal->calls.clear();
    c.call(layer);
    EXPECT_EQ(calls(), c.expected);
  }
}

TEST_F(CantonLayerDefaults, AnswersOfTheLookups) {
  EXPECT_FALSE(layer.AnzahlFelder(QStringLiteral("XYZ")));
  EXPECT_FALSE(layer.NoOriginalForm(QStringLiteral("TRC")));
  // The double's answer is set to -1 and then to 0, so the two results show that the layer hands
  // the federal status on unchanged.
  federal->status = -1;
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("D3A")), -1);
  federal->status = 0;
  EXPECT_EQ(layer.ErsteLetzteFelder(QStringLiteral("XYZ")), 0);
  federal->scheduleData = QStringLiteral("DA2D2AVN065");
  EXPECT_EQ(layer.AufstellungFeldZiel(QStringLiteral("DA2")), QStringLiteral("DA2D2AVN065"));
  EXPECT_EQ(layer.AufstellungKalkCode(QStringLiteral("DA2")), QString());
  EXPECT_EQ(layer.KantonCodeNummer(QStringLiteral("GE")), QString());
  EXPECT_EQ(layer.CheckBarcodeData(), QString());
  EXPECT_EQ(layer.WriteBarcodeXml(true), QString());
  EXPECT_FALSE(layer.SteuerberechnungFormKey(1));
  EXPECT_EQ(layer.FeldMaxLaenge(QStringLiteral("GHA"), QStringLiteral("VA"), 3), 0);
  // Of the lookups above, just these three reach the federal forms; the others answer without
  // asking them.
  EXPECT_EQ(federal->calls, (QStringList{"ErsteLetzte(D3A)", "ErsteLetzte(XYZ)", "FederalScheduleData(DA2)"}));

  // One row is put in first to tell the two calls apart: FormatKantonListe leaves it alone, while
  // FillTeilListe replaces it with a single row holding a blank.
  core::DropDownRows rows;
  rows.addRow(QStringLiteral("kept"));
  layer.FormatKantonListe(rows, 20);
  EXPECT_EQ(rows.rows, QStringList{"kept"});
  layer.FillTeilListe(rows, true);
  EXPECT_EQ(rows.rows, QStringList{" "});

  layer.DrawFormExtras();  // between pages there is no printer object to prepare
  // Both texts are given content before the call, so finding them empty afterwards proves that
  // DrawFormExtras cleared them.
  core::Drucker& job = testing_support::installDruckerStub();
  job.OhneAdrVAs = QStringLiteral("000 ");
  job.OhneAdrVNs = QStringLiteral("002 ");
  layer.DrawFormExtras();
  EXPECT_TRUE(job.OhneAdrVAs.isEmpty());
  EXPECT_TRUE(job.OhneAdrVNs.isEmpty());
  core::resetDrucker();
}

TEST_F(CantonLayerDefaults, TheParentFormLoadOnlyMarksItselfBusy) {
  layer.ParentFormLoad(QStringLiteral("GHS"));
  // Read after the call has returned, so the flag must be down again by then, and no call may have
  // reached either double.
  EXPECT_FALSE(core::valueStore().gParentFormBusy);
  EXPECT_TRUE(calls().isEmpty());
}

// The calculation frame around the form routine: the code, the refresh and the error.
TEST_F(CantonLayerDefaults, TheCalculationFrame) {
  struct Case {
    const char* name;
    QString code;
    std::int32_t formStyle;
    bool noRedraw;
    bool fails;
    QStringList expected;
  };
  // An empty code means the open form, hence CalcFederalForm(GH). Style -1 is refreshed like style
  // 0, while style 2 gets no refresh even though noRedraw is false.
  const std::vector<Case> cases = {
      {"current form, refreshed", "", 0, false, false, {"RefreshOpenPage(1,0)", "CalcFederalForm(GH)"}},
      {"named form", "TT", -1, false, false, {"RefreshOpenPage(1,0)", "CalcFederalForm(TT)"}},
      {"no redraw", "G2", 0, true, false, {"CalcFederalForm(G2)"}},
      {"form style 2", "DA", 2, false, false, {"CalcFederalForm(DA)"}},
      {"error shown, then refreshed", "", 0, false, true, {"RefreshOpenPage(1,0)", "CalcFederalForm(GH)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services->calls.clear();
    federal->calls.clear();
    dialogs().systemBoxes.clear();
    core::gTaxForm().FormStyle = c.formStyle;
    federal->calculationFails = c.fails;
    // Each row passes its flag in a fresh local, so nothing a call might leave in it can reach the
    // next row or the const table.
    bool noRedraw = c.noRedraw;
    layer.KantonKalk(false, true, noRedraw, c.code);
    EXPECT_EQ(calls(), c.expected);
    // An ASSERT and not an EXPECT, because the text of box 0 is read next and an empty list must
    // end the test first.
    ASSERT_EQ(dialogs().systemBoxes.size(), c.fails ? 1u : 0u);
    if (c.fails) {
      EXPECT_EQ(dialogs().systemBoxes[0].text, QStringLiteral("Division par zéro"));
    }
  }
  // Without redraw the caller gets the error.
  federal->calculationFails = true;
  bool noRedraw = true;
  // Compared with the failing row of the table, the second argument is false and noRedraw is true;
  // here the error leaves KantonKalk and is not turned into a box.
  EXPECT_THROW(layer.KantonKalk(false, false, noRedraw, QStringLiteral("GH")), core::Error);
}

TEST_F(CantonLayerDefaults, KantonLesenReadsThenRunsTheFederalReadStep) {
  layer.KantonLesen(QStringLiteral("EAL EA"), QStringLiteral("AB--"));
  // The read step gets the two-letter form EA, not the whole key EAL EA, and the second argument
  // does not show up in the recorded call.
  EXPECT_EQ(federal->calls, QStringList{"ReadFederalForm(EA)"});
}

// The stand-in of the federal forms, until they come.
class FederalStandIn : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    services = &install<canton_testing::RecordingServices>(core::setCantonServices);
  }
  canton_testing::RecordingServices* services = nullptr;
};

TEST_F(FederalStandIn, KnowsNoPageAndOpensOnlyTheFieldLinkWindow) {
  core::FederalForms& federal = core::federalForms();
  // Starts at -1, so that 0 afterwards proves the call wrote it.
  std::int16_t status = -1;
  federal.ErsteLetzte(QStringLiteral("D3A"), status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(dialogs().systemBoxes.empty());
  // The same unknown page brings up a box only in internal mode; the call before this one left the
  // list empty.
  core::runState().gInternalMode = true;
  federal.ErsteLetzte(QStringLiteral("D3A"), status);
  ASSERT_EQ(dialogs().systemBoxes.size(), 1u);
  EXPECT_EQ(dialogs().systemBoxes[0].text, QStringLiteral("Not Found (ErsteLetzte)"));

  federal.OpenDialogSchedule(QStringLiteral("DLGD2VA000_0"));
  EXPECT_EQ(services->calls, QStringList{"ShowFrmOverwrite"});

  // A link is added first, so that a count of 0 shows the definition step emptied the list and did
  // not merely add nothing.
  core::gLinkedFields().Add(QStringLiteral("A001"), QStringLiteral("KUNDEN"), {}, 0, 0, false, 1, 0, false, 0);
  federal.DefineFederalLinkedFields(QStringLiteral("SSA"), false);
  EXPECT_EQ(core::gLinkedFields().Count(), 0);
  EXPECT_EQ(federal.FederalScheduleData(QStringLiteral("DA2")), QString());
}

}  // namespace
