// The options dialog: its boxes, the skin, the preview in another language and the order of
// the save steps.
#include "shell/frmOptionen.h"

#include "core/BackgroundPanel.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/TaxForms.h"
#include "tests/shell/ClientWindowsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

using shell::frmOptionen;
using testing_support::must;

// Checks how frmOptionen moves options between three places: its own widgets, the application
// object and the registry store. The dialog reads the options when it is built, the preview
// changes only the dialog, and saving writes to the object and the store. Follow-up work runs
// through the callbacks of optionenActions, which the fixture replaces with recorders that append
// to steps, so that tests can check which ran and in what order. Each test starts in language 1
// with skin 1.
class OptionenTest : public shell_tests::ClientWindowsFixture {
 protected:
  void SetUp() override {
    ClientWindowsFixture::SetUp();
    core::Projekt& p = core::gProjekt();
    p.Sprachwahl = 1;
    // The path may hold backslashes, which Qt takes as a directory separator only on Windows, so
    // they are turned into slashes before any file work.
    const QString pictures = QString(p.BmpsPfad()).replace(QLatin1Char('\\'), QLatin1Char('/'));
    QDir().mkpath(pictures);
    // The macro has to be a string literal, since it is joined with the folder name at compile
    // time.
    const QDir shipped(QStringLiteral(FISKARO_SOURCE_DIR "/data/Fisk_Bmps15"));
    for (const QString& name : shipped.entryList({QStringLiteral("b*.bmp")}))
      QFile::copy(shipped.filePath(name), pictures + name);
    p.setSkin(QStringLiteral("1"));
    for (const auto& [id, name] : {std::pair{1, "Deutsch"}, {2, "Français"}, {3, "Italiano"}})
      must(kundeDb().execute(QStringLiteral("UPDATE Sprache SET SpracheBez = ? WHERE SpracheID = ?"),
                             {QString::fromUtf8(name), id}));
    // The recorders stand in the order paths, rebuild, calculate. They hold a pointer to this
    // fixture, so they must not outlive it.
    shell::optionenActions() = {[this] { steps << QStringLiteral("paths"); }, [this] { steps << QStringLiteral("rebuild"); },
                                [this] { steps << QStringLiteral("calculate"); }};
  }
  void TearDown() override {
    // Takes back the recorders while the fixture they point to still exists; otherwise a later
    // test could call into a destroyed object.
    shell::resetOptionenActions();
    ClientWindowsFixture::TearDown();
  }

  // The default text "missing" tells a value that was never written from one written as empty or
  // 0.
  static QString yearSetting(const char* name) {
    return core::ReadRegValue(core::regKeys().gRegKeyYear, QLatin1String(name), QStringLiteral("missing"));
  }
  static QString rootSetting(const char* name) {
    return core::ReadRegValue(core::regKeys().gRegKeyRoot, QLatin1String(name), QStringLiteral("missing"));
  }
  // Tries the rows one by one and asks the dialog which language id each stands for, so tests need
  // not know the row order. If none fits, the last row stays chosen and the test is marked as
  // failed but goes on.
  static void chooseLanguage(frmOptionen& dialog, int id) {
    for (int r = 0; r < dialog.cmbSprache().count(); ++r) {
      dialog.cmbSprache().setCurrentIndex(r);
      if (dialog.chosenLanguage() == id) return;
    }
    ADD_FAILURE() << "no language " << id;
  }

  QStringList steps;
};

TEST_F(OptionenTest, ShiftBoxesKeepNumbersAndASignInFront) {
  const struct {
    const char* typed;
    // A sign is kept only in front, so "1-" gives 1 and "--1" gives -1. Letters and the comma are
    // dropped, which makes "1,5" into 15, while a second point stays.
    const char* kept;
  } cases[] = {{"-1.5", "-1.5"}, {"1-", "1"}, {"+2", "+2"}, {"a1b2", "12"}, {"1.2.", "1.2."}, {"--1", "-1"},
               {"1,5", "15"}};
  frmOptionen dialog;
  for (const auto& c : cases) {
    dialog.txtVXAll().clear();
    // The text is typed key by key, so that each character meets the box's filter as it would from
    // a user.
    QTest::keyClicks(&dialog.txtVXAll(), QString::fromLatin1(c.typed));
    EXPECT_EQ(dialog.txtVXAll().text(), QString::fromLatin1(c.kept)) << c.typed;
  }
  for (const char* left : {"", "+", "-", ".", "-0.5"}) {
    dialog.txtVYAll().setText(QString::fromLatin1(left));
    // setText does not emit editingFinished, so the signal is sent by hand to stand for leaving
    // the box. Texts without a digit become 0, and -0.5 stays as it is.
    emit dialog.txtVYAll().editingFinished();
    EXPECT_EQ(dialog.txtVYAll().text(), QString::fromLatin1(*left && std::string(left) != "+" && std::string(left) != "-" &&
                                                                    std::string(left) != "."
                                                                ? left
                                                                : "0"))
        << left;
  }
}

