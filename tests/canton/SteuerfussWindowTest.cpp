// The tax multiplier window on a client database of a few test cantons: what it lists, what
// it shows, and what an edit of the user stores.
#include "canton/common/SteuerfussDaten.h"
#include "canton/common/frmSteuerfuss.h"
#include "core/DbState.h"
#include "tests/canton/ClientDbWindowFixture.h"
#include "tests/platform/DatabaseFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

// Googletest finds this overload by looking in the namespace of QString, which is the global one,
// so it stands outside the unnamed namespace below. With it a failed comparison prints a string as
// quoted text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using testing_support::must;

// The places of the fields of kinds 4 ("Gemeinde"), 9 ("Liegen schaft") and 19 ("Centimes add.").
constexpr int kGemeinde = 3;
// The place is not always the kind less one: kinds 4 and 9 sit at places 3 and 8, but kind 19 sits
// at place 17. Take the place from these constants and the kind from the FussTypID column, and do
// not compute one from the other.
constexpr int kLiegenschaft = 8;
constexpr int kCentimes = 17;

// Seeds the client database afresh for a test and gives the tests two views to compare: the
// window's lists and fields as string lists, and the stored rows as text. Choices and typing go
// through the helpers below, so an edit takes the window's own path to the database.
class SteuerfussWindow : public canton_testing::ClientDbWindowFixture {
 protected:
  // The base class is set up first because the seeds are handed to it at the end. Fuss_Kt,
  // Fuss_KGmd and Fuss_SGmd get no rows, so the first edit stored in each is expected under id 1.
  void SetUp() override {
    ClientDbWindowFixture::SetUp();
    // Several names are inserted out of alphabetical order, such as Valmont before Anières and
    // Gonten before Appenzell, so a list that merely kept the stored order would fail. The
    // expected ids count on these rows too: 7 is the highest in Fuss_VGmd, so the next one is 8.
    const char* seeds[] = {
        "INSERT INTO Kanton (KantonID, KantonBez, KantonName) VALUES (1, 'BE', 'Berne'), (2, 'BL', 'Bâle-Campagne'), "
        "(3, 'FR', 'Fribourg'), (4, 'TG', 'Thurgovie'), (5, 'ZG', 'Zoug'), "
        "(6, 'AI', 'Appenzell Rhodes-Intérieures'), (7, 'SG', 'Saint-Gall'), (8, 'GE', 'Genève')",
        "INSERT INTO Jahr (JahrID, Steuerjahr) VALUES (13, 2013), (14, 2014), (15, 2015)",
        "INSERT INTO Bezirk (BezirkID, KantonID, BezirkName) VALUES (80, 8, 'Genève'), (11, 1, 'Biel/Bienne'), "
        "(10, 1, 'Bern-Mittelland'), (60, 6, 'Appenzell')",
        "INSERT INTO VGemeinde (VGmdID, BezirkID, GmdKurzBez, PLZ, GmdName, BFSNr) VALUES "
        "(3101, 80, 'Valmont', 1299, 'Valmont-sur-Rhône', 6691), (3102, 80, 'Anières', 1247, 'Anières', 6601), "
        "(3008, 80, '', 0, 'Aucune commune', 0), (351, 10, 'Bern', 3000, 'Bern', 351), "
        "(371, 11, 'Biel', 2500, 'Biel/Bienne', 371)",
        "INSERT INTO KGemeinde (KGmdID, KGmdName, KantonID) VALUES (2, 'Gonten', 6), (1, 'Appenzell', 6)",
        "INSERT INTO SGemeinde (SGmdID, SGmdName, KantonID) VALUES (1, 'Schule Appenzell', 6)",
        // Valmont has two kind-19 rows for 2014; the one changed last is shown.
        "INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss, Modified) VALUES "
        "(5, 14, 3101, 19, 44, '2014-06-01'), (7, 14, 3101, 19, 45.5, '2014-12-01'), "
        "(6, 14, 3102, 19, 41.5, '2014-12-15'), (3, 14, 3101, 4, 45, '2014-12-15'), "
        "(4, 13, 3101, 19, 40, '2013-12-15')",
    };
    openClientDb(seeds);
  }
  // Gives one string per row with its cells joined by a bar. NULL becomes "-", which keeps it
  // apart from an empty string and from 0: "8|0|-" is id 8, a stored 0 and no date.
  static QStringList rows(const QString& sql) {
    QStringList out;
    for (const QVariantList& row : must(db().select(sql)).rows) {
      QStringList cells;
      for (const QVariant& cell : row) cells << (cell.isNull() ? QStringLiteral("-") : cell.toString());
      out << cells.join(QLatin1Char('|'));
    }
    return out;
  }
  // A snapshot of the four multiplier tables for comparing before and after. Both places of %1
  // take the table name, so each row starts with its table and equal rows of two tables stay
  // distinct; the order by rowid makes two snapshots comparable.
  static QStringList multipliers() {
    QStringList all;
    for (const char* table : {"Fuss_Kt", "Fuss_VGmd", "Fuss_KGmd", "Fuss_SGmd"})
      all << rows(QStringLiteral("SELECT '%1', * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
    return all;
  }
  static QStringList items(const QComboBox& box) {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i) texts << box.itemText(i);
    return texts;
  }
  // Reads the model and not the view, so columns the grid hides can be read as well.
  static QStringList column(const QTableView& grid, int col) {
    QStringList texts;
    for (int r = 0; r < grid.model()->rowCount(); ++r) texts << grid.model()->index(r, col).data().toString();
    return texts;
  }
  // Asks isHidden and not isVisible: a child of a window that was never shown is not visible,
  // while isHidden still tells whether the field itself was hidden. The canton's own field is not
  // among these.
  static QStringList shownFields(const canton::frmSteuerfuss& w) {
    QStringList shown;
    for (int field = 0; field < canton::kSteuerfussArten; ++field)
      if (!w.txtSteuerfuss(field).isHidden()) shown << w.lblSteuerfuss(field).text();
    return shown;
  }
  // Types the text over the field's content and leaves the field with Enter, as a user does.
  static void type(QLineEdit& field, const QString& text) {
    field.setFocus();
    field.selectAll();
    // An empty text would send no keys at all and leave the selected content standing, so clearing
    // needs the Delete key.
    if (text.isEmpty())
      QTest::keyClick(&field, Qt::Key_Delete);
    else
      QTest::keyClicks(&field, text);
    QTest::keyClick(&field, Qt::Key_Return);
  }
  // The text must match the whole entry, with its two spaces after the canton's code. A failed
  // ASSERT leaves only this helper, so the calling test goes on with the canton chosen before.
  static void chooseKanton(canton::frmSteuerfuss& w, const QString& itemText) {
    const int row = w.cboKanton().findText(itemText);
    ASSERT_GE(row, 0) << itemText.toStdString();
    w.chooseKanton(row);
  }
  // Column 4 holds the name in the grid of political municipalities only. The church and school
  // grid has it in column 2, so those tests choose by row number.
  static void chooseGemeinde(canton::frmSteuerfuss& w, const QString& name) {
    const int row = column(w.grdGemeinden(), 4).indexOf(name);
    ASSERT_GE(row, 0) << name.toStdString();
    w.chooseGemeinde(row);
  }
};

TEST_F(SteuerfussWindow, OpensOnTheProgramsCantonAndThePreviousYearWithItsFields) {
  canton::frmSteuerfuss w;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Genève  2014"));
  EXPECT_EQ(w.cboKanton().currentText(), QStringLiteral("GE  Genève"));
  EXPECT_EQ(w.cboJahr().currentText(), QStringLiteral("2014"));
  // SG is left out; AI is listed once per kind of municipality.
  EXPECT_EQ(items(w.cboKanton()),
            QStringList({"BE  Berne", "BL  Bâle-Campagne", "FR  Fribourg", "TG  Thurgovie", "ZG  Zoug",
                         "AI  B Appenzell Rhodes-Intérieures", "AI  K Appenzell Rhodes-Intérieures",
                         "AI  S Appenzell Rhodes-Intérieures", "GE  Genève"}));
  EXPECT_EQ(shownFields(w), QStringList({"Gemeinde", "Zuschlagszentimes"}));
  EXPECT_FALSE(w.txtKanton().isHidden());
  // One district: no "every district" row. Municipality 3008 is never listed.
  EXPECT_EQ(items(w.cboBezirk()), QStringList{"Genève"});
  // Sorted by name: Anières comes first although it was inserted later and has the higher id, 3102
  // against 3101.
  EXPECT_EQ(column(w.grdGemeinden(), 4), QStringList({"Anières", "Valmont-sur-Rhône"}));
  EXPECT_EQ(w.grdGemeinden().model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Gemeinde"));
  EXPECT_TRUE(w.grdGemeinden().isColumnHidden(5));

  chooseKanton(w, QStringLiteral("BE  Berne"));
  EXPECT_EQ(items(w.cboBezirk()), QStringList({"Alle", "Bern-Mittelland", "Biel/Bienne"}));
  EXPECT_EQ(column(w.grdGemeinden(), 4), QStringList({"Bern", "Biel/Bienne"}));
  EXPECT_EQ(shownFields(w),
            QStringList({"Ref. nat. Pers.", "Röm.-kath. nat. Pers.", "Christkath. nat. Pers.", "Gemeinde",
                         "Jur. Personen", "Liegenschaft"}));
  // Row 2 because "Alle" takes row 0 once a canton has several districts; Bern-Mittelland is row 1
  // and Biel/Bienne row 2.
  w.chooseBezirk(2);
  EXPECT_EQ(column(w.grdGemeinden(), 4), QStringList{"Biel/Bienne"});
}

TEST_F(SteuerfussWindow, ShowsTheStoredMultipliersOfTheMunicipalityAndYear) {
  canton::frmSteuerfuss w;
  // Opening already chooses the first row of the sorted grid, so the fields are filled without a
  // click.
  EXPECT_EQ(w.gemeindeId(), 3102);
  EXPECT_EQ(w.txtSteuerfuss(kCentimes).text(), QStringLiteral("41.5"));
  // Anières has no row of kind 4, and a missing row shows as blank, not as 0.
  EXPECT_EQ(w.txtSteuerfuss(kGemeinde).text(), QString());
  chooseGemeinde(w, QStringLiteral("Valmont-sur-Rhône"));
  // Of several rows the one changed last.
  EXPECT_EQ(w.txtSteuerfuss(kCentimes).text(), QStringLiteral("45.5"));
  EXPECT_EQ(w.txtSteuerfuss(kGemeinde).text(), QStringLiteral("45"));
  w.chooseJahr(w.cboJahr().findText(QStringLiteral("2013")));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Genève  2013"));
  // The grid is loaded again and starts at its first row.
  EXPECT_EQ(w.gemeindeId(), 3102);
  // Valmont has to be chosen again, since the new year put the choice back on Anières. Its only
  // row for 2013 is the one with 40.
  chooseGemeinde(w, QStringLiteral("Valmont-sur-Rhône"));
  EXPECT_EQ(w.txtSteuerfuss(kCentimes).text(), QStringLiteral("40"));
}

TEST_F(SteuerfussWindow, BrowsingCantonsDistrictsYearsAndMunicipalitiesWritesNothing) {
  // Taken before the window exists, so a write during opening would show up as well.
  const QStringList before = multipliers();
  canton::frmSteuerfuss w;
  // The counts are read again on each pass because the districts and municipalities depend on the
  // choices made further out.
  for (int k = 0; k < w.cboKanton().count(); ++k) {
    w.chooseKanton(k);
    for (int y = 0; y < w.cboJahr().count(); ++y) {
      w.chooseJahr(y);
      for (int b = 0; b < w.cboBezirk().count(); ++b) {
        w.chooseBezirk(b);
        for (int r = 0; r < w.grdGemeinden().model()->rowCount(); ++r) w.chooseGemeinde(r);
      }
    }
  }
  // Closing counts as browsing too: with nothing typed it may not store anything.
  w.accept();
  EXPECT_EQ(multipliers(), before);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(SteuerfussWindow, AnEditIsStoredWhenTheFieldIsLeft) {
  canton::frmSteuerfuss w;
  // A field takes the focus only once its window is shown, so the tests that type show it first.
  w.show();
  // The same number, written otherwise, changes nothing.
  type(w.txtSteuerfuss(kCentimes), QStringLiteral("41.50"));
  // The comparison is by value: 41.50 equals the stored 41.5, so neither the number nor the old
  // date changes.
  EXPECT_EQ(rows("SELECT Steuerfuss, Modified FROM Fuss_VGmd WHERE FussVGmdID = 6"), QStringList{"41.5|2014-12-15"});
  // Clearing stores 0 and today's date.
  type(w.txtSteuerfuss(kCentimes), QString());
  EXPECT_EQ(rows("SELECT Steuerfuss, Modified FROM Fuss_VGmd WHERE FussVGmdID = 6"), QStringList{"0|2016-03-14"});
  // A kind without a row gets one with the highest id + 1.
  type(w.txtSteuerfuss(kGemeinde), QStringLiteral("12.25"));
  EXPECT_EQ(rows("SELECT FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss, Modified FROM Fuss_VGmd "
                 "WHERE FussVGmdID > 7"),
            QStringList{"8|14|3102|4|12.25|2016-03-14"});
  // Of several rows the first is edited; it is then the one changed last, and shown.
  chooseGemeinde(w, QStringLiteral("Valmont-sur-Rhône"));
  type(w.txtSteuerfuss(kCentimes), QStringLiteral("46"));
  // The field showed 45.5 from row 7, yet the edit goes to row 5, the lower id. Row 5 then carries
  // the date 2016-03-14, later than row 7's 2014-12-01, so the next read picks it.
  EXPECT_EQ(rows("SELECT FussVGmdID, Steuerfuss FROM Fuss_VGmd WHERE VGmdID = 3101 AND FussTypID = 19 AND JahrID = 14 "
                 "ORDER BY FussVGmdID"),
            QStringList({"5|46", "7|45.5"}));
  // Leaving the municipality and coming back makes the window read the database again; without
  // this the field would merely still hold the typed 46.
  chooseGemeinde(w, QStringLiteral("Anières"));
  chooseGemeinde(w, QStringLiteral("Valmont-sur-Rhône"));
  EXPECT_EQ(w.txtSteuerfuss(kCentimes).text(), QStringLiteral("46"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(SteuerfussWindow, AnEditStillOpenIsStoredBeforeAnotherChoiceOrTheClose) {
  canton::frmSteuerfuss w;
  w.show();
  QLineEdit& centimes = w.txtSteuerfuss(kCentimes);
  centimes.setFocus();
  centimes.selectAll();
  // No Enter follows, so the edit is still open when the next choice is made.
  QTest::keyClicks(&centimes, QStringLiteral("39"));
  // Choosing another municipality stores the edit for the one it was made for.
  chooseGemeinde(w, QStringLiteral("Valmont-sur-Rhône"));
  // The store has to come before the switch: row 6 belongs to Anières, and only afterwards may the
  // field take Valmont's 45.5.
  EXPECT_EQ(rows("SELECT Steuerfuss FROM Fuss_VGmd WHERE FussVGmdID = 6"), QStringList{"39"});
  EXPECT_EQ(centimes.text(), QStringLiteral("45.5"));
  centimes.selectAll();
  QTest::keyClicks(&centimes, QStringLiteral("47"));
  // Accepting the window must store the open edit as well. It lands in row 5, again the first of
  // Valmont's two rows.
  w.accept();
  EXPECT_EQ(rows("SELECT Steuerfuss FROM Fuss_VGmd WHERE FussVGmdID = 5"), QStringList{"47"});
}

TEST_F(SteuerfussWindow, TheFieldsTakeOnlyANumberOrABlank) {
  canton::frmSteuerfuss w;
  w.show();
  QLineEdit& centimes = w.txtSteuerfuss(kCentimes);
  centimes.setFocus();
  centimes.selectAll();
  // Refused keys are dropped one by one and the rest still arrives, so 4, 5 and 0 remain.
  QTest::keyClicks(&centimes, QStringLiteral("4x5'0;DROP"));
  EXPECT_EQ(centimes.text(), QStringLiteral("450"));
  // Accepted are blanks and digits with at most one decimal point, which may lead as in ".5". A
  // sign, a comma, an apostrophe or a second point is refused.
  const struct {
    const char* text;
    bool accepted;
  } cases[] = {{"", true}, {"  ", true}, {"45", true}, {"45.5", true}, {".5", true}, {"4.5.1", false},
               {"-3", false}, {"1'000", false}, {"45,5", false}, {"1; DELETE", false}};
  for (const auto& c : cases)
    EXPECT_EQ(canton::steuerfuss::IstSteuerfussText(QString::fromUtf8(c.text)), c.accepted) << c.text;
  // The storing function is called here without a field in front of it, and it too must answer
  // such text with an error.
  EXPECT_FALSE(canton::steuerfuss::GemeindeSteuerfussSpeichern(db(), canton::steuerfuss::Gemeindeart::Politisch, 14,
                                                               3102, 19, QStringLiteral("1; DELETE"))
                   .ok());
}

TEST_F(SteuerfussWindow, TheCantonalMultiplierIsShownAndStoredOnlyOnTheUsersEdit) {
  canton::frmSteuerfuss w;
  w.show();
  EXPECT_EQ(w.txtKanton().text(), QString());
  // Opening the window and showing a blank multiplier must not create a row.
  EXPECT_TRUE(rows("SELECT * FROM Fuss_Kt").isEmpty());
  // The first row of an empty table gets id 1.
  type(w.txtKanton(), QStringLiteral("47.5"));
  // 14 is the JahrID of 2014 and 8 the KantonID of Genève; the row holds ids, not the year and the
  // code.
  EXPECT_EQ(rows("SELECT FussKtID, JahrID, KantonID, Steuerfuss, Modifziert FROM Fuss_Kt"),
            QStringList{"1|14|8|47.5|2016-03-14"});
  chooseKanton(w, QStringLiteral("FR  Fribourg"));
  EXPECT_EQ(w.txtKanton().text(), QString());
  type(w.txtKanton(), QStringLiteral("80"));
  chooseKanton(w, QStringLiteral("GE  Genève"));
  EXPECT_EQ(w.txtKanton().text(), QStringLiteral("47.5"));
  type(w.txtKanton(), QStringLiteral("47.50"));
  // Typing 47.50 over 47.5 neither adds a third row nor rewrites the number in the longer form.
  EXPECT_EQ(rows("SELECT FussKtID, KantonID, Steuerfuss, Modifziert FROM Fuss_Kt ORDER BY FussKtID"),
            QStringList({"1|8|47.5|2016-03-14", "2|3|80|2016-03-14"}));
}

TEST_F(SteuerfussWindow, AppenzellInnerrhodenKeepsChurchAndSchoolMultipliersApart) {
  canton::frmSteuerfuss w;
  w.show();
  chooseKanton(w, QStringLiteral("AI  K Appenzell Rhodes-Intérieures"));
  // The K and S entries of this canton swap the political grid for the shared church and school
  // grid, and the B entry swaps it back.
  EXPECT_TRUE(w.grdGemeinden().isHidden());
  EXPECT_FALSE(w.grdSGemeinden().isHidden());
  EXPECT_EQ(w.grdSGemeinden().model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Kirchgemeinde"));
  EXPECT_EQ(column(w.grdSGemeinden(), 2), QStringList({"Appenzell", "Gonten"}));
  EXPECT_EQ(w.gemeindeId(), 1);
  type(w.txtSteuerfuss(kLiegenschaft), QStringLiteral("0.5"));
  // Row 1 is Gonten, with KGmdID 2.
  w.chooseGemeinde(1);
  // A church municipality's blank edit keeps its new row empty.
  type(w.txtSteuerfuss(kLiegenschaft), QStringLiteral("7"));
  type(w.txtSteuerfuss(kLiegenschaft), QString());
  // Gonten's row already existed with 7 when the field was cleared, so it now holds 0. The value
  // stays NULL only when the blank is the first thing stored for that kind.
  EXPECT_EQ(rows("SELECT FussKGmdID, JahrID, KGmdID, FussTypID, Steuerfuss FROM Fuss_KGmd ORDER BY FussKGmdID"),
            QStringList({"1|14|1|9|0.5", "2|14|2|9|0"}));

  chooseKanton(w, QStringLiteral("AI  S Appenzell Rhodes-Intérieures"));
  EXPECT_EQ(w.grdSGemeinden().model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Schulgemeinde"));
  EXPECT_EQ(column(w.grdSGemeinden(), 2), QStringList{"Schule Appenzell"});
  // A blank school-municipality field stores nothing.
  type(w.txtSteuerfuss(kLiegenschaft), QString());
  EXPECT_TRUE(rows("SELECT * FROM Fuss_SGmd").isEmpty());
  type(w.txtSteuerfuss(kLiegenschaft), QStringLiteral("3"));
  EXPECT_EQ(rows("SELECT FussSGmdID, SGmdID, FussTypID, Steuerfuss FROM Fuss_SGmd"), QStringList{"1|1|9|3"});

  chooseKanton(w, QStringLiteral("AI  B Appenzell Rhodes-Intérieures"));
  EXPECT_FALSE(w.grdGemeinden().isHidden());
  EXPECT_TRUE(w.grdSGemeinden().isHidden());
  // No municipality: nothing to type into.
  EXPECT_EQ(w.gemeindeId(), 0);
  // A municipal multiplier needs a municipality to belong to, while the cantonal one needs only
  // canton and year, so that field stays open.
  EXPECT_FALSE(w.txtSteuerfuss(kLiegenschaft).isEnabled());
  EXPECT_TRUE(w.txtKanton().isEnabled());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(SteuerfussWindow, EmptyStoresOfNewRowsFollowTheirTable) {
  namespace s = canton::steuerfuss;
  // A blank edit of a kind without a row: a political municipality's row holds 0, a church
  // municipality's and the canton's stay empty, a school municipality gets none.
  EXPECT_TRUE(must(s::GemeindeSteuerfussSpeichern(db(), s::Gemeindeart::Politisch, 14, 3102, 4, QString())));
  // A lone space counts as blank. The result tells whether something was stored, which is why the
  // school call below expects false.
  EXPECT_TRUE(must(s::GemeindeSteuerfussSpeichern(db(), s::Gemeindeart::Kirche, 14, 1, 9, QStringLiteral(" "))));
  EXPECT_FALSE(must(s::GemeindeSteuerfussSpeichern(db(), s::Gemeindeart::Schule, 14, 1, 9, QString())));
  EXPECT_TRUE(must(s::KantonSteuerfussSpeichern(db(), 14, 8, QString())));
  // A row created by a blank edit gets no date, unlike one created with a number, which carries
  // the day of the edit.
  EXPECT_EQ(rows("SELECT FussVGmdID, Steuerfuss, Modified FROM Fuss_VGmd WHERE FussTypID = 4 AND VGmdID = 3102"),
            QStringList{"8|0|-"});
  EXPECT_EQ(rows("SELECT FussKGmdID, Steuerfuss, Modified FROM Fuss_KGmd"), QStringList{"1|-|-"});
  EXPECT_TRUE(rows("SELECT * FROM Fuss_SGmd").isEmpty());
  EXPECT_EQ(rows("SELECT FussKtID, Steuerfuss, Modifziert FROM Fuss_Kt"), QStringList{"1|-|-"});
  // The stored NULL reads back as blank, just as a canton without a row does.
  EXPECT_EQ(must(s::KantonSteuerfuss(db(), 14, 8)), QString());
}

TEST_F(SteuerfussWindow, DatabaseErrorsAreShownWithTheTextsOfTheirRoutine) {
  canton::frmSteuerfuss w;
  w.show();
  // Gives an empty text when no box was shown, so a missing message fails the pattern checks
  // instead of reading the end of an empty list.
  const auto last = [this] { return dialogs().msgBoxes.empty() ? QString() : dialogs().msgBoxes.back().text; };

  // The dropped tables stay gone for the rest of the test, so the failures add up from step to
  // step. The answers for the boxes are set before each action that raises them.
  must(db().execute(QStringLiteral("DROP TABLE Fuss_VGmd")));
  dialogs().msgBoxAnswers = {1};
  QLineEdit& centimes = w.txtSteuerfuss(kCentimes);
  centimes.setFocus();
  QTest::keyClicks(&centimes, QStringLiteral("1"));
  QTest::keyClick(&centimes, Qt::Key_Return);
  // The number at the end must follow a space here; in the next two messages it follows the text
  // directly and the name of the routine comes after it.
  EXPECT_TRUE(last().contains(QRegularExpression(QStringLiteral("\\D \\d+$")))) << last().toStdString();

  must(db().execute(QStringLiteral("DROP TABLE VGemeinde")));
  dialogs().msgBoxAnswers = {1, 1};
  w.chooseJahr(0);
  EXPECT_TRUE(last().contains(QRegularExpression(QStringLiteral("\\D\\d+ gridladen$")))) << last().toStdString();
  // The municipalities shown before are gone with the failed read: nothing to edit.
  EXPECT_EQ(w.grdGemeinden().model()->rowCount(), 0);
  EXPECT_FALSE(w.txtSteuerfuss(kCentimes).isEnabled());

  must(db().execute(QStringLiteral("DROP TABLE Bezirk")));
  dialogs().msgBoxAnswers = {1};
  chooseKanton(w, QStringLiteral("BE  Berne"));
  EXPECT_TRUE(last().contains(QRegularExpression(QStringLiteral("\\D\\d+ combo1$")))) << last().toStdString();

  must(db().execute(QStringLiteral("DROP TABLE Fuss_Kt")));
  dialogs().msgBoxAnswers = {1};
  w.chooseJahr(1);
  // The message before ended in "combo1", that is in a digit, so this check also shows that a
  // newer message has taken its place.
  EXPECT_FALSE(last().contains(QRegularExpression(QStringLiteral("\\d+$")))) << last().toStdString();
}

}  // namespace
