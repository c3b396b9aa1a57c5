// The reference-table grid window on a small currency table and a small price list: the
// country column of the language, captions and widths, edits stored or refused, and a
// price list that no typing changes.
#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "office/Erf_Grd.h"
#include "office/ReferenceTableModel.h"
#include "platform/Database.h"
#include "tests/support/CoreFixture.h"

#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

namespace {

// Opens the grid window Erf_Grd by table key and compares what its model shows with what the
// database holds. The currency table lies in a database that SetUp creates and hands to the global
// gKundeDB, where the window and the stored() helper both find it. The price list is a file of its
// own, which makePriceList() writes and names in the project's Kursdb before a test calls Setup().
// Setup() returns false when there is nothing to show, so a test checks it before it touches the
// model.
class ReferenceGrid : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    core::BuildRegKeys();
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    auto db = platform::Database::create(dir() + QStringLiteral("fiskaroJur.MDB"));
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db.value()
                    .execute(QStringLiteral("CREATE TABLE WAEHRUNG_Def (ID INTEGER, Whrg TEXT(3), Kurs REAL, "
                                            "Vorjahreskurs REAL, Pro INTEGER, Jahr INTEGER, Land TEXT(255), "
                                            "Land1 TEXT(255), Land2 TEXT(255), Mittelkurs REAL)"))
                    .ok());
    // The three languages order the rows differently.
    const QVariantList rows[] = {{1, "EUR", 1.2024, 1, 2014, "Europa", "Union", "Zona"},
                                 {2, "USD", 0.9, 1, 2014, "USA", "Etats-Unis", "America"},
                                 {3, "JPY", 75, 100, 2014, "Japan", "Japon", "Giappone"},
                                 {4, "GBP", 1.5, 1, 2013, "Alt", "Alt", "Alt"}};
    for (const QVariantList& row : rows)
      ASSERT_TRUE(db.value()
                      .execute(QStringLiteral("INSERT INTO WAEHRUNG_Def (ID, Whrg, Kurs, Pro, Jahr, Land, Land1, Land2, "
                                              "Mittelkurs) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1.5)"),
                               row)
                      .ok());
    core::gKundeDB() = std::move(db.value());
  }
  void TearDown() override {
    // The global database is closed before the base fixture clears up, and no test inherits the
    // rows of the one before.
    core::gKundeDB().reset();
    CoreFixture::TearDown();
  }

  static QStringList column(office::Erf_Grd& w, int c) {
    QStringList shown;
    for (int r = 0; r < w.model()->rowCount(); ++r) shown << w.model()->data(w.model()->index(r, c), Qt::DisplayRole).toString();
    return shown;
  }
  static QStringList captions(office::Erf_Grd& w) {
    QStringList shown;
    for (int c = 0; c < w.model()->columnCount(); ++c)
      shown << w.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return shown;
  }
  // Returns the first cell of the first row. A failed query or an empty result gives an invalid
  // QVariant, which reads as 0 and so fails the comparisons with 1.25, 1 or 100.
  static QVariant stored(const char* sql) {
    auto rows = core::gKundeDB()->select(QString::fromUtf8(sql));
    return rows.ok() && !rows.value().rows.empty() ? rows.value().rows.front().front() : QVariant();
  }

  // Writes a price list with one row in Kassen, or a valid database without that table when
  // withKassen is false. An empty column list goes with false, since the CREATE TABLE needs at
  // least one column.
  QString makePriceList(const QStringList& columns, bool withKassen = true) {
    const QString path = dir() + QStringLiteral("EKL15.FISK");
    auto db = platform::Database::create(path);
    EXPECT_TRUE(db.ok());
    if (withKassen) {
      QStringList declared;
      for (const QString& c : columns) declared << c + QStringLiteral(" REAL");
      EXPECT_TRUE(db.value().execute(QStringLiteral("CREATE TABLE Kassen (") + declared.join(QStringLiteral(", ")) + QLatin1Char(')')).ok());
      QStringList values;
      // The values rise by one from 99.5, so a cell tells its column: the second one shows 100.5.
      for (int i = 0; i < columns.size(); ++i) values << QString::number(99.5 + i);
      EXPECT_TRUE(db.value().execute(QStringLiteral("INSERT INTO Kassen VALUES (") + values.join(QStringLiteral(", ")) + QLatin1Char(')')).ok());
    } else {
      EXPECT_TRUE(db.value().execute(QStringLiteral("CREATE TABLE Andere (x REAL)")).ok());
    }
    // The window gets no path from the tests; it finds the price list through this project
    // setting.
    core::gProjekt().Kursdb = path;
    return path;
  }
};

