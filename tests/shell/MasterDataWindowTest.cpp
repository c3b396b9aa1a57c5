// The company master-data window, the representative window and the staff window.
#include "clients/Kunde.h"
#include "clients/KundeInit.h"
#include "clients/NeuerKunde.h"
#include "clients/ReturnHooks.h"
#include "clients/Vertreter.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "shell/KennwortHash.h"
#include "shell/Password2.h"
#include "shell/PasswordBox.h"
#include "shell/ProgramServices.h"
#include "shell/ShellState.h"
#include "shell/Stamm.h"
#include "shell/StartupServices.h"
#include "shell/frmSach.h"
#include "shell/frmStammdatenJur.h"
#include "tests/shell/ClientWindowsFixture.h"
#include "tests/shell/ModalScript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace shell_tests {
namespace {

using shell::frmStammdatenJur;
using testing_support::must;

class MasterDataWindowTest : public ClientWindowsFixture {
 protected:
  void SetUp() override {
    ClientWindowsFixture::SetUp();
    // Guided input is off unless a test turns it on, because it changes where the last tab leads.
    core::gProjekt().NoAssistent = true;
  }
  // Loads a return and then sets the mode, which must be done before the window is built. An empty
  // mode opens the return itself; "Only" starts a further return of the same client and "Copy" a
  // duplicate.
  void open(std::int32_t returnId, const char* mode = "") {
    ASSERT_TRUE(clients::KundeInit(returnId, true));
    clients::returnContext().gStammdatenModus = QLatin1String(mode);
  }
  // Reads the field store behind the window, not the edit. Checking both shows whether an entry
  // was displayed and also taken over.
  static QString feld(const char* column) { return core::feldText(QLatin1String(column)); }
  // Sends the focus event straight to the edit, so the checks on leaving a field run even when the
  // window is not shown and never had the focus.
  static void leave(QWidget* edit) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
  }
  // Uses real key events because setText() does not emit textEdited, so code that reacts to typing
  // would not run. An empty text just clears the field.
  static void retype(QLineEdit* edit, const QString& typed) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
  }
  qint64 rows(const QString& sql, const QVariantList& params = {}) { return count(kundeDb(), sql, params); }
};

TEST_F(MasterDataWindowTest, ShowsTheReturnOnTabOneAndLooksTidy) {
  open(kCompany);
  frmStammdatenJur window;
  EXPECT_EQ(window.tabs().currentIndex(), 0);
  EXPECT_EQ(window.field("NameSt")->text(), "Alpha SA");
  EXPECT_EQ(window.field("vorNameSt")->text(), "Holding");
  EXPECT_EQ(window.gemeinde().currentText(), QString::fromUtf8("Genève*"));
  EXPECT_EQ(window.gemeindePLZ().text(), "1204");
  // The combo box carries the id of the staff member as item data; the test compares that, not the
  // visible name.
  EXPECT_EQ(window.sachbearbeiter().currentData().toInt(), 2);
  EXPECT_EQ(window.field("Fristdatum")->text(), "30.09.2015");
  EXPECT_EQ(window.fristGrid().rowCount(), 2);
  // Geneva shows the declaration code with its mask.
  EXPECT_FALSE(window.field("LaufNr")->isHidden());
  EXPECT_EQ(window.label("LaufNr")->text(), QString::fromUtf8("Code déclaration"));
  // The doubled backslash leaves one in the mask, which makes the hyphen a literal. The code is
  // thus eight digits in groups of two, three and three, and a 0 in the mask permits a digit
  // without requiring it.
  EXPECT_EQ(window.field("LaufNr")->inputMask(), QStringLiteral("00\\-000\\-000"));
  window.resize(1100, 620);
  for (int tab = 0; tab < 5; ++tab) {
    window.tabs().setCurrentIndex(tab);
    // Indexes run from 0 to 4 while the picture names run from tab1 to tab5.
    screenshot(window, QStringLiteral("masterdata-tab%1").arg(tab + 1));
  }
  window.hide();
}