TEST_F(OptionenTest, ShowsTheOptionsOfTheApplicationObject) {
  core::Projekt& p = core::gProjekt();
  p.VXAll = -1.5f;
  p.VYAll = 0.1f;
  p.DR_Methode = 2;
  // Minus_Werte is a number, with -1 for ticked and 0 for not ticked.
  p.Minus_Werte = -1;
  p.NoHeader = true;
  p.Kommentar = false;
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("SpracheRegion"),
                      QStringLiteral("1"));
  // Removed before the dialog is built, so that picture 5 has no file to load and must end up with
  // an empty icon.
  QFile::remove(QString(p.BmpsPfad()).replace(QLatin1Char('\\'), QLatin1Char('/')) + QStringLiteral("bgrd5.bmp"));
  frmOptionen dialog;
  EXPECT_EQ(dialog.windowTitle(), "Optionen und Einstellungen");
  EXPECT_EQ(dialog.txtVXAll().text(), "-1.5");
  EXPECT_EQ(dialog.txtVYAll().text(), "0.1");
  EXPECT_TRUE(dialog.optMethode(2).isChecked());
  EXPECT_TRUE(dialog.chkMinusWerte().isChecked());
  EXPECT_TRUE(dialog.chkNoHeader().isChecked());
  EXPECT_FALSE(dialog.chkKommentar().isChecked());
  EXPECT_TRUE(dialog.chkEinstellungen().isChecked());
  EXPECT_EQ(dialog.cmbSprache().currentText(), "D");
  EXPECT_EQ(dialog.cmbSprache().count(), 3);
  EXPECT_EQ(dialog.btnSpeichern().text(), "&Speichern");
  EXPECT_FALSE(dialog.picture(1).icon().isNull());
  EXPECT_TRUE(dialog.picture(5).icon().isNull()) << "its picture is missing";
  EXPECT_FALSE(dialog.preview().picture().isNull());
}

TEST_F(OptionenTest, TheStoredSkinNumber) {
  const struct {
    const char* stored;
    // Blank or non-numeric text falls back to skin 1, and blanks around a number are ignored. The
    // nullptr case has to stay first: the stored value lasts through the loop, so afterwards the
    // setting would no longer be absent.
    int skin;
  } cases[] = {{nullptr, 1}, {"", 1}, {"  ", 1}, {"x4", 1}, {" 4 ", 4}, {"3", 3}};
  for (const auto& c : cases) {
    if (c.stored)
      core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyYear, QStringLiteral("Bgrdpic"),
                          QString::fromLatin1(c.stored));
    frmOptionen dialog;
    EXPECT_EQ(dialog.storedSkin(), c.skin) << (c.stored ? c.stored : "none");
    EXPECT_EQ(dialog.chosenSkin(), c.skin);
  }
}

TEST_F(OptionenTest, SavingSkin3WritesItAndEveryDialogTakesIt) {
  core::Projekt& p = core::gProjekt();
  {
    // The first save leaves the skin alone and must not create the setting. The block ends this
    // dialog before the next one is built.
    frmOptionen dialog;
    dialog.btnSpeichern_Click();
  }
  EXPECT_EQ(yearSetting("Bgrdpic"), "missing") << "no change of skin, no setting";
  EXPECT_TRUE(p.Bgrdpic().endsWith(QStringLiteral("bgrd1.bmp")));

  frmOptionen dialog;
  dialog.picture(3).click();
  EXPECT_EQ(dialog.chosenSkin(), 3);
  // Pictures are compared as QImage, which compares by content; QPixmap has no such comparison.
  EXPECT_EQ(dialog.preview().picture().toImage(),
            core::LoadSkinBitmap(p.BmpsPfad() + QStringLiteral("bgrd3.bmp")).toImage());
  dialog.btnSpeichern_Click();
  EXPECT_EQ(yearSetting("Bgrdpic"), "3");
  EXPECT_EQ(p.Bgrdpic(), p.BmpsPfad() + QStringLiteral("bgrd3.bmp"));
  EXPECT_EQ(p.Bttnup(), p.BmpsPfad() + QStringLiteral("bttnup3.bmp"));
  EXPECT_EQ(p.Bttndn(), p.BmpsPfad() + QStringLiteral("bttndn3.bmp"));
  EXPECT_EQ(p.Bttnov(), p.BmpsPfad() + QStringLiteral("bttnov3.bmp"));
  // A button created after the save must pick up the new picture without being told.
  core::SkinnedButton later;
  EXPECT_EQ(later.imageUp().toImage(), core::LoadSkinBitmap(p.Bttnup()).toImage());
  // A change of skin alone runs none of the follow-up callbacks.
  EXPECT_TRUE(steps.isEmpty()) << steps.join(' ').toStdString();
}

