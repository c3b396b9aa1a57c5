// The Basel-Stadt build on the demo folder as a user meets it: the company's return opens on
// its main return with the seeded pages, every page of the catalogue opens on its generated
// layout, protected fields refuse typing, the keyboard finds the last field of every page, the
// schedule definitions load.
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

TEST_F(BsDemoReturn, TheCompanyOpensOnItsMainReturnAndEveryPageOpensWithinItsCounts) {
  ASSERT_NO_FATAL_FAILURE(start());
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Kanton(), "BS");
  EXPECT_EQ(p.Sprachwahl, 1);
  EXPECT_TRUE(p.Kapital);
  EXPECT_EQ(core::runState().gMainFormKey, "GHS GHA");
  openPage("GHS GHA");
  EXPECT_EQ(field("A001").Text, "Rheinbord Apparatebau AG");
  EXPECT_EQ(field("A008").Text, "Rheinhalden");
  // The pages were saved as the program saves them: with their state and the reader's switches.
  for (const char* letter : {"A", "B", "C", "D"})
    EXPECT_TRUE(core::ReadRecForm(QLatin1String(letter), QStringLiteral("GHS"), QStringLiteral("ZUSTAND"))->startsWith("E "))
        << letter;
  EXPECT_EQ(core::valueStore().mainForm.VD(1, 152), "360");

  int opened = 0;
  for (int i = 1; i <= core::gTaxForms().Count(); ++i) {
    const core::TaxForm form = core::gTaxForms().Item(i);
    const QString code = form.Name + form.page;
    if (code == QLatin1String("NOA") || code == QLatin1String("BBA")) continue;
    SCOPED_TRACE(form.key.toStdString());
    openPage(form.key.toLatin1().constData());
    EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
    dialogs().msgBoxes.clear();
    const forms::PageContent& page = window_->content();
    for (const auto& [fields, count] : {std::pair{&page.colVA, form.AnzVA}, std::pair{&page.colVN, form.AnzVN},
                                        std::pair{&page.colVR, form.AnzVR}})
      for (const forms::Eingaben& f : *fields) EXPECT_LE(f.Index, count) << f.Name.toStdString() << f.Index;
    ++opened;
  }
  EXPECT_GT(opened, 100);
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
// undone; on sheet 1 only the fields it fills are protected. Sheet 1's A010 offers the others.
TEST_F(BsDemoReturn, ProtectedFieldsRefuseTypingAndTheFirstSheetOffersTheLaterOnes) {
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
  openPage("GL0 GLA");
  const core::LinkedField& link = core::gLinkedFields().Item(QStringLiteral("A010"));
  forms::frmLinkedFields chooser;
  chooser.Form_Load(link.RelatedForms);
  EXPECT_EQ(chooser.keys(), (QStringList{"GL1 GLA", "GL2 GLA", "GL3 GLA"}));
}

TEST_F(BsDemoReturn, TheScheduleDefinitionsLoadWithTheirColumnsAndQuestion) {
  ASSERT_NO_FATAL_FAILURE(start());
  const std::pair<const char*, int> schedules[] = {
      {"SJ0SJAVA007", 2}, {"SJ0SJAVA009", 5}, {"SJ0SJAVA029", 5}, {"SJ0SJBVA000", 5}, {"SJ0SJBVA020", 2},
      {"SJ0SJBVA027", 6}, {"SS0SSAVA007", 2}, {"SS0SSBVA027", 6}, {"WJ0WJAVA007", 7}, {"WJ0WJAVA039", 7},
      {"WJ0WJAVA059", 7}, {"WJ0WJBVA000", 7}, {"VV0VVBVD005", 7}, {"VV0VVBVA068", 3}, {"AEAAEAVA007", 7},
      {"AEAAEAVA023", 2}, {"AEAAEAVA029", 4}, {"AEAAEAVA047", 3}};
  const schedules::ScheduleState& state = schedules::scheduleState();
  for (const auto& [key, columns] : schedules) {
    SCOPED_TRACE(key);
    const schedules::Aufstellung* schedule = state.gAufstellungen.Item(QLatin1String(key));
    ASSERT_NE(schedule, nullptr);
    for (const QString* list : {&schedule->Breite, &schedule->Datentyp, &schedule->FixedAlign, &schedule->MaxLength})
      EXPECT_EQ(list->count(QStringLiteral("¦")), columns);
    EXPECT_EQ(schedule->Caption.count(QStringLiteral("¦")), columns + 1);
    EXPECT_EQ(schedule->Typ.startsWith(QLatin1Char('W')), QString::fromLatin1(key).startsWith(QLatin1String("WJ0")) ||
                                                            QLatin1String(key) == QLatin1String("VV0VVBVD005"));
    EXPECT_FALSE(schedule->Titel.isEmpty());
  }
  EXPECT_TRUE(state.gAufFragen.Contains(QStringLiteral("AEAAEAVD001")));
}

}  // namespace
