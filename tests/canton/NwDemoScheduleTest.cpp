// The securities schedule of the Nidwalden demo company's form 6K, driven as a user drives it:
// the option icon of page WJA opens the schedule window, a new security typed there and the
// window left with OK lands in the page's lines, its totals and the form's record; a text
// given to an amount cell is refused and leaves the page as it was.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/DemoPageHelpers.h"

#include "core/HandOver.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"
#include "schedules/ScheduleState.h"
#include "schedules/frmAufstellung.h"
#include "tests/canton/RecordItems.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace canton_testing::page_rows;

constexpr int kNewRow = 4;
constexpr int kDesignation = 1;
constexpr int kTaxValue = 5;

class NwDemoSchedule : public canton_tests::DemoBuildFixture {
 protected:
  NwDemoSchedule() : DemoBuildFixture("NW") {}

  // Clicks the page's option icon behind the securities dialog and hands the schedule window
  // to `act` once it shows; whether it showed.
  static bool withSecurities(forms::Formular& page, const std::function<void(schedules::frmAufstellung&)>& act) {
    const auto& options = page.content().colOptions;
    int icon = 0;
    for (std::size_t i = 0; i < options.size() && icon == 0; ++i)
      if (options[i].DialogName.toUpper() == QLatin1String("DLGWJVA000_0")) icon = static_cast<int>(i) + 1;
    EXPECT_GT(icon, 0) << "page WJA has the securities dialog's icon";
    const canton_tests::WhenScheduleShown schedule([&act](schedules::frmAufstellung& window) {
      QApplication::processEvents();
      QApplication::setActiveWindow(&window);
      act(window);
      if (window.isVisible()) window.close();
    });
    page.imgOptions_Click(icon);
    QApplication::processEvents();
    return schedule.shown();
  }
  // Down on the last security starts a new entry above the input row.
  static void startEntry(schedules::frmAufstellung& w) {
    w.enterCell(kNewRow - 1, kDesignation);
    QTest::keyClick(w.dataView(), Qt::Key_Escape);
    QTest::keyClick(w.dataView(), Qt::Key_Down);
  }
  // The editor of the cell, entered as a user enters it.
  static QLineEdit* editorOf(schedules::frmAufstellung& w, int row, int col) {
    w.enterCell(row, col);
    auto* editor = qobject_cast<QLineEdit*>(w.dataView()->indexWidget(w.grids().data.index(row, col)));
    if (editor) editor->selectAll();
    return editor;
  }
  static void type(schedules::frmAufstellung& w, int row, int col, const QString& text) {
    QLineEdit* editor = editorOf(w, row, col);
    ASSERT_TRUE(editor) << row << " " << col;
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
  }
  // The window's OK: opened from a page the last button leaves it storing its lines.
  static QPushButton* okButton(schedules::frmAufstellung& w) {
    QPushButton* button = w.closeButton(3);
    return button && button->text() == QLatin1String("&OK") ? button : nullptr;
  }
  static QString content() {
    const schedules::Aufstellung* securities = schedules::scheduleState().gAufstellungen.Item(QStringLiteral("WJVWJAVN066"));
    return securities ? securities->Inhalt : QString();
  }
  static QStringList line(int k) {
    const core::ValueArrays& p = core::valueStore().pages;
    return {p.VA(kA, 3 * k), p.VN(kA, 3 * k + 1)};
  }
  static QStringList totals() {
    const core::ValueArrays& p = core::valueStore().pages;
    return {p.VR(kA, 0), p.VR(kA, 1), p.VR(kA, 2)};
  }
  static void save() {
    core::Speichern(false, QStringLiteral("WJ"), QStringLiteral("WJV"), QStringLiteral("ABCD"), false, true, false, false);
  }
};

