// The deadline authorities window: the authorities a municipality uses, the canton's default
// deadline, editing and sorting, and the saves on changing canton and on closing.
#include "core/SkinnedButton.h"
#include "office/FristBehoerdenModell.h"
#include "office/MergedCaptionHeader.h"
#include "office/frmFristenBehoerden.h"
#include "tests/office/FristenFixture.h"

#include <QComboBox>
#include <QFont>
#include <QTableView>

namespace office_tests {
namespace {

using office::frmFristenBehoerden;
namespace behoerde = office::behoerde;

// Geneva gains authority 3 (used by municipality 3008, dated 31.03.2014) and 4 (used by no
// municipality as legal-entity authority, only as the one of natural persons); Zurich's
// authority 2 is used by a municipality of its own.
class FristBehoerden : public FristenFixture {
 protected:
  // An authority is listed only through a municipality's link to it: FristJurID for legal
  // entities, FristNatID for natural persons. The rows added here give each link an authority of
  // its own. All of this must be in place before a window is constructed, since the constructor
  // already loads the canton and its rows.
  void SetUp() override {
    FristenFixture::SetUp();
    must(kundeDb().execute(QStringLiteral(
        "INSERT INTO FristBehoerde (FristBeID, KantonID, FristName, FristBez, FAnschrift1, FPLZ, Frist) VALUES "
        "(3, 8, 'Carouge', 'Taxation', 'Office de Carouge', '1227', '31.03.2014'), "
        "(4, 8, 'Aire', 'Personnes physiques', 'Office d''Aire', '1219', '30.06.2014'), "
        "(0, 8, 'Aucune', '', '', '', '')")));
    must(kundeDb().execute(QStringLiteral("UPDATE VGemeinde SET FristJurID = 3, FristNatID = 4 WHERE VGmdID = 3008")));
    must(kundeDb().execute(
        QStringLiteral("INSERT INTO VGemeinde (VGmdID, BezirkID, FristJurID, GmdName) VALUES (261, 0, 2, 'Zürich')")));
    must(kundeDb().execute(QStringLiteral("UPDATE Kanton SET KantonName = 'Genève' WHERE KantonID = 8")));
    must(kundeDb().execute(QStringLiteral("UPDATE Kanton SET KantonName = 'Zürich' WHERE KantonID = 26")));
  }
  // Writes a rules file with one default deadline for Geneva's legal entities. The argument is day
  // and month only; the window adds the program year, so "30.09." becomes 30.09.2015. It has to be
  // called before the window is constructed, and tests that leave it out run without a rule.
  void rule(const char* v1) {
    writeFile(QStringLiteral("fiskaro2015.xml"),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><fiskaro><Fristen version=\"Juristische "
                         "Personen\"><canton canton=\"GE\"><cbo art=\"normal\" frist=\"6monat\" v1=\"") +
                  v1 + "\"/></canton></Fristen></fiskaro>");
  }
  // Follows the rows' present order, so comparing a column also checks the sorting.
  static QStringList column(const frmFristenBehoerden& window, int c) {
    QStringList list;
    for (const auto& z : window.modell().zeilen()) list << z.at(c);
    return list;
  }
  QString stored(int id, const char* field) {
    return cell(kundeDb(), QStringLiteral("SELECT \"%1\" FROM FristBehoerde WHERE FristBeID = ?").arg(field), {id})
        .toString();
  }
  // Passes on the model's answer, so a test can expect a refusal as well as a success.
  static bool edit(frmFristenBehoerden& window, int row, int c, const QString& value) {
    auto& m = window.modell();
    return m.setData(m.index(row, c), value, Qt::EditRole);
  }
};

TEST_F(FristBehoerden, OpensOnTheBuildsCantonWithTheAuthoritiesItsMunicipalitiesUse) {
  rule("30.09.");
  frmFristenBehoerden window;
  EXPECT_EQ(window.Combo1().count(), 3);
  EXPECT_EQ(window.kantonBez(), "GE");
  EXPECT_EQ(window.windowTitle(), "Genève");
  // Ordered by place; 4 serves natural persons only and 0 stands for none.
  EXPECT_EQ(column(window, behoerde::Ort), QStringList({"Carouge", "Genève"}));
  EXPECT_EQ(column(window, behoerde::Id), QStringList({"3", "1"}));
  EXPECT_TRUE(window.Grid1().isColumnHidden(behoerde::Id));
  // The rule's date on every row, and stored at closing though nothing was typed.
  EXPECT_EQ(column(window, behoerde::Datum), QStringList({"30.09.2015", "30.09.2015"}));
  window.show();
  window.cmdOKEnd().click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(stored(1, "Frist"), "30.09.2015");
  EXPECT_EQ(stored(3, "Frist"), "30.09.2015");
  // Authority 4 was not listed, so neither the rule nor the save touched its date.
  EXPECT_EQ(stored(4, "Frist"), "30.06.2014");
}

TEST_F(FristBehoerden, NaturalPersonsListTheAuthoritiesOfTheirOwnLink) {
  // Set before the window is constructed, because that is when the link to follow is chosen.
  core::gProjekt().NatJur = QStringLiteral("N");
  frmFristenBehoerden window;
  EXPECT_EQ(column(window, behoerde::Id), QStringList({"4"}));
}

TEST_F(FristBehoerden, WithoutARuleOnlyDatesOfEarlierYearsMoveToTheProgramYear) {
  // With 2015 as the program year, 2014 moves up while 2015 and 2016 stay. Empty text and text
  // that is no date are kept as they are. A moved date is written with two-digit day and month,
  // and 29.02.2012 becomes 28.02.2015 because 2015 has no 29 February.
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {{"31.03.2014", "31.03.2015"}, {"30.06.2015", "30.06.2015"}, {"", ""},
               {"31.12.2016", "31.12.2016"}, {"bald", "bald"},           {"1.4.2013", "01.04.2015"},
               {"29.02.2012", "28.02.2015"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    must(kundeDb().execute(QStringLiteral("UPDATE FristBehoerde SET Frist = ? WHERE FristBeID = 3"),
                           {QString::fromUtf8(c.stored)}));
    frmFristenBehoerden window;
    ASSERT_EQ(window.modell().rowCount(), 2);
    // Row 0 is authority 3, since Carouge comes before Genève.
    EXPECT_EQ(window.modell().zeilen().at(0).at(behoerde::Datum), c.shown);
    // Accepting without any edit still stores the moved date.
    window.accept();
    EXPECT_EQ(stored(3, "Frist"), c.shown);
  }
}

TEST_F(FristBehoerden, EveryShownColumnIsEditedAndSavedAndTheDateIsChecked) {
  frmFristenBehoerden window;
  // One value per column in column order, so the index is also the column. The date is given in
  // short form to show that it is completed to 01.02.2016.
  const QString values[] = {"Service A", "Bureau 3", "Rue 1", "1200", "Genève-Ville", "1.2.2016", "Délais"};
  // Id is the last column and the one that is not edited, so stopping before it covers the rest.
  // Changing the place does not sort the rows again, so row 1 stays the same authority.
  for (int c = 0; c < behoerde::Id; ++c) EXPECT_TRUE(edit(window, 1, c, values[c])) << c;
  EXPECT_FALSE(window.modell().flags(window.modell().index(1, behoerde::Id)) & Qt::ItemIsEditable);
  EXPECT_EQ(window.modell().zeilen().at(1).at(behoerde::Datum), "01.02.2016");
  // A refused date shows its message and keeps the value before it.
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(edit(window, 1, behoerde::Datum, QStringLiteral("31.02.2016")));
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(window.modell().zeilen().at(1).at(behoerde::Datum), "01.02.2016");
  window.accept();
  // The table's fields in the same column order, so each value is looked up where its column
  // should have been saved.
  const char* fields[] = {"FAnschrift1", "FAnschrift2", "FStrasse", "FPLZ", "FristName", "Frist", "FristBez"};
  for (int c = 0; c < behoerde::Id; ++c)
    EXPECT_EQ(stored(1, fields[c]), c == behoerde::Datum ? QStringLiteral("01.02.2016") : values[c]) << fields[c];
  // An empty date is allowed.
  frmFristenBehoerden again;
  // Blanks alone count as an empty date and are stored as an empty text.
  EXPECT_TRUE(edit(again, 0, behoerde::Datum, QStringLiteral("  ")));
  again.accept();
  EXPECT_EQ(stored(3, "Frist"), "");
}

TEST_F(FristBehoerden, ChoosingAnotherCantonKeepsTheEditsOfTheOneShown) {
  frmFristenBehoerden window;
  ASSERT_TRUE(edit(window, 1, behoerde::Bezeichnung, QStringLiteral("Délais PM")));
  const int zurich = window.Combo1().findText(QStringLiteral("ZH"), Qt::MatchStartsWith);
  window.Combo1().setCurrentIndex(zurich);
  // Setting the index in code does not send the combo box's activated signal, so the handler is
  // called directly. It has to save Geneva's rows before it loads Zurich's.
  window.Combo1_Click(zurich);
  EXPECT_EQ(stored(1, "FristBez"), "Délais PM");
  EXPECT_EQ(window.windowTitle(), "Zürich");
  EXPECT_EQ(column(window, behoerde::Id), QStringList({"2"}));
  ASSERT_TRUE(edit(window, 0, behoerde::PLZ, QStringLiteral("8005")));
  window.accept();
  EXPECT_EQ(stored(2, "FPLZ"), "8005");
}

TEST_F(FristBehoerden, AFailedSaveKeepsTheWindowAndItsCanton) {
  frmFristenBehoerden window;
  window.show();
  ASSERT_TRUE(edit(window, 1, behoerde::Bezeichnung, QStringLiteral("neu")));
  // With the table renamed the save cannot succeed. The two queued answers are for the message on
  // changing canton and the one on closing.
  must(kundeDb().execute(QStringLiteral("ALTER TABLE FristBehoerde RENAME TO FristBehoerdeAlt")));
  dialogs().msgBoxAnswers = {1, 1};
  const int zurich = window.Combo1().findText(QStringLiteral("ZH"), Qt::MatchStartsWith);
  window.Combo1_Click(zurich);
  // The change of canton is given up when the save fails; loading the new rows would lose the
  // edit.
  EXPECT_EQ(window.kantonBez(), "GE");
  EXPECT_EQ(window.modell().zeilen().at(1).at(behoerde::Bezeichnung), "neu");
  window.accept();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);
  must(kundeDb().execute(QStringLiteral("ALTER TABLE FristBehoerdeAlt RENAME TO FristBehoerde")));
  // With the table back, the same window saves the edit without it being typed again.
  window.accept();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(stored(1, "FristBez"), "neu");
}

TEST_F(FristBehoerden, TheAddressCaptionsMergeAndACaptionClickSorts) {
  rule("30.09.");
  frmFristenBehoerden window;
  const auto& header = window.header();
  // The pair is the first and last column under one caption: columns 0 to 2 share the address
  // caption, while 3 and 6 stand alone.
  EXPECT_EQ(header.mergedRun(1), std::make_pair(0, 2));
  EXPECT_EQ(header.mergedRun(3), std::make_pair(3, 3));
  EXPECT_EQ(header.mergedRun(6), std::make_pair(6, 6));
  EXPECT_TRUE(window.modell().headerData(5, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
  // Sorting by address puts Genève's "Administration fiscale" first, the reverse of the order by
  // place.
  emit window.header().sectionClicked(behoerde::Anschrift1);
  EXPECT_EQ(column(window, behoerde::Anschrift1), QStringList({"Administration fiscale", "Office de Carouge"}));
  ASSERT_TRUE(edit(window, 0, behoerde::Datum, QStringLiteral("01.10.2015")));
  ASSERT_TRUE(edit(window, 1, behoerde::Datum, QStringLiteral("15.03.2016")));
  // Back to the order by place, which puts Carouge's 15.03.2016 on top, so the click on the date
  // caption really has to reorder the rows.
  emit window.header().sectionClicked(behoerde::Ort);
  emit window.header().sectionClicked(behoerde::Datum);
  EXPECT_EQ(column(window, behoerde::Datum), QStringList({"01.10.2015", "15.03.2016"}));
  edit(window, 1, behoerde::Datum, QStringLiteral("30.09.2015"));
  screenshot(window, QStringLiteral("fristen-behoerden-ge"));
}

}  // namespace
}  // namespace office_tests
