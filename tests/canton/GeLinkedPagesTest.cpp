/*
 * Opens Geneva pages in a page window and checks how link rows and stored link cells act on them:
 * the colours of linked fields and the tick boxes of the first page. StoredLinks supplies the
 * cells and amounts where a return would be read, the fixture passes it on before a page is
 * opened, and the tests then look at the window's content or the shared main-form values. When a
 * screenshot folder is set in the environment, the colour test also saves pictures of the page and
 * its field menu.
 */
#include "GenevaFixture.h"
#include "tests/canton/PageWindowOpening.h"

#include "core/Felder.h"
#include "core/LinkedFields.h"
#include "core/ValueStore.h"
#include "forms/Eingaben.h"
#include "forms/Formular.h"
#include "forms/LinkStates.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The Geneva layer reading the main form's link cells as the demo return stores them, with the
// link of N030 switched off.
class StoredLinks final : public canton::ge::GeCantonLayer {
 public:
  // Both arguments are ignored and the values go straight into the shared store. The first index
  // is the page, 0 for GHA and 1 for GHB; the second is the cell a link row names in IndexOfVD.
  void KantonLesen(const QString&, const QString&) override {
    core::ValueArray& hidden = core::valueStore().mainForm.VD;
    for (int cell : {0, 1}) hidden(0, cell) = QStringLiteral("1");
    for (int cell : {2, 3, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 34}) hidden(1, cell) = QStringLiteral("1");
    // N030 of GHB has cell 33, so this "0" switches its link off, while N032 with cell 34 stays on
    // through the "1" above.
    hidden(1, 33) = QStringLiteral("0");
    core::ValueArray& numbers = core::valueStore().mainForm.VN;
    for (const auto& [index, amount] : {std::pair{1, "412500.00"}, {3, "18000.00"}, {5, "2400.00"}, {7, "12500.00"}, {30, "36400.00"},
                                        {32, "800.00"}, {14, "5000.00"}})
      numbers(1, index) = QString::fromLatin1(amount);
  }
};

class GeLinkedPages : public canton_testing::GenevaFixture {
 protected:
  void SetUp() override {
    GenevaFixture::SetUp();
    // Only the reading is replaced: StoredLinks inherits MakeLinkedFields, so the link rows are
    // those of the Geneva layer itself.
    preparePageWindows(std::make_unique<StoredLinks>());
  }
  forms::Formular& openPage(const char* key) { return canton_tests::openPageWindow(window_, key); }
  void TearDown() override {
    // A test that opens no page leaves window_ empty, hence the check. The window is unloaded and
    // destroyed before the base fixture is taken down, in reverse order of SetUp.
    if (window_) window_->Unload();
    window_.reset();
    GenevaFixture::TearDown();
  }
  // The key here is the three digits alone, "030", without the kind letter that link rows carry. A
  // page must have been opened first.
  forms::Eingaben& numeric(const char* index) { return window_->content().colVN.item(QLatin1String(index)); }
  std::unique_ptr<forms::Formular> window_;
};

TEST_F(GeLinkedPages, TheLinkTableHoldsTheRowsOfTheMainFormsFirstPages) {
  struct Case {
    const char* page;
    int rows;
  } const cases[] = {{"GHA", 7}, {"VEA", 7}, {"GHB", 33}, {"GHC", 24}};
  for (const Case& c : cases) {
    core::cantonLayer().MakeLinkedFields(QLatin1String(c.page), true);
    EXPECT_EQ(core::gLinkedFields().Count(), c.rows) << c.page;
  }
  // The loop ended on GHC, so the rows of GHA have to be built again.
  core::cantonLayer().MakeLinkedFields(QStringLiteral("GHA"), true);
  const core::LinkedField& a035 = core::gLinkedFields().Item(QStringLiteral("A035"));
  EXPECT_EQ(a035.RelatedForms, QStringLiteral("DIALOG"));
  EXPECT_EQ(a035.Caption, QStringLiteral("KUNDENSTAMM"));
  EXPECT_EQ(a035.IndexOfTab, 2);
  EXPECT_EQ(a035.IndexOfVD, 1);
  EXPECT_EQ(a035.IndexOfPage, -1);
  EXPECT_EQ(a035.BitInVD(), 1);
  // This replaces the rows a035 was read from, which is why its checks come first.
  core::cantonLayer().MakeLinkedFields(QStringLiteral("GHB"), true);
  const core::LinkedField& n030 = core::gLinkedFields().Item(QStringLiteral("N030"));
  EXPECT_EQ(n030.RelatedForms, QStringLiteral("GHS GHC"));
  EXPECT_EQ(n030.IndexOfVD, 33);
  EXPECT_TRUE(n030.Overwrite);
}