TEST_F(OptionenTest, SavingWritesEveryOptionForTheUser) {
  core::Projekt& p = core::gProjekt();
  frmOptionen dialog;
  dialog.txtVXAll().setText(QStringLiteral("-1.5"));
  // Set without editingFinished, so the box still holds "+" at the save. Saving itself has to turn
  // it into 0.
  dialog.txtVYAll().setText(QStringLiteral("+"));
  dialog.optMethode(3).setChecked(true);
  dialog.chkNoHeader().setChecked(true);
  dialog.chkKommentar().setChecked(true);
  dialog.chkEinstellungen().setChecked(true);
  dialog.btnSpeichern_Click();
  EXPECT_FLOAT_EQ(p.VXAll, -1.5f);
  EXPECT_FLOAT_EQ(p.VYAll, 0.f);
  EXPECT_EQ(p.DR_Methode, 3);
  EXPECT_TRUE(p.NoHeader);
  EXPECT_TRUE(p.Kommentar);
  EXPECT_EQ(setting("VXAll"), "-1.5");
  EXPECT_EQ(setting("VYAll"), "0");
  EXPECT_EQ(setting("DR_Methode"), "3");
  // Ticked boxes are stored as -1 here and for KOMMENTAR, but SpracheRegion is stored as 1.
  EXPECT_EQ(setting("NoHeader"), "-1");
  EXPECT_EQ(setting("Minus_Werte"), "0");
  EXPECT_EQ(setting("Sprache"), "1");
  EXPECT_EQ(rootSetting("SpracheRegion"), "1");
  EXPECT_EQ(rootSetting("KOMMENTAR"), "-1");
  EXPECT_EQ(setting("STETyp"), "missing") << "the language stayed";
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  frmOptionen again;
  again.chkEinstellungen().setChecked(false);
  again.btnSpeichern_Click();
  // Read straight from the store, so the default text of rootSetting cannot hide what unticking
  // left there.
  EXPECT_EQ(store().value(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("SpracheRegion")),
            QString());
}

TEST_F(OptionenTest, TheBilingualCantonsTakeTheGuidanceOfTheLanguage) {
  core::Projekt& p = core::gProjekt();
  const struct {
    const char* kanton;
    int language;
    // "vorher" marks the cases where the save must leave the guidance path alone: BE with language
    // 3, and GE, which has no entry per language here. The other texts are relative to p.Pfad.
    const char* guidance;
  } cases[] = {{"FR", 2, "FR/ZIF/WEGFR15J1.pdf"}, {"VS", 1, "VS/ZIF/WEGVS15J.pdf"}, {"BE", 3, "vorher"},
               {"GE", 2, "vorher"}};
  for (const auto& c : cases) {
    p.setKanton(QString::fromLatin1(c.kanton));
    p.PDFWegleitung = QStringLiteral("vorher");
    frmOptionen dialog;
    chooseLanguage(dialog, c.language);
    dialog.btnSpeichern_Click();
    EXPECT_EQ(p.PDFWegleitung, QString::fromLatin1(c.guidance) == QLatin1String("vorher")
                                   ? QStringLiteral("vorher")
                                   : p.Pfad + QLatin1String(c.guidance))
        << c.kanton;
  }
}