TEST_F(NwDemoSchedule, ANewSecurityTypedInTheWindowLandsInThePageAndItsTotals) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  forms::Formular& page = openPage("WJV WJA");
  ASSERT_EQ(totals(), (QStringList{"50200", "283000", "2470"}));
  int rows = 0;
  QString amount;
  const bool shown = withSecurities(page, [&](schedules::frmAufstellung& w) {
    rows = w.grids().data.Rows();
    startEntry(w);
    EXPECT_EQ(w.grids().data.Rows(), rows + 1);
    ASSERT_NO_FATAL_FAILURE(type(w, kNewRow, kDesignation, QStringLiteral("Obligation Kanton Nidwalden")));
    ASSERT_NO_FATAL_FAILURE(type(w, kNewRow, kTaxValue, QStringLiteral("12000")));
    amount = w.grids().data.TextMatrix(kNewRow, kTaxValue);
    QPushButton* ok = okButton(w);
    ASSERT_TRUE(ok) << "the window opened from the page closes with OK";
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  QApplication::processEvents();
  ASSERT_TRUE(shown) << "the icon opens the securities schedule";
  EXPECT_EQ(rows, 1 + 3 + 1) << "the heading, the demo's three securities and the input row";
  EXPECT_EQ(amount, QStringLiteral("12000"));
  EXPECT_TRUE(content().startsWith(QStringLiteral("4¦"))) << content().toStdString();
  EXPECT_TRUE(content().contains(QStringLiteral("¦Obligation Kanton Nidwalden\t\t\t\t12000\t"))) << content().toStdString();
  EXPECT_EQ(line(0), (QStringList{"Namenaktien Titlis Bergbahnen AG", "48000"}));
  EXPECT_EQ(line(3), (QStringList{"Obligation Kanton Nidwalden", "12000"}));
  EXPECT_EQ(totals(), (QStringList{"50200", "295000", "2470"}));
  save();
  EXPECT_EQ(canton_tests::recordItems(core::Ueb_Read(kA, QStringLiteral("WJV"))), (QStringList{"50200", "295000", "2470"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// Typed, the letters never reach the amount cell; pasted, no part of the text is taken; typed
// over a security's amount, they leave it as it was. The window left with OK keeps the demo's
// three securities and the page its lines and totals.
TEST_F(NwDemoSchedule, ATextInAnAmountCellIsRefusedAndThePageKeepsItsLines) {
  ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  const auto typed = [](QLineEdit& editor) { QTest::keyClicks(&editor, QStringLiteral("zwanzigtausend")); };
  const struct {
    const char* way;
    int row;
    std::function<void(QLineEdit&)> give;
    const char* kept;
  } cases[] = {
      {"typed", kNewRow, typed, ""},
      {"pasted", kNewRow,
       [](QLineEdit& editor) {
         QGuiApplication::clipboard()->setText(QStringLiteral("12 Tausend"));
         QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
       },
       ""},
      {"typed over an amount", 1, typed, "48000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    forms::Formular& page = openPage("WJV WJA");
    QString cell = QStringLiteral("not shown");
    const bool shown = withSecurities(page, [&](schedules::frmAufstellung& w) {
      if (c.row == kNewRow) startEntry(w);
      QLineEdit* editor = editorOf(w, c.row, kTaxValue);
      ASSERT_TRUE(editor);
      c.give(*editor);
      QTest::keyClick(editor, Qt::Key_Return);
      cell = w.grids().data.TextMatrix(c.row, kTaxValue);
      QPushButton* ok = okButton(w);
      ASSERT_TRUE(ok);
      QTest::mouseClick(ok, Qt::LeftButton);
    });
    QApplication::processEvents();
    ASSERT_TRUE(shown);
    EXPECT_EQ(cell, QLatin1String(c.kept));
    EXPECT_TRUE(content().startsWith(QStringLiteral("3¦"))) << content().toStdString();
    EXPECT_FALSE(content().contains(QStringLiteral("ausen"))) << content().toStdString();
    EXPECT_EQ(line(0), (QStringList{"Namenaktien Titlis Bergbahnen AG", "48000"}));
    EXPECT_EQ(line(3), (QStringList{"", ""}));
    EXPECT_EQ(totals(), (QStringList{"50200", "283000", "2470"}));
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
