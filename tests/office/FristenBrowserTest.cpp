// The deadline browser in its modes over the fixture's returns: set-up per build, marks,
// editing, the buttons and the remembered settings.
#include "clients/Vertreter.h"
#include "core/FeldValues.h"
#include "core/SkinnedButton.h"
#include "office/FristenSpalten.h"
#include "office/frmBlaetternFristen.h"
#include "platform/Clock.h"
#include "shell/BrowserHeader.h"
#include "tests/office/FristenFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

namespace office_tests {
namespace {

using office::frmBlaetternFristen;
using Ausgabe = office::frmBlaetternFristen::Ausgabe;
namespace spalte = office::spalte;

// Separates the entries of the stored column settings. A stored text begins with it and has one
// after each entry, and column 0 is left out. With three columns that is separator, entry 1,
// separator, entry 2, separator: as many separators as columns.
const QChar kSep(0xFF);

// The helpers find rows by return id instead of by fixed position, so the tests do not depend on
// the sort order of the grid.
class FristenBrowser : public FristenFixture {
 protected:
  static int rowOf(const frmBlaetternFristen& window, int returnId, int nth = 0) {
    // A return has one row per request. The counter goes down only on rows of the wanted return,
    // because the comparison before it stops the others. For return 12, nth = 1 skips the first
    // match and gives the second. Without a match the result is -1.
    for (int r = 0; r < window.grid().rowCount(); ++r)
      if (window.grid().cell(r, spalte::ReturnId).toInt() == returnId && nth-- == 0) return r;
    return -1;
  }
  static QString caption(int count, bool filtered) {
    QString c = QStringLiteral("Contrôle des délais (") + QString::number(count) + " " + text("Steuererklärungen") + ")";
    if (filtered) c += " **" + text("Filter gesetzt") + "**";
    return c;
  }
  // Has to run before the window is built, since the extension date is worked out on opening. The
  // rule's date has no year: "30.09." turns into 30.09.2015 for the tax period 2014.
  void rulesWithV1() {
    writeFile(QStringLiteral("fiskaro2015.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<fiskaro><Fristen version="Juristische Personen"><canton canton="GE">
<cbo art="normal" frist="6monat" v1="30.09."/></canton></Fristen></fiskaro>)");
  }
};

TEST_F(FristenBrowser, AFirstOpeningInGenevaTakesTheBuildsDefaults) {
  rulesWithV1();
  // The mode is given in mixed case here and comes back in capitals, so later comparisons can use
  // one spelling.
  menu(QStringLiteral("BestimmterKunde"));
  frmBlaetternFristen window;
  EXPECT_EQ(window.mode(), "BESTIMMTERKUNDE");
  EXPECT_EQ(window.ausgabe(), Ausgabe::ListeProBehoerde);
  EXPECT_TRUE(window.chkEmail().isChecked());
  EXPECT_FALSE(window.option(Ausgabe::Datei).isChecked());
  // The window is never shown in this test, and isVisible() would therefore be false for every
  // child. isVisibleTo() tells whether the child would appear along with the window.
  EXPECT_FALSE(window.option(Ausgabe::Online).isVisibleTo(&window));
  EXPECT_EQ(window.grid().searchColumn(), 13);
  EXPECT_EQ(window.txtTaxPeriod().text(), "2014");
  EXPECT_EQ(window.Text0().text(), "31.12.2015");
  EXPECT_EQ(window.txtExtendUntil().text(), "30.09.2015");
  EXPECT_EQ(window.txtExpeditionDate().text(), "15.03.2015");
  // The grid counts requests and not just returns: return 12 appears twice among the five rows.
  EXPECT_EQ(window.grid().rowCount(), 5);
  EXPECT_EQ(window.windowTitle(), caption(5, false));
  EXPECT_TRUE(window.frame("SSFrame3").isVisibleTo(&window));
  EXPECT_TRUE(window.frame("fraDeadlines").isVisibleTo(&window));
  EXPECT_FALSE(window.frame("SSFrame1").isVisibleTo(&window));
  // No row is marked in this mode.
  for (int r = 0; r < window.grid().rowCount(); ++r) EXPECT_FALSE(window.grid().isMarked(r));
  screenshot(window, QStringLiteral("fristen-bestimmterkunde"));
}

TEST_F(FristenBrowser, WithoutARuleTheExtensionRunsToTheYearsEnd) {
  menu(QStringLiteral("BESTIMMTERKUNDE"));
  frmBlaetternFristen window;
  // No rules file is written here. With the rule of the test above the same field shows
  // 30.09.2015.
  EXPECT_EQ(window.txtExtendUntil().text(), "31.12.2015");
}

TEST_F(FristenBrowser, TheCantonDecidesWhichOutputIsChosen) {
  const struct {
    const char* kanton;
    Ausgabe chosen;
    bool email;
    const char* mainButton;
  } cases[] = {{"GR", Ausgabe::BriefProKunde, false, "btnFertigstellen"},
               {"BS", Ausgabe::Datei, false, "btnSpeichern"},
               {"ZG", Ausgabe::ListeProBehoerde, true, "btnFertigstellen"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kanton);
    // Set before the window is built, because the opening chooses the output, the mail box and the
    // caption of button 1 from the canton.
    core::gProjekt().setKanton(QLatin1String(c.kanton));
    menu(QStringLiteral("BESTIMMTERKUNDE"));
    frmBlaetternFristen window;
    EXPECT_EQ(window.ausgabe(), c.chosen);
    EXPECT_EQ(window.chkEmail().isVisibleTo(&window), c.email);
    EXPECT_EQ(window.button(1).text(), text(c.mainButton));
  }
}

TEST_F(FristenBrowser, TheZurichOnlineRequestIsOpenUntilTheEndOfMarch) {
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  core::gProjekt().eFiling = true;
  menu(QStringLiteral("BESTIMMTERKUNDE"));
  frmBlaetternFristen window;
  ASSERT_TRUE(window.option(Ausgabe::Online).isEnabled());
  // The clock is moved while the window is open, so the deadline is tested at the click and not at
  // the opening. 31.03. at 18:00 still passes: the last day counts in full.
  platform::clock::fix(QDateTime(QDate(2015, 3, 31), QTime(18, 0)));
  window.option(Ausgabe::Online).click();
  EXPECT_EQ(window.ausgabe(), Ausgabe::Online);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_FALSE(window.button(3).isEnabled());
  platform::clock::fix(QDateTime(QDate(2015, 4, 1), QTime(8, 0)));
  dialogs().msgBoxAnswers = {1};
  // The option is already chosen from the first click. Qt emits clicked for a checked radio button
  // as well, so the date is tested again and the output falls back to the list per authority.
  window.option(Ausgabe::Online).click();
  EXPECT_EQ(window.ausgabe(), Ausgabe::ListeProBehoerde);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  // The message names both ends of the period, not just the day that was missed.
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains("01.02.2015"));
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains("31.03.2015"));
}

TEST_F(FristenBrowser, AClickTogglesTheMarkAndARangeTakesTheInverseOfItsFirstRow) {
  menu(QStringLiteral("FRISTENLOESCHEN"));
  frmBlaetternFristen window;
  std::vector<QStringList> rows;
  // Twelve made-up rows replace the loaded ones, so the ranges below have known positions. Row 6
  // starts out marked.
  for (int r = 0; r < 12; ++r) {
    QStringList cells(office::kFristenSpalten);
    cells[spalte::ReturnId] = QString::number(100 + r);
    cells[spalte::Mark] = r == 6 ? QStringLiteral("1") : QString();
    rows.push_back(cells);
  }
  window.grid().setRows(office::kFristenSpalten, rows);
  // The first two arguments are the ends of the clicked range and the third is the column. The
  // same row twice is a plain click.
  window.GridClick(2, 2, 5);
  EXPECT_TRUE(window.grid().isMarked(2));
  window.GridClick(2, 2, 5);
  EXPECT_FALSE(window.grid().isMarked(2));
  window.grid().setCell(5, spalte::Mark, QStringLiteral("-1"));
  // Row 5 is marked, so its inverse, no mark, goes to all of rows 5 to 9. Row 6 had a mark of its
  // own and loses it too, as the rows are not toggled one by one.
  window.GridClick(5, 9, 5);
  for (int r = 5; r <= 9; ++r) EXPECT_FALSE(window.grid().isMarked(r)) << r;
  // A range may be given from bottom to top. Rows 7 to 9 are unmarked after the step before, so
  // they all become marked.
  window.GridClick(9, 7, 5);
  for (int r = 7; r <= 9; ++r) EXPECT_EQ(window.grid().cell(r, spalte::Mark), "-1") << r;
}

TEST_F(FristenBrowser, InTheApprovalModeCellsAreEditedWithChecks) {
  menu(QStringLiteral("BEWILL"));
  frmBlaetternFristen window;
  const int first = rowOf(window, 12, 0);
  const int second = rowOf(window, 12, 1);
  // rowOf gives -1 when the row is missing, and the calls below need a real row index.
  ASSERT_GE(second, 0);
  // Column 9 can be edited on the first row of a return but not on its second request, whereas the
  // submission date can be edited on both. Column 7 is closed on the second row.
  EXPECT_TRUE(window.OpensEditor(first, 9));
  EXPECT_FALSE(window.OpensEditor(second, 9));
  EXPECT_TRUE(window.OpensEditor(second, spalte::Eingereicht));
  EXPECT_FALSE(window.OpensEditor(second, 7));
  // A click into an editable column leaves the mark as it is.
  const bool marked = window.grid().isMarked(second);
  window.GridClick(second, second, spalte::Eingereicht);
  EXPECT_EQ(window.grid().isMarked(second), marked);

  // An accepted date is written in full form: 1.2.2016 becomes 01.02.2016.
  EXPECT_TRUE(window.EditCell(first, spalte::Eingereicht, QStringLiteral("1.2.2016")));
  EXPECT_EQ(window.grid().cell(first, spalte::Eingereicht), "01.02.2016");
  dialogs().msgBoxAnswers = {1};
  // A text that is no date brings one message, and the cell keeps the last accepted value.
  EXPECT_FALSE(window.EditCell(first, spalte::Eingereicht, QStringLiteral("32.13")));
  EXPECT_EQ(window.grid().cell(first, spalte::Eingereicht), "01.02.2016");
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  // Dots and blanks alone count as no date, so they empty the cell without a message.
  EXPECT_TRUE(window.EditCell(first, 10, QStringLiteral(" .. ")));
  EXPECT_EQ(window.grid().cell(first, 10), "");

  const int thirteen = rowOf(window, 13);
  // The choice is passed as an id. The cell shows the person's short name, while the id goes into
  // the database at once, without waiting for the window to close.
  window.ChoosePerson(thirteen, spalte::Sachbearbeiter, QStringLiteral("2"));
  EXPECT_EQ(window.grid().cell(thirteen, spalte::Sachbearbeiter), "MV");
  EXPECT_EQ(cell(kundeDb(), QStringLiteral("SELECT SachbeID FROM A_SteuerPflV WHERE SteuerPfVlID = 13")).toInt(), 2);
  // A choice that is not a number is stored as id 1, the entry that has no short name in the
  // person lists.
  window.ChoosePerson(thirteen, spalte::Mandatsleiter, QStringLiteral("kein"));
  EXPECT_EQ(cell(kundeDb(), QStringLiteral("SELECT MandatID FROM A_SteuerPflV WHERE SteuerPfVlID = 13")).toInt(), 1);
}

TEST_F(FristenBrowser, TheApprovalGoesIntoTheMarkedShownRowsAndIsStored) {
  menu(QStringLiteral("BEWILL"));
  frmBlaetternFristen window;
  // In this mode the rows start out marked, so the filter is what limits the approval below.
  for (int r = 0; r < window.grid().rowCount(); ++r) EXPECT_EQ(window.grid().cell(r, spalte::Mark), "-1");
  window.chooseFilter(7, QStringLiteral("Alpha SA"));
  EXPECT_EQ(window.windowTitle(), caption(2, true));
  window.Text0().setText(QStringLiteral("31.10.2015"));
  // The date goes into both requests of return 12 and becomes its due date. Return 13 is marked as
  // well, but hidden by the filter, and keeps its values.
  window.cmdOKEnd_Click(0);
  EXPECT_EQ(requests(12), (QStringList{"15.01.2015/30.06.2015/31.10.2015", "15.02.2015/30.09.2015/31.10.2015"}));
  EXPECT_EQ(fristdatum(12), "31.10.2015");
  EXPECT_EQ(window.grid().cell(rowOf(window, 13), spalte::Bewilligt), "");
  EXPECT_EQ(fristdatum(13), "30.09.2015");

  // Button 2 marks the open requests only.
  window.grid().setCell(rowOf(window, 12, 1), spalte::Bewilligt, QString());
  window.cmdOKEnd_Click(2);
  EXPECT_EQ(window.grid().cell(rowOf(window, 12, 1), spalte::Mark), "1");
  EXPECT_EQ(window.grid().cell(rowOf(window, 12, 0), spalte::Mark), "");
  // Return 13 has no approval either, but the filter hides it, and it ends up without a mark.
  EXPECT_EQ(window.grid().cell(rowOf(window, 13), spalte::Mark), "");
}

TEST_F(FristenBrowser, DeletionAndRecomputationWorkOnTheMarkedRowsAndReload) {
  menu(QStringLiteral("FRISTENLOESCHEN"));
  {
    // The block ends the first window before the menu switches to the next mode.
    frmBlaetternFristen window;
    window.grid().setCell(rowOf(window, 12, 0), spalte::Mark, QStringLiteral("-1"));
    window.cmdOKEnd_Click(1);
    // Deleting takes away the marked request, not the return: 12 keeps its second request, and the
    // reloaded grid goes from five rows to four.
    EXPECT_EQ(requests(12), QStringList{"15.02.2015/30.09.2015/"});
    EXPECT_EQ(window.grid().rowCount(), 4);
  }
  menu(QStringLiteral("KORREKTUR_DATUM"));
  // Both returns get the same wrong date, and just 13 is marked below. The unmarked 12 then shows
  // that the recomputation leaves it alone.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Fristdatum = ? WHERE SteuerPfVlID IN (12, 13)"),
                         {core::fnEnDeCr(QStringLiteral("01.01.2016"))}));
  frmBlaetternFristen window;
  window.grid().setCell(rowOf(window, 13), spalte::Mark, QStringLiteral("1"));
  window.cmdOKEnd_Click(1);
  EXPECT_EQ(fristdatum(13), "30.09.2015");
  EXPECT_EQ(fristdatum(12), "01.01.2016");
  EXPECT_EQ(window.grid().cell(rowOf(window, 13), spalte::Fristdatum), "30.09.2015");
}

