// The receipt letters: one page per marked return with its placeholders filled, the open
// return's preview, and a missing template.
#include "clients/StammFelder.h"
#include "core/Felder.h"
#include "office/EmpfangsBriefe.h"
#include "office/FristenSpalten.h"
#include "office/frmBlaetternFristen.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "shell/CommandTargets.h"
#include "tests/office/FristenFixture.h"
#include "tests/shell/StartupFixture.h"

#include <QLineEdit>
#include <QRadioButton>

namespace office_tests {
namespace {

using office::frmBlaetternFristen;
namespace spalte = office::spalte;

// Prints receipt letters through the browser window and through the direct calls, and reads the
// resulting pages back from the report. shownPages runs an action, closes the preview when it
// appears and collects the page texts, which the report still holds afterwards. The template, the
// report form and the open return's fields are shared between these steps. A report left loaded
// would look like a new result, so it is unloaded wherever its absence is checked later and at the
// end of a test.
class EmpfangsBriefe : public FristenFixture {
 protected:
  void SetUp() override {
    FristenFixture::SetUp();
    printing::EnumeratePrinters();
    writeFile(QStringLiteral("VorlageJur/Empfang1.rtf"),
              "{\\rtf1\\ansi Dossier [NAMEST] [Steuerjahr]\\par Envoi [Versanddatum] [Inconnu]}");
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    FristenFixture::TearDown();
  }
  // The report's page texts, its preview closed as it shows.
  static std::vector<QStringList> shownPages(const std::function<void()>& run, int* shown = nullptr) {
    int copies = 0;
    // The watcher has to exist before run() opens the preview, as it is what closes it. The number
    // of copies is noted while the window is showing.
    shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& window) {
      copies = window.VSPrinter1().Copies;
      window.reject();
    });
    run();
    // Gives 0 when no preview came up, so a caller can tell this from a preview of one copy.
    if (shown) *shown = look.shown() ? copies : 0;
    std::vector<QStringList> pages;
    // When nothing was printed there is no report form, and the list of pages stays empty.
    if (printing::BerichtForm* report = printing::berichtForm())
      for (int p = 0; p < report->VSPrinter1().PageCount(); ++p) pages.push_back(report->VSPrinter1().pageTexts(p));
    return pages;
  }
};

TEST_F(EmpfangsBriefe, EachMarkedReturnGetsItsOwnFilledPage) {
  menu(QStringLiteral("EMPFANGSEL"));
  frmBlaetternFristen window;
  // One row each of returns 12, 13 and 14 (12 has a row per request).
  QStringList marked;
  for (int r = 0; r < window.grid().rowCount(); ++r) {
    const QString id = window.grid().cell(r, spalte::ReturnId);
    // Marks only the first row of a return. Return 12 has several rows, and the page count of 3
    // below is meant for one mark per return.
    const bool mark = (id == "12" || id == "13" || id == "14") && !marked.contains(id);
    if (mark) marked << id;
    window.grid().setCell(r, spalte::Mark, mark ? "-1" : "0");
  }
  window.optShow().setChecked(true);
  window.txtNrOfCopies().setText(QStringLiteral("2"));
  int copies = 0;
  const auto pages = shownPages([&] { window.cmdOKEnd_Click(1); }, &copies);
  // Ends the test on a wrong count, because pages[0] and pages[1] are used below.
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(copies, 2);
  EXPECT_TRUE(pages[0].join(' ').contains("Dossier Alpha SA 2014")) << pages[0].join('|').toStdString();
  // A placeholder that nothing fills prints nothing.
  EXPECT_TRUE(pages[0].join(' ').contains("Envoi 15.03.2015"));
  EXPECT_FALSE(pages[0].join(' ').contains("[Inconnu]"));
  EXPECT_TRUE(pages[1].join(' ').contains("Dossier Cercle"));
  // The template kind is back at -1 once the letters are done.
  EXPECT_EQ(shell::commandState().gTemplateKind, -1);
}

TEST_F(EmpfangsBriefe, TheOpenReturnPreviewsOneCopyAndAMissingTemplateIsNamed) {
  must(clients::InitFelder(kundeDb()));
  // The open return is found through this field, not through a mark in a grid.
  core::gFelder().Item(QStringLiteral("SteuerPfVlID")).Wert = QStringLiteral("12");
  int copies = 0;
  const auto pages = shownPages([] { office::PrintEmpfangsBriefe(true); }, &copies);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(copies, 1);
  QFile::remove(dir() + "VorlageJur/Empfang1.rtf");
  // The report of the preview above is still loaded. Without unloading it, the null check at the
  // end would not show that the missing template kept a report from being made.
  printing::UnloadBerichtForm();
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(office::EmpfangsBriefeDrucken({12}, true, 1));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(dir() + "VorlageJur/Empfang1.rtf"));
  EXPECT_EQ(printing::berichtForm(), nullptr);
}

TEST_F(EmpfangsBriefe, ACopiesFieldThatIsNoWholeNumberIsNamed) {
  menu(QStringLiteral("EMPFANGSEL"));
  frmBlaetternFristen window;
  window.txtNrOfCopies().setText(QStringLiteral("zwei"));
  dialogs().msgBoxAnswers = {1};
  // "zwei" is no number, so the click ends with a message that starts with the field's caption,
  // and no report is created.
  window.cmdOKEnd_Click(1);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(text("Anzahl Kopien")));
  EXPECT_EQ(printing::berichtForm(), nullptr);
}

}  // namespace
}  // namespace office_tests