TEST_F(OptionenTest, TheShortestSinglePrecisionText) {
  const struct {
    float value;
    // The text is the shortest that gives the same float again. 0.1f widened to double is about
    // 0.1000000015, yet 0.1 is expected, and whole numbers get no decimal point.
    const char* text;
  } cases[] = {{-1.5f, "-1.5"}, {0.1f, "0.1"}, {0.f, "0"}, {12.25f, "12.25"}, {-0.3f, "-0.3"}, {100.f, "100"}};
  for (const auto& c : cases) EXPECT_EQ(shell::singleText(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST_F(OptionenTest, ThePreviewShowsTheChosenLanguageAndSkinAndCancelKeepsAll) {
  core::Projekt& p = core::gProjekt();
  frmOptionen dialog;
  dialog.picture(3).click();
  chooseLanguage(dialog, 2);
  dialog.btnVorschau_Click();
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Options et paramètres"));
  EXPECT_EQ(dialog.btnAbbrechen().text(), "&Annuler");
  EXPECT_EQ(dialog.optMethode(3).text(), "Manuel");
  EXPECT_EQ(dialog.cmbSprache().currentText(), "F");
  EXPECT_EQ(dialog.background().picture().toImage(),
            core::LoadSkinBitmap(p.BmpsPfad() + QStringLiteral("bgrd3.bmp")).toImage());
  EXPECT_EQ(dialog.btnSpeichern().imageUp().toImage(),
            core::LoadSkinBitmap(p.BmpsPfad() + QStringLiteral("bttnup3.bmp")).toImage());
  // Checked before the cancel as well: the preview has put the dialog into French, but the
  // application object must still be in language 1.
  EXPECT_EQ(p.Sprachwahl, 1);
  dialog.btnAbbrechen().click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(p.Sprachwahl, 1);
  EXPECT_EQ(setting("Sprache"), "missing");
  EXPECT_EQ(yearSetting("Bgrdpic"), "missing");
  EXPECT_TRUE(p.Bgrdpic().endsWith(QStringLiteral("bgrd1.bmp")));
}

TEST_F(OptionenTest, ANewLanguageSetsTheReturnTypeAndRebuildsAfterTheDialogClosed) {
  core::Projekt& p = core::gProjekt();
  frmOptionen dialog;
  // Shown first, so that the check for a closed dialog inside the callback means something.
  dialog.show();
  // Replaces the fixture's recorder to look at the state in the middle of the save. By now the
  // dialog is closed and the new language is both in the object and in the store.
  shell::optionenActions().setSteTypAndPaths = [&] {
    steps << QStringLiteral("paths");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(p.Sprachwahl, 3);
    EXPECT_EQ(setting("Sprache"), "3");
    // Stands for the work of the real callback, which may pick another type. The rebuild step
    // below expects 42 in the store, so the save has to write STETyp between the two callbacks.
    p.STETyp = 42;
  };
  shell::optionenActions().rebuildMenusAndForms = [&] {
    steps << QStringLiteral("rebuild");
    EXPECT_EQ(setting("STETyp"), "42");
  };
  chooseLanguage(dialog, 3);
  dialog.btnSpeichern_Click();
  EXPECT_EQ(steps, (QStringList{"paths", "rebuild"}));
}

TEST_F(OptionenTest, ChangedNegativeValuesRecalculateAnOpenMainForm) {
  core::Projekt& p = core::gProjekt();
  const struct {
    const char* name;
    bool pageOpen;
    const char* form;
    bool ticked;
    // Recalculation needs all three: an open page, the form GH and a changed value. Each of the
    // last three cases lacks one of them.
    bool calculated;
  } cases[] = {{"GH open, changed", true, "GH", true, true},
               {"GH open, unchanged", true, "GH", false, false},
               {"other form", true, "EB", true, false},
               {"no page", false, "GH", true, false}};
  for (const auto& c : cases) {
    // Back to 0 in every round, so that a ticked box always means a change.
    p.Minus_Werte = 0;
    p.FB = c.pageOpen;
    core::gTaxForm().Name = QString::fromLatin1(c.form);
    steps.clear();
    // Captures the current case by reference, so it is set again in each round and must not be
    // called after the loop.
    shell::optionenActions().recalculatePage = [&] {
      steps << QStringLiteral("calculate");
      EXPECT_EQ(p.Minus_Werte, -1) << "taken over before";
      // The object already has the new value while the store does not. "missing" holds because the
      // only case that calculates is the first, before any save has written Minus_Werte.
      EXPECT_EQ(setting("Minus_Werte"), c.name == std::string("GH open, changed") ? "missing" : "0")
          << "written after";
    };
    frmOptionen dialog;
    dialog.chkMinusWerte().setChecked(c.ticked);
    dialog.btnSpeichern_Click();
    EXPECT_EQ(steps.contains(QStringLiteral("calculate")), c.calculated) << c.name;
    EXPECT_EQ(p.Minus_Werte, c.ticked ? -1 : 0) << c.name;
  }
  // The application object is global, so the open page is taken back for whatever runs next.
  p.FB = false;
}

TEST_F(OptionenTest, TheNoteOnPrintersIsTheTextFoldersRtf) {
  // The answer is queued before the click, because the message is answered while the click is
  // still being handled.
  dialogs().rtfAnswers.push_back(1);
  frmOptionen dialog;
  dialog.btnHinweis().click();
  ASSERT_EQ(dialogs().rtfMessages.size(), 1u);
  EXPECT_EQ(dialogs().rtfMessages[0].fileName, "DRUCKER.RTF");
  EXPECT_EQ(dialogs().rtfMessages[0].caption, "Optionen und Einstellungen");
  EXPECT_TRUE(dialogs().rtfMessages[0].ownWindow);
}

TEST_F(OptionenTest, Screenshots) {
  frmOptionen german;
  // Puts the focus on a fixed box, so that the picture shows it in a known place.
  german.cmbSprache().setFocus();
  screenshot(german, QStringLiteral("options-de-skin1"));
  frmOptionen french;
  french.picture(3).click();
  chooseLanguage(french, 2);
  // The preview brings language and skin onto the dialog without saving them.
  french.btnVorschau_Click();
  screenshot(french, QStringLiteral("options-fr-skin3-preview"));
}

}  // namespace
