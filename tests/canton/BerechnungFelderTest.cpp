// The field handling of the computation windows, on a small window built from it alone.
#include "canton/common/BerechnungFelder.h"
#include "canton/common/frmBerechnungVerein.h"
#include "printing/BerichtForm.h"
#include "core/Felder.h"
#include "shell/ReturnServices.h"
#include "tests/support/CoreFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Notes the modes of the master-data saves.
class SaveRecorder final : public shell::ReturnServices {
 public:
  explicit SaveRecorder(QStringList& modes) : modes_(modes) {}
  void StammdatenSpeichern(const QString& mode) override { modes_ << mode; }

 private:
  QStringList& modes_;
};

// Day fields txt 0 and 1, a free text field txt 2, two amounts, the list, a plain list and
// the check box, in that tab order.
struct TestWindow {
  QDialog dialog;
  std::vector<QLineEdit*> txt;
  std::vector<QLineEdit*> VN;
  QComboBox* Cmbo = nullptr;
  QComboBox* Combo = nullptr;
  QCheckBox* SSCheck1 = nullptr;
  int computed = 0;

  TestWindow() {
    auto* layout = new QVBoxLayout(&dialog);
    for (int i = 0; i < 3; ++i) txt.push_back(new QLineEdit(&dialog));
    for (int i = 0; i < 2; ++i) VN.push_back(new QLineEdit(&dialog));
    Cmbo = new QComboBox(&dialog);
    Cmbo->addItems({QStringLiteral("Bern"), QStringLiteral("Biel")});
    Combo = new QComboBox(&dialog);
    SSCheck1 = new QCheckBox(&dialog);
    for (QWidget* w : std::initializer_list<QWidget*>{txt[0], txt[1], txt[2], VN[0], VN[1], Cmbo, Combo, SSCheck1})
      layout->addWidget(w);
    new canton::BerechnungFelder(&dialog, {txt, VN, Cmbo, {Combo}, SSCheck1}, [this] { ++computed; });
  }
  void show() {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
  void focus(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
};

class BerechnungFelder : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    previous_ = shell::setReturnServices(std::make_unique<SaveRecorder>(saves));
  }
  void TearDown() override {
    shell::setReturnServices(std::move(previous_));
    CoreFixture::TearDown();
  }
  QStringList saves;

 private:
  std::unique_ptr<shell::ReturnServices> previous_;
};

}  // namespace