TEST_F(MasterDataWindowTest, ANewClientGetsTheNextNumberAndAFurtherReturnNoMunicipality) {
  // The new client must get the number after the highest one, 1007 + 1 = 1008, both in the edit
  // and in the field store.
  clients::gHighestClientNo() = 1007;
  clients::NewReturnChoice choice;
  choice.mode = QStringLiteral("New");
  choice.SteTypID = 21;
  ASSERT_TRUE(clients::NeuerKunde(choice, {}));
  clients::returnContext().gStammdatenModus = QStringLiteral("New");
  {
    frmStammdatenJur window;
    EXPECT_EQ(window.field("STPflNummer")->text(), "1008");
    EXPECT_EQ(feld("STPflNummer"), "1008");
    EXPECT_EQ(window.fristGrid().rowCount(), 0);
    // Without a request in the list there is nothing to edit, so its fields are disabled.
    EXPECT_FALSE(window.fristField(0).isEnabled());
  }
  // For a further return the municipality is shown empty so that it has to be chosen anew, while
  // the field store still holds the old id 3101.
  open(kCompany, "Only");
  frmStammdatenJur window;
  EXPECT_EQ(window.gemeindePLZ().text(), "");
  EXPECT_EQ(window.gemeinde().currentIndex(), -1);
  // An empty date still displays the dots of its mask, but the stored value must be an empty
  // string and not those characters.
  EXPECT_EQ(window.field("Fristdatum")->displayText(), "  .  .    ");
  EXPECT_EQ(feld("Fristdatum"), "");
  EXPECT_EQ(feld("VGmdID"), "3101");
}

TEST_F(MasterDataWindowTest, TheAddressPostalCodeChoosesLocalityAndMunicipality) {
  // Gives the postal code 1217 a second municipality besides Meyrin, so that the code alone is
  // ambiguous in the last part of the test.
  must(kundeDb().execute(QStringLiteral("INSERT INTO VGemeinde (VGmdID, BezirkID, GmdName, PLZ, BFSNr) "
                                        "VALUES (3102, 80, 'Carouge', '1217', '6608')")));
  open(kCompany);
  frmStammdatenJur window;
  QLineEdit* plz = window.field("PLZ");
  retype(plz, QStringLiteral("1"));
  // Nothing may be looked up while the code is incomplete: after "1", "12" and "121" the
  // municipality is still 3101. The fourth digit makes 1217 and sets locality and municipality
  // together.
  for (const char* digit : {"2", "1"}) {
    EXPECT_EQ(feld("VGmdID"), "3101");
    QTest::keyClicks(plz, QLatin1String(digit));
  }
  EXPECT_EQ(feld("VGmdID"), "3101");
  QTest::keyClicks(plz, QStringLiteral("7"));
  EXPECT_EQ(window.ort().currentText(), "Meyrin");
  EXPECT_EQ(feld("Ort"), "Meyrin");
  // Carouge has the same code and comes first by name, yet the code of the address leads to
  // Meyrin, in line with the locality chosen with it.
  EXPECT_EQ(window.gemeinde().currentText(), "Meyrin");
  EXPECT_EQ(feld("VGmdID"), "709");
  EXPECT_EQ(window.gemeindePLZ().text(), "1217");

  // Two municipalities with 1217: typing the code takes the first by name, a choice keeps the other.
  retype(&window.gemeindePLZ(), QStringLiteral("1217"));
  EXPECT_EQ(window.gemeinde().currentText(), "Carouge");
  EXPECT_EQ(feld("VGmdID"), "3102");
  const int meyrin = window.gemeinde().findText(QStringLiteral("Meyrin"));
  window.gemeinde().setCurrentIndex(meyrin);
  // setCurrentIndex() does not emit activated, which Qt reserves for a choice by the user, so the
  // signal is sent by hand.
  emit window.gemeinde().activated(meyrin);
  EXPECT_EQ(feld("VGmdID"), "709");
  // Showing the code of the chosen municipality must not start the search by code again, or Meyrin
  // would turn back into Carouge.
  EXPECT_EQ(window.gemeindePLZ().text(), "1217");
}

