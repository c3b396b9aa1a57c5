/*
 * Tests the calculator in three layers: the key handling without a window, the number and rate
 * functions, and the window with its clipboard and remembered settings. Currency rows reach the
 * code through the global client database, which rates() fills, so it has to run before
 * FillRateList() or a window that needs rates. Remembered settings likewise have to be written
 * before Form_Load(), which picks them up. The clipboard, the database and the project are shared
 * by the whole process, so the fixture resets what these tests rely on.
 */
#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/TaxForms.h"
#include "platform/Database.h"
#include "shell/Rechner.h"
#include "tests/support/CoreFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

class Calculator : public testing_support::CoreFixture {
 protected:
  // The base comes first because it provides dir(). The clipboard is emptied because text left
  // from another test would break the check that a result of 0 copies nothing.
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    core::BuildRegKeys();
    core::gProjekt().FB = false;
    QGuiApplication::clipboard()->clear();
  }
  // The client database is a global; left open, its rates would still be there for the next test.
  void TearDown() override {
    core::gKundeDB().reset();
    CoreFixture::TearDown();
  }
  // The client database with currency rows (code, rate, average, unit, year).
  void rates(std::initializer_list<std::tuple<const char*, double, double, int, int>> rows) {
    core::gKundeDB().reset();
    // The counter gives each call a new file, fiskaroJur1.MDB and then fiskaroJur2.MDB, so one
    // test can change its rates midway. A failed assertion in this helper ends the helper, not the
    // test that called it.
    auto db = platform::Database::create(dir() + QStringLiteral("fiskaroJur%1.MDB").arg(++databases));
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db.value().execute(QStringLiteral("CREATE TABLE WAEHRUNG_Def (ID INTEGER PRIMARY KEY AUTOINCREMENT, Whrg TEXT(3), Kurs REAL, "
                                                  "Mittelkurs REAL, Pro INTEGER, Jahr INTEGER)")).ok());
    for (const auto& [code, rate, average, unit, year] : rows)
      ASSERT_TRUE(db.value().execute(QStringLiteral("INSERT INTO WAEHRUNG_Def (Whrg, Kurs, Mittelkurs, Pro, Jahr) VALUES (?, ?, ?, ?, ?)"),
                                     {QString::fromLatin1(code), rate, average, unit, year}).ok());
    core::gKundeDB() = std::move(db).value();
  }
  int databases = 0;
  // Feeds the keys to a fresh state and returns the display. A single digit, the point, the
  // percent sign and C have methods of their own; anything else, such as X, / or =, goes to op().
  static QString run(const QStringList& keys) {
    shell::RechnerState state;
    // The warning is silenced because one of the cases divides by zero.
    state.warn = [](const QString&) {};
    for (const QString& key : keys) {
      if (key.size() == 1 && key.at(0).isDigit()) state.digit(key.at(0).digitValue());
      else if (key == QStringLiteral(".")) state.decimalPoint();
      else if (key == QStringLiteral("%")) state.percent();
      else if (key == QStringLiteral("C")) state.clear();
      else state.op(key);
    }
    return state.display();
  }
};

TEST_F(Calculator, KeysAndTheDisplay) {
  struct Case {
    QStringList keys;
    const char* shown;
  };
  // A minus before any digit is a sign, so "- 5" shows -5. and waits for more digits. A second
  // operator works out the pending one: "5 + 6 +" already shows 11. Dividing 8 by 0 leaves the 8
  // standing.
  const Case cases[] = {
      {{"1", "2", ".", "5"}, "12.5"},
      {{"-", "5"}, "-5."},
      {{"7", "X", "6", "="}, "42"},
      {{"2", "0", "0", "%"}, "2.00"},
      {{"8", "/", "0", "="}, "8"},
      {{"1", ".", "5", "+", "2", "="}, "3.5"},
      {{"9", "-", "4", "="}, "5"},
      {{"3", "+", "4", "C"}, "0."},
      {{"5", "+", "6", "+"}, "11"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.keys), QLatin1String(c.shown)) << c.keys.join(QLatin1Char(' ')).toStdString();

  shell::RechnerState state;
  QStringList warnings;
  // The warning is collected here instead, to show that dividing by zero warns exactly once and
  // keeps the first operand.
  state.warn = [&warnings](const QString& text) { warnings << text; };
  for (int d : {8}) state.digit(d);
  state.op(QStringLiteral("/"));
  state.digit(0);
  state.op(QStringLiteral("="));
  EXPECT_EQ(warnings, QStringList{QStringLiteral("Durch Null kann nicht dividiert werden!")});
  EXPECT_EQ(state.first(), 8);

  // Beyond 24 characters digits are refused.
  shell::RechnerState longer;
  for (int i = 0; i < 40; ++i) longer.digit(1);
  // The digit that takes the text from 24 to 25 characters still goes in; the remaining presses
  // change nothing.
  EXPECT_EQ(longer.display().size(), 25);
}

