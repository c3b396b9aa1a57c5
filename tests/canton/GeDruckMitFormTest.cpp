// The form-drawing print dialog over the demo data folder's returns, opened as the print
// entry points open it: the demo company's rows, states, marks and schedule row, PDF mode,
// the association's finished return, and the options kept from one opening to the next.
#include "clients/KundeInit.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "forms/PrintRun.h"
#include "printing/DruckMitForm.h"
#include "printing/PrintDialogs.h"
#include "printing/PrintEntryPoints.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "shell/PageLifecycle.h"
#include "tests/canton/DemoReturnFixture.h"
#include "tests/shell/StartupFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t kLumen = 1;
constexpr std::int32_t kHorlogers = 2;

// What the dialog showed.
struct Seen {
  QStringList rows;  // group, state text and the marks ("GHS Erfasst ABCD")
  QStringList schedules;
  QString title;
  QString printCaption;
  bool settingsShown = false;
  bool pdfFrameShown = false;
  bool printerChangeShown = false;
  std::int16_t sides = -1;
  bool colour = false;
  QString date;
  QString place;
};

class GeDruckMitForm : public canton_tests::DemoReturnFixture {
 protected:
  void SetUp() override {
    DemoReturnFixture::SetUp();
    printing::RegisterDruckMitForm();
  }
  void TearDown() override {
    printing::resetPrintDialogs();
    shell::resetPageState();
    DemoReturnFixture::TearDown();
  }

  // Opens the return, runs the dialog as the print entry points do, lets `act` look and
  // change it, and closes it.
  Seen run(std::int32_t returnId, bool pdf, const std::function<void(printing::DruckMitForm&)>& act = {},
           const QString& picture = {}) {
    Seen seen;
    EXPECT_TRUE(clients::KundeInit(returnId, true));
    forms::printRun().gPdfRun = pdf;
    shell_tests::WhenShown<printing::DruckMitForm> look([&](printing::DruckMitForm& dialog) {
      printing::DruckMitFormModel& model = dialog.model();
      for (const auto& row : model.table().Cells) {
        QString marks;
        for (int j = 0; j < 4; ++j)
          marks += printing::CellMarked(row[static_cast<std::size_t>(printing::kMark1 + j)]) ? QChar(u'A' + j) : QLatin1Char('.');
        seen.rows << printing::CellText(row[printing::kGroup]) + QLatin1Char(' ') + printing::CellText(row[printing::kStateText]) +
                         QLatin1Char(' ') + marks;
      }
      for (const auto& row : model.schedules().rows()) seen.schedules << row.key + QLatin1Char(' ') + row.stateText;
      seen.title = dialog.windowTitle();
      seen.printCaption = dialog.Command1(0).text();
      seen.settingsShown = dialog.Command1(2).isVisible();
      seen.pdfFrameShown = dialog.SSFrame1().isVisible();
      seen.printerChangeShown = dialog.chkA3A4().isVisible();
      seen.sides = model.options().sides;
      seen.colour = dialog.chkFarbig().isChecked();
      seen.date = dialog.Text1(0).text();
      seen.place = dialog.Text1(1).text();
      const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
      if (!picture.isEmpty() && !folder.isEmpty()) {
        QDir().mkpath(folder);
        dialog.grab().save(folder + QLatin1Char('/') + picture);
      }
      if (act) act(dialog);
      dialog.Command1(1).click();
    });
    printing::AufrufDruck(QStringLiteral("DruckMitForm"));
    EXPECT_EQ(look.shown(), 1);
    return seen;
  }
};

TEST_F(GeDruckMitForm, TheDemoCompanysReturnListsItsPagesWithTheirStatesAllMarked) {
  const Seen seen = run(kLumen, false, {}, QStringLiteral("druckmitform-print.png"));
  ASSERT_GE(seen.rows.size(), 6);
  // Geneva works in French: the barcode row first, then the catalogue's order, every page
  // with a state marked.
  EXPECT_EQ(seen.rows.mid(0, 4), (QStringList{"BCA Saisi A...", "GHS Saisi ABCD", "WJV Imprimé A...", "SJV Envoyé A..."}));
  EXPECT_TRUE(seen.rows.contains(QStringLiteral("TRL Saisi ABC.")));
  EXPECT_TRUE(seen.rows.contains(QStringLiteral("HJA Saisi ABCD")));
  EXPECT_TRUE(seen.rows.contains(QStringLiteral("EAL Saisi AB..")));
  // The result sources and the securities do not fit their tables.
  EXPECT_EQ(seen.schedules, (QStringList{"TRLTRAVX000 Saisi", "WJVWJAVN065 Saisi"}));
  EXPECT_FALSE(seen.schedules.join(QLatin1Char(' ')).contains(QStringLiteral("STB")));
  EXPECT_EQ(seen.printCaption, QStringLiteral("&Imprimer"));
  EXPECT_TRUE(seen.settingsShown);
  EXPECT_FALSE(seen.pdfFrameShown);
  EXPECT_EQ(seen.place, QStringLiteral("Valmont-sur-Rhône"));
  EXPECT_FALSE(core::gProjekt().FD);
}

TEST_F(GeDruckMitForm, ChoicesAreBackAtTheNextOpeningAndPdfModeKeepsItsOwn) {
  run(kLumen, false, [](printing::DruckMitForm& dialog) {
    dialog.Option2(1).click();
    dialog.chkFarbig().click();
  });
  Seen again = run(kLumen, false);
  EXPECT_EQ(again.sides, 1);
  EXPECT_TRUE(again.colour);

  const Seen pdf = run(kLumen, true, {}, QStringLiteral("druckmitform-pdf.png"));
  EXPECT_EQ(pdf.sides, 0);
  EXPECT_FALSE(pdf.colour);
  EXPECT_EQ(pdf.printCaption, QStringLiteral("&OK"));
  EXPECT_FALSE(pdf.settingsShown);
  EXPECT_TRUE(pdf.pdfFrameShown);
  EXPECT_FALSE(pdf.printerChangeShown);
  EXPECT_TRUE(pdf.rows.contains(QStringLiteral("WJV Imprimé A...")));
  EXPECT_TRUE(pdf.rows.contains(QStringLiteral("GHS Saisi ABCD")));
  EXPECT_FALSE(forms::printRun().gPdfRun);
}

TEST_F(GeDruckMitForm, TheAssociationsFinishedReturnWarnsWithItsDate) {
  dialogs().rtfAnswers = {1};
  run(kHorlogers, false);
  ASSERT_EQ(dialogs().rtfMessages.size(), 1u);
  EXPECT_EQ(dialogs().rtfMessages.front().fileName, QStringLiteral("Ausdrk1.rtf"));
  EXPECT_EQ(dialogs().rtfMessages.front().placeholder, QStringLiteral("30.04.2015"));
}

}  // namespace