TEST_F(ReferenceGrid, TheCountryColumnAndItsOrderFollowTheLanguage) {
  struct Case {
    int language;
    QStringList countries;
    QStringList currencies;
    QString button;
  };
  // The rows are sorted by the country name of the language, and the currencies prove that whole
  // rows move: in French, Etats-Unis, Japon and Union give USD, JPY and EUR.
  const Case cases[] = {
      {1, {"Europa", "Japan", "USA"}, {"EUR", "JPY", "USD"}, "&Ordnen"},
      {2, {"Etats-Unis", "Japon", "Union"}, {"USD", "JPY", "EUR"}, "&Ordonner"},
      {3, {"America", "Giappone", "Zona"}, {"USD", "JPY", "EUR"}, "Ri&ordinare"},
  };
  for (const Case& c : cases) {
    core::gProjekt().Sprachwahl = static_cast<std::int16_t>(c.language);
    office::Erf_Grd w;
    // The key is accepted in lower case and kept in upper case.
    ASSERT_TRUE(w.Setup(QStringLiteral("whrg")));
    EXPECT_EQ(w.action(), QStringLiteral("WHRG"));
    EXPECT_EQ(column(w, 0), c.countries) << c.language;
    EXPECT_EQ(column(w, 1), c.currencies) << c.language;
    EXPECT_EQ(w.ordnenButton().text(), c.button);
  }
}

TEST_F(ReferenceGrid, AYearWithoutRowsShowsTheCaptionsAndTheWidthsComeBackWithOrdnen) {
  core::gProjekt().Sprachwahl = 1;
  core::gProjekt().setYear(2017);
  office::Erf_Grd w;
  ASSERT_TRUE(w.Setup(QStringLiteral("WHRG")));
  EXPECT_EQ(w.model()->rowCount(), 0);
  // Program year 2017 asks for the rates at the end of 2016. No row has that year, yet the columns
  // and their captions are there.
  EXPECT_EQ(captions(w), (QStringList{"Land", "Währung", "Kurs 31.12.2016", "Mittelkurs 2016", "Pro"}));

  core::gProjekt().setYear(2015);
  office::Erf_Grd current;
  ASSERT_TRUE(current.Setup(QStringLiteral("WHRG")));
  EXPECT_EQ(captions(current).mid(2, 2), (QStringList{"Kurs 31.12.2014", "Mittelkurs 2014"}));
  // Integer division: at a width of 703 a seventh is 100, the first column gets 703 - 500 = 203
  // and the other four 100 each. Together they leave one seventh of the window free.
  const int seventh = current.width() / 7;
  const auto widths = [&] {
    QList<int> all;
    for (int c = 0; c < 5; ++c) all << current.grid().columnWidth(c);
    return all;
  };
  const QList<int> expected{current.width() - 5 * seventh, seventh, seventh, seventh, seventh};
  EXPECT_EQ(widths(), expected);
  // Two columns are moved, the wide first one and a narrow one, so the button has to restore both
  // kinds of width.
  current.grid().setColumnWidth(0, 33);
  current.grid().setColumnWidth(3, 210);
  QTest::mouseClick(&current.ordnenButton(), Qt::LeftButton);
  EXPECT_EQ(widths(), expected);
}

