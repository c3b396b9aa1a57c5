/*
 * Checks the entries of a field's context menu: their captions and visibility, and what choosing
 * them makes the program do. Some tests build a frmContext after moving to a field, call Form_Load
 * where captions or visibility matter, and hand an entry to mnuKontext_Click; others let the
 * window show its own menu and act on it from onPopup. Calls to the shell are recorded in
 * inputCalls(). Pages open only after the click has returned, so events must be processed before
 * the record is read.
 */
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/LinkedFields.h"
#include "core/Texts.h"
#include "forms/frmContext.h"
#include "tests/forms/ClicksFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>

using forms_testing::inputCalls;

namespace {

class ContextMenu : public forms_testing::PageClicks {
 protected:
  void SetUp() override {
    PageClicks::SetUp();
    // The first half of the page keys: with form EA and page C it gives "EAL EAC".
    core::gTaxForm().DBField = QStringLiteral("EAL");
  }
  // The name must be one the menu has, because entry() returns null for others and the result is
  // dereferenced.
  static QAction& named(const forms::frmContext& context, const char* name) {
    return *entry(context.mnuKontext(), name);
  }
  // Processing events after the click lets the work run that an entry puts off, such as opening a
  // page.
  static void choose(forms::frmContext& context, const char* name) {
    context.mnuKontext_Click(named(context, name), QPoint());
    QApplication::processEvents();
  }
  QStringList pagesOpened() const { return inputCalls().filter(QStringLiteral("RunFormMenus")); }
};

TEST_F(ContextMenu, OverwriteSwitchesTheLinkFlagAndItsMasterDataValue) {
  // The link's switch is in cell 7, and the last argument, 1, ties it to entry 1 of gFelder, the
  // field added on the next line.
  canton_->links = [] { core::gLinkedFields().Add(QStringLiteral("N003"), QStringLiteral("GHS GHB¦"), QString(), 7, 1, true, 0, 0, true, 1); };
  core::gFelder().Add(QStringLiteral("Linked"), core::Variant(false));
  forms::Formular& w = open();
  go("N003");
  forms::Eingaben& f = field("N003");
  vd()(f.PageOfVD, 7) = QStringLiteral("1");
  const QString off = core::GetSprachText(QStringLiteral("mnuFieldoverwrite"));
  const QString on = core::GetSprachText(QStringLiteral("mnucancelFieldoverwrite"));
  // If both texts were the same, the caption checks below could not tell the two states apart.
  ASSERT_NE(off, on);
  // The second round builds on the first. With the cell at "1" the menu offers to overwrite, which
  // stores "0" and sets the master value to true; the next menu then finds "0", offers to cancel,
  // and stores "1" and false.
  for (const auto& [caption, stored, master] : {std::tuple{off, "0", true}, std::tuple{on, "1", false}}) {
    inputCalls().clear();
    core::valueStore().gPageChanged = false;
    // A new menu for each round, since the caption is chosen in Form_Load from the state at that
    // moment.
    forms::frmContext context;
    context.Form_Load();
    EXPECT_TRUE(named(context, "mnuFieldoverwrite").isVisible());
    EXPECT_EQ(named(context, "mnuFieldoverwrite").text(), caption);
    choose(context, "mnuFieldoverwrite");
    EXPECT_EQ(vd()(f.PageOfVD, 7), QLatin1String(stored));
    EXPECT_EQ(core::gFelder().Item(1).Wert, core::Variant(master)) << stored;
    EXPECT_EQ(calcs().size(), 1);
    EXPECT_TRUE(core::valueStore().gPageChanged);
  }
  (void)w;
}

TEST_F(ContextMenu, PageEntriesOpenTheFormsPagesSkippingTheMissingOnes) {
  // Only A and C exist. The entries count existing pages and not letters, so the second entry must
  // open C.
  core::gTaxForm().Pages = QStringLiteral("A-C-");
  shell_->menus[QStringLiteral("EAL EAC")] = forms::MenuEntry{33, 4, QStringLiteral("Seite C")};
  open();
  go("N003");
  forms::frmContext context;
  context.Form_Load();
  QAction& first = context.addPageItem(QStringLiteral("Seite &1"));
  QAction& second = context.addPageItem(QStringLiteral("Seite &3"));
  // Both clicks come before any event is processed, which shows that the waiting pages are all
  // kept and open in the order they were chosen.
  context.mnuKontext_Click(first, QPoint());
  context.mnuKontext_Click(second, QPoint());
  EXPECT_TRUE(pagesOpened().isEmpty()) << "pages open once the menu's caller has returned";
  QApplication::processEvents();
  EXPECT_EQ(pagesOpened(), (QStringList{"RunFormMenus(EAL EAA)", "RunFormMenus(EAL EAC)"}));
  EXPECT_TRUE(inputCalls().contains(QStringLiteral("setCurrentMenu(33)")));
}

TEST_F(ContextMenu, EachLinkedFormsPageEntryOpensItsPage) {
  QString related;
  QStringList expected;
  // Eight forms with one page each, "FAL FAA" to "FHL FHA"; the expected calls are collected in
  // the same order.
  for (int i = 0; i < 8; ++i) {
    const QString key = QStringLiteral("F%1L F%1A").arg(QChar('A' + i));
    core::TaxForm& page = core::gTaxForms().Add(key);
    page.key = key;
    page.Caption = QStringLiteral("Form %1").arg(i + 1);
    related += key + QStringLiteral("¦");
    expected << QStringLiteral("RunFormMenus(%1)").arg(key);
  }
  canton_->links = [related] { core::gLinkedFields().Add(QStringLiteral("N003"), related, QString(), 0, 1, true, 0, 0, false, 0); };
  forms::Formular& w = open();
  go("N003");
  auto forms = std::make_shared<int>(0);
  onPopup([forms](QMenu& menu) {
    // The menu's parent is the frmContext, which lets the test click entries directly. The local
    // variable forms does not get in the way, as a name before :: is looked up only among
    // namespaces and types.
    auto* context = qobject_cast<forms::frmContext*>(menu.parent());
    ASSERT_NE(context, nullptr);
    for (QAction* item : entry(menu, "mnuLinkForm")->menu()->actions()) {
      if (!item->isVisible()) continue;
      ++*forms;
      for (QAction* page : item->menu()->actions()) {
        EXPECT_TRUE(page->isEnabled());
        context->mnuKontext_Click(*page, QPoint());
      }
    }
  });
  w.SSCommand1_Click();
  // The clicks were made while the menu was open; this makes sure the pages have opened before
  // they are counted.
  QApplication::processEvents();
  EXPECT_EQ(*forms, 8);
  EXPECT_EQ(pagesOpened(), expected);
}

TEST_F(ContextMenu, OptionsFollowTheFieldsLinks) {
  struct Case {
    const char* related;
    const char* caption;
    QStringList calls;
  };
  // The kind of link decides. DIALOG opens the master data named in the caption, AUFSTELLUNG the
  // schedule named there, and a link to a page leads to the field's own dialog. DialogName is set
  // in all three cases, so the first two also show that the link comes first.
  const Case cases[] = {
      {"DIALOG", "KUNDENSTAMM", {"OpenForm(KUNDENSTAMM)"}},
      {"AUFSTELLUNG", "EALEAAVN004", {"OpenSchedule(EALEAAVN004,1,0,1)"}},
      {"GHS GHB", "", {"ShowFieldDialog(DLGOptN003)"}},
  };
  for (const Case& c : cases) {
    // The case is copied, because the function stays in canton_->links after this round.
    canton_->links = [c] {
      core::gLinkedFields().Add(QStringLiteral("N003"), QString::fromLatin1(c.related), QString::fromLatin1(c.caption), 0, 1, true, 0, 0, false, 0);
    };
    open();
    go("N003");
    field("N003").DialogName = QStringLiteral("DLGOptN003");
    forms::frmContext context;
    context.Form_Load();
    // The same entry is chosen twice: with FB false it must do nothing, and with FB true it must
    // act.
    core::gProjekt().FB = false;
    inputCalls().clear();
    choose(context, "mnuOptionen");
    EXPECT_TRUE(inputCalls().isEmpty()) << c.related;
    core::gProjekt().FB = true;
    choose(context, "mnuOptionen");
    EXPECT_EQ(inputCalls().filter(QRegularExpression(QStringLiteral("^(OpenForm|OpenSchedule|ShowFieldDialog)"))), c.calls) << c.related;
  }
}

TEST_F(ContextMenu, MainReturnAndTheOfficeEntries) {
  open();
  go("N003");
  forms::frmContext context;
  // The remembered letter picks the page of the main form, so C gives GHS GHC; a blank falls back
  // to page A.
  forms::pageWindowState().gMainFormPage = QStringLiteral("C");
  choose(context, "mnuHauptformular");
  forms::pageWindowState().gMainFormPage = QStringLiteral(" ");
  choose(context, "mnuHauptformular");
  EXPECT_EQ(pagesOpened(), (QStringList{"RunFormMenus(GHS GHC)", "RunFormMenus(GHS GHA)"}));
  inputCalls().clear();
  for (const char* name : {"mnuFehlendeUnterlagen", "mnuFaktura", "mnuNotizen"}) choose(context, name);
  // The whole record is compared without a filter, so these entries may make no other recorded
  // call.
  EXPECT_EQ(inputCalls(), (QStringList{"RunOtherMenus(FEHL_UNT)", "RunOtherMenus(FAKTURA)", "RunOtherMenus(INTERNENOTIZ)"}));
}

TEST_F(ContextMenu, WithoutGuidedInputTheAssistantEntryIsHidden) {
  open();
  go("N003");
  core::gProjekt().NoAssistent = true;
  forms::frmContext without;
  without.Form_Load();
  EXPECT_FALSE(named(without, "mnuAssistent").isVisible());
  // This test gives N003 no link, so there is nothing to overwrite.
  EXPECT_FALSE(named(without, "mnuFieldoverwrite").isVisible());
  // The flag takes effect in Form_Load, which is why a second menu is built after the change.
  core::gProjekt().NoAssistent = false;
  forms::frmContext with;
  with.Form_Load();
  EXPECT_TRUE(named(with, "mnuAssistent").isVisible());
  EXPECT_EQ(named(with, "mnuFaktura").text(), core::GetSprachText(QStringLiteral("mnuFaktura")) + QStringLiteral("..."));
}

}  // namespace

