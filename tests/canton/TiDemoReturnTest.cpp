// The Ticino demo company on the demo folder: the build speaks Italian in its forms menu and on
// Modulo A, whose master data is coloured as linked and has its icons; the signature field of
// Modulo A's last page carries the print place and date in a real PDF print; and pictures of the
// forms menu, of the first page and of the landscape Allegato 6 for the developer. The shared
// checks of the table of builds open every page, retype a value and try the damaged files.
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

// The program speaks Italian and its forms menu "Moduli" lists Modulo A and the allegati; on
// Modulo A the master data is coloured as linked and the icon of A000 stands at its left.
TEST_F(TiDemoReturn, TheMenuAndModuloASpeakItalianAndShowTheLinkedMasterData) {
  ASSERT_NO_FATAL_FAILURE(start());
  EXPECT_EQ(core::GetSprachText(QStringLiteral("Seite")), "Pagina");
  const QStringList menu = formsMenuCaptions();
  ASSERT_FALSE(menu.isEmpty());
  EXPECT_EQ(menu.front(), "&Moduli");
  EXPECT_TRUE(menu.contains(QStringLiteral("Modulo &A Dichiarazione d'imposta della persone giuridiche")));
  EXPECT_TRUE(menu.contains(QStringLiteral("Allegato &8 Riparto intercantonale")));
  EXPECT_FALSE(menu.contains(QStringLiteral("Modulo &B Dichiarazione d'imposta della persone giuridiche")));
  forms::Formular& page = openPage("GHS GHA");
  const core::LinkedField& link = core::gLinkedFields().Item(QStringLiteral("A001"));
  const forms::LinkColours linked = forms::LinkColoursOf(link, true, forms::Eingaben::kInputBlue);
  if (linked.setsBack) {
    EXPECT_EQ(field("A001").BackColor, linked.back);
  }
  EXPECT_EQ(field("A001").Fontcolor, linked.font);
  EXPECT_EQ(field("A000").DialogName, "DLGGHVA000_0");
  EXPECT_FALSE(page.content().colOptions.empty());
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
