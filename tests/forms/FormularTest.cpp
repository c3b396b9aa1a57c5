/*
 * Drives the page window through loading, drawing, typing and closing, and checks the order in
 * which it calls the rest of the program. Recording fakes for the canton layer, the schedule hooks
 * and the shell write each noted call as text into one shared log, so a single list comparison
 * covers the order across all three. A second log notes how far the page had been read when
 * certain calls arrived. Both logs and the window state are global and are reset around each test.
 * Most tests load the pages from the program folder; the others use a compiled fixture page or the
 * empty test folder.
 */
#include "core/CantonLayer.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/ScheduleHooks.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/Formular.h"
#include "forms/PageCurrentField.h"
#include "forms/PageWindowState.h"
#include "forms/PrintFlags.h"
#include "forms/ShellServices.h"
#include "platform/Paths.h"
#include "tests/forms/FormsFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

namespace {

// One log serves all the fakes. It is a function static, so it outlives them and has to be cleared
// in SetUp.
QStringList& calls() {
  static QStringList log;
  return log;
}

// What the page being opened holds so far: its input fields and its print-flag arrays.
QStringList& pageStates() {
  static QStringList log;
  return log;
}

// Called from within the fakes, so it sees the window in the middle of Load. A typical entry reads
// "ErsteLetzteFelder fields 40 flags 31/31/10/0": the number of VA and VN fields, then the four
// array lengths. VR fields are not counted.
void notePageState(const char* step) {
  const forms::Formular* window = forms::pageWindowState().gPageWindow;
  if (!window) return;
  // The global holds a pointer to const, while content() needs a non-const window. Only counts are
  // read through it.
  forms::PageContent& content = const_cast<forms::Formular*>(window)->content();
  const forms::PrintFlags& flags = forms::printFlags();
  pageStates() << QStringLiteral("%1 fields %2 flags %3/%4/%5/%6")
                      .arg(QString::fromLatin1(step))
                      .arg(content.colVA.count() + content.colVN.count())
                      .arg(flags.VAPrintable.size())
                      .arg(flags.VANoPrint.size())
                      .arg(flags.VNNullPrint.size())
                      .arg(flags.VRNullPrint.size());
}

class RecordingLayer final : public core::CantonLayer {
 public:
  // Booleans are logged as 1 or 0, so "KantonKalk(0,1,0,)" means drawOnlyFields false, refresh
  // true, noRedraw false and an empty form code.
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override {
    calls() << QStringLiteral("KantonKalk(%1,%2,%3,%4)").arg(drawOnlyFields).arg(refresh).arg(noRedraw).arg(formCode);
  }
  void ParentFormLoad(const QString& group) override { calls() << QStringLiteral("ParentFormLoad(%1)").arg(group); }
  void MakeLinkedFields(const QString& code, bool isMain) override {
    calls() << QStringLiteral("MakeLinkedFields(%1,%2)").arg(code).arg(isMain);
    notePageState("MakeLinkedFields");
  }
  // Also has an effect, unlike the other methods here: it names A001 as the first field in the
  // window state.
  std::int16_t ErsteLetzteFelder(const QString& code) override {
    calls() << QStringLiteral("ErsteLetzteFelder(%1)").arg(code);
    notePageState("ErsteLetzteFelder");
    forms::pageWindowState().gFirstField = QStringLiteral("A001");
    return -1;
  }
  void KantonLesen(const QString& key, const QString& pages) override {
    calls() << QStringLiteral("KantonLesen(%1,%2)").arg(key, pages);
  }
  void LesenHauptformular() override { calls() << QStringLiteral("LesenHauptformular"); }
  void KalkHauptformular() override { calls() << QStringLiteral("KalkHauptformular"); }
};

class RecordingHooks final : public core::ScheduleHooks {
 public:
  void RecalcFormSchedules(core::TaxForm& page, bool force) override {
    calls() << QStringLiteral("RecalcFormSchedules(%1,%2)").arg(page.key).arg(force);
  }
  void AddScheduleLinkedFields(const QString& code) override {
    calls() << QStringLiteral("AddScheduleLinkedFields(%1)").arg(code);
    notePageState("AddScheduleLinkedFields");
  }
};

class RecordingShell final : public forms::ShellServices {
 public:
  QString zoomText = QStringLiteral("100%");
  QString standardToolTip;
  QString zoomComboText() override { return zoomText; }
  void setStandardZoomBox(bool, const QString& toolTip) override { standardToolTip = toolTip; }
  void ReadPageErrFile(const QString& code) override { calls() << QStringLiteral("ReadPageErrFile(%1)").arg(code); }
  void FormsQueryUnload() override { calls() << QStringLiteral("FormsQueryUnload"); }
  // Logged under the name of the function that leads here, without the flags; their content is
  // checked in the form helper tests.
  void TOOLBAR_ENABLE(const QString&, bool, bool, std::int16_t, std::int32_t) override { calls() << QStringLiteral("SetFormToolbar"); }
  std::optional<forms::MenuEntry> currentMenuEntry() override { return menuEntry; }
  // Empty unless a test fills it, so by default the window finds no menu entry to disable.
  std::optional<forms::MenuEntry> menuEntry;
};

}  // namespace

