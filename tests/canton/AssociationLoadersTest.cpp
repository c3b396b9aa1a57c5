// The municipality loaders of the association window on a client database of a few test
// cantons: the rows and their multiplier columns, the cantonal multiplier, the preselection.
#include "canton/common/frmBerechnung.h"
#include "canton/common/frmBerechnungVerein.h"
#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "tests/canton/ClientDbWindowFixture.h"
#include "tests/platform/DatabaseFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>

#include <gtest/gtest.h>

// Sits in the global namespace beside QString, so googletest finds it by argument-dependent lookup
// and prints a failing QString or QStringList as quoted text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using testing_support::must;

// The tests share one starting point: the seeded database below and a 2014 return. They call the
// loaders directly, so apart from the Form_Load test the rows depend only on the seeds and on what
// ret sets.
class AssociationLoaders : public canton_testing::ClientDbWindowFixture {
 protected:
  void SetUp() override {
    ClientDbWindowFixture::SetUp();
    // Several gaps here are deliberate test data: Berne and Basel-Landschaft have no row in
    // Fuss_Kt, and the municipality of Bern has none in Fuss_VGmd. Filling them changes the empty
    // cells that tests below expect.
    const char* seeds[] = {
        "INSERT INTO Kanton (KantonID, KantonBez, KantonName) VALUES (1, 'BE', 'Berne'), (2, 'BL', 'Bâle-Campagne'), "
        "(3, 'FR', 'Fribourg'), (4, 'TG', 'Thurgovie'), (5, 'ZG', 'Zoug'), (6, 'AI', 'Appenzell'), "
        "(7, 'SG', 'Saint-Gall'), (8, 'GE', 'Genève'), (9, 'GL', 'Glaris'), (10, 'SZ', 'Schwytz')",
        // The JahrIDs do not follow the years: the loaders go by Jahr.Steuerjahr.
        "INSERT INTO Jahr (JahrID, Steuerjahr) VALUES (7, 2013), (8, 2014)",
        "INSERT INTO Bezirk (BezirkID, KantonID, BezirkName) VALUES (50, 5, 'Zug'), (51, 5, 'Berg'), (10, 1, 'Bern'), "
        "(30, 3, 'Sarine'), (40, 4, 'Frauenfeld'), (20, 2, 'Liestal'), (90, 9, 'Glarus'), (100, 10, 'Schwyz')",
        "INSERT INTO VGemeinde (VGmdID, BezirkID, GmdName) VALUES (1711, 50, 'Zug'), (1702, 51, 'Cham'), "
        "(1707, 51, 'Menzingen'), (1701, 50, 'Baar'), (351, 10, 'Bern'), (2196, 30, 'Fribourg'), "
        "(4566, 40, 'Frauenfeld'), (4551, 40, 'Aadorf'), (2829, 20, 'Liestal')",
        "INSERT INTO Fuss_Kt (FussKtID, JahrID, KantonID, Steuerfuss) VALUES (1, 8, 5, 82), (2, 7, 5, 99), "
        "(3, 8, 4, 117), (4, 8, 3, 80), (5, 8, 9, 60), (6, 8, 10, 170)",
        // Zug: Baar all types; Cham no type 4 and type 5 only; Menzingen only type 6; Zug
        // types 4 and 5 for 2014, a later second type 4 that does not count, and a type 4 of 2013.
        "INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss) VALUES "
        "(1, 8, 1701, 4, 53), (2, 8, 1701, 5, 9.5), (3, 8, 1701, 6, 1.25), (4, 8, 1702, 5, 8), "
        "(5, 8, 1707, 6, 2), (6, 8, 1711, 4, 60), (7, 8, 1711, 5, 10), (8, 7, 1711, 4, 61), "
        "(9, 8, 4566, 8, 110), (10, 8, 4551, 8, 130.5), (11, 8, 2196, 4, 81), (12, 8, 2829, 10, 65), "
        "(13, 8, 2829, 11, 1.5), (20, 8, 1711, 4, 99)",
    };
    openClientDb(seeds);
    // The default return is in Cham, the second of the four Zug rows, so a preselection that just
    // took the first or last row would be noticed.
    ret("ZG", 1702);
  }
  void TearDown() override {
    clients::resetReturnContext();
    ClientDbWindowFixture::TearDown();
  }
  // Makes a 2014 return of the canton and municipality current. The fields are reset before VGmdID
  // is added, so a second call in the same test replaces the earlier municipality. The year 2014
  // is JahrID 8 in the seeds, not 7.
  static void ret(const char* canton, int gmdId) {
    clients::gKunde().Kanton = QString::fromLatin1(canton);
    clients::gKunde().Jahr = QStringLiteral("2014");
    core::resetFelder();
    core::gFelder().Add(QStringLiteral("VGmdID"), core::Currency::fromInt(gmdId));
  }
  // The combo's rows, cells joined with "|".
  template <typename Window>
  static QStringList rows(const Window& w) {
    // An empty cell still gets its separator, so a five-column row has four bars and a value in
    // the wrong column shows up: "Cham|82||8|1702" has no type 4.
    QStringList out;
    const QStandardItemModel& m = *w.CmboModel;
    for (int r = 0; r < m.rowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < m.columnCount(); ++c) cells << m.index(r, c).data().toString();
      out << cells.join(QLatin1Char('|'));
    }
    return out;
  }
};

}  // namespace

