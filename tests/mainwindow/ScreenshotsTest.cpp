// Pictures of the main window for looking at: FISKARO_SCREENSHOTS names their folder.
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"
#include "shell/PageLifecycle.h"
#include "shell/frmAbout.h"
#include "shell/frmMenu.h"
#include "tests/mainwindow/MainWindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace mainwindow_tests {
namespace {

// Makes pictures for a person to look at and compares none of them. The assertions only make sure
// that the page and the menus to be drawn exist.
class ScreenshotsTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    folder_ = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    // A skip in SetUp also keeps the test body from running, so save() is never reached with an
    // empty folder name.
    if (folder_.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names the folder for the pictures";
    MainWindowFixture::SetUp();
    QDir().mkpath(folder_);
  }
  // The window as it is drawn, and the whole screen when a window system shows it.
  void save(QWidget& widget, const QString& name) {
    // Lets pending layout and paint events run first, so that the picture shows the finished
    // widget.
    QApplication::processEvents();
    widget.grab().save(folder_ + QLatin1Char('/') + name + QStringLiteral(".png"));
    // The whole screen is taken only under X11; on other platforms there is just the widget's own
    // picture.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
      QGuiApplication::primaryScreen()->grabWindow(0).save(folder_ + QLatin1Char('/') + name + QStringLiteral("-screen.png"));
  }
  shell::Menu_Mdi& shownWindow() {
    shell::Menu_Mdi& main = loadMainWindow();
    main.StatusBar1Panel1().setText(QStringLiteral("Version: ") + core::gProjekt().VersionComplete());
    main.startWindow().setPicture(core::gProjekt().BmpsPfad() + QStringLiteral("MenuMdi.gif"));
    main.resize(1400, 1000);
    main.move(20, 20);
    main.show();
    main.Activate();
    return main;
  }
  QMenu* topMenu(const QString& key) {
    // A match found with true as the second argument wins. Zero means not found and leads to the
    // search with false.
    const std::int32_t id = shell::FindMenu(key, true) ? shell::FindMenu(key, true) : shell::FindMenu(key, false);
    QAction* action = core::gProjekt().menuAction(id);
    // Null comes back when the id has no action or the action has no submenu, so callers have to
    // check the result.
    return action ? action->menu() : nullptr;
  }
  void saveMenu(QMenu& menu, const QString& name) {
    // popup() returns at once, unlike exec(), so the menu is still open when it is drawn. It is
    // hidden afterwards to keep it out of later pictures.
    menu.popup(QPoint(100, 100));
    QApplication::processEvents();
    save(menu, name);
    menu.hide();
  }
  QString folder_;
};

TEST_F(ScreenshotsTest, MainWindowPagesZoomAboutAndMenus) {
  shell::Menu_Mdi& main = shownWindow();
  save(main, QStringLiteral("1-no-return"));

  openReturn();
  // The zoom the user last chose for the page.
  core::gTaxForms().Item(QStringLiteral("GHS GHA"))->Magnification = core::Currency::fromInt(100);
  shell::LoadToobarForms(QStringLiteral("GHS GHA"));
  ASSERT_TRUE(core::gProjekt().FB);
  RecordProperty("title", main.windowTitle().toStdString());
  save(main, QStringLiteral("2-page-GHA"));
  // The start point of the forms group, when above zero, is the position of its entry in menus(),
  // and that entry's hMenu is the id by which the action is found.
  QMenu* forms = core::gProjekt().menuAction(core::gProjekt().StartPoints(shell::kGroupForms) > 0
                                                 ? core::gProjekt().menus().Item(core::gProjekt().StartPoints(shell::kGroupForms)).hMenu
                                                 : 0)
                     ->menu();
  ASSERT_NE(forms, nullptr);
  saveMenu(*forms, QStringLiteral("2-forms-menu"));

  // Each pair holds the zoom entry as the user would choose it and the name of the picture.
  for (const auto& [entry, name] : {std::pair{"<Seitenbreite>", "3-zoom-width"}, std::pair{"50%", "3-zoom-50"},
                                    std::pair{"200%", "3-zoom-200"}}) {
    main.zoomChosen(QLatin1String(entry));
    save(main, QLatin1String(name));
  }

  core::gProjekt().setSkin(QStringLiteral("1"));
  shell::frmAbout german(&main);
  german.show();
  save(german, QStringLiteral("4-about-de"));
  german.hide();
  // Language and canton are set before the second window is constructed, so it is built with them
  // from the start.
  core::gProjekt().Sprachwahl = 2;
  core::gProjekt().setKanton(QStringLiteral("BF"));
  {
    // The inner block destroys this window before the language and canton are set back.
    shell::frmAbout french(&main);
    french.show();
    save(french, QStringLiteral("4-about-fr"));
  }
  core::gProjekt().Sprachwahl = 1;
  core::gProjekt().setKanton(QStringLiteral("GE"));
}

TEST_F(ScreenshotsTest, TheMenusOfAUserWhoIsNoAdministrator) {
  // The rights are set before the window is loaded, so that its menus are made for this user.
  core::gProjekt().User = true;
  core::gProjekt().Admin = false;
  shell::Menu_Mdi& main = shownWindow();
  save(main, QStringLiteral("5-user"));
  for (const char* key : {"Datei", "Extras", "Hilfe"}) {
    QMenu* menu = topMenu(QLatin1String(key));
    ASSERT_NE(menu, nullptr) << key;
    saveMenu(*menu, QStringLiteral("5-user-") + QLatin1String(key));
  }
}

}  // namespace
}  // namespace mainwindow_tests
