/*
 * Drives the print form's model and its window against a test database, a recording printer
 * platform and recorded draw calls. The shared fixture seeds two printers, their paper bins, the
 * options and a few stored states, and swaps the global schedule printing for a recorder. The
 * tests set their options before opening the model or window, select a row, print pages by
 * zero-based index and compare the draws, the current printer and the stored states. Closing is
 * part of what is tested, because further states and options are written only then.
 */
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/RecordingPrinter.h"
#include "printing/DRInitDialog.h"
#include "printing/DruckaufForm.h"
#include "printing/DruckaufFormModel.h"
#include "printing/Printers.h"
#include "schedules/SchedulePrinting.h"
#include "tests/printing/DruckMitFormFixture.h"
#include "tests/printing/ModalScript.h"
#include "tests/platform/DatabaseFixture.h"

#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace printing_tests {
namespace {

using testing_support::must;

// Replaces real schedule printing with a log of text entries. The list belongs to the fixture and
// is held by reference, so it must outlive the recorder.
class SupplementRecorder final : public schedules::SchedulePrinting {
 public:
  explicit SupplementRecorder(QStringList& calls) : calls_(calls) {}
  // The device name is read at the moment of the call, so an entry shows which printer was current
  // when the supplements were requested. The suffix " all" appears only for a real run over all
  // sheets, not for a counting run; page EALEAB on STD gives "EALEAB STD all".
  void PrintSupplementSheets(const QString& pageName, std::vector<schedules::PrintListRow>&, bool countOnly, bool all) override {
    calls_ << pageName + QLatin1Char(' ') + platform::currentPrinter().DeviceName() + (all && !countOnly ? QStringLiteral(" all") : QString());
  }

 private:
  QStringList& calls_;
};

class DruckaufFormTest : public DruckMitFormFixture {
 protected:
  void SetUp() override {
    DruckMitFormFixture::SetUp();
    // Bin 2 exists only on ORIG, so the Bin1 option set below names a bin that STD does not have.
    collection->bins[QStringLiteral("ORIG")] = {{2, QStringLiteral("Unterer Schacht")}, {3, QStringLiteral("Mittlerer Schacht")}};
    collection->bins[QStringLiteral("STD")] = {{1, QStringLiteral("Oberer Schacht")}, {7, QStringLiteral("Automatische Auswahl")}};
    printing::EnumeratePrinters();
    setOption(QStringLiteral("DefaultPrinter"), QStringLiteral("STD"));
    setOption(QStringLiteral("OrginalPrinter"), QStringLiteral("ORIG"));
    setOption(QStringLiteral("Bin1"), QStringLiteral("2"));
    // A state is a letter followed by a date. Only A1234 gets one here, so values found later
    // under B1234 or D1234 were written by the model.
    putState(QStringLiteral("A1234"), QStringLiteral("GHS"), QStringLiteral("E 02.03.2015"));
    putState(QStringLiteral("A1234"), QStringLiteral("EAL"), QStringLiteral("E 02.03.2015"));
    putState(QStringLiteral("A1234"), QStringLiteral("TRL"), QStringLiteral("U 04.03.2015"));
    canton->withoutOriginal = {QStringLiteral("TRC")};
    // The setter hands back the implementation it replaces, which is kept for TearDown.
    previous_ = schedules::setSchedulePrinting(std::make_unique<SupplementRecorder>(supplements));
  }
  void TearDown() override {
    // Putting the old implementation back removes the recorder from global state before the list
    // it refers to is destroyed.
    schedules::setSchedulePrinting(std::move(previous_));
    DruckMitFormFixture::TearDown();
  }
  // Looks the group up in column 5, so tests do not depend on row order. Returns the first match,
  // or -1 if there is none.
  int row(printing::DruckaufFormModel& model, const QString& group) {
    for (int r = 0; r < model.table().RowCount; ++r)
      if (printing::CellText(model.table().Cells[static_cast<std::size_t>(r)][5]) == group) return r;
    return -1;
  }
  // Gives one character per button, its letter if visible and a dash if hidden, so "AB--" means
  // only the first two are shown.
  QString buttons(const printing::DruckaufFormModel& model) const {
    QString out;
    for (int i = 0; i < 4; ++i) out += model.buttonVisible(i) ? QChar(u'A' + i) : QLatin1Char('-');
    return out;
  }
  QStringList supplements;