TEST_F(AssociationLoaders, ZugRowsCarryTheirOwnMultipliersByNameWithTheReturnsMunicipalityChosen) {
  canton::frmBerechnungVerein w;
  // Baar's third figure is 9.5 + 1.25 = 10.750 and Menzingen's type 6 alone gives 2.000, while a
  // type 5 alone stays as stored: 8 for Cham, 10 for Zug. Zug shows 60, neither the 61 of 2013 nor
  // the second 2014 row's 99.
  w.GemeindenLadenVereinZG();
  // Cham lacks a type 4 and Menzingen a type 5: their columns stay empty, never the row
  // above's; types 5 and 6 add up to "0.000".
  EXPECT_EQ(rows(w), QStringList({"Baar|82|53|10.750|1701", "Cham|82||8|1702", "Menzingen|82||2.000|1707",
                                  "Zug|82|60|10|1711"}));
  EXPECT_EQ(w.Cmbo->currentText(), QStringLiteral("Cham"));
  EXPECT_TRUE(w.Cmbo->font().bold());
  EXPECT_EQ(w.Cmbo->font().pointSize(), 8);

  // A second load replaces the rows; an id in no row leaves the text empty.
  ret("ZG", 9999);
  // The same window is loaded again: the loader reads the municipality at the time of the call,
  // and four rows instead of eight show that the old ones were removed.
  w.GemeindenLadenVereinZG();
  EXPECT_EQ(rows(w).size(), 4);
  EXPECT_EQ(w.Cmbo->currentText(), QString());
  EXPECT_EQ(w.Cmbo->currentIndex(), -1);
}

TEST_F(AssociationLoaders, ThurgauSubtractsTheCantonalMultiplierAndNeverGoesBelowZero) {
  ret("TG", 4566);
  canton::frmBerechnungVerein w;
  // Aadorf stores 130.5, so 130.5 - 117 leaves 13.5. Frauenfeld stores 110, and 110 - 117 = -7 is
  // raised to zero, shown as ".0" without a leading digit.
  w.GemeindenLadenVereinTG();
  EXPECT_EQ(rows(w), QStringList({"Aadorf|117|13.5||4551", "Frauenfeld|117|.0||4566"}));
  EXPECT_EQ(w.Cmbo->currentText(), QStringLiteral("Frauenfeld"));
}