TEST_F(FristenBrowser, UnreadableRulesAreNamedOncePerOpening) {
  // The root element is never closed, so this is not well-formed XML and no rule can be read from
  // it.
  writeFile(QStringLiteral("fiskaro2015.xml"), "<fiskaro>");
  menu(QStringLiteral("KORREKTUR_DATUM"));
  // Two answers are queued: one for the message at the opening and one for the recomputation.
  dialogs().msgBoxAnswers = {1, 1};
  frmBlaetternFristen window;
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(fristdatum(13), "");
  // The recomputation cannot compute either: it says so, and the reload stays silent.
  window.grid().setCell(rowOf(window, 13), spalte::Mark, QStringLiteral("1"));
  // The reload meets the same unreadable file, yet the count stays at one because the problem was
  // already named for this opening.
  window.reload();
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  window.cmdOKEnd_Click(1);
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(window.grid().cell(rowOf(window, 13), spalte::Fristdatum), "");
}

TEST_F(FristenBrowser, TheRepresentativeFilterChoosesTheFirmForTheLetters) {
  must(kundeDb().execute(QStringLiteral("INSERT INTO A_Vertreter (VertreterID, VName) VALUES (1, ?), (2, ?)"),
                         {core::fnEnDeCr(QStringLiteral("Erste Treuhand")), core::fnEnDeCr(QStringLiteral("Zweite Treuhand"))}));
  // The function returns a reference, so this assignment sets the shared id of the default firm
  // for the calls below.
  clients::gVertreterID() = 1;
  menu(QStringLiteral("BEWILL"));
  frmBlaetternFristen window;
  window.FirmaLesen1(1);
  // The all-value of the filter names no firm, so the letters use the default one.
  window.chooseFilter(spalte::Vertreter, QStringLiteral("(Tous)"));
  window.VertreterFestlegen();
  EXPECT_EQ(core::feldTextIn(clients::gVertreterFelder(), QStringLiteral("VName")), "Erste Treuhand");
  window.chooseFilter(spalte::Vertreter, QStringLiteral("Zweite Treuhand"));
  window.VertreterFestlegen();
  EXPECT_EQ(core::feldTextIn(clients::gVertreterFelder(), QStringLiteral("VName")), "Zweite Treuhand");
  // A name without a matching firm also leads to the default. The previous choice, Zweite
  // Treuhand, must not linger in the shared fields.
  window.chooseFilter(spalte::Vertreter, QStringLiteral("Niemand"));
  window.VertreterFestlegen();
  EXPECT_EQ(core::feldTextIn(clients::gVertreterFelder(), QStringLiteral("VName")), "Erste Treuhand");
}