class FormularWindow : public forms_testing::FormsFixture {
 protected:
  void SetUp() override {
    FormsFixture::SetUp();
    calls().clear();
    pageStates().clear();
    // Clears gMainFormLoaded among others; without this a main form loaded in an earlier test
    // would change which calls Load makes.
    forms::resetPageWindowState();
    core::setCantonLayer(std::make_unique<RecordingLayer>());
    core::setScheduleHooks(std::make_unique<RecordingHooks>());
    auto shell = std::make_unique<RecordingShell>();
    shell_ = shell.get();
    forms::setShellServices(std::move(shell));
    core::TaxForm& form = core::gTaxForm();
    form.Pages = QStringLiteral("ABCD");
    form.IsGH = true;
    form.Magnification = core::Currency::fromInt(100);
    form.LastFieldType = QStringLiteral("VN");
    form.LastFieldIndex = 12;
    for (const char* column : {"NameSt", "VornameSt", "NameEG", "VornameEG", "ZivilstandID", "FrauAnrede", "MitarbeitVoll", "PLZ", "Ort"})
      core::gFelder().Add(QString::fromLatin1(column), QString());
  }
  // A test's windows are locals and are already destroyed here, so globals that might still refer
  // to one, such as the current field, are cleared before the next test.
  void TearDown() override {
    core::setCantonLayer(nullptr);
    core::setScheduleHooks(nullptr);
    forms::setShellServices(nullptr);
    forms::resetPageWindowState();
    forms::setCurrentField(nullptr);
    FormsFixture::TearDown();
  }
  // Replaces the empty "mmf/" test folder, so it has to be called before Load.
  static void useShippedPages() { core::gProjekt().setMMFPfad(forms_testing::kProgramDir + QStringLiteral("GE/BMP15_jur/")); }
  RecordingShell* shell_ = nullptr;
};

TEST_F(FormularWindow, OpeningThePageCallsTheCantonLayerInOrder) {
  useShippedPages();
  forms::Formular window;
  window.resize(756, 567);
  ASSERT_TRUE(window.Load());
  // The main form's data is read (KantonLesen) only after the page's links and first field are
  // known, and calculated before the toolbar is set. The page error file is asked for with an
  // empty code.
  EXPECT_EQ(calls(), (QStringList{"ReadPageErrFile()", "MakeLinkedFields(GHA,1)", "AddScheduleLinkedFields(GHA)",
                                  "ErsteLetzteFelder(GHA)", "KantonLesen(GHS GH,ABCD)", "KantonKalk(0,1,0,)",
                                  "SetFormToolbar"}));
  EXPECT_TRUE(forms::pageWindowState().gMainFormLoaded);
  EXPECT_EQ(shell_->standardToolTip, core::GetSprachText(QStringLiteral("chkAlleForm")) + QStringLiteral(" (") +
                                         core::GetSprachText(QStringLiteral("hochZoom")) + QStringLiteral(")"));
  EXPECT_TRUE(core::gProjekt().FB);
  EXPECT_EQ(window.drawState().iZoom, 80);
  // A single bracket shows that the zoom text was appended once and not again on a later update.
  EXPECT_EQ(shell_->standardToolTip.count(QLatin1Char('(')), 1);

  // The main form is read once, until gMainFormLoaded is cleared.
  calls().clear();
  // The name matches the page's form, so nothing has to be reloaded. A different name leads to
  // ParentFormLoad, as AMainFormPageOverAnotherFormReloadsTheParentForm shows.
  forms::pageWindowState().gLoadedFormName = QStringLiteral("GH");
  forms::Formular again;
  ASSERT_TRUE(again.Load());
  EXPECT_TRUE(calls().filter(QStringLiteral("KantonLesen")).isEmpty());
}