TEST_F(AssociationLoaders, TheCantonalMultiplierGoesWhereTheCantonsRuleTakesIt) {
  // A case names the stored multiplier and where it must arrive. Fribourg fills only SteuerfussFR,
  // as a factor of at least 1 (80 gives 1, 120 gives 1.2), or 0 without a row. Glarus keeps 60 as
  // it is, and Schwyz divides 170 by 100 to 1.7.
  struct Case {
    const char* canton;
    void (canton::frmBerechnungVerein::*loader)();
    double stored;  // 0: no row for the year
    double kanton;
    double fr;
  } cases[] = {
      {"FR", &canton::frmBerechnungVerein::GemeindenLadenVereinFR, 80, 0, 1},
      {"FR", &canton::frmBerechnungVerein::GemeindenLadenVereinFR, 120, 0, 1.2},
      {"FR", &canton::frmBerechnungVerein::GemeindenLadenVereinFR, 0, 0, 0},
      {"GL", &canton::frmBerechnungVerein::GemeindenLadenVereinGL, 60, 60, 0},
      {"SZ", &canton::frmBerechnungVerein::GemeindenLadenVereinSZ, 170, 1.7, 0},
  };
  for (const Case& t : cases) {
    // The seeds already hold a multiplier for these cantons and an earlier case may have added
    // one, so it is deleted first. Otherwise the case with stored 0 would still find a row.
    must(db().execute(QStringLiteral("DELETE FROM Fuss_Kt WHERE KantonID = (SELECT KantonID FROM Kanton WHERE KantonBez = ?)"),
                      {QString::fromLatin1(t.canton)}));
    if (t.stored != 0)
      must(db().execute(QStringLiteral("INSERT INTO Fuss_Kt (FussKtID, JahrID, KantonID, Steuerfuss) "
                                       "SELECT 50, 8, KantonID, ? FROM Kanton WHERE KantonBez = ?"),
                        {t.stored, QString::fromLatin1(t.canton)}));
    // 2196 is a Fribourg municipality and matches no row in the Glarus and Schwyz cases. That does
    // no harm, since only the two multiplier members are checked here.
    ret(t.canton, 2196);
    // A new window for each case, so that no multiplier of the case before can remain in the
    // members under test.
    canton::frmBerechnungVerein w;
    (w.*t.loader)();
    EXPECT_DOUBLE_EQ(w.SteuerfussKanton, t.kanton) << t.canton << ' ' << t.stored;
    EXPECT_DOUBLE_EQ(w.SteuerfussFR, t.fr) << t.canton << ' ' << t.stored;
  }
  // The two-column list of Fribourg: name, type 4, id.
  ret("FR", 2196);
  canton::frmBerechnungVerein w;
  // The last Fribourg case left the canton without a row in Fuss_Kt, and the list is still
  // complete. The id stands in the third column here, not in the fifth as for the other cantons,
  // and the preselection must find it there.
  w.GemeindenLadenVereinFR();
  EXPECT_EQ(rows(w), QStringList({"Fribourg|81|2196||"}));
  EXPECT_EQ(w.Cmbo->currentText(), QStringLiteral("Fribourg"));
}

TEST_F(AssociationLoaders, BaselLandschaftShowsItsRatesAndBernWithoutCantonalRowLeavesColumnOneEmpty) {
  ret("BL", 2829);
  canton::frmBerechnungVerein bl;
  // 65 and 1.5 come from the types 10 and 11 of the seeds; the fourth column shows 0.
  bl.GemeindenLadenVereinBL();
  EXPECT_EQ(rows(bl), QStringList({"Liestal|65|1.5|0|2829"}));
  ret("BE", 351);
  canton::frmBerechnungVerein be;
  // Bern has neither a cantonal nor a municipal multiplier, yet it must still be listed with its
  // name and id so that the user can choose it.
  be.GemeindenLadenVereinBE();
  EXPECT_EQ(rows(be), QStringList({"Bern||||351"}));
}

TEST_F(AssociationLoaders, TheWindowLoadsTheBuildsCantonAndKeepsTheChoice) {
  // Form_Load picks the loader by the canton of the project, whereas ret sets the canton of the
  // client. Both are ZG here. The project outlives the test, so GE is put back at the end.
  core::gProjekt().setKanton(QStringLiteral("ZG"));
  canton::frmBerechnungVerein w;
  w.Form_Load();
  EXPECT_EQ(w.Cmbo->currentText(), QStringLiteral("Cham"));
  EXPECT_TRUE(w.calls().contains(QStringLiteral("GemeindenLadenVereinZG")));
  core::gProjekt().setKanton(QStringLiteral("GE"));
}