TEST_F(MasterDataWindowTest, ChecksOnLeavingAField) {
  open(kCompany);
  frmStammdatenJur window;
  QLineEdit* iban = window.field("IBANNr");
  // The number is accepted and stored with its blanks, just as it was typed.
  retype(iban, QStringLiteral("CH93 0076 2011 6238 5295 7"));
  leave(iban);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(feld("IBANNr"), "CH93 0076 2011 6238 5295 7");
  retype(iban, QStringLiteral("CH00 1234"));
  // The box opens inside leave(), so its answer has to be queued beforehand.
  dialogs().msgBoxAnswers.push_back(1);
  leave(iban);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, text("Ungültige IBAN"));
  EXPECT_EQ(iban->text(), "");
  EXPECT_EQ(feld("IBANNr"), "");
  // An empty field is not checked: the number of boxes stays at 1.
  retype(iban, QString());
  leave(iban);
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);

  QLineEdit* termin = window.field("Termin");
  EXPECT_EQ(termin->displayText(), "  .  .    ");
  leave(termin);
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  termin->setCursorPosition(0);
  // The digits fill the mask to 31.02.2015, a date that does not exist. Unlike the wrong IBAN,
  // which is cleared, the wrong date stays in the field after the message.
  QTest::keyClicks(termin, QStringLiteral("31022015"));
  dialogs().msgBoxAnswers.push_back(1);
  leave(termin);
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(termin->displayText(), "31.02.2015");
}

TEST_F(MasterDataWindowTest, RegisterNumbersOfBernAndZug) {
  open(kCompany);
  // The canton is changed before the window is built, because the label and the check of the
  // register number depend on it.
  clients::gKunde().Kanton = QStringLiteral("BE");
  {
    frmStammdatenJur window;
    QLineEdit* number = window.field("RegisterNr");
    EXPECT_EQ(window.label("RegisterNr")->text(), text("ZPV-Nr.") + ":");
    retype(number, QStringLiteral("123456782"));
    leave(number);
    EXPECT_TRUE(dialogs().msgBoxes.empty());
    EXPECT_EQ(feld("RegisterNr"), "123456782");
    // Differs from the accepted number in its last digit alone, so it is the check digit that
    // fails. The entry is then removed from the field store.
    retype(number, QStringLiteral("123456789"));
    dialogs().msgBoxAnswers.push_back(1);
    leave(number);
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes[0].text, text("Ungültige ZPV-Nummer"));
    EXPECT_EQ(feld("RegisterNr"), "");
  }
  // The boxes of the Bern part would otherwise be counted in the Zug part.
  dialogs().msgBoxes.clear();
  clients::gKunde().Kanton = QStringLiteral("ZG");
  frmStammdatenJur window;
  QLineEdit* number = window.field("RegisterNr");
  EXPECT_EQ(window.label("RegisterNr")->text(), "Personen-Nr.");
  // 0123456789 does not end in its check digit.
  ASSERT_NE(frmStammdatenJur::fn_Modulo10(QStringLiteral("0123456789")), 0);
  number->setCursorPosition(0);
  QTest::keyClicks(number, QStringLiteral("123456789"));
  // For Zug, leaving the field neither checks nor clears the number; the Return key does. The
  // separators of the mask are removed before the text is tested for being empty.
  leave(number);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_FALSE(number->text().remove('-').trimmed().isEmpty());
  dialogs().msgBoxAnswers.push_back(1);
  QTest::keyClick(number, Qt::Key_Return);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, text("UngültigePersonenid"));
  EXPECT_EQ(feld("RegisterNr"), "");
}

TEST_F(MasterDataWindowTest, TheWorkingTimeIsShownAndWrittenOnlyWhenEdited) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The display stops at the minutes, so it
  // cannot be turned back into the stored value.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Zeit = 3725 WHERE SteuerPfVlID = 12")));
  open(kCompany);
  frmStammdatenJur window;
  QLineEdit* zeit = window.field("Zeit");
  EXPECT_EQ(zeit->displayText(), " 01:02");
  EXPECT_EQ(feld("Zeit"), "3725");
  // Showing the fields again must not write them: taking the value from the display would turn
  // 3725 into 3720.
  window.Anzeigen();
  EXPECT_EQ(feld("Zeit"), "3725");
  zeit->setCursorPosition(0);
  // Three digits for the hours and two for the minutes: 002:03 gives 2 * 3600 + 3 * 60 = 7380
  // seconds.
  QTest::keyClicks(zeit, QStringLiteral("00203"));
  EXPECT_EQ(feld("Zeit"), QString::number(2 * 3600 + 3 * 60));
}