TEST_F(FormularWindow, TheOptionIconsShowTheToolTipsThePageReaderStored) {
  // Has to precede usePage, which builds the target file name from the current form and letter. A
  // width of 297 also makes setPage choose the landscape height of 210.
  setPage(QStringLiteral("GH"), QStringLiteral("A"), 297);
  usePage(QStringLiteral("LANDSCAPE"));
  core::gProjekt().PDFSteuertipp = QStringLiteral("Spartipps.pdf");
  dialogs().msgBoxAnswers = {1};  // the tip's picture is not in the test folder and is named once
  forms::Formular window;
  window.resize(756, 567);
  ASSERT_TRUE(window.Load());
  window.show();
  QApplication::processEvents();
  QStringList tips;
  for (const QLabel* icon : window.findChildren<QLabel*>())
    if (icon->property("tag").toString() == QLatin1String("TIPX")) tips << icon->toolTip();
  // Comparing the whole list also proves that there is exactly one such icon.
  EXPECT_EQ(tips, QStringList{core::GetSprachText(QStringLiteral("Fiskaro Spartipps"))});
}

TEST_F(FormularWindow, ThePageAndItsFlagFilesAreReadAfterTheScheduleLinksAndBeforeTheFirstAndLastFields) {
  useShippedPages();
  core::TaxForm& form = core::gTaxForm();
  forms::Formular window;
  ASSERT_TRUE(window.Load());
  const int fields = static_cast<int>(window.content().colVA.count() + window.content().colVN.count());
  // With no fields on the page, the states before and after reading would look the same and the
  // comparison below would prove little.
  ASSERT_GT(fields, 0);
  // The arrays hold one entry more than the highest index. The VA length appears twice in the
  // expected text, for VAPrintable and VANoPrint.
  const QString va = QString::number(form.AnzVA + 1);
  const QString vn = QString::number(form.AnzVN + 1);
  // A page without VR values has AnzVR -1, which gives length 0; the max keeps a lower value from
  // turning into a negative length.
  const QString vr = QString::number(std::max<int>(0, form.AnzVR + 1));
  EXPECT_EQ(pageStates(), (QStringList{QStringLiteral("MakeLinkedFields fields 0 flags 0/0/0/0"),
                                       QStringLiteral("AddScheduleLinkedFields fields 0 flags 0/0/0/0"),
                                       QStringLiteral("ErsteLetzteFelder fields %1 flags %2/%2/%3/%4").arg(fields).arg(va, vn, vr)}));
}

TEST_F(FormularWindow, AMainFormPageOverAnotherFormReloadsTheParentForm) {
  useShippedPages();
  // A main form counts as loaded, but B1 is the name on record while the page belongs to GH. This
  // mismatch triggers the reload.
  forms::pageWindowState().gMainFormLoaded = true;
  forms::pageWindowState().gLoadedFormName = QStringLiteral("B1");
  // The four pages have to be in the form table, as the recalculation passes the table's entries
  // to the hooks and their keys appear in the log.
  for (const char* key : {"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"}) core::gTaxForms().Add(QString::fromLatin1(key));
  forms::Formular window;
  ASSERT_TRUE(window.Load());
  // In place of KantonLesen the parent form is loaded, then the schedules of all four pages are
  // recalculated in page order, and only then is the main form read and calculated.
  EXPECT_EQ(calls(), (QStringList{"ReadPageErrFile()", "MakeLinkedFields(GHA,1)", "AddScheduleLinkedFields(GHA)",
                                  "ErsteLetzteFelder(GHA)", "ParentFormLoad(GHS)", "RecalcFormSchedules(GHS GHA,0)",
                                  "RecalcFormSchedules(GHS GHB,0)", "RecalcFormSchedules(GHS GHC,0)",
                                  "RecalcFormSchedules(GHS GHD,0)", "LesenHauptformular", "KantonKalk(0,1,0,)",
                                  "SetFormToolbar"}));
}