TEST_F(ReferenceGrid, AnEditIsStoredAsASingleAndANonNumberIsRefused) {
  core::gProjekt().Sprachwahl = 1;
  office::Erf_Grd w;
  ASSERT_TRUE(w.Setup(QStringLiteral("WHRG")));
  office::ReferenceTableModel& m = *w.model();
  // Row 0 is EUR.
  EXPECT_TRUE(m.setData(m.index(0, 2), QStringLiteral("1.25"), Qt::EditRole));
  EXPECT_EQ(stored("SELECT Kurs FROM WAEHRUNG_Def WHERE ID = 1").toDouble(), 1.25);
  EXPECT_EQ(m.data(m.index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("1.25"));
  // A rate keeps single precision: 1.1 is stored as the single nearest to it.
  EXPECT_TRUE(m.setData(m.index(0, 3), QStringLiteral("1'001.1"), Qt::EditRole));
  // 1001.1 has no exact single, so the expected value takes the same way through float; the double
  // 1001.1 would not be equal.
  EXPECT_EQ(stored("SELECT Mittelkurs FROM WAEHRUNG_Def WHERE ID = 1").toDouble(), static_cast<double>(1001.1f));
  EXPECT_EQ(m.data(m.index(0, 3), Qt::DisplayRole).toString(), QStringLiteral("1001.1"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  struct Refused {
    int column;
    const char* typed;
    const char* caption;
  };
  // Letters, a decimal comma and a fraction in the whole-number column are refused. The message
  // names the column and repeats the typed text.
  const Refused refused[] = {{2, "abc", "Kurs 31.12.2014"}, {2, "1,5", "Kurs 31.12.2014"}, {4, "1.5", "Pro"}};
  for (const Refused& r : refused) {
    // A refusal opens a message box, so its answer is queued before the edit.
    dialogs().msgBoxAnswers.push_back(1);
    EXPECT_FALSE(m.setData(m.index(0, r.column), QString::fromUtf8(r.typed), Qt::EditRole));
    ASSERT_FALSE(dialogs().msgBoxes.empty());
    EXPECT_TRUE(dialogs().msgBoxes.back().text.contains(QString::fromUtf8(r.caption)));
    EXPECT_TRUE(dialogs().msgBoxes.back().text.contains(QString::fromUtf8(r.typed)));
  }
  // The earlier edit is still there: a refused text changes neither the table nor the cell shown.
  EXPECT_EQ(stored("SELECT Kurs FROM WAEHRUNG_Def WHERE ID = 1").toDouble(), 1.25);
  EXPECT_EQ(stored("SELECT Pro FROM WAEHRUNG_Def WHERE ID = 1").toInt(), 1);
  EXPECT_EQ(m.data(m.index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("1.25"));
  EXPECT_TRUE(m.setData(m.index(0, 4), QStringLiteral("100"), Qt::EditRole));
  EXPECT_EQ(stored("SELECT Pro FROM WAEHRUNG_Def WHERE ID = 1").toInt(), 100);
}

TEST_F(ReferenceGrid, TypingIntoACashBondCellLeavesThePriceListAsItWas) {
  QStringList columns{"Zinssatz"};
  for (int i = 1; i <= 10; ++i) columns << QStringLiteral("Wert%1").arg(i);
  const QString path = makePriceList(columns);
  // Comparing the bytes of the file also catches a write that leaves the values as they were.
  const auto bytes = [&] {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray before = bytes();
  {
    // The window lives in its own block, so it is gone before the file is read again; a write on
    // closing would be noticed too.
    office::Erf_Grd w;
    ASSERT_TRUE(w.Setup(QStringLiteral("KOBL")));
    w.show();
    // The grid can take focus and keys once its window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QStringList shown = captions(w);
    ASSERT_EQ(shown.size(), 11);
    EXPECT_EQ(shown.at(0), QStringLiteral("Zinssatz"));
    EXPECT_EQ(shown.at(1), QStringLiteral("1.1.15-30.6.15"));
    EXPECT_EQ(shown.at(10), QStringLiteral("Dec."));
    const QModelIndex cell = w.model()->index(0, 1);
    w.grid().setCurrentIndex(cell);
    w.grid().setFocus();
    QTest::keyClicks(&w.grid(), QStringLiteral("5"));
    QTest::keyClick(&w.grid(), Qt::Key_Return);
    // The model itself refuses the edit, so the price list does not depend on the grid ignoring
    // keys.
    EXPECT_FALSE(w.model()->setData(cell, QStringLiteral("5"), Qt::EditRole));
    EXPECT_EQ(w.model()->data(cell, Qt::DisplayRole).toString(), QStringLiteral("100.5"));
  }
  EXPECT_EQ(bytes(), before);
}

TEST_F(ReferenceGrid, CashBondCaptionsRunFromTheProgramYearAndSkipMissingColumns) {
  const QStringList all = office::CashBondCaptions(15, 11);
  EXPECT_EQ(all.at(1), QStringLiteral("1.1.15-30.6.15"));
  // After the half-year in column 1, each column runs from July to June: column 2 starts in 15 and
  // column 9 seven years later, in 22.
  EXPECT_EQ(all.at(2), QStringLiteral("1.7.15-30.6.16"));
  EXPECT_EQ(all.at(9), QStringLiteral("1.7.22-30.6.23"));
  EXPECT_EQ(all.at(10), QStringLiteral("Dec."));
  EXPECT_EQ(office::CashBondCaptions(15, 4).size(), 4);
  // The count follows the columns the table has, up to the eleven that have a caption.
  EXPECT_EQ(office::CashBondCaptions(15, 20).size(), 11);
  // The years wrap with two digits.
  EXPECT_EQ(office::CashBondCaptions(95, 11).at(9), QStringLiteral("1.7.02-30.6.03"));
  // A year below ten keeps its leading zero.
  EXPECT_EQ(office::CashBondCaptions(5, 2).at(1), QStringLiteral("1.1.05-30.6.05"));
}

TEST_F(ReferenceGrid, APriceListThatCannotBeShownIsNamedAndNothingOpens) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
  };
  const Case cases[] = {
      {"missing", [&] { core::gProjekt().Kursdb = dir() + QStringLiteral("EKL15.FISK"); }},
      {"no table", [&] { makePriceList({}, false); }},
      {"damaged", [&] { core::gProjekt().Kursdb = writeFile(QStringLiteral("EKL15.FISK"), QByteArray(4096, 'x')); }},
  };
  for (const Case& c : cases) {
    // The cases share one file name, so the file of the case before must go first; otherwise
    // "missing" would not be missing and a new database would meet an old file.
    QFile::remove(dir() + QStringLiteral("EKL15.FISK"));
    c.prepare();
    dialogs().msgBoxAnswers.push_back(1);
    office::Erf_Grd w;
    EXPECT_FALSE(w.Setup(QStringLiteral("KOBL"))) << c.name;
    ASSERT_FALSE(dialogs().msgBoxes.empty()) << c.name;
    EXPECT_TRUE(dialogs().msgBoxes.back().text.contains(QStringLiteral("EKL15.FISK"))) << c.name;
    EXPECT_TRUE(dialogs().msgBoxes.back().text.contains(QStringLiteral("Kassen"))) << c.name;
    // Emptied so that the next case has to bring its own message, and so that the last check of
    // the test sees just what the other keys do.
    dialogs().msgBoxes.clear();
  }
  // The other keys of the window open nothing.
  for (const char* key : {"GMDS", "RUECK", "TRANSDB"}) {
    office::Erf_Grd w;
    // An unsupported key is turned down without a message, unlike a price list that cannot be
    // read.
    EXPECT_FALSE(w.Setup(QString::fromLatin1(key)));
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(ReferenceGrid, SingleValuesShowTheirShortestText) {
  EXPECT_EQ(office::SingleText(1.25f), QStringLiteral("1.25"));
  // The single nearest to 0.9 is about 0.89999998 when widened to double; the text is the shortest
  // one that still means the same single.
  EXPECT_EQ(office::SingleText(static_cast<float>(0.9)), QStringLiteral("0.9"));
  EXPECT_EQ(office::SingleText(1.2024f), QStringLiteral("1.2024"));
  EXPECT_EQ(office::SingleText(75.0f), QStringLiteral("75"));
}

}  // namespace