TEST_F(FristenBrowser, SettingsAreStoredAndTheFiltersComeBack) {
  menu(QStringLiteral("FAELLIG"));
  {
    frmBlaetternFristen window;
    window.chooseFilter(7, QStringLiteral("Cercle"));
    EXPECT_TRUE(window.filterSet());
    window.EinstellungenSpeichern();
    const QString widths = setting("SpaltenBreiteFrist");
    // Column 0 is not stored, so the leading separator makes the count equal to the number of
    // columns. Each stored width is at least 50.
    EXPECT_EQ(widths.count(kSep), office::kFristenSpalten);
    for (const QString& width : widths.split(kSep, Qt::SkipEmptyParts)) EXPECT_GE(width.toInt(), 50);
    EXPECT_TRUE(setting("FilterGridFristen").startsWith(kSep));
    EXPECT_EQ(setting("Kurz_NrFrist"), "13");
    EXPECT_EQ(setting("OptionExcel"), "0");
  }
  // The second window is built while the first is already gone, so its filter can only come from
  // the stored settings.
  frmBlaetternFristen again;
  EXPECT_EQ(again.grid().filter(7), "Cercle");
  EXPECT_EQ(again.shownCount(), 1);
  // Stored filters that leave no row fall back to the all-value.
  setSetting("FilterGridFristen", [] {
    QStringList filters(office::kFristenSpalten, QStringLiteral("(Tous)"));
    filters[7] = QStringLiteral("Personne");
    QString text(kSep);
    for (int c = 1; c < filters.size(); ++c) text += filters[c] + kSep;
    return text;
  }());
  frmBlaetternFristen fallback;
  // No row matches "Personne", so the filters are reset and all five rows appear. Otherwise the
  // browser would open with an empty grid.
  EXPECT_EQ(fallback.shownCount(), 5);
  EXPECT_FALSE(fallback.filterSet());
  EXPECT_EQ(fallback.grid().filter(7), "(Tous)");
}

