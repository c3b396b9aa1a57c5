// The company window of every build that has one, on its demo company's return: its print-out
// goes to the printer as one page headed by the canton's computation title and the company type,
// closed by the provisional note, with every word inside the page; the preview button computes
// what was typed and shows the print-out's one page.
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/ReportPreview.h"

#include "canton/common/BerechnungsFensterDrucken.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "platform/PdfPrinter.h"
#include "printing/BerechnungsFormular.h"
#include "printing/BerichtForm.h"
#include "printing/PdfOutput.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using canton_testing::BuildRow;

class CompanyPrintout : public canton_tests::EveryBuildDemo {
 protected:
  void SetUp() override {
    EveryBuildDemo::SetUp();
    installTaxComputation();
    canton::installBerechnungDrucken();
    platform::setCurrentPrinter(platform::openPdfPrinter());
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    printing::setBerechnungDrucken(nullptr);
    platform::setCurrentPrinter(nullptr);
    EveryBuildDemo::TearDown();
  }
};

TEST_P(CompanyPrintout, OnePageFromTheTitleToTheProvisionalNoteWithinThePage) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  canton::frmBerechnung window;
  window.Form_Load();
  bool wentOut = false;
  const canton_testing::Printout out =
      canton_testing::printout(dir() + QStringLiteral("company.pdf"), [&] { wentOut = window.Drucken(true); });
  EXPECT_TRUE(wentOut);
  ASSERT_FALSE(out.lines.isEmpty());
  // In the build's language ("Steuerberechnung 2014 Kanton ZG", "Calcolo imposta 2014 Cantone TI").
  auto text = [](const char* key) { return core::GetSprachText(QString::fromUtf8(key)); };
  EXPECT_EQ(out.lines.first(), QStringLiteral("%1 2014 %2 %3")
                                   .arg(core::PullAmpersand(text("btnSteuerberechnung")), text("Kanton"),
                                        QLatin1String(GetParam().kanton)));
  canton_testing::expectInOrder(out.lines, {text("Kapitalgesellschaften und Genossenschaften"), text("Steuerbelastung total")});
  EXPECT_EQ(out.lines.last(), text("Provisorische Rechnung unter Vorbehalt"));
  EXPECT_EQ(canton_testing::expectWithinThePage(out.bbox), 1);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// To the PDF printer the save dialog proposes the return's name with the computation's title
// (the return's own PDF keeps its name); its cancel prints nothing and shows no error box.
TEST_P(CompanyPrintout, ThePdfSaveDialogProposesANameAndItsCancelIsNoError) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  canton::frmBerechnung window;
  window.Form_Load();
  dialogs().saveAnswers = {std::nullopt};
  EXPECT_FALSE(window.Drucken(true));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  ASSERT_EQ(dialogs().saveRequests.size(), 1u);
  const QString proposed = dialogs().saveRequests.front().fileName;
  EXPECT_EQ(proposed, printing::ProposedComputationPdfName());
  EXPECT_TRUE(proposed.endsWith(core::PullAmpersand(core::GetSprachText(QStringLiteral("btnSteuerberechnung"))) +
                                QStringLiteral(".pdf")))
      << proposed.toStdString();
  EXPECT_NE(proposed, printing::ProposedPdfName());
  EXPECT_TRUE(proposed.startsWith(printing::ProposedPdfName().chopped(4))) << proposed.toStdString();

  // The file chosen receives the print-out.
  const QString chosen = dir() + QStringLiteral("chosen.pdf");
  dialogs().saveAnswers = {chosen};
  EXPECT_TRUE(window.Drucken(true));
  EXPECT_TRUE(QFileInfo(chosen).size() > 0);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

TEST_P(CompanyPrintout, ThePreviewButtonComputesAndShowsOnePage) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  canton::frmBerechnung window;
  window.Form_Load();
  const QString before = window.VR[0]->text();
  // A profit no demo return holds, so that the computation shows in the result.
  window.VN[0]->setText(QStringLiteral("150000"));
  const QString picture = QString::fromLatin1(GetParam().kanton).toLower() + QStringLiteral("-company-print-preview.png");
  EXPECT_EQ(canton_testing::previewedPages([&] { window.Command1[3]->click(); }, picture), 1);
  // Without the demo's computed record the rate of a build may rest on inputs still empty.
  if (GetParam().mainReturnComputes) {
    EXPECT_NE(window.VR[0]->text(), before) << "the typed profit is computed";
  }
  EXPECT_FALSE(window.VR[0]->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, CompanyPrintout,
                         testing::ValuesIn(canton_testing::buildsWhere([](const BuildRow& row) { return bool(row.firmenBerechnung); })),
                         canton_testing::buildName);

}  // namespace