TEST_F(Calculator, NumbersAndCents) {
  // The number is read from the front up to the first character that does not fit: "-12.5x3" gives
  // -12.5, and a lone minus gives 0.
  EXPECT_EQ(shell::leadingNumber(QStringLiteral("7.")), 7);
  EXPECT_EQ(shell::leadingNumber(QStringLiteral("-")), 0);
  EXPECT_EQ(shell::leadingNumber(QStringLiteral("-12.5x3")), -12.5);
  // Rates are held in single precision: 0.9F is about 0.89999998, so 100 times it is just below 90
  // and must be rounded, not cut off.
  EXPECT_EQ(shell::centsText(100 * static_cast<double>(0.9F)), QStringLiteral("90.00"));
  // 0.125 is exact in binary and therefore a true tie. It is rounded away from zero on both sides;
  // rounding to the even digit would give 0.12.
  EXPECT_EQ(shell::centsText(0.125), QStringLiteral("0.13"));
  EXPECT_EQ(shell::centsText(-0.125), QStringLiteral("-0.13"));
  EXPECT_EQ(shell::centsText(1234.5), QStringLiteral("1234.50"));
  EXPECT_EQ(shell::numberText(1234.5), QStringLiteral("1234.5"));
}

TEST_F(Calculator, TheListAndTheConversion) {
  rates({{"USD", 0.9, 0.95, 1, 2014}, {"JPY", 75, 80, 100, 2014}, {"EUR", 1.2, 1.21, 1, 2014}, {"GBP", 1.5, 1.5, 1, 2013}});
  const QList<shell::RateRow> list = shell::FillRateList();
  QStringList codes;
  for (const shell::RateRow& row : list) codes << row.code;
  // CHF leads the list without a row of its own. GBP is left out because its row belongs to 2013,
  // and JPY with its unit of 100 follows the currencies with unit 1.
  EXPECT_EQ(codes, (QStringList{"CHF", "EUR", "USD", "JPY"}));
  EXPECT_EQ(shell::unitRate(list[2], true), static_cast<double>(0.9F));
  // A rate of 75 for 100 yen is 0.75 for one, so 200 yen give 150.00. The flag true selects the
  // rate, false the average.
  EXPECT_EQ(shell::centsText(200 * shell::unitRate(list[3], true)), QStringLiteral("150.00"));

  // A year without rows reads the year before.
  rates({{"USD", 0.8, 0.85, 0, 2013}});
  // CHF and the dollar row of 2013 make two entries.
  ASSERT_EQ(shell::FillRateList().size(), 2);
  EXPECT_EQ(shell::centsText(100 * shell::unitRate(shell::FillRateList()[1], false)), QStringLiteral("85.00")) << "unit 0 counts 1";

  // No table: only CHF.
  core::gKundeDB().reset();
  EXPECT_EQ(shell::FillRateList().size(), 1);
}