TEST_F(MasterDataWindowTest, ThePasswordIsNeverShownAndIsStoredAsHash) {
  // Puts a password in the older reversible form into the row, so the test can see that display
  // hides it and that a change replaces it with a hash.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Password = ? WHERE SteuerPfVlID = 12"),
                         {core::fnEnDeCr(QStringLiteral("alt"))}));
  open(kCompany);
  frmStammdatenJur window;
  // The field holds a fixed placeholder, so not even the length of the stored password can be
  // seen.
  EXPECT_EQ(window.Pwd().text(), frmStammdatenJur::passwordPlaceholder());
  retype(&window.Pwd(), QStringLiteral("neu"));
  // Leaving the field opens the confirmation as a modal window within the call, so the script must
  // exist before leave().
  ModalScript script;
  script.then<shell::Password2>([](shell::Password2& d) {
    QTest::keyClicks(&d.txtPasswort(), QStringLiteral("neu"));
    d.btnOK().click();
  });
  leave(&window.Pwd());
  EXPECT_EQ(window.Pwd().text(), frmStammdatenJur::passwordPlaceholder());
  EXPECT_TRUE(shell::IsKennwortHash(feld("Password")));
  EXPECT_TRUE(shell::VerifyKennwort(QStringLiteral("neu"), feld("Password")).match);
}

TEST_F(MasterDataWindowTest, ExtensionRequestsOfANewClientAndTheirOrder) {
  {
    SCOPED_TRACE("a new client saves before its first request");
    clients::NewReturnChoice choice;
    choice.mode = QStringLiteral("New");
    choice.SteTypID = 21;
    ASSERT_TRUE(clients::NeuerKunde(choice, {}));
    // Name, municipality, staff member and mandate are filled in directly, so that the client can
    // be saved when the first request is made.
    core::gFelder().Item(QStringLiteral("NameSt")).Wert = QStringLiteral("Neu SA");
    core::gFelder().Item(QStringLiteral("VGmdID")).Wert = QStringLiteral("3101");
    core::gFelder().Item(QStringLiteral("SachbeID")).Wert = QStringLiteral("1");
    core::gFelder().Item(QStringLiteral("MandatID")).Wert = QStringLiteral("1");
    clients::returnContext().gStammdatenModus = QStringLiteral("New");
    frmStammdatenJur window;
    // A request row refers to the id of its return, which a new client does not have yet. The
    // button therefore saves the client first and then adds the request.
    window.button(QStringLiteral("btnNeuerEintrag")).click();
    const std::int32_t id = feld("SteuerPfVlID").toInt();
    ASSERT_GT(id, 18);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM A_Frist WHERE SteuerPflVID = ?"), {id}), 1);
    EXPECT_EQ(window.fristGrid().rowCount(), 1);
    EXPECT_TRUE(window.fristField(0).isEnabled());
    // The answer 6 lets the deletion go ahead; the row is gone from the table afterwards.
    dialogs().rtfAnswers.push_back(6);
    window.fristGrid().selectRow(0);
    window.Loeschen();
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM A_Frist WHERE SteuerPflVID = ?"), {id}), 0);
    // With the last request deleted, the edit is disabled again and shows an empty mask, not the
    // date of the deleted row.
    EXPECT_FALSE(window.fristField(0).isEnabled());
    EXPECT_EQ(window.fristField(0).displayText(), "  .  .    ");
  }
  {
    SCOPED_TRACE("closing numbers the requests in the grid's order");
    open(kCompany);
    frmStammdatenJur window;
    QTableWidget& grid = window.fristGrid();
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.item(0, 2)->text(), "1");
    for (int c = 0; c < grid.columnCount(); ++c) {
      // takeItem() hands the cell over without deleting it. Both cells are taken out before either
      // is put back, because setItem() would delete an item still in its place.
      QTableWidgetItem* first = grid.takeItem(0, c);
      QTableWidgetItem* second = grid.takeItem(1, c);
      grid.setItem(0, c, second);
      grid.setItem(1, c, first);
    }
    // Closing writes the positions: the grid now lists request 2 before request 1, so request 2
    // gets Folge 1 and request 1 gets Folge 2.
    window.reject();
    EXPECT_EQ(cell(kundeDb(), QStringLiteral("SELECT Folge FROM A_Frist WHERE FristID = 2")).toInt(), 1);
    EXPECT_EQ(cell(kundeDb(), QStringLiteral("SELECT Folge FROM A_Frist WHERE FristID = 1")).toInt(), 2);
    EXPECT_EQ(clients::returnContext().gDialogAktion, "C");
  }
}

