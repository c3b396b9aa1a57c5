/*
 * Loads the transfer browser in its numbered modes and checks which returns each one lists, with
 * which captions, columns, cells and marks. The mode is set before Load, which fills the grid and
 * returns false if there is nothing to show. Global project and run state (user, groups, language,
 * internal mode) also steers the result, so some tests change it before a window loads. The last
 * test skips the window and calls LoadTransferList on a source database with an older layout.
 */
#include "clients/DbAccess.h"
#include "core/Globals.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "tests/transfer/TransferFixture.h"
#include "transfer/TransferList.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using testing_support::must;
using transfer::frmBackDatsImpExpBlaettern;
using transfer::kHeaderRows;

// Expected texts pass through PullAmpersand because several come from menu entries, while the
// captions are compared without the mnemonic mark.
QString t(const char* key) { return core::PullAmpersand(core::GetSprachText(QString::fromUtf8(key))); }

class TransferBrowserModesTest : public testing_support::TransferFixture {
 protected:
  // Column 2 holds the return's id; it is in none of the expected column lists below, so it is
  // read from the grid's data and not from what the user sees.
  static QStringList ids(frmBackDatsImpExpBlaettern& window) {
    QStringList list;
    // The first kHeaderRows rows are headings; the returns start after them.
    for (int r = kHeaderRows; r < window.rowCount(); ++r) list << window.cell(r, 2);
    return list;
  }
  static QList<int> shown(frmBackDatsImpExpBlaettern& window) {
    QList<int> columns;
    for (int c = 0; c < transfer::kTransferColumns; ++c)
      if (!window.Grid1().isColumnHidden(c)) columns << c;
    return columns;
  }
  static QString cellOf(frmBackDatsImpExpBlaettern& window, const QString& id, int column) {
    for (int r = kHeaderRows; r < window.rowCount(); ++r)
      if (window.cell(r, 2) == id) return window.cell(r, column);
    // A marker that differs from an empty cell, so a return missing from the list cannot pass for
    // one with a blank value.
    return QStringLiteral("<none>");
  }
};