TEST_F(FormularWindow, AMissingDescriptionNamesTheFileAndIsNotSaved) {
  // The page folder is empty in this test, so Load reports the missing file. The answer is queued
  // beforehand for that one message box.
  dialogs().msgBoxAnswers.push_back(1);
  forms::Formular window;
  EXPECT_FALSE(window.Load());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("GHA"), Qt::CaseInsensitive)) << dialogs().msgBoxes[0].text.toStdString();
  // Unloading after a failed Load must not save, since no page was ever read.
  window.Unload();
  EXPECT_FALSE(calls().contains(QStringLiteral("FormsQueryUnload")));
  EXPECT_FALSE(calls().contains(QStringLiteral("KantonKalk(0,1,0,)")));
  EXPECT_FALSE(core::gProjekt().FB);
}

TEST_F(FormularWindow, ClosingWritesTheZoomAndSaves) {
  useShippedPages();
  // Sets up the registry keys; the zoom is written below gRegKeyKanton, where the test looks for
  // it.
  core::BuildRegKeys();
  forms::Formular window;
  ASSERT_TRUE(window.Load());
  // Changed only after Load, so the 150 found later can come only from closing the window. The
  // percent sign is dropped before the value is stored.
  shell_->zoomText = QStringLiteral("150%");
  window.QueryUnload();
  window.Unload();
  // The same value name, form and letter followed by "_Magnification", is what MakeForm reads when
  // it registers the page.
  EXPECT_EQ(core::QueryRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("GHA_Magnification"), QString()),
            QStringLiteral("150"));
  EXPECT_EQ(core::gTaxForm().Magnification, core::Currency::fromInt(150));
  EXPECT_EQ(calls().back(), QStringLiteral("FormsQueryUnload"));
  EXPECT_FALSE(core::gProjekt().FB);
  EXPECT_EQ(forms::pageWindowState().gHelpContextId, 1000);
  EXPECT_EQ(forms::pageWindowState().gPageWindow, nullptr);
}

TEST_F(FormularWindow, TheCurrentFormsMenuEntryIsDisabledWhileItsPageIsOpen) {
  useShippedPages();
  QMainWindow main;
  core::Projekt& p = core::gProjekt();
  p.hwnd = &main;
  p.MenuInitialize();
  p.MenuAddTop(QStringLiteral("Formulare"));
  const std::int32_t entry = p.MenuAddSMenuWithoutS(QStringLiteral("Hauptformular"));
  // The second member is the entry's group. 3 fits the open page, while the 1 used further down
  // does not.
  shell_->menuEntry = forms::MenuEntry{entry, 3, QString()};
  {
    // The inner block destroys the first window before the second one is opened with the other
    // group.
    forms::Formular window;
    ASSERT_TRUE(window.Load());
    EXPECT_FALSE(p.menuAction(entry)->isEnabled());
    window.QueryUnload();
    window.Unload();
    EXPECT_TRUE(p.menuAction(entry)->isEnabled());
  }
  // An entry of another group stays enabled while the page is open.
  shell_->menuEntry = forms::MenuEntry{entry, 1, QString()};
  forms::Formular window;
  ASSERT_TRUE(window.Load());
  EXPECT_TRUE(p.menuAction(entry)->isEnabled());
  window.Unload();
  // The main window is a local, so the global pointer to it is cleared before it goes out of
  // scope.
  p.hwnd = nullptr;
}

TEST_F(FormularWindow, DrawsIntoItsBufferAndShowsBothBarsWhenThePageDoesNotFit) {
  useShippedPages();
  forms::Formular window;
  window.resize(756, 567);
  ASSERT_TRUE(window.Load());
  // isVisible() is false for any child of a window that is not shown, so the checks on the bars
  // below need this.
  window.show();
  window.CheckForDraw();
  EXPECT_EQ(window.drawState().iZoomDrawn, 100);
  EXPECT_TRUE(window.hScroll()->isVisible());
  EXPECT_TRUE(window.vScroll()->isVisible());
  // With both bars showing, a corner is left between them, which the label covers.
  EXPECT_TRUE(window.gapLabel()->isVisible());
  // Looks at every second pixel in both directions, a quarter of the buffer. More than 50 that are
  // not white prove that the page was drawn, without tying the test to an exact picture.
  int painted = 0;
  for (int y = 0; y < window.buffer().height(); y += 2)
    for (int x = 0; x < window.buffer().width(); x += 2)
      if (window.buffer().pixel(x, y) != qRgb(255, 255, 255)) ++painted;
  EXPECT_GT(painted, 50);
}