TEST_F(Calculator, TheWindowConvertsRemembersAndFillsTheClipboard) {
  rates({{"USD", 0.9, 0.95, 1, 2014}});
  const core::RegKeys& keys = core::regKeys();
  core::WriteRegValue(platform::Hive::CurrentUser, keys.gRegKeyRoot, QStringLiteral("Währung"), QStringLiteral("USD"));
  {
    shell::Rechner window;
    window.Form_Load();
    EXPECT_EQ(window.cmbo().currentText(), QStringLiteral("USD"));
    EXPECT_TRUE(window.Option1(0).isChecked());
    EXPECT_TRUE(window.Option1(0).text().endsWith(QStringLiteral("31.12.2014")));
    // 100 dollars at the rate of 0.9 are 90.00. Switching to the average below converts the same
    // amount again without a key being pressed.
    for (const char* key : {"1", "0", "0"}) window.press(QString::fromLatin1(key));
    EXPECT_EQ(window.Ergebnis().text(), QStringLiteral("90.00"));
    window.Option1(1).setChecked(true);
    EXPECT_EQ(window.Ergebnis().text(), QStringLiteral("95.00"));
    window.setTag(QStringLiteral("Assistent"));
    window.cmdOkEnd_Click(1);
  }
  // The clipboard gets the bare number, without the two decimals that the window shows.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("95"));
  // The mode stored as 0 stands for the average: the second window further down starts with
  // Option1(1) checked.
  EXPECT_EQ(core::ReadRegValue(keys.gRegKeyRoot, QStringLiteral("WährungModus"), QString()), QStringLiteral("0"));
  EXPECT_EQ(core::ReadRegValue(keys.gRegKeyRoot, QStringLiteral("Währung"), QString()), QStringLiteral("USD"));

  // A remembered currency that is not in the list leaves CHF; a result of 0 fills nothing.
  QGuiApplication::clipboard()->clear();
  core::WriteRegValue(platform::Hive::CurrentUser, keys.gRegKeyRoot, QStringLiteral("Währung"), QStringLiteral("XYZ"));
  shell::Rechner window;
  window.Form_Load();
  EXPECT_EQ(window.cmbo().currentText(), QStringLiteral("CHF"));
  EXPECT_TRUE(window.Option1(1).isChecked());
  window.cmdOkEnd_Click(1);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(Calculator, KeysReachTheWindowWhicheverControlHasTheFocus) {
  shell::Rechner window;
  window.Form_Load();
  window.show();
  // The keys are sent to the equals button on purpose; the window has to take them from there. The
  // star counts as the multiplication key.
  QTest::keyClicks(&window.equalsButton(), QStringLiteral("7*6"));
  QTest::keyClick(&window.equalsButton(), Qt::Key_Return);
  EXPECT_EQ(window.ReadOut().text(), QStringLiteral("42"));
  QTest::keyClick(&window.equalsButton(), Qt::Key_Delete);
  EXPECT_EQ(window.ReadOut().text(), QStringLiteral("0."));
}

// A picture of the calculator with the rate frame, the currency list open and a converted
// amount, for looking at: FISKARO_SCREENSHOTS names the folder.
TEST_F(Calculator, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names the folder for the pictures";
  // The language file is copied before the window is built, so that the window can find its texts
  // in the test's folder.
  ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml")));
  rates({{"USD", 0.9, 0.95, 1, 2014}, {"EUR", 1.2024, 1.2146, 1, 2014}, {"JPY", 75, 78, 100, 2014}});
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("Währung"), QStringLiteral("USD"));
  shell::Rechner window;
  window.Form_Load();
  window.show();
  for (const char* key : {"1", "0", "0"}) window.press(QString::fromLatin1(key));
  QDir().mkpath(folder);
  QApplication::processEvents();
  window.grab().save(folder + QStringLiteral("/calculator.png"));
  window.cmbo().showPopup();
  QApplication::processEvents();
  // The open list is a top-level window of its own and is not part of the grabbed window. It is
  // painted in afterwards, at its screen position converted to the window's coordinates.
  QPixmap list = window.grab();
  if (QWidget* popup = window.cmbo().view()->window()) {
    QPainter painter(&list);
    painter.drawPixmap(window.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
  }
  list.save(folder + QStringLiteral("/calculator-currencies.png"));
  window.cmbo().hidePopup();
}
