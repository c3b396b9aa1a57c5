// Typing into the demo company's real Geneva pages: a text that is no date in a date field and
// an amount longer than its field are refused with their messages, the input staying on the
// field with the typed text and the page's values keeping what they held; a focused box shows
// its tick as a check mark. FISKARO_SCREENSHOTS names a folder for a picture of the box.
#include "tests/canton/DemoReturnFixture.h"

#include "core/Projekt.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/CheckBoxGroups.h"
#include "forms/Eingaben.h"
#include "forms/Formular.h"
#include "forms/PageContent.h"
#include "forms/PageCurrentField.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class GeTypedInput : public canton_tests::DemoReturnFixture {
 protected:
  forms::Formular& openPage(const char* key) {
    core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(key));
    core::gTaxForm().Magnification = core::Currency::fromInt(100);
    core::gProjekt().FB = true;
    window_ = std::make_unique<forms::Formular>();
    window_->resize(1000, 760);
    window_->show();
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    EXPECT_TRUE(window_->Load());
    QApplication::processEvents();
    return *window_;
  }
  QLineEdit& edit() const { return *window_->editControl(); }
  // Moves the input onto the field and types the text over its value.
  void typeOver(const char* code, const QString& text) {
    window_->FeldClicken(QLatin1String(code));
    window_->CheckForDraw();
    QApplication::processEvents();
    edit().selectAll();
    QTest::keyClicks(&edit(), text);
    QApplication::processEvents();
  }
  void leave() {
    QTest::keyClick(&edit(), Qt::Key_Tab);
    QApplication::processEvents();
  }
  static QString current() {
    const forms::Eingaben* f = forms::currentField();
    return f ? f->Name.right(1) + core::FnKey(f->Index) : QString();
  }
};

TEST_F(GeTypedInput, ADateFieldRefusesATextThatIsNoDateAndKeepsIt) {
  openPage("GHS GHA");
  const auto start = [] { return core::valueStore().mainForm.VA(0, 31); };
  const QString before = start();
  window_->FeldClicken(QStringLiteral("A031"));
  window_->CheckForDraw();
  QApplication::processEvents();
  for (const char* typed : {"31.02.2014", "1er janvier", "1234567"}) {
    SCOPED_TRACE(typed);
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers.push_back(1);
    edit().selectAll();
    QTest::keyClicks(&edit(), QString::fromUtf8(typed));
    EXPECT_EQ(start(), before) << "nothing is stored while the text is no date";
    leave();
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes[0].text,
              QStringLiteral("Introduction non valable ( %1 )\r\n Format correct = JJ.MM.AAAA\r\n").arg(QString::fromUtf8(typed)));
    EXPECT_EQ(dialogs().msgBoxes[0].style, 48);
    EXPECT_EQ(current(), QStringLiteral("A031")) << "the input stays on the field";
    EXPECT_EQ(edit().text(), QString::fromUtf8(typed));
    EXPECT_EQ(QApplication::focusWidget(), &edit());
    EXPECT_EQ(start(), before);
  }
  // Mended, the date is written in its normal form and the input moves on.
  edit().selectAll();
  QTest::keyClicks(&edit(), QStringLiteral("1.3.2014"));
  leave();
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u) << "no further message";
  EXPECT_EQ(start(), QStringLiteral("01.03.2014"));
  EXPECT_NE(current(), QStringLiteral("A031"));
}

TEST_F(GeTypedInput, AnAmountLongerThanItsFieldIsRefusedNamingTheLargestAmount) {
  openPage("GHS GHB");
  const auto amount = [] { return core::valueStore().mainForm.VN(1, 2); };
  const QString before = amount();
  const QString twenty = QStringLiteral("12345678901234567890");
  dialogs().msgBoxAnswers.push_back(1);
  typeOver("N002", twenty);
  EXPECT_EQ(edit().text(), twenty) << "every digit typed stays in the field";
  leave();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text,
            QStringLiteral("Ce montant est trop long pour le champ. Le plus grand montant qu'il accepte est 9'999'999'999."));
  EXPECT_EQ(current(), QStringLiteral("N002"));
  EXPECT_EQ(edit().text(), twenty);
  EXPECT_EQ(amount(), before) << "nothing is stored until the amount fits";
  // The largest amount the field takes is stored as typed.
  edit().selectAll();
  QTest::keyClicks(&edit(), QStringLiteral("9'999'999'999"));
  leave();
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(amount(), QStringLiteral("9999999999"));
  EXPECT_NE(current(), QStringLiteral("N002"));
}

// Tab on the last field of a page goes on to the next page, Shift+Tab on the first back to the
// one before: not while the field refuses its text.
TEST_F(GeTypedInput, ARefusedTextKeepsTheInputOnItsPage) {
  openPage("GHS GHB");
  // The last field the walk stops at (N055 after it is filled from the master data) and the first.
  for (const auto& [code, modifier] : {std::pair{"N054", Qt::NoModifier}, std::pair{"N000", Qt::ShiftModifier}}) {
    SCOPED_TRACE(code);
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers.push_back(1);
    typeOver(code, QStringLiteral("12345678901234567890"));
    QTest::keyClick(&edit(), Qt::Key_Tab, modifier);
    QApplication::processEvents();
    EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(core::gTaxForm().key, QStringLiteral("GHS GHB"));
    EXPECT_EQ(current(), QLatin1String(code));
    EXPECT_EQ(edit().text(), QStringLiteral("12345678901234567890"));
    edit().clear();
    QApplication::processEvents();
  }
}

TEST_F(GeTypedInput, AFocusedBoxShowsItsTick) {
  openPage("GHS GHA");
  // The capital company's box of page A, ticked by the calculation.
  const forms::Eingaben* box = nullptr;
  for (const forms::Eingaben& field : window_->content().colVA)
    if (field.Defaults.startsWith(QStringLiteral("#C")) && core::valueStore().mainForm.VA(0, field.Index) == QString(forms::kTick)) {
      box = &field;
      break;
    }
  ASSERT_NE(box, nullptr);
  const QString code = QStringLiteral("A") + core::FnKey(box->Index);
  window_->FeldClicken(code);
  window_->CheckForDraw();
  QApplication::processEvents();
  ASSERT_EQ(current(), code);
  EXPECT_EQ(edit().text(), QString(forms::kCheckMark));
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    window_->grab().save(folder + QStringLiteral("/ge-focused-box.png"));
  }
  // Leaving the box stores the tick, not the mark shown.
  leave();
  EXPECT_EQ(core::valueStore().mainForm.VA(0, box->Index), QString(forms::kTick));
}

}  // namespace