TEST_F(FristenBrowser, TheReceiptModeHasNoAuthorityAndRequestColumns) {
  menu(QStringLiteral("EMPFANGSEL"));
  frmBlaetternFristen window;
  // The grid has its own column count in this mode. The columns that do not apply are hidden and
  // not removed, so the column numbers keep their meaning.
  EXPECT_EQ(window.grid().columns(), office::kFristenSpaltenEmpfang);
  for (int c = 14; c <= 18; ++c) EXPECT_TRUE(window.Grid1().isColumnHidden(c)) << c;
  EXPECT_TRUE(window.Grid1().isColumnHidden(38));
  EXPECT_FALSE(window.Grid1().isColumnHidden(13));
  EXPECT_FALSE(window.frame("SSFrame3").isVisibleTo(&window));
  EXPECT_TRUE(window.frame("fraOutputOptions").isVisibleTo(&window));
  for (int r = 0; r < window.grid().rowCount(); ++r) EXPECT_FALSE(window.grid().isMarked(r));
  screenshot(window, QStringLiteral("fristen-empfangsel"));
}

TEST_F(FristenBrowser, TheApprovalModeShowsItsFrames) {
  menu(QStringLiteral("BEWILL"), QStringLiteral("Délais &accordés"));
  frmBlaetternFristen window;
  // SSFrame1 is hidden in the request mode and appears here. The buttons also change their role: 0
  // enters the approval and 1 closes the window.
  EXPECT_TRUE(window.frame("SSFrame1").isVisibleTo(&window));
  EXPECT_TRUE(window.frame("ssFrame2").isVisibleTo(&window));
  EXPECT_TRUE(window.frame("fraFaellig").isVisibleTo(&window));
  EXPECT_EQ(window.button(1).text(), text("btnSchliessen"));
  EXPECT_EQ(window.button(0).text(), text("btnEintragen"));
  screenshot(window, QStringLiteral("fristen-bewill"));
}

