// The Basel-Stadt build on the demo folder as a user meets it: the catalogue holds more than a
// hundred pages, protected fields refuse typing and the keyboard finds the last field of every
// page.
#include "canton/bs/BsCantonLayer.h"
#include "clients/Kunde.h"
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/NumericValue.h"
#include "core/ValueStore.h"
#include "forms/Formular.h"
#include "forms/PageContent.h"
#include "forms/PageCurrentField.h"
#include "forms/PageWindowState.h"
#include "forms/frmLinkedFields.h"
#include "schedules/ScheduleState.h"
#include "shell/PageLifecycle.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoBaselReturn.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class BsDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  BsDemoReturn() : DemoBuildFixture("BS") {}
  void start() { ASSERT_NO_FATAL_FAILURE(openDemoReturn()); }
  static QString currentCode() {
    const forms::Eingaben* field = forms::currentField();
    return field != nullptr ? forms::fieldCode(*field) : QString();
  }
  static void key(forms::Formular& page, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(page.editControl(), k, modifiers);
    QApplication::processEvents();
  }
};

// The catalogue of the company's return holds more than a hundred pages besides the notes and
// enclosures; the shared checks open each of them.
TEST_F(BsDemoReturn, TheCatalogueHoldsMoreThanAHundredPages) {
  ASSERT_NO_FATAL_FAILURE(start());
  int pages = 0;
  for (int i = 1; i <= core::gTaxForms().Count(); ++i) {
    const core::TaxForm form = core::gTaxForms().Item(i);
    const QString code = form.Name + form.page;
    if (code != QLatin1String("NOA") && code != QLatin1String("BBA")) ++pages;
  }
  EXPECT_GT(pages, 100);
}

// The last field of four list pages lies beyond their values; End and paging back from the
// next page's first field land on the page's last field.
TEST_F(BsDemoReturn, EndAndPagingBackFindTheLastFieldOfEveryPage) {
  ASSERT_NO_FATAL_FAILURE(start());
  struct Case {
    const char* key;
    const char* next;
    const char* last;
  };
  // Opened as the forms menu opens them, so that paging back opens the page before.
  const auto open = [](const char* key) -> forms::Formular& {
    shell::RunFormMenus(QLatin1String(key));
    QApplication::processEvents();
    forms::Formular* page = shell::pageWindow();
    EXPECT_NE(page, nullptr) << key;
    return *page;
  };
  for (const Case& c : {Case{"WJ0 WJA", "WJ0 WJB", "N053"}, Case{"WJ0 WJB", nullptr, "N044"},
                        Case{"SJ0 SJA", "SJ0 SJB", "N015"}, Case{"GHS GHB", "GHS GHC", "N057"}}) {
    SCOPED_TRACE(c.key);
    forms::Formular& page = open(c.key);
    key(page, Qt::Key_End);
    EXPECT_EQ(currentCode(), QLatin1String(c.last));
    if (c.next == nullptr) continue;
    forms::Formular& next = open(c.next);
    next.FeldClicken(forms::pageWindowState().gFirstField);
    key(next, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(core::gTaxForm().key, QLatin1String(c.key));
    EXPECT_EQ(currentCode(), QLatin1String(c.last));
  }
  shell::CloseMainForm(false);
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// On sheets 2 to 4 of the real-estate form the program fills N005 to N024 and typing there is
// undone; on sheet 1 only the fields it fills are protected.
TEST_F(BsDemoReturn, ProtectedFieldsRefuseTyping) {
  ASSERT_NO_FATAL_FAILURE(start());
  struct Case {
    const char* key;
    const char* field;
    bool kept;
  };
  for (const Case& c : {Case{"GL1 GLA", "N005", false}, Case{"GL1 GLA", "N024", false}, Case{"GL0 GLA", "N006", false},
                        Case{"GL0 GLA", "N005", true}, Case{"GL0 GLA", "N019", true}}) {
    SCOPED_TRACE(std::string(c.key) + " " + c.field);
    forms::Formular& page = openPage(c.key);
    const QString before = core::valueStore().pages.VN(0, QString::fromLatin1(c.field).mid(1).toInt());
    typeOver(page, c.field, QStringLiteral("4711"));
    const QString after = core::valueStore().pages.VN(0, QString::fromLatin1(c.field).mid(1).toInt());
    // A refused field keeps its amount; the page may show a computed one in its own format.
    if (c.kept)
      EXPECT_EQ(after, QStringLiteral("4711.00"));
    else
      EXPECT_EQ(core::amountOf(after), core::amountOf(before)) << after.toStdString();
  }
}

}  // namespace