// Each request stays on its own return: a new client shows none of the return chosen before,
// a further return lists its own after the save that a new request makes, and a duplicate's
// list is read-only until it is saved.
TEST_F(MasterDataWindowTest, ExtensionRequestsStayOnTheirOwnReturn) {
  const auto requestsOf = [this](std::int32_t id) {
    return rows(QStringLiteral("SELECT COUNT(*) FROM A_Frist WHERE SteuerPflVID = ?"), {id});
  };
  // Column 2 holds the id of the request. The ids are listed as displayed and compared with a
  // query sorted by id, so the order counts as well.
  const auto gridIds = [](frmStammdatenJur& window) {
    QStringList ids;
    for (int r = 0; r < window.fristGrid().rowCount(); ++r) ids << window.fristGrid().item(r, 2)->text();
    return ids;
  };
  const auto idsOf = [this](std::int32_t id) {
    QStringList ids;
    for (const auto& row : must(kundeDb().select(
             QStringLiteral("SELECT FristID FROM A_Frist WHERE SteuerPflVID = ? ORDER BY FristID"), {id})).rows)
      ids << row.at(0).toString();
    return ids;
  };
  // Later counts build on these two requests, so the test stops here if the test data differ.
  ASSERT_EQ(requestsOf(kCompany), 2);
  {
    SCOPED_TRACE("a new client after a return with requests");
    // Opens a return with requests first, so that anything left over from it would show up in the
    // window of the new client.
    open(kCompany);
    clients::NewReturnChoice choice;
    choice.mode = QStringLiteral("New");
    choice.SteTypID = 21;
    ASSERT_TRUE(clients::NeuerKunde(choice, {}));
    core::gFelder().Item(QStringLiteral("NameSt")).Wert = QStringLiteral("Neu SA");
    core::gFelder().Item(QStringLiteral("VGmdID")).Wert = QStringLiteral("3101");
    core::gFelder().Item(QStringLiteral("SachbeID")).Wert = QStringLiteral("1");
    core::gFelder().Item(QStringLiteral("MandatID")).Wert = QStringLiteral("1");
    clients::returnContext().gStammdatenModus = QStringLiteral("New");
    frmStammdatenJur window;
    EXPECT_EQ(window.fristGrid().rowCount(), 0);
    // The answer is queued so that a deletion aimed at the former return would really go through
    // and be noticed. With an empty list nothing may be deleted.
    dialogs().rtfAnswers.push_back(6);
    window.Loeschen();
    EXPECT_EQ(requestsOf(kCompany), 2);
    window.button(QStringLiteral("btnNeuerEintrag")).click();
    const std::int32_t id = feld("SteuerPfVlID").toInt();
    EXPECT_EQ(gridIds(window), idsOf(id));
    EXPECT_EQ(requestsOf(id), 1);
    EXPECT_EQ(requestsOf(kCompany), 2);
  }
  {
    SCOPED_TRACE("a further return of the client");
    open(kCompany, "Only");
    frmStammdatenJur window;
    EXPECT_EQ(gridIds(window), idsOf(kCompany));
    // Before the save, the rows on display still belong to the original return, so deleting them
    // is blocked.
    EXPECT_FALSE(window.button(QStringLiteral("btnEintragLoeschen")).isEnabled());
    window.button(QStringLiteral("btnNeuerEintrag")).click();
    const std::int32_t id = feld("SteuerPfVlID").toInt();
    ASSERT_NE(id, kCompany);
    // The save copies the two requests of the original to the new return and the button adds one:
    // 2 + 1 = 3. Deleting one then leaves 2, while the original keeps its requests 1 and 2.
    EXPECT_EQ(requestsOf(id), 3) << "the two copied and the new one";
    EXPECT_EQ(gridIds(window), idsOf(id));
    EXPECT_TRUE(window.button(QStringLiteral("btnEintragLoeschen")).isEnabled());
    dialogs().rtfAnswers.push_back(6);
    window.fristGrid().selectRow(0);
    window.Loeschen();
    EXPECT_EQ(requestsOf(id), 2);
    EXPECT_EQ(idsOf(kCompany), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
  }
  {
    SCOPED_TRACE("a duplicate");
    open(kCompany, "Copy");
    frmStammdatenJur window;
    EXPECT_EQ(gridIds(window), idsOf(kCompany));
    EXPECT_FALSE(window.button(QStringLiteral("btnNeuerEintrag")).isEnabled());
    EXPECT_FALSE(window.button(QStringLiteral("btnEintragLoeschen")).isEnabled());
    EXPECT_FALSE(window.fristField(0).isEnabled());
    // Calls the method past the disabled button: it has to refuse by itself while the duplicate is
    // unsaved.
    window.NeueFrist();
    EXPECT_EQ(requestsOf(kCompany), 2);
    // Closing saves the duplicate under its own id with copies of both requests; the rows of the
    // original are not moved.
    window.reject();
    const std::int32_t id = feld("SteuerPfVlID").toInt();
    ASSERT_NE(id, kCompany);
    EXPECT_EQ(requestsOf(id), 2);
    EXPECT_EQ(idsOf(kCompany), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
  }
}

TEST_F(MasterDataWindowTest, ANameChangeAsksForTheAddressAndStillSaves) {
  open(kCompany);
  frmStammdatenJur window;
  // The window has to be shown because visibility and focus are checked below.
  window.show();
  retype(window.field("NameSt"), QStringLiteral("Beta SA"));
  EXPECT_TRUE(window.nameChanged());
  // Starts the close from another tab, so that the jump back to the first one can be observed.
  window.tabs().setCurrentIndex(2);
  // With this answer the window stays open at the address, so the first reject() does not close
  // it.
  dialogs().msgBoxAnswers.push_back(6);
  window.reject();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, text("Adressegeändert"));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.tabs().currentIndex(), 0);
  // The focus reaches the address field only once the pending events have been handled.
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), window.field("Adr2"));
  // The new name is already stored although the window stayed open. fnEnDeCr both encodes and
  // decodes, which is why the same call serves for writing test rows and for reading them.
  EXPECT_EQ(core::fnEnDeCr(cell(kundeDb(), QStringLiteral("SELECT NameSt FROM A_SteuerPfl WHERE SteuerPflID = 1"))),
            "Beta SA");
  // The question is asked once per change: the second close shows no further box and goes through.
  window.reject();
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_FALSE(window.isVisible());
}