TEST_F(FristenBrowser, ClosingSavesTheEditsAndAFailedSaveKeepsTheWindowOpen) {
  menu(QStringLiteral("BEWILL"));
  frmBlaetternFristen window;
  window.show();
  const int row = rowOf(window, 13);
  ASSERT_TRUE(window.EditCell(row, spalte::Eingereicht, QStringLiteral("02.04.2015")));
  // Return 13 has no request yet, so saving the edit means an insert, and that is what the trigger
  // stops.
  must(kundeDb().execute(QStringLiteral("CREATE TRIGGER Nein BEFORE INSERT ON A_Frist "
                                        "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
  dialogs().msgBoxAnswers = {1};
  window.reject();
  // A failed save must not close the window, since the edit exists only in the grid until it is
  // stored. After the trigger is dropped, the same close succeeds and writes it.
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.grid().cell(row, spalte::Eingereicht), "02.04.2015");
  must(kundeDb().execute(QStringLiteral("DROP TRIGGER Nein")));
  window.reject();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(requests(13), QStringList{"02.04.2015//"});
}

TEST_F(FristenBrowser, ThePersonListsOfferIdAndShortName) {
  // Each entry is the id after a number sign, a semicolon, the short name and a bar. Entry 1 has
  // an empty short name. With false as the second argument, the filter choices for all and for
  // non-empty come first.
  EXPECT_EQ(office::PersonenAuswahlliste(QStringLiteral("A_Sachbearbeiter"), true), "#1;|#2;MV|");
  EXPECT_EQ(office::PersonenAuswahlliste(QStringLiteral("A_Mandatsleiter"), false), "(Tous)|(Non vide) |  #1;|#2;CR|");
  // The 26 Swiss cantons and Liechtenstein, which comes last.
  EXPECT_EQ(office::KantonListe().size(), 27);
  EXPECT_EQ(office::KantonListe().last(), "FL");
}

}  // namespace
}  // namespace office_tests