// A picture of the menu of a numeric linked field, for looking at: FISKARO_SCREENSHOTS names
// the folder.
TEST_F(ContextMenu, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names the folder for the pictures";
  for (const char* key : {"FAL FAA", "FBL FBA"}) {
    core::TaxForm& page = core::gTaxForms().Add(QLatin1String(key));
    page.key = QLatin1String(key);
    page.Caption = QStringLiteral("Formular ") + QLatin1String(key).left(2);
  }
  canton_->links = [] {
    core::gLinkedFields().Add(QStringLiteral("N003"), QStringLiteral("FAL FAA¦FBL FBA¦"), QString(), 7, 1, true, 0, 0, true, 1);
  };
  forms::Formular& w = open();
  go("N003");
  vd()(field("N003").PageOfVD, 7) = QStringLiteral("1");
  core::gProjekt().NoAssistent = true;
  QDir().mkpath(folder);
  onPopup([folder](QMenu& menu) {
    QAction* linked = entry(menu, "mnuLinkForm");
    ASSERT_NE(linked, nullptr);
    menu.setActiveAction(linked);
    // The submenu is opened by hand beside its entry, so that both are laid out and can be
    // grabbed.
    linked->menu()->popup(menu.mapToGlobal(menu.actionGeometry(linked).topRight()));
    QApplication::processEvents();
    // The two menus are joined side by side, the submenu level with its entry. The height is the
    // larger of both reaches: a menu of 200 with the entry at 150 and a submenu of 80 needs 230.
    QPixmap picture(menu.width() + linked->menu()->width(), std::max(menu.height(), menu.actionGeometry(linked).top() + linked->menu()->height()));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, menu.grab());
    painter.drawPixmap(menu.width(), menu.actionGeometry(linked).top(), linked->menu()->grab());
    painter.end();
    picture.save(folder + QStringLiteral("/context-menu.png"));
    linked->menu()->close();
  });
  w.SSCommand1_Click();
  QApplication::processEvents();
}