TEST_F(TransferBrowserModesTest, EachModeListsItsReturnsUnderItsCaptionAndColumns) {
  // The ids stand in the order in which the list must show them, which is not the order of the
  // ids.
  const QString all = QStringLiteral("104 103 101 112 106 105");
  const QList<int> base = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19};
  struct Case {
    std::uint8_t mode;
    QString caption;
    QString rows;
    QList<int> columns;
    std::vector<std::pair<int, QString>> captions;  // column, caption of row 1
  };
  // Each case gives the mode, the window caption, the listed ids in order, the visible columns and
  // captions to look up in heading row 1. An empty caption list checks none of them. Mode 21 is
  // narrower than 22 by returns 106 and 105, mode 10 lists just the locked return 104, and mode 24
  // adds 108.
  const Case cases[] = {
      {4, t("Steuererklärung exportieren") + QStringLiteral(": ") + dir(), all,
       {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19},
       {{12, t("exportiert am")}, {13, t("importiert am")}, {14, t("Sachbearbeiter")}, {16, t("Geändert am")}}},
      {22, QStringLiteral("xml-Export"), all, base, {}},
      {21, QStringLiteral("xml-Export"), QStringLiteral("104 103 101 112"), base, {}},
      {7, t("mnuNeubewertung"), QStringLiteral("103 101 112"), {0, 3, 4, 5, 6, 7, 8, 14, 15, 16, 18, 19},
       {{14, t("Sachbearbeiter")}}},
      {10, t("mnuEntsperren"), QStringLiteral("104"), base, {}},
      {8, t("mnuAktualNebenDomizil"), QStringLiteral("111"), {0, 3, 4, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18, 19},
       {{12, t("Übernommen am")}, {16, t("Geändert am")}, {17, t("Geändert am")}}},
      {6, t("mnuAktualVorjahr"), QStringLiteral("102"), {0, 3, 4, 5, 6, 7, 8, 11, 12, 14, 15, 16, 17, 18, 19},
       {{12, t("Übernommen am")}}},
      {11, t("mnuAktualVorjahr") + QStringLiteral(" 2014"), QStringLiteral("107"),
       {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, {}},
      {12, t("mnuSTEZuordnen"), all, {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 18, 19},
       {{12, t("Benutzergruppe")}}},
      {13, t("mnuVertreterAktualisieren"), all, {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 18, 19},
       {{12, t("Vertreter")}}},
      {14, t("mnuVertreterAktualisieren"), all, {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 18, 19}, {}},
      {24, QString(), QStringLiteral("104 108 103 101 112 106 105"), base, {{14, t("Mandatsleiter")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    frmBackDatsImpExpBlaettern window;
    window.mbyteAktuellerTyp = c.mode;
    ASSERT_TRUE(window.Load());
    EXPECT_EQ(window.windowTitle(), c.caption);
    EXPECT_EQ(ids(window).join(QLatin1Char(' ')), c.rows);
    // The count covers the returns only, without the heading rows.
    EXPECT_EQ(window.mintAnzDaten(), ids(window).size());
    EXPECT_EQ(shown(window), c.columns);
    for (const auto& [column, caption] : c.captions) EXPECT_EQ(window.grid().cell(1, column), caption) << column;
    // Heading row 0 names groups of columns and is the same in all these modes; row 1 names the
    // single columns and changes with the mode.
    EXPECT_EQ(window.grid().cell(0, 5), t("Steuerpflichtige"));
    EXPECT_EQ(window.grid().cell(0, 12), t("Steuererklärungen"));
  }
}

TEST_F(TransferBrowserModesTest, TheModesFillTheirOwnCellsAndMarks) {
  {
    frmBackDatsImpExpBlaettern window;
    window.mbyteAktuellerTyp = 4;
    ASSERT_TRUE(window.Load());
    EXPECT_EQ(cellOf(window, "101", 5), "Abt AG");
    EXPECT_EQ(cellOf(window, "101", 8), "Bern");
    EXPECT_EQ(cellOf(window, "101", 10), "GE");
    EXPECT_EQ(cellOf(window, "101", 14), "MV");
    EXPECT_EQ(cellOf(window, "101", 16), "12.03.2015");
    // Mode 4 shows the export with its time of day; mode 10 below shows the same export as a bare
    // date.
    EXPECT_EQ(cellOf(window, "104", 12), "01.02.2015 08:00:00");
    EXPECT_EQ(cellOf(window, "101", 19), t("Nein"));
    EXPECT_EQ(cellOf(window, "101", 0), "");
    // The endings carry the year after the filter year: 2014 gives Z15 and T15.
    EXPECT_EQ(window.mstrFsZipEndung, "Z15");
    EXPECT_EQ(window.mstrFiskaroEndung, "T15");
    EXPECT_EQ(window.mintFilterjahr, 2014);
    EXPECT_FALSE(window.chkBenutzer().isVisibleTo(&window));
  }
  {
    // Internal mode turns column 14 from the case worker into the mandate leader, so return 101
    // shows CR instead of MV, and brings up the user check box.
    core::runState().gInternalMode = true;
    frmBackDatsImpExpBlaettern window;
    window.mbyteAktuellerTyp = 4;
    ASSERT_TRUE(window.Load());
    EXPECT_EQ(window.grid().cell(1, 14), t("Mandatsleiter"));
    EXPECT_EQ(cellOf(window, "101", 14), "CR");
    EXPECT_TRUE(window.chkBenutzer().isVisibleTo(&window));
    // The run state is global; left on, it would change the windows loaded after this one.
    core::runState().gInternalMode = false;
  }
  {
    frmBackDatsImpExpBlaettern window;
    window.mbyteAktuellerTyp = 10;
    ASSERT_TRUE(window.Load());
    // In mode 10 column 14 holds the kind of taxpayer instead of a person.
    EXPECT_EQ(cellOf(window, "104", 14), "Kapitalgesellschaft");
    EXPECT_EQ(cellOf(window, "104", 12), "01.02.2015");
  }
  {
    frmBackDatsImpExpBlaettern window;
    window.mbyteAktuellerTyp = 6;
    ASSERT_TRUE(window.Load());
    // Columns 16 and 17 set the two years side by side, the filter year 2014 before the year 2013
    // that is carried over.
    EXPECT_EQ(window.grid().cell(0, 16), t("Bearbeitet") + QStringLiteral(" 2014"));
    EXPECT_EQ(window.grid().cell(0, 17), t("Bearbeitet") + QStringLiteral(" 2013"));
    EXPECT_EQ(cellOf(window, "102", 12), "05.01.2015");
    EXPECT_EQ(cellOf(window, "102", 16), "12.03.2015");  // the client's return of 2014
  }
  {
    frmBackDatsImpExpBlaettern window;
    window.mbyteAktuellerTyp = 13;
    ASSERT_TRUE(window.Load());
    EXPECT_EQ(cellOf(window, "103", 12), "Treuhand Muster");
    // A ticked row holds "-1" in column 0 and an unticked one an empty text. Return 103, which has
    // a representative, comes up ticked; 101 does not.
    EXPECT_EQ(cellOf(window, "103", 0), "-1");
    EXPECT_EQ(cellOf(window, "101", 0), "");
    EXPECT_EQ(cellOf(window, "101", 13), "");
  }
  {
    frmBackDatsImpExpBlaettern window;
    window.mbyteAktuellerTyp = 14;
    ASSERT_TRUE(window.Load());
    QStringList marked;
    // Marks are the grid's row selection and separate from the ticks in column 0, hence isMarked.
    for (int r = kHeaderRows; r < window.rowCount(); ++r)
      if (window.grid().isMarked(r)) marked << window.cell(r, 2);
    EXPECT_EQ(marked.join(' '), "103 101 112 106 105");  // 104 was exported
  }
  {
    frmBackDatsImpExpBlaettern window;
    window.mbyteAktuellerTyp = 15;
    ASSERT_TRUE(window.Load());
    for (int r = kHeaderRows; r < window.rowCount(); ++r) EXPECT_TRUE(window.grid().isMarked(r)) << r;
  }
}

TEST_F(TransferBrowserModesTest, UsersSeeTheirGroupsAndAssignmentModesNameTheGroup) {
  core::Projekt& p = core::gProjekt();
  // The user's groups are a list with 0xFF before, between and after the numbers, so groups 3 and
  // 5 read as sep 3 sep 5 sep.
  const QString sep(QChar(0xFF));
  struct Case {
    const char* name;
    bool user;
    bool admin;
    QString groups;
    QString rows;
  };
  // Returns 109 and 110 belong to groups 3 and 5. With user mode off they stay out, a user sees
  // only the returns of the own groups, and an administrator sees both kinds even though group 1
  // owns none of them.
  const Case cases[] = {
      {"user mode off: no return with a group", false, false, QString(), "104 103 101 112 106 105"},
      {"a user of group 3", true, false, sep + "3" + sep, "109"},
      {"a user of groups 3 and 5", true, false, sep + "3" + sep + "5" + sep, "109 110"},
      {"an administrator", true, true, sep + "1" + sep, "104 109 110 103 101 112 106 105"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // These go into the global project and must be set before Load, which filters by them.
    p.User = c.user;
    p.Admin = c.admin;
    p.BGruppen = c.groups;
    frmBackDatsImpExpBlaettern window;
    window.mbyteAktuellerTyp = 12;
    ASSERT_TRUE(window.Load());
    EXPECT_EQ(ids(window).join(' '), c.rows);
    // The name is looked up only where the case lists the return; elsewhere cellOf would give its
    // marker.
    if (c.rows.contains("109")) {
      EXPECT_EQ(cellOf(window, "109", 12), "Revision");
    }
    if (c.rows.contains("110")) {
      EXPECT_EQ(cellOf(window, "110", 12), "Steuern");
    }
    EXPECT_EQ(window.cboBenutzer().count(), 2);
  }
}

TEST_F(TransferBrowserModesTest, AnEmptyListClosesTheWindowUnshown) {
  for (std::uint8_t mode : {std::uint8_t{1}, std::uint8_t{3}, std::uint8_t{18}}) {
    SCOPED_TRACE(mode);
    frmBackDatsImpExpBlaettern window;
    window.mbyteAktuellerTyp = mode;
    window.mstrAktuelleWahl = dir() + QStringLiteral("GE");
    // False tells the caller not to show the window; in these modes an empty list brings up no
    // message.
    EXPECT_FALSE(window.Load());
    EXPECT_EQ(window.mintAnzDaten(), 0);
    EXPECT_FALSE(window.isVisible());
  }
  // Return 104 is the only one that mode 10 lists, so deleting it leaves nothing to unlock.
  must(kundeDb().execute(QStringLiteral("DELETE FROM A_SteuerPflV WHERE SteuerPfVlID = 104")));
  // Unlocking without a locked return says so.
  frmBackDatsImpExpBlaettern window;
  window.mbyteAktuellerTyp = 10;
  // Queued before Load, because the message appears while it runs.
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(window.Load());
  EXPECT_EQ(window.mintAnzDaten(), 0);
  // The boxes were not cleared after the loop, so one in total also shows that the three modes
  // above stayed silent.
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
}

TEST_F(TransferBrowserModesTest, AnImportSourceWithoutGuiFindsEarlierImportsByTheirGuiPrefix) {
  // An export file of an older program: no GUI column; the client database knows return 7 of
  // export file 4 by the GUI "4-7_…".
  const QString path = dir() + QStringLiteral("old.mdb");
  {
    // The inner block ends this connection before the file is opened again as the import source.
    auto old = must(platform::Database::create(path));
    for (const char* sql :
         {"CREATE TABLE A_SteuerPfl (SteuerPflID INTEGER, STPflNummer TEXT, NameSt TEXT, VornameSt TEXT)",
          "CREATE TABLE A_SteuerPflV (SteuerPfVlID INTEGER, SteuerPflID INTEGER, SteTypID INTEGER, KurzBez TEXT, PLZ TEXT,"
          " Ort TEXT, Exportiert TEXT, Importiert TEXT, Inaktiv INTEGER, Modified TEXT, Selektion TEXT,"
          " NebenDomizil INTEGER, SachbeID INTEGER)",
          "CREATE TABLE SteTyp (SteTypID INTEGER, JahrID INTEGER, KantonID INTEGER, StPflTypID INTEGER, SteTypName TEXT)",
          "CREATE TABLE Jahr (JahrID INTEGER, Steuerjahr INTEGER)", "CREATE TABLE Kanton (KantonID INTEGER, KantonBez TEXT)",
          "CREATE TABLE Attribut (AttributID INTEGER)", "CREATE TABLE AttrBez (AttributID INTEGER, SpracheID INTEGER, AttrBez TEXT)",
          "INSERT INTO A_SteuerPfl VALUES (1, NULL, NULL, NULL)",
          "INSERT INTO A_SteuerPflV (SteuerPfVlID, SteuerPflID, SteTypID) VALUES (7, 1, 21)",
          "INSERT INTO SteTyp VALUES (21, 3, 8, 14, 'GE 2014')", "INSERT INTO Jahr VALUES (3, 2014)",
          "INSERT INTO Kanton VALUES (8, 'GE')", "INSERT INTO Attribut VALUES (14)",
          "INSERT INTO AttrBez VALUES (14, 1, 'Kapitalgesellschaft')"})
      must(old.execute(QString::fromLatin1(sql)));
  }
  // The prefix is the export file's number and the return's id in that file, 4 and 7. The client's
  // own return has the id 103, so only the GUI can link the two.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET GUI = '4-7_ABC', Importiert = '2015-03-01' WHERE SteuerPfVlID = 103")));
  auto source = must(platform::Database::open(path));
  transfer::ListRequest request;
  request.mode = 3;
  request.filterjahr = 2014;
  // Gives the first half of the prefix; the second half is the id of each row in the source.
  request.exportfileId = 4;
  const transfer::TransferListing listing = transfer::LoadTransferList(source, request);
  ASSERT_EQ(listing.rows.size(), 1u);
  // The source has no GUI column, and the listing reports that instead of failing on it.
  EXPECT_FALSE(listing.hasGui);
  // The source row has no import date; 2015-03-01 comes from return 103 in the client database and
  // is shown in day order.
  EXPECT_EQ(listing.rows[0].at(13), "01.03.2015");
  // Reached through several tables: type 21 points to attribute 14, whose name in language 1 is
  // this text.
  EXPECT_EQ(listing.rows[0].at(14), "Kapitalgesellschaft");
}

}  // namespace