// A few values in the fields, and a ticked check box, so that the pictures show field text.
void fillSampleValues(forms::Formular& window) {
  // The first four fields in the collection's order get a text; going by order instead of key
  // works on any page.
  int n = 0;
  for (forms::Eingaben& field : window.content().colVA)
    if (n++ < 4) field.setValue(QStringLiteral("Muster AG"));
  n = 0;
  for (forms::Eingaben& field : window.content().colVN)
    if (n++ < 4) field.setValue(QStringLiteral("12345"));
  if (window.content().colVA.count() > 5) {
    forms::Eingaben& box = window.content().colVA.item(QStringLiteral("005"));
    box.Defaults = QStringLiteral("#C1,C1");
    box.setValue(QString(QChar(252)));
  }
}

TEST_F(FormularWindow, ALockedReturnDisablesTheEditControl) {
  useShippedPages();
  // This column set to true is what locks the return, and it has to be there before the window
  // loads and is activated.
  core::gFelder().Add(QStringLiteral("RollstuhlEG"), core::Variant(true));
  forms::Formular window;
  ASSERT_TRUE(window.Load());
  window.Activate();
  EXPECT_FALSE(window.editControl()->isEnabled());
  // Activating a locked page still records it as the main form page last visited.
  EXPECT_TRUE(forms::pageWindowState().gMainFormVisited);
  EXPECT_EQ(forms::pageWindowState().gMainFormPage, QStringLiteral("A"));
}

TEST_F(FormularWindow, Screenshots) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  // Makes pictures for a person to look at, so it runs only when the variable names a folder.
  // Apart from loading, nothing is asserted about the result.
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names the folder for the pictures";
  QDir().mkpath(folder);
  core::gProjekt().setMMFPfad(forms_testing::kProgramDir + QStringLiteral("GE/BMP15_jur/"));
  struct Shot {
    const char* letter;
    int width;
    int zoom;
  };
  std::vector<Shot> shots;
  // Two pages at four zooms give eight pictures, named like GHA_50.png; the landscape page at the
  // end adds a ninth.
  for (const char* letter : {"A", "B"})
    for (int zoom : {50, 100, 150, 200}) shots.push_back({letter, 210, zoom});
  for (const Shot& shot : shots) {
    setPage(QStringLiteral("GH"), QString::fromLatin1(shot.letter), shot.width);
    // setPage leaves Pages, Magnification and LastFieldType alone, so every pass sets them itself.
    core::gTaxForm().Pages = QStringLiteral("AB");
    core::gTaxForm().Magnification = core::Currency::fromInt(shot.zoom);
    core::gTaxForm().LastFieldType.clear();
    forms::Formular window;
    window.resize(1000, 750);
    ASSERT_TRUE(window.Load()) << shot.letter;
    window.show();
    fillSampleValues(window);
    window.CheckForDraw();
    window.grab().save(folder + QStringLiteral("/GH%1_%2.png").arg(QString::fromLatin1(shot.letter)).arg(shot.zoom));
    window.Unload();
  }
  setPage(QStringLiteral("GH"), QStringLiteral("A"), 297);
  core::gProjekt().setMMFPfad(dir() + QStringLiteral("mmf/"));
  core::gTaxForm().Magnification = core::Currency::fromInt(100);
  const QString target = dir() + QStringLiteral("mmf/GE15GHA.MMF");
  // QFile::copy does not overwrite, so a file already there would make the copy fail.
  QFile::remove(target);
  ASSERT_TRUE(QFile::copy(forms_testing::kFixturePages + QStringLiteral("LANDSCAPE.MMF"), target));
  forms::Formular window;
  window.resize(1000, 750);
  ASSERT_TRUE(window.Load());
  window.show();
  window.CheckForDraw();
  window.grab().save(folder + QStringLiteral("/landscape_100.png"));
}

