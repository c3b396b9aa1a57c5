// Amounts typed and pasted into the demo return of two builds with amounts in cents: the page
// stores what its field shows, never another number, and the company window's amount fields
// take the same input.
#include "tests/canton/DemoBuildFixture.h"

#include "core/ValueStore.h"
#include "forms/Eingaben.h"

#include <QClipboard>

namespace {

using canton_testing::BuildRow;

// The suite runs once for each build row the instantiation below picks. The tests type through
// real key events into the page's editing control, then compare two things: the value held in the
// value store and the text the field shows once it is left.
class TypedAmounts : public canton_tests::EveryBuildDemo {
 protected:
  // The stored value of the typed field of the build's row.
  QString stored() const {
    // The last letter of the page key is the row of the value arrays, counted from A: a key ending
    // in C gives row 2. The column is the index of the typed field.
    const BuildRow& build = GetParam();
    const QString page = QString::fromLatin1(build.typed.page);
    const auto row = static_cast<std::int16_t>(page.back().unicode() - u'A');
    return core::valueStore().mainForm.VN(row, field(build.typed.field).Index);
  }
  // With FISKARO_SCREENSHOTS set, a picture of the window in that folder (the first one of
  // each name).
  static void screenshot(QWidget& window, const char* what) {
    // Without the variable the helper does nothing, so ordinary runs write no files. An existing
    // picture is kept, so the loop over the typed cases leaves the picture of its first case,
    // -5000.
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/%1-%2.png").arg(QLatin1String(GetParam().kanton), QLatin1String(what));
    if (!QFile::exists(file)) window.grab().save(file);
  }
  void selectAllAndType(const QString& text) const {
    // Ctrl+A selects the old content so that the first typed character replaces it. With an empty
    // text no key follows: the old content stays and is merely selected.
    QTest::keyClick(window_->editControl(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window_->editControl(), text);
    QApplication::processEvents();
  }
};

TEST_P(TypedAmounts, AnAmountTypedOverASelectedOneIsStoredAsTyped) {
  const BuildRow& build = GetParam();
  // A fatal failure inside a helper only ends the helper. The macro ends the test as well, so that
  // no page is used that was never opened.
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage(build.typed.page);
  page.FeldClicken(QLatin1String(build.typed.field));
  QApplication::processEvents();
  struct Case {
    const char* held;
    const char* typed;
    const char* stored;
    const char* shown;
  };
  // The held amount is typed first and then typed over. In the last case nothing is held, so the
  // 0.50 of the case before is what gets replaced. There the letter e is dropped and the digits
  // around it stay: 1e308 becomes 1308 and not a huge number.
  for (const Case& c : {Case{"-123456.78", "-5000", "-5000.00", "-5'000.00"}, Case{"-20.00", "-30.5", "-30.50", "-30.50"},
                        Case{"12.25", ".5", "0.50", "0.50"}, Case{"", "1e308", "1308.00", "1'308.00"}}) {
    SCOPED_TRACE(c.typed);
    selectAllAndType(QString::fromLatin1(c.held));
    selectAllAndType(QString::fromLatin1(c.typed));
    // This is read before Tab leaves the field, so the store must already hold the amount with two
    // decimals while it is being typed.
    EXPECT_EQ(stored(), QString::fromLatin1(c.stored));
    screenshot(page, "typed");
    QTest::keyClick(page.editControl(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(field(build.typed.field).Text, QString::fromLatin1(c.shown));
    // Tab has left the field, so it is clicked again for the next case and for the paste after the
    // loop.
    page.FeldClicken(QLatin1String(build.typed.field));
    QApplication::processEvents();
  }
  // A paste that would leave another number is refused with the build's message.
  dialogs().msgBoxes.clear();
  // The box answer is set before the paste, because the message comes up while the key event is
  // still being handled. Clearing the list first makes the count of one below belong to this paste
  // alone.
  dialogs().msgBoxAnswers = {1};
  QApplication::clipboard()->setText(QStringLiteral("1.2.3"));
  QTest::keyClick(page.editControl(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(page.editControl(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(stored(), QStringLiteral("1308.00"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QStringLiteral("Der eingefügte Text ergibt keinen Betrag")))
      << dialogs().msgBoxes[0].text.toStdString();
}

TEST_P(TypedAmounts, TheCompanyWindowsAmountFieldsRefuseWhatThePageRefuses) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  installTaxComputation();
  openPage(GetParam().typed.page);
  // The assertion on the window type only leaves the lambda. The counter, checked at the end,
  // shows that the lambda got past it exactly once.
  int looked = 0;
  EXPECT_EQ(runTaxComputation([&](QWidget& shown) {
              auto* window = dynamic_cast<canton::frmBerechnung*>(&shown);
              ASSERT_NE(window, nullptr);
              ++looked;
              QLineEdit* profit = window->VN[0];
              profit->clear();
              // The letter, the second point and the comma are dropped and the first point stays,
              // so 12a3.4.5,6 leaves 123.456. Unlike the page, the field keeps three decimals
              // here.
              QTest::keyClicks(profit, QStringLiteral("12a3.4.5,6"));
              EXPECT_EQ(profit->text(), QStringLiteral("123.456"));
              profit->clear();
              QTest::keyClicks(profit, QStringLiteral("1e308"));
              EXPECT_EQ(profit->text(), QStringLiteral("1308"));
              screenshot(*window, "company-window");
              dialogs().msgBoxes.clear();
              dialogs().msgBoxAnswers = {1};
              QApplication::clipboard()->setText(QStringLiteral("1.2.3"));
              // The whole amount is selected, so an accepted paste would replace it. The 1308
              // still standing afterwards shows the refusal.
              profit->selectAll();
              QTest::keyClick(profit, Qt::Key_V, Qt::ControlModifier);
              EXPECT_EQ(profit->text(), QStringLiteral("1308"));
              EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
            }),
            1);
  EXPECT_EQ(looked, 1);
}

INSTANTIATE_TEST_SUITE_P(CentAmounts, TypedAmounts,
                         testing::ValuesIn(canton_testing::buildsWhere([](const BuildRow& row) {
                           // The comparison through string_view is by characters; two plain
                           // character pointers would be compared by address.
                           return std::string_view(row.kanton) == "ZG" || std::string_view(row.kanton) == "BE";
                         })),
                         canton_testing::buildName);

// A text pasted into a Zug text field longer than the field stores is cut, and the message says
// after how many characters.
class ZgPastedText : public canton_tests::DemoBuildFixture {
 protected:
  ZgPastedText() : DemoBuildFixture("ZG") {}
};

TEST_F(ZgPastedText, ATextLongerThanTheFieldIsCutAndTheMessageSaysSo) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("GHS GHC");
  page.FeldClicken(QStringLiteral("A000"));
  QApplication::processEvents();
  // The phrase has 19 characters, so four copies give 76, of which 70 are kept. The cut at 60
  // falls after three whole copies, 57 characters, and the letters Tre.
  const QString seventy = QString(QStringLiteral("Treuhand Zugerberg ")).repeated(4).left(70);
  dialogs().msgBoxes.clear();
  dialogs().msgBoxAnswers = {1};
  QApplication::clipboard()->setText(seventy);
  QTest::keyClick(page.editControl(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(page.editControl(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(page.editControl()->text(), seventy.left(60));
  // Row 2 is page C and index 0 is field A000: the store must hold the same cut text as the
  // editing control.
  EXPECT_EQ(core::valueStore().mainForm.VA(2, 0), seventy.left(60));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text,
            QStringLiteral("Der eingefügte Text war länger, als das Feld aufnimmt, und wurde nach 60 Zeichen abgeschnitten."));
}

}  // namespace