TEST_F(GeLinkedPages, OnGHATickingBox24ClearsBox23) {
  forms::Formular& w = openPage("GHS GHA");
  core::ValueArray& texts = core::valueStore().mainForm.VA;
  // A partnership, whose kind leaves boxes 23 and 24 to the user.
  texts(0, 46) = QStringLiteral("Pa");
  // A ticked box holds character 252, an unticked one is empty.
  texts(0, 23) = QString(QChar(252));
  w.FeldClicken(QStringLiteral("A024"));
  w.Eing_Checks();
  EXPECT_EQ(texts(0, 24), QString(QChar(252)));
  EXPECT_EQ(texts(0, 23), QString());
}

TEST_F(GeLinkedPages, GHBShowsItsLinkedFieldsInTheirColours) {
  forms::Formular& w = openPage("GHS GHB");
  // Background and font vary independently, and the cases cover all four pairs. N030 and N032
  // share the yellow background; the switched-off link of N030 shows in its font alone.
  struct Case {
    const char* index;
    std::int32_t back, font;
  } const cases[] = {{"001", forms::kLinkGrey, forms::kLinkOnFont},   {"003", forms::kLinkYellow, forms::kLinkOnFont},
                     {"032", forms::kLinkYellow, forms::kLinkOnFont}, {"030", forms::kLinkYellow, forms::kLinkOffFont},
                     {"050", forms::kLinkGrey, forms::kLinkOffFont}};
  for (const Case& c : cases) {
    EXPECT_EQ(numeric(c.index).BackColor, c.back) << c.index;
    EXPECT_EQ(numeric(c.index).Fontcolor, c.font) << c.index;
  }
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  // The colour checks run in any case; what follows only produces pictures and asserts nothing.
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  w.FeldClicken(QStringLiteral("N029"));
  w.CheckForDraw();
  QApplication::processEvents();
  w.grab().save(folder + QStringLiteral("/ghb_links.png"));

  // The field menu of N030 painted where it pops up over the page, once with the pages of the
  // form and once with the linked form's pages.
  w.FeldClicken(QStringLiteral("N030"));
  w.CheckForDraw();
  QApplication::processEvents();
  for (const char* path : {"mnuSeiten", "mnuLinkForm"}) {
    const QString entry = QLatin1String(path);
    // Started before the click at the end of the loop body, because this code has to run while
    // that click has the menu open. Without an open menu it returns and no picture is saved.
    QTimer::singleShot(50, [&w, folder, entry] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      for (QAction* action : menu->actions())
        if (action->objectName() == entry) {
          menu->setActiveAction(action);
          // popup() takes screen coordinates, so the corner of the entry is mapped from the menu
          // first.
          action->menu()->popup(menu->mapToGlobal(menu->actionGeometry(action).topRight()));
          if (entry == QStringLiteral("mnuLinkForm")) {
            QMenu* forms = action->menu();
            // Opens the first visible form's own submenu one level deeper. The menu is the timer's
            // context object, so nothing runs if it is gone by then.
            QTimer::singleShot(30, forms, [forms] {
              for (QAction* form : forms->actions())
                if (form->isVisible()) {
                  forms->setActiveAction(form);
                  form->menu()->popup(forms->mapToGlobal(forms->actionGeometry(form).topRight()));
                  break;
                }
            });
          }
        }
      // The 100 ms outlast the 30 ms of the nested timer, so the deeper submenu is open when the
      // picture is taken.
      QTimer::singleShot(100, [&w, menu, folder, entry] {
        QPixmap shot = w.grab();
        QPainter painter(&shot);
        // Grabbing the window leaves out menus, which are top-level widgets of their own; each
        // visible one is painted in at its position relative to the window.
        for (QWidget* popup : QApplication::topLevelWidgets())
          if (qobject_cast<QMenu*>(popup) && popup->isVisible()) painter.drawPixmap(w.mapFromGlobal(popup->pos()), popup->grab());
        // The painter has to finish before the pixmap is saved, giving field_menu_mnuSeiten.png
        // and field_menu_mnuLinkForm.png.
        painter.end();
        shot.save(folder + QStringLiteral("/field_menu_%1.png").arg(entry));
        menu->close();
      });
    });
    w.SSCommand1_Click();
  }
}

}  // namespace