// The code tells the caller where to go next: "W" for the next dialog, "Z" for back, "F" for the
// return and "C" for closed. On the last tab, guided input decides between "W" and "F"; the close
// box gives "Z" in place of "C" for a further return.
TEST_F(MasterDataWindowTest, TheExitCodesFollowTheButtonAndTheMode) {
  struct Case {
    const char* name;
    const char* mode;
    std::function<void(frmStammdatenJur&)> act;
    QString expected;
  };
  const Case cases[] = {
      {"next dialog", "", [](frmStammdatenJur& w) { w.Naechster_Click(); }, "W"},
      {"back", "", [](frmStammdatenJur& w) { w.Vorheriger_Click(); }, "Z"},
      {"to the return", "", [](frmStammdatenJur& w) { w.ZurSteuererklaerung_Click(); }, "F"},
      {"back on tab 1", "", [](frmStammdatenJur& w) { w.Zurueck_Click(); }, "Z"},
      {"continue on tab 5, guided input off", "",
       [](frmStammdatenJur& w) {
         w.tabs().setCurrentIndex(4);
         w.Weiter_Click();
       },
       "F"},
      {"continue on tab 5, guided input on", "",
       [](frmStammdatenJur& w) {
         // Changed after the window was built, so the setting has to be read when the button is
         // pressed.
         core::gProjekt().NoAssistent = false;
         w.tabs().setCurrentIndex(4);
         w.Weiter_Click();
       },
       "W"},
      {"close box of an open return", "", [](frmStammdatenJur& w) { w.reject(); }, "C"},
      {"close box of a further return", "Only", [](frmStammdatenJur& w) { w.reject(); }, "Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One of the cases turns guided input on, so each round starts by switching it off again.
    core::gProjekt().NoAssistent = true;
    open(kAssociation, c.mode);
    // Without clearing, the code of the previous case could make a case pass that sets none.
    clients::returnContext().gDialogAktion.clear();
    frmStammdatenJur window;
    window.show();
    c.act(window);
    EXPECT_EQ(clients::returnContext().gDialogAktion, c.expected);
    EXPECT_FALSE(window.isVisible());
  }
}

TEST_F(MasterDataWindowTest, TheRepresentativeFirmComesFromTheFirmData) {
  must(kundeDb().execute(QStringLiteral("INSERT INTO A_Vertreter (VName, VVorname, VAdresse, VHausNr, VPLZ, VOrt) "
                                        "VALUES (?, ?, ?, ?, ?, ?)"),
                         {core::fnEnDeCr(QStringLiteral("Fidu SA")), core::fnEnDeCr(QStringLiteral("M. Rossier")),
                          core::fnEnDeCr(QStringLiteral("Rue du Lac")), core::fnEnDeCr(QStringLiteral("5")),
                          core::fnEnDeCr(QStringLiteral("1204")), core::fnEnDeCr(QString::fromUtf8("Genève"))}));
  open(kCompany);
  frmStammdatenJur window;
  // A script without steps: with a single firm no window for choosing one is expected.
  const ModalScript none;
  window.Firmenstamm_Click();
  EXPECT_EQ(window.field("VerName")->text(), "Fidu SA");
  EXPECT_EQ(feld("VerVorname"), "M. Rossier");
  // Street and house number are separate columns of the firm but share one field here: "Rue du
  // Lac" and "5" become "Rue du Lac 5".
  EXPECT_EQ(feld("VerAdresse"), "Rue du Lac 5");
  EXPECT_EQ(feld("VerOrt"), QString::fromUtf8("Genève"));
}

class FirmWindowsTest : public ClientWindowsFixture {
 protected:
  std::int32_t addFirm(const char* name) {
    must(kundeDb().execute(QStringLiteral("INSERT INTO A_Vertreter (VName) VALUES (?)"),
                           {core::fnEnDeCr(QLatin1String(name))}));
    // The highest id is that of the row just inserted, as long as ids ascend and nothing else adds
    // firms in between.
    return cell(kundeDb(), QStringLiteral("SELECT MAX(VertreterID) FROM A_Vertreter")).toInt();
  }
};

TEST_F(FirmWindowsTest, AtMostOneFirmIsTickedAndTakingWithoutTickUsesTheFirst) {
  addFirm("Fidu SA");
  const std::int32_t second = addFirm("Conseil SA");
  clients::InitVertreterFelder();
  {
    shell::Stamm window;
    QTableWidget& grid = window.grid();
    ASSERT_EQ(grid.rowCount(), 2);
    grid.item(0, 1)->setCheckState(Qt::Checked);
    // Ticking the second firm must clear the tick of the first. That tick is then removed too, so
    // the window is left with none.
    grid.item(1, 1)->setCheckState(Qt::Checked);
    EXPECT_EQ(grid.item(0, 1)->checkState(), Qt::Unchecked);
    grid.item(1, 1)->setCheckState(Qt::Unchecked);
    // An edit in the grid must reach the database in encoded form, hence the decoding when it is
    // read back.
    grid.item(1, 3)->setText(QStringLiteral("Mme Favre"));
    grid.setCurrentCell(1, 2);
    window.cmdOKEnd_Click(shell::Stamm::btnUebernehmen);
    // Without a tick, the field values come from the first firm, while the id is that of the
    // second, whose row is current.
    EXPECT_EQ(clients::gVertreterID(), second);
    EXPECT_EQ(*clients::gVertreterFelder().Item(QStringLiteral("VName")).Wert.as<QString>(), "Fidu SA");
    EXPECT_EQ(core::fnEnDeCr(cell(kundeDb(), QStringLiteral("SELECT VVorname FROM A_Vertreter WHERE VertreterID = ?"),
                                  {second})),
              "Mme Favre");
  }
  // The temporary window lives until the end of the full expression, long enough for the picture.
  screenshot(*std::make_unique<shell::Stamm>(), QStringLiteral("representatives"));
}

TEST_F(FirmWindowsTest, TheStartUpAsksForTheFirmWhenSeveralExist) {
  addFirm("Fidu SA");
  const std::int32_t second = addFirm("Conseil SA");
  shell::resetShell();
  // The start-up reaches its windows through the installed services, so the shell is reset and
  // they are installed before LoadVertreter().
  shell::installProgramServices();
  ModalScript script;
  script.then<shell::Stamm>([](shell::Stamm& w) {
    w.grid().item(1, 1)->setCheckState(Qt::Checked);
    w.grid().setCurrentCell(1, 2);
    w.cmdOKEnd_Click(shell::Stamm::btnUebernehmen);
  });
  // Two firms exist, so the start-up has to ask. With the second one ticked, id and field values
  // agree, and the id is kept in the registry as text.
  shell::LoadVertreter();
  EXPECT_EQ(clients::gVertreterID(), second);
  EXPECT_EQ(*clients::gVertreterFelder().Item(QStringLiteral("VName")).Wert.as<QString>(), "Conseil SA");
  EXPECT_EQ(core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("FirmaID"), QString()),
            QString::number(second));
  // Removes the installed services again, so that the next test does not inherit them.
  shell::resetShell();
}