TEST_F(BerechnungFelder, RoundsToPlacesAndHalvesUpwardAlsoBelowZero) {
  struct Case {
    std::optional<double> value;
    std::int16_t places;
    double expected;
  } cases[] = {{12.3456, 3, 12.346}, {-2.5, 0, -2},    {1250, -2, 1300}, {std::nullopt, 2, 0},
               {-1.25, 1, -1.2},     {2.5, 0, 3},      {-1251, -2, -1300}, {0.004, 2, 0}};
  for (const Case& t : cases)
    EXPECT_DOUBLE_EQ(canton::AufXStellenRunden(t.value, t.places), t.expected)
        << (t.value ? *t.value : -0.0) << ' ' << t.places;
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(BerechnungFelder, ANumberThatCannotBeRoundedComesBackWithTheMessage) {
  const double inf = std::numeric_limits<double>::infinity();
  for (const double value : {inf, 1e308}) {
    dialogs().msgBoxAnswers.push_back(1);
    EXPECT_EQ(canton::AufXStellenRunden(value, 2), value);
  }
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Der Fehler 'Überlauf' trat beim Runden auf."));
}

TEST_F(BerechnungFelder, TypingInADayFieldComputesAtEveryKeystrokeAndOtherTextFieldsDoNot) {
  TestWindow w;
  QTest::keyClicks(w.txt[0], QStringLiteral("180"));
  EXPECT_EQ(w.computed, 3);
  QTest::keyClicks(w.txt[1], QStringLiteral("5"));
  EXPECT_EQ(w.computed, 4);
  QTest::keyClicks(w.txt[2], QStringLiteral("Muster"));
  QTest::keyClicks(w.VN[0], QStringLiteral("1000"));
  EXPECT_EQ(w.computed, 4) << "only leaving an amount computes";
}

TEST_F(BerechnungFelder, EnteringSelectsTheTextLeavingAnAmountComputesAndEnterMovesOn) {
  TestWindow w;
  w.show();
  w.txt[0]->setText(QStringLiteral("360"));
  w.VN[0]->setText(QStringLiteral("12'345"));
  w.focus(w.txt[2]);
  EXPECT_FALSE(w.txt[2]->hasSelectedText()) << "an empty field selects nothing";
  w.focus(w.txt[0]);
  EXPECT_EQ(w.txt[0]->selectedText(), QStringLiteral("360"));

  w.focus(w.VN[0]);
  EXPECT_EQ(w.VN[0]->selectedText(), QStringLiteral("12'345"));
  const int before = w.computed;
  QTest::keyClick(w.VN[0], Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(w.VN[1]->hasFocus()) << "Enter moves to the next field";
  EXPECT_EQ(w.computed, before + 1) << "leaving the amount computed";

  QTest::keyClick(w.VN[1], Qt::Key_Return);
  QTest::qWait(20);
  EXPECT_EQ(w.computed, before + 2);
  EXPECT_NE(QApplication::activePopupWidget(), nullptr) << "the list drops down on entering";
  if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
  QTest::qWait(20);
  EXPECT_EQ(w.computed, before + 2) << "its own list opening and closing is no leaving";
}

TEST_F(BerechnungFelder, TickingTheBoxComputesStoresMitarbeitAndSavesTheMasterDataAtOnce) {
  core::gFelder().Add(QStringLiteral("Mitarbeit"), core::Variant(false));
  TestWindow w;
  w.SSCheck1->click();
  EXPECT_EQ(w.computed, 1);
  EXPECT_EQ(core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert, core::Variant(true));
  EXPECT_EQ(saves, QStringList{QString()});
  w.SSCheck1->click();
  EXPECT_EQ(core::gFelder().Item(QStringLiteral("Mitarbeit")).Wert, core::Variant(false));
  EXPECT_EQ(saves.size(), 2);
}

// The association window takes the same handling: its day field computes as it is typed,
// and Enter in an amount moves on instead of pressing the print button.
TEST_F(BerechnungFelder, TheAssociationWindowTakesTheSameHandling) {
  canton::frmBerechnungVerein w;
  QTest::keyClicks(w.txt[0], QStringLiteral("90"));
  EXPECT_EQ(w.calls().count(QStringLiteral("Kalk")), 2);
  QTest::keyClicks(w.txt[6], QStringLiteral("Fidu"));
  EXPECT_EQ(w.calls().count(QStringLiteral("Kalk")), 2);
  QTest::keyClick(w.VN[0], Qt::Key_Return);
  EXPECT_EQ(printing::berichtForm(), nullptr);
}

// An amount field of a computation window takes what a page's numeric field takes: typed
// letters, a second "-" or point and a sign behind digits are refused; a decimal comma is read
// as the point; a paste that leaves no amount is refused with a message, a control character
// goes.
TEST_F(BerechnungFelder, AnAmountFieldTakesWhatAPagesNumericFieldTakes) {
  TestWindow w;
  struct Case {
    const char* typed;
    const char* shown;
  };
  for (const Case& c : {Case{"1e308", "1308"}, Case{"12a3.4.5-6", "123.456"}, Case{"-1-2", "-12"}, Case{"2'500,75", "2'500.75"}}) {
    w.VN[0]->clear();
    QTest::keyClicks(w.VN[0], QString::fromLatin1(c.typed));
    EXPECT_EQ(w.VN[0]->text(), QString::fromLatin1(c.shown)) << c.typed;
  }
  dialogs().msgBoxAnswers = {1, 1, 1};
  for (const char* pasted : {"1.2.3", "1e308", "Franken"}) {
    w.VN[1]->setText(QStringLiteral("500"));
    w.VN[1]->selectAll();
    QApplication::clipboard()->setText(QString::fromLatin1(pasted));
    QTest::keyClick(w.VN[1], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.VN[1]->text(), QStringLiteral("500")) << pasted;
  }
  EXPECT_EQ(dialogs().msgBoxes.size(), 3u);
  dialogs().msgBoxes.clear();
  dialogs().msgBoxAnswers = {1};
  w.VN[1]->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("-1'234,5\r\n"));
  QTest::keyClick(w.VN[1], Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w.VN[1]->text(), QStringLiteral("-1'234.5"));
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u) << "the line break is named";
  // The context menu's paste goes through the same check, without a word.
  w.VN[1]->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("7.7.7"));
  w.VN[1]->paste();
  EXPECT_EQ(w.VN[1]->text(), QStringLiteral("-1'234.5"));
  // The day and text fields are no amounts.
  QTest::keyClicks(w.txt[2], QStringLiteral("Muster AG"));
  EXPECT_EQ(w.txt[2]->text(), QStringLiteral("Muster AG"));
}
