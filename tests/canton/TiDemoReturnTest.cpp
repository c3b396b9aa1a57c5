// The Ticino demo company on the demo folder: the build starts in Italian and the return opens
// on Modulo A with its master data, linked and with its icons; leaving a later sheet of
// Allegato 6 or a salary certificate saves its parent; the signature field of Modulo A's last
// page carries the print place and date in a real PDF print; and pictures of the forms menu,
// of the first page and of the landscape Allegato 6 for the developer. The shared checks of the
// table of builds open every page, retype a value and try the damaged files.
#include "tests/canton/DemoBuildFixture.h"

#include "core/Drucker.h"
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/LinkStates.h"
#include "forms/PagePrinting.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "platform/PdfPrinter.h"
#include "printing/DRInit.h"
#include "printing/DRInitDialog.h"
#include "printing/Drucker.h"
#include "printing/PagePrintServices.h"
#include "shell/Menu_Mdi.h"
#include "tests/printing/ModalScript.h"
#include "tools/demodata/DemoTicinoReturn.h"

#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TiDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  TiDemoReturn() : DemoBuildFixture("TI") {}
  void start() { ASSERT_NO_FATAL_FAILURE(openDemoReturn()); }
  static QString state(const QString& group) {
    return core::ReadRecForm(QStringLiteral("A"), group, QStringLiteral("ZUSTAND")).value();
  }
  // The captions of the entries of the forms menu's top level.
  static QStringList formsMenuCaptions(QMenu** shown = nullptr) {
    core::Projekt& p = core::gProjekt();
    for (int i = 1; i <= p.menus().Count(); ++i) {
      if (p.menus().Item(i).key != QLatin1String("Forms")) continue;
      QAction* action = p.menuAction(p.menus().Item(i).hMenu);
      if (!action || !action->menu()) return {};
      if (shown) *shown = action->menu();
      QStringList captions{action->text()};
      for (const QAction* entry : action->menu()->actions()) captions << entry->text();
      return captions;
    }
    return {};
  }
};