 private:
  std::unique_ptr<schedules::SchedulePrinting> previous_;
};

TEST_F(DruckaufFormTest, TheButtonsFollowThePagesWithAnOriginal) {
  printing::DruckaufFormModel model;
  model.open();
  const struct {
    const char* group;
    const char* shown;
  } cases[] = {{"GHS", "ABCD"}, {"EAL", "AB--"}, {"TRL", "AB--"}};
  for (const auto& c : cases) {
    const int r = row(model, QLatin1String(c.group));
    ASSERT_GE(r, 0) << c.group;
    model.setCurrentRow(r);
    EXPECT_EQ(buttons(model), QLatin1String(c.shown)) << c.group;
  }
  model.close();
}

TEST_F(DruckaufFormTest, APagePrintsAloneOntoTheOriginalAndIsStampedAtOnce) {
  setOption(QStringLiteral("DruckAbfrage"), QStringLiteral("0"));
  // Starts from a different value, so the -1 checked below must come from open().
  core::gProjekt().ShowDRInit = 0;
  printing::DruckaufFormModel model;
  model.open();
  EXPECT_EQ(core::gProjekt().ShowDRInit, -1);
  const int eal = row(model, QStringLiteral("EAL"));
  model.setCurrentRow(eal);
  // Index 1 is the second page, the one stored under B1234.
  ASSERT_TRUE(model.printPage(1));
  EXPECT_EQ(core::gProjekt().ShowDRInit, 1);
  ASSERT_EQ(window->draws.size(), 1u);
  const DrawCall& call = window->draws[0];
  EXPECT_EQ(call.key.trimmed(), QStringLiteral("EAL EAB"));
  EXPECT_EQ(call.whereToPrint, 1);
  EXPECT_EQ(call.device, QStringLiteral("ORIG"));
  EXPECT_EQ(call.colorMode, 1) << "monochrome";
  EXPECT_EQ(call.bin, 2);
  const platform::Printer& printer = platform::currentPrinter();
  // The draw went to ORIG, so the current printer has been switched by the time printPage returns.
  EXPECT_EQ(printer.DeviceName(), QStringLiteral("STD")) << "the schedules go to the standard printer";
  EXPECT_EQ(forms::printRun().gColorMode, 1);
  EXPECT_EQ(printing::GetCopies(), 1);
  const QString today = printing::TodayText();
  // Only the printed page is stamped at once. A1234 in the same row keeps its old state until
  // close().
  EXPECT_EQ(storedState(QStringLiteral("B1234"), QStringLiteral("EAL")), QStringLiteral("G ") + today);
  EXPECT_EQ(storedState(QStringLiteral("A1234"), QStringLiteral("EAL")), QStringLiteral("E 02.03.2015"));
  EXPECT_TRUE(model.buttonPrinted(1));
  EXPECT_EQ(supplements, QStringList{QStringLiteral("EALEAB STD all")});
  // Selecting a row clears the printed marks, even when it is the same row again.
  model.setCurrentRow(eal);
  EXPECT_FALSE(model.buttonPrinted(1));
  EXPECT_FALSE(forms::printRun().gDruckAufOriginal);

  // Closing writes every row's state for all its pages; "U" stays "U".
  model.close();
  EXPECT_EQ(storedState(QStringLiteral("A1234"), QStringLiteral("EAL")), QStringLiteral("G ") + today);
  EXPECT_EQ(storedState(QStringLiteral("D1234"), QStringLiteral("GHS")), QStringLiteral("E 02.03.2015"));
  EXPECT_EQ(storedState(QStringLiteral("B1234"), QStringLiteral("TRL")), QStringLiteral("U 04.03.2015"));
  EXPECT_EQ(option(QStringLiteral("DruckOrgAufst")), QStringLiteral("1"));
  EXPECT_EQ(option(QStringLiteral("DruckAbfrage")), QStringLiteral("0"));
  EXPECT_EQ(option(QStringLiteral("KundenAdr")), QStringLiteral("0"));
  EXPECT_EQ(option(QStringLiteral("chkLeer")), QStringLiteral("0"));
  EXPECT_EQ(option(QStringLiteral("FeldLeer")), QStringLiteral("0"));
}

TEST_F(DruckaufFormTest, WithTheQueryACancelledCalibrationRecordsNothing) {
  setOption(QStringLiteral("DruckAbfrage"), QStringLiteral("-1"));
  setOption(QStringLiteral("KundenAdr"), QStringLiteral("-1"));
  setOption(QStringLiteral("DruckOrgAufst"), QStringLiteral("0"));
  printing::DruckaufFormModel model;
  model.open();
  EXPECT_EQ(core::gProjekt().ShowDRInit, 0);
  EXPECT_EQ(core::gProjekt().UnterDR, 0);
  model.setCurrentRow(row(model, QStringLiteral("GHS")));
  // The dialogs are answered from inside printPage, so the handlers must be queued beforehand, one
  // per expected dialog and in order.
  ModalScript script;
  script.then<printing::DRInitDialog>([](printing::DRInitDialog& dialog) {
    EXPECT_EQ(dialog.tabAusdruck().currentIndex(), 1);
    dialog.cmdDruck_Click(1);
  });
  // The print without the flagged values turns the address choice to "Unterdrücken".
  script.then<printing::DRInitDialog>([](printing::DRInitDialog& dialog) { dialog.cmdDruck_Click(4); });
  // The first handler clicks button 1, which makes printPage return false and leaves both the
  // stored state and the printed mark untouched.
  EXPECT_FALSE(model.printPage(0));
  EXPECT_FALSE(storedState(QStringLiteral("A1234"), QStringLiteral("GHS")) != QStringLiteral("E 02.03.2015"));
  EXPECT_FALSE(model.buttonPrinted(0));
  EXPECT_TRUE(model.printPage(2));
  // Proves that both prints really opened their dialog.
  EXPECT_TRUE(script.done());
  EXPECT_FALSE(model.options().printAddress);
  EXPECT_EQ(core::gProjekt().ShowDRInit, 0);
  EXPECT_TRUE(supplements.isEmpty());
  model.close();
  EXPECT_EQ(option(QStringLiteral("DruckOrgAufst")), QStringLiteral("0"));
  EXPECT_EQ(option(QStringLiteral("DruckAbfrage")), QStringLiteral("-1"));
  // Started as -1; the second dialog's choice changed it, and close() stored the change.
  EXPECT_EQ(option(QStringLiteral("KundenAdr")), QStringLiteral("0"));
}

TEST_F(DruckaufFormTest, TheWindowShowsThePagePicturesAndTheOkPictureOfAPrintedPage) {
  setOption(QStringLiteral("DruckAbfrage"), QStringLiteral("0"));
  // The path is remembered because the test later returns to it to check the buttons without
  // pictures.
  const QString folder = core::gProjekt().Pfad;
  core::gProjekt().Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
  printing::DruckaufForm dialog;
  dialog.show();
  const int ghs = row(dialog.model(), QStringLiteral("GHS"));
  // Selecting in the view must reach the model, which the next check confirms before anything
  // depends on the row.
  dialog.Grd().setCurrentIndex(dialog.model().grid().index(ghs, 0));
  ASSERT_EQ(dialog.model().currentRow(), ghs);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(dialog.Command3(i).isHidden()) << i;
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(dialog.Command3(i).icon().isNull()) << i;
  // Taken before the click and kept as an image, since icons themselves cannot be compared for
  // equality.
  const QImage pagePicture = dialog.Command3(1).icon().pixmap(32, 32).toImage();
  EXPECT_EQ(core::gProjekt().ShowDRInit, -1);
  dialog.Command3_Click(1);
  EXPECT_EQ(window->draws.size(), 1u);
  EXPECT_TRUE(dialog.model().buttonPrinted(1));
  EXPECT_NE(dialog.Command3(1).icon().pixmap(32, 32).toImage(), pagePicture) << "the OK picture";
  dialog.Grd().setCurrentIndex(dialog.model().grid().index(row(dialog.model(), QStringLiteral("EAL")), 0));
  EXPECT_TRUE(dialog.Command3(2).isHidden());
  EXPECT_FALSE(dialog.model().buttonPrinted(1));
  // Without the pictures the buttons show none and are still there.
  core::gProjekt().Pfad = folder;
  // Changing the path alone does not touch the icons; selecting a row makes the buttons load their
  // pictures again.
  dialog.Grd().setCurrentIndex(dialog.model().grid().index(ghs, 0));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(dialog.Command3(i).icon().isNull()) << i;
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(dialog.Command3(i).isHidden()) << i;
  dialog.reject();
  EXPECT_EQ(storedState(QStringLiteral("B1234"), QStringLiteral("GHS")), QStringLiteral("G ") + printing::TodayText());
}

TEST_F(DruckaufFormTest, AnEmptyListGivesAnEmptyGridWhoseButtonsDoNothing) {
  // SetUp has already stored states, so they are removed and the database reopened before the
  // model reads its list.
  must(db().execute(QStringLiteral("DELETE FROM ZUSTAND"), {}));
  reopen();
  printing::DruckaufFormModel model;
  model.open();
  EXPECT_EQ(model.table().RowCount, 0);
  EXPECT_EQ(model.currentRow(), -1);
  // With no current row, printPage returns false and draws nothing.
  EXPECT_FALSE(model.printPage(0));
  EXPECT_TRUE(window->draws.empty());
  model.close();
}

}  // namespace
}  // namespace printing_tests
