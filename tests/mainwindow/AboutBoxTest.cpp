// The about box and the start window.
#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/frmAbout.h"
#include "shell/frmMenu.h"
#include "tests/mainwindow/MainWindowFixture.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace mainwindow_tests {
namespace {

class AboutBoxTest : public MainWindowFixture {};

TEST_F(AboutBoxTest, TheTitleNamesCantonYearAndVersionInTheUsersLanguage) {
  core::Projekt& p = core::gProjekt();
  const QString version = p.VersionComplete();
  shell::frmAbout german;
  // section() from index 1 drops the first line of the title, so the comparison covers what
  // follows the first line break.
  EXPECT_EQ(german.lblTitle().text().section(QLatin1Char('\n'), 1),
            QStringLiteral(" Kanton : GE Steuererklärung 2014 Version: ") + version);
  EXPECT_EQ(german.cmdOkEnd(0).text(), core::GetSprachText(QStringLiteral("btnAbbrechen")));
  EXPECT_EQ(german.windowTitle(), QStringLiteral("Info"));

  // Language and canton are set before the next box is built, because the box takes its texts from
  // the project at that moment. The canton code BF is shown in the title as BE.
  p.Sprachwahl = 2;
  p.setKanton(QStringLiteral("BF"));
  shell::frmAbout french;
  EXPECT_EQ(french.lblTitle().text().section(QLatin1Char('\n'), 1),
            QStringLiteral(" Canton : BE Déclaration d'impôt 2014 Version: ") + p.VersionComplete());
  EXPECT_EQ(french.cmdOkEnd(1).text(), QStringLiteral("Info Système"));

  p.Sprachwahl = 3;
  p.setKanton(QStringLiteral("TI"));
  // TitleText() is static and reads the global project, so the Italian title can be checked
  // without building a box.
  EXPECT_TRUE(shell::frmAbout::TitleText().endsWith(QStringLiteral(" Versione: ") + p.VersionComplete()));
  EXPECT_TRUE(shell::frmAbout::TitleText().contains(QStringLiteral(" Cantone : TI ")));
}

// The build writes its version beside its program; the windows show the same one.
TEST_F(AboutBoxTest, TheVersionShownIsTheBuildsVersion) {
  // The macro is a string literal that the compiler joins with the file name. The test stops if
  // the file cannot be opened, as there would be nothing to compare with.
  QFile file(QStringLiteral(FISKARO_PGMS_DIR "/FISKJGE15.version"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()).trimmed(), core::programVersion());
  core::Projekt& p = core::gProjekt();
  p.Version = core::programVersion();
  // The complete version adds a dot and a further part: a program version of 1.2.3 would have to
  // begin "1.2.3." here.
  EXPECT_TRUE(p.VersionComplete().startsWith(core::programVersion() + QLatin1Char('.'))) << p.VersionComplete().toStdString();
  EXPECT_TRUE(shell::frmAbout::TitleText().endsWith(QStringLiteral(" Version: ") + p.VersionComplete()));
}

TEST_F(AboutBoxTest, WithoutTheSystemInformationToolTheButtonSaysSoInTheUsersLanguage) {
  core::gProjekt().Sprachwahl = 2;
  shell::frmAbout about;
  // The answer is queued before the click, because the message box asks for it while the click is
  // still being handled.
  dialogs().msgBoxAnswers.push_back(1);
  about.cmdOkEnd(1).click();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Les informations système ne sont pas disponibles pour le moment."));

  QString value;
  EXPECT_FALSE(shell::frmAbout::GetKeyValue(true, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                                            QStringLiteral("PATH"), value));
  // Now a folder is registered, but the tool is not in it. The same notice must follow, so a
  // registry entry alone is not taken as proof that the tool is there.
  store().setValue(platform::Hive::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                   QStringLiteral("MSINFO"), dir());
  dialogs().msgBoxAnswers.push_back(1);
  about.StartSysInfo();
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u) << "the folder has no MSINFO32.EXE";
  // The value just stored is found and handed back through the last argument; the earlier call for
  // an absent key returned false.
  EXPECT_TRUE(shell::frmAbout::GetKeyValue(true, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                                           QStringLiteral("MSINFO"), value));
  EXPECT_EQ(value, dir());
}

TEST_F(AboutBoxTest, TheStartWindowPaintsItsLabelsGrey) {
  // The number of videos decides how many labels the window creates, so it is set before the
  // window is built.
  core::gProjekt().NoOfVideos = 2;
  shell::frmMenu start;
  ASSERT_EQ(start.labels().size(), 2u);
  EXPECT_EQ(start.labels().front()->text(), QStringLiteral("Erste Schritte"));
  auto colour = [](const QLabel* label) { return label->palette().color(QPalette::WindowText); };
  // The last label is painted red by hand to make visible which labels LblColor() touches. With
  // two labels the last has index 1: LblColor(1) leaves it red, LblColor(-1) turns both grey.
  QPalette red = start.labels().back()->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  start.labels().back()->setPalette(red);
  start.LblColor(1);
  EXPECT_EQ(colour(start.labels().back()), QColor(Qt::red));
  start.LblColor(-1);
  for (const QLabel* label : start.labels()) EXPECT_EQ(colour(label), QColor(0x80, 0x80, 0x80));
}

}  // namespace
}  // namespace mainwindow_tests

namespace mainwindow_tests {
namespace {

TEST(ShippedPicturesTest, EveryPictureOfTheMainWindowLoads) {
  const QString folder = kProgramDir + QStringLiteral("Fisk_Bmps15/");
  QStringList files{"GE.ICO", "checkbox1.ico", "liegenschaft.ico", "Pflichtfeld.ICO"};
  // The number is padded to two digits: 7 gives TOOL07.ICO and TOOL07D.ICO. With the four names
  // above that makes 44 files.
  for (int i = 0; i < 20; ++i) {
    files << QStringLiteral("TOOL%1.ICO").arg(i, 2, 10, QLatin1Char('0'));
    files << QStringLiteral("TOOL%1D.ICO").arg(i, 2, 10, QLatin1Char('0'));
  }
  for (const QString& file : files) {
    const QImage image(folder + file);
    EXPECT_FALSE(image.isNull()) << file.toStdString();
  }
  const QImage start(folder + QStringLiteral("MenuMdi.gif"));
  // The size is settled first, because the pixel positions below make sense only inside a picture
  // of 640 by 400.
  ASSERT_EQ(start.size(), QSize(640, 400));
  EXPECT_EQ(start.pixelColor(295, 135), QColor(0, 0, 128)) << "the F of the title";
  EXPECT_EQ(start.pixelColor(0, 0), QColor(235, 242, 255));
  EXPECT_EQ(QImage(folder + QStringLiteral("FrmBkgrd.gif")).size(), QSize(64, 64));
}

}  // namespace
}  // namespace mainwindow_tests