TEST_F(TiDemoReturn, TheCompanyOpensOnModuloAWithItsMasterDataLinkedAndInItalian) {
  ASSERT_NO_FATAL_FAILURE(start());
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Kanton(), "TI");
  EXPECT_EQ(p.Sprachwahl, 3);
  EXPECT_EQ(p.Language, 2);
  EXPECT_TRUE(p.Kapital);
  EXPECT_TRUE(p.PDF417);
  EXPECT_FALSE(p.NoAssistent);
  EXPECT_EQ(core::runState().gMainFormKey, "GHS GHA");
  EXPECT_EQ(core::GetSprachText(QStringLiteral("Seite")), "Pagina");
  const QStringList menu = formsMenuCaptions();
  ASSERT_FALSE(menu.isEmpty());
  EXPECT_EQ(menu.front(), "&Moduli");
  EXPECT_TRUE(menu.contains(QStringLiteral("Modulo &A Dichiarazione d'imposta della persone giuridiche")));
  EXPECT_TRUE(menu.contains(QStringLiteral("Allegato &8 Riparto intercantonale")));
  EXPECT_FALSE(menu.contains(QStringLiteral("Modulo &B Dichiarazione d'imposta della persone giuridiche")));

  forms::Formular& page = openPage("GHS GHA");
  EXPECT_EQ(field("A011").Text, "937");
  EXPECT_EQ(field("A001").Text, "Castagneto Meccanica SA");
  EXPECT_EQ(core::gLinkedFields().Count(), 16);
  // The master data is coloured as linked; the icon of A000 stands at its left.
  const core::LinkedField& link = core::gLinkedFields().Item(QStringLiteral("A001"));
  const forms::LinkColours linked = forms::LinkColoursOf(link, true, forms::Eingaben::kInputBlue);
  if (linked.setsBack) {
    EXPECT_EQ(field("A001").BackColor, linked.back);
  }
  EXPECT_EQ(field("A001").Fontcolor, linked.font);
  EXPECT_EQ(field("A000").DialogName, "DLGGHVA000_0");
  EXPECT_FALSE(page.content().colOptions.empty());
  // A fresh main return starts with every link of page B switched on.
  for (int i = 0; i <= 33; ++i) EXPECT_EQ(core::valueStore().mainForm.VD(1, i), "1") << i;
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// Leaving a later sheet of Allegato 6 for another form saves it and then the first sheet with
// its record; leaving a salary certificate saves Allegato 5, which the user never opened.
TEST_F(TiDemoReturn, LeavingALaterSheetSavesTheFirstOne) {
  ASSERT_NO_FATAL_FAILURE(start());
  platform::clock::fix(QDateTime(QDate(2015, 6, 30), QTime(10, 0)));
  const struct {
    const char* sheet;
    const char* field;
    const char* parent;
  } cases[] = {{"B01 B2A", "N000", "B00"}, {"L00 LAA", "N000", "BLA"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheet);
    EXPECT_FALSE(state(QLatin1String(c.parent)).contains(QStringLiteral("30.06.2015")));
    shell::RunFormMenus(QLatin1String(c.sheet));
    QApplication::processEvents();
    ASSERT_NE(shell::pageWindow(), nullptr);
    typeOver(*shell::pageWindow(), c.field, QStringLiteral("1200"));
    shell::RunFormMenus(QStringLiteral("GHS GHA"));
    QApplication::processEvents();
    EXPECT_EQ(state(QString::fromLatin1(c.sheet).left(3)), "E 30.06.2015");
    EXPECT_EQ(state(QLatin1String(c.parent)), "E 30.06.2015");
  }
  // The first sheet's record holds its five items.
  const QString record = core::ReadRecForm(QStringLiteral("A"), QStringLiteral("B00"), QStringLiteral("UEBERGABE")).value();
  EXPECT_EQ(record.count(QChar(0xFF)), 5) << record.toStdString();
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// Modulo A's last page printed to PDF: the signature field carries the print place and date,
// which the stored page does not hold.
TEST_F(TiDemoReturn, TheSignatureFieldCarriesThePrintPlaceAndDateInAPrint) {
  ASSERT_NO_FATAL_FAILURE(start());
  core::Projekt& p = core::gProjekt();
  p.DruckOrt = QStringLiteral("Bellinzona");
  p.DruckDate = QStringLiteral("12.05.2015");
  forms::resetPrintRun();
  forms::setPrintServices(std::make_unique<printing::PagePrintServices>());
  platform::setCurrentPrinter(platform::openPdfPrinter());
  printing_tests::ModalScript calibration;
  calibration.always<printing::DRInitDialog>([](printing::DRInitDialog& dialog) { dialog.cmdDruck_Click(0); });
  QTemporaryDir out;
  const QString file = out.path() + QStringLiteral("/ghd.pdf");

  p.FD = true;
  forms::Formular& page = openPage("GHS GHD");
  p.FD = false;
  auto drucker = std::make_unique<printing::Drucker>();
  drucker->WhereToPrint = 2;
  drucker->setScaleMode(6);
  drucker->setOrientation(1);
  core::setDrucker(std::move(drucker));
  platform::setPendingPdfFile(file);
  EXPECT_EQ(field("A021").Text, "Bellinzona, 12.05.2015");
  // What is stored stays the place and date the user typed.
  EXPECT_FALSE(core::ReadRecForm(QStringLiteral("D"), QStringLiteral("GHS"), QStringLiteral("FORMULARE")).value().contains(
      QStringLiteral("Bellinzona")));
  page.Draw_Form(QStringLiteral("PRINTER"));
  core::resetDrucker();
  printing::resetDRInit();
  forms::setPrintServices(nullptr);
  platform::setCurrentPrinter(nullptr);
  forms::resetPrintRun();

  QProcess text;
  text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
  text.waitForFinished(-1);
  const QString printed = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(printed.contains(QStringLiteral("Bellinzona, 12.05.2015"))) << printed.left(600).toStdString();
}

// Pictures for the developer when FISKARO_SCREENSHOTS names a folder: the forms menu "Moduli"
// open over the demo's first page, and Allegato 6's landscape first page with its boxes.
TEST_F(TiDemoReturn, PicturesOfTheMenuTheFirstPageAndAllegato6) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  ASSERT_NO_FATAL_FAILURE(start());
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  shell::Menu_Mdi* main = shell::loadedMenuMdi();
  ASSERT_NE(main, nullptr);
  main->resize(1280, 900);
  QMenu* menu = nullptr;
  formsMenuCaptions(&menu);
  ASSERT_NE(menu, nullptr);
  menu->popup(main->mapToGlobal(QPoint(20, 40)));
  QApplication::processEvents();
  EXPECT_TRUE(main->grab().save(folder + QStringLiteral("/ti-gha-window.png")));
  EXPECT_TRUE(menu->grab().save(folder + QStringLiteral("/ti-moduli-menu.png")));
  menu->hide();
  forms::Formular& page = openPage("B00 B2A");
  EXPECT_GT(page.width(), 0);
  EXPECT_EQ(core::gTaxForm().Width, 297);
  EXPECT_TRUE(page.grab().save(folder + QStringLiteral("/ti-page-B2A.png")));
}

}  // namespace