TEST_F(AssociationLoaders, AFailedReadNamesTheLoaderAndLeavesTheListEmpty) {
  canton::frmBerechnungVerein w;
  // A successful load comes first, so the empty list further down proves that the failed read
  // removed rows that were there.
  w.GemeindenLadenVereinZG();
  ASSERT_EQ(rows(w).size(), 4);
  must(db().execute(QStringLiteral("DROP TABLE Fuss_VGmd")));
  // The answer is queued before the call because the loader raises its message box while it runs.
  dialogs().msgBoxAnswers.push_back(1);
  w.GemeindenLadenVereinZG();
  EXPECT_TRUE(rows(w).isEmpty());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().title, QStringLiteral("Sub GemeindenLadenVereinZG"));
  EXPECT_EQ(w.Cmbo->currentText(), QString());
}

// The company window's list: the cantonal multiplier and the municipal ones of types 4 and 8.
TEST_F(AssociationLoaders, TheCompanyWindowListsTheCantonalAndBothMunicipalMultipliers) {
  canton::frmBerechnung w;
  // The list starts hidden and the loader shows it, which the check after the load confirms.
  EXPECT_TRUE(w.Cmbo->isHidden());
  w.GemeindenLaden();
  EXPECT_EQ(rows(w), QStringList({"Baar|82|53||1701", "Cham|82|||1702", "Menzingen|82|||1707", "Zug|82|60||1711"}));
  EXPECT_EQ(w.Cmbo->currentText(), QStringLiteral("Cham"));
  EXPECT_FALSE(w.Cmbo->isHidden());
  EXPECT_TRUE(w.Cmbo->font().bold());
  EXPECT_EQ(w.Cmbo->font().pointSize(), 8);

  // Type 8 appears as stored, 130.5 and 110, without the subtraction the association window makes
  // for Thurgau. Municipality 1 is in no row, so nothing is preselected.
  ret("TG", 1);
  w.GemeindenLaden();
  EXPECT_EQ(rows(w), QStringList({"Aadorf|117||130.5|4551", "Frauenfeld|117||110|4566"}));
  EXPECT_EQ(w.Cmbo->currentText(), QString());

  must(db().execute(QStringLiteral("DROP TABLE Fuss_VGmd")));
  dialogs().msgBoxAnswers.push_back(1);
  w.GemeindenLaden();
  EXPECT_TRUE(rows(w).isEmpty());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().title, QStringLiteral("Sub GemeindenLaden"));
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(QStringLiteral(": "))) << dialogs().msgBoxes.front().text.toStdString();

  // With no client database open the loader leaves the list empty and stays silent: the count
  // remains at the one box from the failed read.
  core::gKundeDB().reset();
  w.GemeindenLaden();
  EXPECT_TRUE(rows(w).isEmpty());
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
}

TEST_F(AssociationLoaders, TheAddressTabShowsTheRepresentativeFromTheMasterData) {
  const std::pair<const char*, const char*> master[] = {{"VerName", "Fidu SA"}, {"VerVorname", "Marc"},
                                                        {"VerAdresse", "Rue du Lac"}, {"VerHausNr", "5"},
                                                        {"VerPLZ", "1204"}, {"VerOrt", "Genève"}};
  // The values are read as UTF-8 because of the accent in Genève. The window joins street and
  // house number into one line, and postcode and town into another.
  for (const auto& [column, value] : master) core::gFelder().Add(QString::fromLatin1(column), QString::fromUtf8(value));
  canton::frmBerechnungVerein w;
  w.VertreterAnzeigenVerein();
  EXPECT_EQ(w.txt[6]->text(), QStringLiteral("Fidu SA"));
  EXPECT_EQ(w.txt[7]->text(), QStringLiteral("Marc"));
  EXPECT_EQ(w.txt[8]->text(), QStringLiteral("Rue du Lac 5"));
  EXPECT_EQ(w.txt[9]->text(), QStringLiteral("1204 Genève"));
  EXPECT_EQ(w.txt[1]->text(), QString()) << "the fifth line is the user's";
}