TEST_F(FormularWindow, FreeTextsSitAtTheirSlotsAndTypingStoresTheText) {
  useShippedPages();
  core::gProjekt().Sprachwahl = 1;
  forms::Formular window;
  window.resize(756, 567);
  ASSERT_TRUE(window.Load());
  window.show();
  // Each free text takes three slots in row 0: x, y and the text. Slot 5 is therefore the text of
  // box 1, whose position stays empty, and slot 59 the text of box 19 (19 * 3 + 2).
  core::ValueArray& fpf = core::GHFPF();
  fpf(0, 0) = QStringLiteral("50");
  fpf(0, 1) = QStringLiteral("20");
  fpf(0, 2) = QStringLiteral("Notiz");
  fpf(0, 5) = QStringLiteral("Ohne Ort");
  // The standard text is stored in language 2 while the program runs in language 1; the box has to
  // show it in language 1.
  fpf(0, 59) = core::GetSprachText(QStringLiteral("Frei platzierbare Textfelder"), 2);
  core::gProjekt().Magnification = 150;
  window.CheckForDraw();
  window.vScroll()->setValue(5);
  window.hScroll()->setValue(10);
  // Pixels per millimetre, about 3.78 at 96 dpi. Positions are stored in millimetres, and the
  // tolerance of 0.3 mm is roughly one pixel there.
  const double f = window.logicalDpiX() / 25.4;
  const forms::ScreenDrawState& state = window.drawState();
  EXPECT_EQ(state.sngShiftX, 10);
  EXPECT_EQ(state.sngShiftY, 5);
  // The position is scaled first and then scrolled: 50 * 150 % - 10 = 65 across and 20 * 150 % - 5
  // = 25 down.
  EXPECT_NEAR(window.movingText(0)->x() / f, 65, 0.3);
  EXPECT_NEAR(window.movingText(0)->y() / f, 25, 0.3);
  EXPECT_EQ(window.movingText(0)->text(), QStringLiteral("Notiz"));
  // An empty position counts as 0, so only the scroll offset remains: 0 - 10 = -10. The box is
  // still placed because it has a text; box 2 has none and stays hidden.
  EXPECT_NEAR(window.movingText(1)->x() / f, -10, 0.3);
  EXPECT_FALSE(window.movingText(2)->isVisible());
  EXPECT_EQ(window.movingText(19)->text(), QStringLiteral("Frei platzierbare Textfelder"));

  // Only Ctrl with the left button starts a drag.
  QLineEdit* box = window.movingText(0);
  QMouseEvent plain(QEvent::MouseButtonPress, QPointF(2, 2), box->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &plain);
  EXPECT_FALSE(window.bolDragText());
  EXPECT_FALSE(box->isReadOnly());
  QMouseEvent ctrl(QEvent::MouseButtonPress, QPointF(2, 2), box->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
  QApplication::sendEvent(box, &ctrl);
  EXPECT_TRUE(window.bolDragText());

  // Cleared first, so that the check at the end can only see a change made by typing.
  core::valueStore().gPageChanged = false;
  box->setFocus();
  // With the old text selected the typed one replaces it; otherwise "Notiz" would remain part of
  // the stored value.
  box->selectAll();
  QTest::keyClicks(box, QStringLiteral("Neu"));
  EXPECT_EQ(fpf(0, 2), QStringLiteral("Neu"));
  EXPECT_TRUE(core::valueStore().gPageChanged);
}

TEST_F(FormularWindow, TheCopyMarkOfTheLanguageIsLoaded) {
  useShippedPages();
  // Points the program folder at the test folder before BmpsPfad() is asked, so the picture is
  // written to and loaded from there.
  core::gProjekt().Pfad = dir();
  core::gProjekt().Sprachwahl = 2;
  const QString folder = platform::resolvePath(core::gProjekt().BmpsPfad());
  QDir().mkpath(folder);
  QImage mark(8, 4, QImage::Format_RGB32);
  mark.fill(Qt::gray);
  ASSERT_TRUE(mark.save(folder + QStringLiteral("/copy1.bmp"), "BMP"));
  forms::Formular window;
  ASSERT_TRUE(window.Load());
  EXPECT_EQ(window.PicCOPY().size(), QSize(8, 4));
  // Language 2 uses copy1.bmp. Language 1 has no picture in this folder, and the page still loads,
  // with an empty mark.
  core::gProjekt().Sprachwahl = 1;
  forms::Formular german;
  ASSERT_TRUE(german.Load());
  EXPECT_TRUE(german.PicCOPY().isNull());
}