TEST_F(FirmWindowsTest, TheStaffListHidesNobodyAndKeepsStaffThatReturnsName) {
  {
    shell::frmSach window(true);
    ASSERT_EQ(window.list().rowCount(), 1);
    EXPECT_EQ(window.list().item(0, 2)->text(), "Marc Verrier");
    EXPECT_EQ(window.box(1).text(), "Marc Verrier");
    dialogs().rtfAnswers.push_back(6);
    dialogs().msgBoxAnswers.push_back(1);
    // The deletion is confirmed first and refused afterwards, because returns still name this
    // person; the message appears and the list keeps its row.
    window.cmdOKEnd_Click(shell::frmSach::btnLoeschen);
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes[0].text, text("msgBeziehungVorhanden"));
    EXPECT_EQ(window.list().rowCount(), 1);
  }
  shell::frmSach window(false);
  window.show();
  ASSERT_EQ(window.list().rowCount(), 1);
  dialogs().rtfAnswers.push_back(6);
  window.cmdOKEnd_Click(shell::frmSach::btnLoeschen);
  // The entry leaves the list at once, while the table is still expected to hold one row at this
  // point.
  EXPECT_EQ(window.list().rowCount(), 0);
  EXPECT_EQ(count(kundeDb(), QStringLiteral("SELECT COUNT(*) FROM A_Mandatsleiter")), 1);
  // With an empty list there is no record to edit: the four boxes are disabled and greyed, and so
  // is the delete button. A new entry enables them again.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(window.box(i).isEnabled());
    EXPECT_TRUE(window.box(i).styleSheet().contains("#E0E0E0"));
  }
  EXPECT_FALSE(window.button(shell::frmSach::btnLoeschen).isEnabled());
  window.cmdOKEnd_Click(shell::frmSach::btnNeu);
  EXPECT_EQ(window.list().rowCount(), 1);
  EXPECT_TRUE(window.box(1).isEnabled());
  QTest::keyClicks(&window.box(1), QStringLiteral("Nouveau"));
  // Closing writes the new entry. The query compares the plain name, since staff names are not
  // encoded the way firm names are.
  window.cmdOKEnd_Click(shell::frmSach::btnSchliessen);
  EXPECT_EQ(count(kundeDb(), QStringLiteral("SELECT COUNT(*) FROM A_Mandatsleiter WHERE SachbName = 'Nouveau'")), 1);
}

}  // namespace
}  // namespace shell_tests
