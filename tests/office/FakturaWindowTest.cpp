// The invoice window on the fixture's returns: what a new return shows, entries applied from
// the description column, the row tools, the VAT rate, the font, and what closing stores.
#include "clients/FelderCopy.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/MsgBoxStyle.h"
#include "core/Scrambler.h"
#include "office/FAKTURA.h"
#include "office/InvoiceGridModel.h"
#include "office/InvoiceNumberFile.h"
#include "platform/Clock.h"
#include "tests/shell/ClientWindowsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace office_tests {
namespace {

using testing_support::must;

// A return is set up in the global fields, office::FAKTURA is loaded on it and edited through its
// grid model, descriptionEdited and buttons, and closing the window stores the result. Form_Load
// reads the fields, the entries, a stored invoice and the number file, so a test prepares these
// before calling it. After close, stored gives the invoice text, numberFile the last number, and
// A_SteuerPflV the encoded total. Message box answers are likewise queued before the step that
// raises the box.
class FakturaWindow : public shell_tests::ClientWindowsFixture {
 protected:
  void SetUp() override {
    ClientWindowsFixture::SetUp();
    // The date offered for a new invoice comes from this clock, so the tests can expect a fixed
    // 14.03.2016.
    platform::clock::fix(QDateTime(QDate(2016, 3, 14), QTime(9, 0)));
    openReturn(13, false);
    // The order matters: tests pass an entry's position to descriptionEdited, 0 for Bouclement, 1
    // for Heures, 2 for Sous-total and 3 for Conseil.
    must(kundeDb().execute(QStringLiteral(
        "INSERT INTO Fakt_Vorgaben1 (Bezeichnung, Art, Einheit, Betrag, BST1, BST2, BST3, BST4, BST5) VALUES "
        "('Bouclement', 'Montant fixe', '', '800', '', '', '', '', ''), "
        "('Heures', 'Selon quantité', 'h', '12.50', '', '', '', '', ''), "
        "('Sous-total', 'Sous-total', '', '', '', '', '', '', ''), "
        "('Conseil', 'Bloc de texte', 'forf.', '', 'Conseil fiscal', 'et entretiens', '', '', '150.50')")));
  }
  // The number is kept in a file outside the database, and one left behind would change the number
  // offered in the next test.
  void TearDown() override {
    QFile::remove(office::InvoiceNumberFilePath());
    ClientWindowsFixture::TearDown();
  }
  // Changes a field in place when it exists and adds it otherwise, so calling openReturn twice in
  // a test does not leave two fields of one name.
  static void set(const char* name, const QString& value) {
    if (core::Feld* feld = clients::findFeld(core::gFelder(), QLatin1String(name)))
      feld->Wert = value;
    else
      core::gFelder().Add(QLatin1String(name), value);
  }
  // Fills just the fields by hand; no return is loaded from the database. FakturaBetrag is emptied
  // so that an amount found there after closing must come from the save.
  static void openReturn(int id, bool locked) {
    set("SteuerPfVlID", QString::number(id));
    set("NameSt", QStringLiteral("Alpha SA"));
    set("VornameSt", QString());
    set("PLZ", QStringLiteral("1204"));
    set("Ort", QStringLiteral("Genève"));
    set("FakturaBetrag", QString());
    // Kept apart from set because this value is a bool and not a text. It is what locks the
    // return.
    if (clients::findFeld(core::gFelder(), QStringLiteral("RollstuhlEG")))
      clients::findFeld(core::gFelder(), QStringLiteral("RollstuhlEG"))->Wert = locked;
    else
      core::gFelder().Add(QStringLiteral("RollstuhlEG"), locked);
  }
  // Opening for writing replaces the whole file. The bytes go in as given, so callers supply the
  // line ends themselves.
  void writeNumberFile(const QByteArray& bytes) {
    QFile f(office::InvoiceNumberFilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Only the ends are trimmed; line breaks between several numbers stay in the result.
  static QByteArray numberFile() {
    QFile f(office::InvoiceNumberFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("missing");
  }
  QString stored(int id) {
    return cell(kundeDb(), QStringLiteral("SELECT Faktura FROM A_Faktura WHERE SteuerPflVID = ?"), {id}).toString();
  }
  // Types into a cell of the grid as the user does.
  static void type(office::FAKTURA& w, int row, int column, const QString& value) {
    w.Grd().setCurrentIndex(w.gridModel().index(row, column));
    ASSERT_TRUE(w.gridModel().setData(w.gridModel().index(row, column), value, Qt::EditRole));
  }
  // Reads the invoice behind the grid, not the text the view displays.
  static QString at(office::FAKTURA& w, int row, int column) { return w.invoice().cell(row, column); }
};

TEST_F(FakturaWindow, ANewReturnShowsAnEmptyInvoiceWithTodayTheNextNumberAndTheVatSettings) {
  // The last line counts: 41 leads to 42, and the 7 above it is ignored.
  writeNumberFile("7\r\n41\r\n");
  office::FAKTURA w;
  ASSERT_TRUE(w.Form_Load());
  EXPECT_EQ(w.windowTitle(), text("Faktura") + QStringLiteral(": Alpha SA  1204 Genève"));
  // The cells before kTotalTextCell start empty even though the total's text, the date and the VAT
  // settings are already filled in.
  for (int n = 0; n < office::kTotalTextCell; ++n) EXPECT_EQ(w.invoice().cells[static_cast<std::size_t>(n)], "") << n;
  EXPECT_EQ(w.totalText().text(), text("Total"));
  EXPECT_EQ(w.dateField().displayText(), "14.03.2016");
  EXPECT_EQ(w.txtFakNr().text(), "42");
  EXPECT_EQ(w.txtMWSTSatz().text(), "8.0");
  EXPECT_EQ(w.txtMWSTBez().text(), text("Mehrwertsteuer MwSt"));
  EXPECT_EQ(w.fontNameLabel().text(), "Verdana");
  EXPECT_EQ(w.fontSizeLabel().text(), "8");
  EXPECT_TRUE(w.chkFont().isChecked());
  EXPECT_EQ(w.cmdOkEnd(4).text(), core::PullAmpersand(text("btnSchliessen")));
  EXPECT_EQ(w.edit_Cmd(2).toolTip(), text("Zeile löschen"));
  EXPECT_EQ(w.gridModel().headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), text("Tarif"));
  // The remark is white while empty and light yellow with text.
  EXPECT_EQ(w.txtBemerkung().palette().color(QPalette::Base), QColor(Qt::white));
  w.txtBemerkung().setPlainText(QStringLiteral("à relancer"));
  EXPECT_EQ(w.txtBemerkung().palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
  // QPlainTextEdit has no length limit of its own, so the window does the cutting: 90 characters
  // go in and 85 stay.
  w.txtBemerkung().setPlainText(QString(90, QLatin1Char('x')));
  EXPECT_EQ(w.txtBemerkung().toPlainText().size(), 85);
}

TEST_F(FakturaWindow, EntriesChosenInTheDescriptionColumnFillTheRowsAndTheTotals) {
  office::FAKTURA w;
  ASSERT_TRUE(w.Form_Load());
  ASSERT_EQ(w.textBlocks().size(), 4u);
  // The quantity is there before the entry is applied, so the amount follows at once: 3 x 12.50 =
  // 37.50.
  type(w, 0, office::colAnzahl, QStringLiteral("3"));
  w.descriptionEdited(0, 1, QStringLiteral("Heures"));  // per unit at 12.50
  EXPECT_EQ(at(w, 0, office::colBezeichnung), "Heures");
  EXPECT_EQ(at(w, 0, office::colEinheit), "h");
  EXPECT_EQ(at(w, 0, office::colTarif), "12.50");
  EXPECT_EQ(at(w, 0, office::colBetrag), "37.50");
  EXPECT_EQ(at(w, 0, office::colArt), "2");

  // The two filled lines of the block take rows 1 and 2. The first gets the kind -1 and no price;
  // the last gets kind 0 and carries the block's amount.
  w.descriptionEdited(1, 3, QStringLiteral("Conseil"));  // a block of two lines
  EXPECT_EQ(at(w, 1, office::colBezeichnung), "Conseil fiscal");
  EXPECT_EQ(at(w, 1, office::colArt), "-1");
  EXPECT_EQ(at(w, 2, office::colBezeichnung), "et entretiens");
  // The rate of the block's last row is shown as a whole number, while its amount keeps 150.50 and
  // is what the subtotal uses.
  EXPECT_EQ(at(w, 2, office::colTarif), "151");
  EXPECT_EQ(at(w, 2, office::colBetrag), "150.50");
  EXPECT_EQ(at(w, 2, office::colArt), "0");

  w.descriptionEdited(3, 2, QStringLiteral("Sous-total"));
  // 37.50 + 150.50 from the rows above.
  EXPECT_EQ(at(w, 3, office::colBetrag), "188.00");
  w.descriptionEdited(4, 0, QStringLiteral("Bouclement"));
  // The subtotal row is not added again: 188.00 + 800.00 = 988.00. VAT at 8 percent is 79.04,
  // rounded to the nearest 0.05 as 79.05, which gives the total of 1067.05.
  EXPECT_EQ(w.invoice().vatAmount, "79.05");
  EXPECT_EQ(w.stxMWSTBetrag().text(), "79.05");
  EXPECT_EQ(w.total().text(), "1067.05");

  // A description that is no entry beeps and is kept as typed.
  const int beeps = dialogs().beeps;
  // The index -1 says that the text matches no entry, so neither rate nor kind is filled in.
  w.descriptionEdited(6, -1, QStringLiteral("Frais divers"));
  EXPECT_EQ(dialogs().beeps, beeps + 1);
  EXPECT_EQ(at(w, 6, office::colBezeichnung), "Frais divers");
  EXPECT_EQ(at(w, 6, office::colArt), "");
}

TEST_F(FakturaWindow, TheDescriptionEditorListsTheEntriesAndChoosingOneAppliesIt) {
  office::FAKTURA w;
  ASSERT_TRUE(w.Form_Load());
  w.show();
  type(w, 5, office::colAnzahl, QStringLiteral("2.5"));
  const QModelIndex description = w.gridModel().index(5, office::colBezeichnung);
  w.Grd().setCurrentIndex(description);
  w.Grd().edit(description);
  // The delegate's editor is a child of the grid, so it can be found there while it is open.
  auto* box = w.Grd().findChild<QComboBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->count(), 4);
  EXPECT_EQ(box->itemText(1), "Heures");
  box->setCurrentIndex(1);
  // Setting the index in code does not send activated, which Qt keeps for a choice by the user, so
  // it is sent here by hand.
  emit box->activated(1);
  QApplication::processEvents();
  // Whole quantity 2 when the entry is applied, then the quantity shown: 2.5 x 12.50.
  EXPECT_EQ(at(w, 5, office::colBetrag), "31.25");
  EXPECT_EQ(at(w, 5, office::colBezeichnung), "Heures");

  // A rate typed over the entry's stays when the description is opened and left unchanged.
  type(w, 5, office::colTarif, QStringLiteral("20"));
  // The typed rate replaces the entry's: 2.5 x 20 = 50.00.
  EXPECT_EQ(at(w, 5, office::colBetrag), "50.00");
  // The closed editor is only marked for deletion and processEvents does not delete it here.
  // Without this step the next findChild could return the old box.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(w.Grd().findChild<QComboBox*>(), nullptr);
  w.Grd().setCurrentIndex(description);
  w.Grd().edit(description);
  auto* again = w.Grd().findChild<QComboBox*>();
  ASSERT_NE(again, nullptr);
  // Commits the box with its choice unchanged. Applying the entry again would put the rate back to
  // 12.50.
  w.Grd().itemDelegate()->setModelData(again, &w.gridModel(), description);
  EXPECT_EQ(at(w, 5, office::colTarif), "20.00");
  EXPECT_EQ(dialogs().beeps, 0);
}

TEST_F(FakturaWindow, RowToolsMoveRowsAndTheTotalsFollow) {
  office::FAKTURA w;
  ASSERT_TRUE(w.Form_Load());
  type(w, 0, office::colBetrag, QStringLiteral("100"));
  type(w, 1, office::colBetrag, QStringLiteral("50"));
  w.Grd().setCurrentIndex(w.gridModel().index(0, 0));
  // The current row is removed and kept for pasting, and row 1 moves up: 50.00 + 4.00 VAT = 54.00.
  w.edit_Cmd(2).click();  // delete row 0
  EXPECT_EQ(at(w, 0, office::colBetrag), "50.00");
  EXPECT_EQ(w.total().text(), "54.00");
  // Pasting overwrites the current row and does not push it down, so the 50.00 is gone.
  w.edit_Cmd(1).click();  // paste the deleted row back over row 0
  EXPECT_EQ(at(w, 0, office::colBetrag), "100.00");
  // Inserting does push the rows down. The total stays at 100.00 + 8.00 because the new row is
  // empty.
  w.edit_Cmd(3).click();  // insert an empty row
  EXPECT_EQ(at(w, 0, office::colBetrag), "");
  EXPECT_EQ(at(w, 1, office::colBetrag), "100.00");
  EXPECT_EQ(w.total().text(), "108.00");
}

TEST_F(FakturaWindow, AVatRateThatIsNoNumberGivesNoVatAndOneMessage) {
  office::FAKTURA w;
  ASSERT_TRUE(w.Form_Load());
  type(w, 0, office::colBetrag, QStringLiteral("170"));
  EXPECT_EQ(w.stxMWSTBetrag().text(), "13.60");
  EXPECT_EQ(w.total().text(), "183.60");
  // Rates written as fractions count as numbers, so some VAT must appear for them.
  for (const char* rate : {"1/4", "8 1/3"}) {
    w.txtMWSTSatz().setText(QLatin1String(rate));
    emit w.txtMWSTSatz().textEdited(QLatin1String(rate));
    EXPECT_NE(w.stxMWSTBetrag().text(), "") << rate;
  }
  w.txtMWSTSatz().setText(QStringLiteral("huit"));
  // While the text is being typed it only clears the VAT, leaving the plain sum as the total; the
  // message waits until the box is left.
  emit w.txtMWSTSatz().textEdited(QStringLiteral("huit"));
  EXPECT_EQ(w.stxMWSTBetrag().text(), "");
  EXPECT_EQ(w.total().text(), "170.00");
  dialogs().msgBoxAnswers = {core::kBtnOK};
  emit w.txtMWSTSatz().editingFinished();
  // The second signal comes with the same text and must not bring a second message.
  emit w.txtMWSTSatz().editingFinished();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.endsWith(QStringLiteral(": huit")));
}

TEST_F(FakturaWindow, TheFontDialogSetsTheLabelsAndACancelKeepsThem) {
  office::FAKTURA w;
  ASSERT_TRUE(w.Form_Load());
  // The answers are used in order: the empty one is a cancelled dialog, the other a chosen font.
  dialogs().fontAnswers = {std::nullopt, platform::FontChoice{QStringLiteral("DejaVu Serif"), 11, true, false}};
  w.cmdOkEnd(5).click();
  EXPECT_EQ(w.fontNameLabel().text(), "Verdana");
  EXPECT_EQ(dialogs().fontRequests.front().name, "Verdana");
  w.cmdOkEnd(5).click();
  EXPECT_EQ(w.fontNameLabel().text(), "DejaVu Serif");
  EXPECT_EQ(w.fontSizeLabel().text(), "11");
  EXPECT_TRUE(w.fontNameLabel().font().bold());
  EXPECT_TRUE(w.fontBold());
  w.close();
  // Read after close, when the chosen font has been written to the settings.
  EXPECT_EQ(core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("Fakturaschrift"), {}), "DejaVu Serif");
  EXPECT_EQ(core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("Fakturaschriftgrad"), {}), "11");
}

TEST_F(FakturaWindow, ClosingStoresTheInvoiceAndRaisesTheNumberFileOnlyUpwards) {
  // With 9 in the file, 7 leaves it alone and 12 raises it. With no file the box is left as
  // offered and 1 is written. A-12 is not a plain number, so the invoice may carry it but the file
  // stays at 9.
  const struct {
    QByteArray file;  // "" : no file
    QString box;
    QByteArray after;
  } cases[] = {{"9\r\n", "7", "9"}, {"9\r\n", "12", "12"}, {"", "", "1"}, {"9\r\n", "A-12", "9"}};
  for (const auto& c : cases) {
    QFile::remove(office::InvoiceNumberFilePath());
    if (!c.file.isEmpty()) writeNumberFile(c.file);
    // Without this the next round would load the invoice stored by the round before, with its
    // number, and not start a new one.
    must(kundeDb().execute(QStringLiteral("DELETE FROM A_Faktura")));
    office::FAKTURA w;
    ASSERT_TRUE(w.Form_Load());
    if (!c.box.isEmpty()) w.txtFakNr().setText(c.box);
    type(w, 0, office::colBezeichnung, QStringLiteral("Honoraires"));
    type(w, 0, office::colAnzahl, QStringLiteral("3"));
    // 3 x 33.33 = 99.99, rounded to 100.00; with 8 percent VAT the return's amount becomes 108.00.
    type(w, 0, office::colTarif, QStringLiteral("33.33"));
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(numberFile(), c.after) << c.box.toStdString();
    const QString s = stored(13);
    EXPECT_TRUE(s.startsWith(QStringLiteral("Honoraires\u00FF3\u00FF\u00FF33.33\u00FF100.00\u00FF"))) << s.left(40).toStdString();
    EXPECT_EQ(core::fnEnDeCr(cell(kundeDb(), QStringLiteral("SELECT FakturaBetrag FROM A_SteuerPflV WHERE SteuerPfVlID = 13"))),
              "108.00");
    EXPECT_EQ(core::feldText(QStringLiteral("FakturaBetrag")), "108.00");
  }
}

TEST_F(FakturaWindow, AFailedSaveOffersRetryAndCancelClosesWithoutSaving) {
  // The trigger makes the update of the amount in A_SteuerPflV fail, which is how the test forces
  // a failed save.
  must(kundeDb().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF FakturaBetrag ON A_SteuerPflV "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
  {
    office::FAKTURA w;
    ASSERT_TRUE(w.Form_Load());
    type(w, 0, office::colBetrag, QStringLiteral("10"));
    // Retry after the cause is gone stores the invoice.
    dialogs().msgBoxAnswers = {core::kBtnWiederholen};
    // Runs while the message is up, so the trigger is gone by the time the save is tried again.
    dialogs().onMsgBox = [this](const auto&) { must(kundeDb().execute(QStringLiteral("DROP TRIGGER refuse"))); };
    w.close();
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes.front().style, 5 + 16);
    EXPECT_TRUE(stored(13).startsWith(QStringLiteral("\u00FF\u00FF\u00FF\u00FF10.00\u00FF")));
  }
  // Left in place, this hook would drop the second trigger as well, and the save would no longer
  // fail for good.
  dialogs().onMsgBox = nullptr;
  must(kundeDb().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF FakturaBetrag ON A_SteuerPflV "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
  const QString before = stored(13);
  office::FAKTURA w;
  ASSERT_TRUE(w.Form_Load());
  type(w, 0, office::colBetrag, QStringLiteral("99"));
  dialogs().msgBoxAnswers = {core::kBtnAbbrechen};
  w.close();
  EXPECT_FALSE(w.isVisible());
  // The trigger refuses only A_SteuerPflV, yet the text in A_Faktura must be unchanged too: the
  // two are stored together or not at all.
  EXPECT_EQ(stored(13), before);
}

TEST_F(FakturaWindow, ALockedReturnShowsItsInvoiceAndStoresNothing) {
  // A short text with a single row in it. It must load although most cells are absent, and the
  // final check shows that it was not written back at full length.
  must(kundeDb().execute(QStringLiteral("INSERT INTO A_Faktura (SteuerPflVID, GUI, Faktura) VALUES (14, 'g', ?)"),
                         {QStringLiteral("Révision\u00FF\u00FF\u00FF\u00FF500.00\u00FF")}));
  openReturn(14, true);
  writeNumberFile("3\r\n");
  office::FAKTURA w;
  ASSERT_TRUE(w.Form_Load());
  EXPECT_EQ(at(w, 0, office::colBezeichnung), "Révision");
  EXPECT_FALSE(w.gridModel().flags(w.gridModel().index(0, office::colBetrag)) & Qt::ItemIsEditable);
  EXPECT_FALSE(w.txtFakNr().isEnabled());
  // The stored text holds no number, and a locked return is not offered the 4 that would follow
  // the file's 3.
  EXPECT_EQ(w.txtFakNr().text(), "");
  // Called directly, so the grid's read-only flags do not come into play; the method itself has to
  // refuse the change.
  w.descriptionEdited(1, 0, QStringLiteral("Bouclement"));
  EXPECT_EQ(at(w, 1, office::colBezeichnung), "");
  w.close();
  EXPECT_EQ(numberFile(), "3");
  EXPECT_EQ(cell(kundeDb(), QStringLiteral("SELECT COUNT(*) FROM A_Faktura WHERE SteuerPflVID = 14")).toInt(), 1);
  EXPECT_EQ(stored(14), QStringLiteral("Révision\u00FF\u00FF\u00FF\u00FF500.00\u00FF"));
}

TEST_F(FakturaWindow, ANumberFileWhoseLastLineIsNoNumberIsToldAndKeptAsItIs) {
  writeNumberFile("41\r\nA-17\r\n");
  // Queued before Form_Load because the number file is read, and the message shown, during
  // loading.
  dialogs().msgBoxAnswers = {core::kBtnOK};
  office::FAKTURA w;
  ASSERT_TRUE(w.Form_Load());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(QStringLiteral("FakturaNr.txt")));
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(QStringLiteral("A-17")));
  // No number is offered; the valid 41 on the line above is not used in its place.
  EXPECT_EQ(w.txtFakNr().text(), "");
  w.close();
  EXPECT_EQ(numberFile(), "41\r\nA-17");
}

TEST_F(FakturaWindow, ANumberFileThatCannotBeWrittenIsNamedAndTheInvoiceKeepsItsNumber) {
  const QString path = office::InvoiceNumberFilePath();
  // Each row gives a way to block the file and the start of the message expected for it: a lock
  // held by someone else, or a folder lying at the file's path.
  const struct {
    const char* blocker;
    QString message;
  } cases[] = {
      {"lock", text("Die Datei %1 ist gesperrt.").arg(QDir::toNativeSeparators(path))},
      {"folder", text("Die Datei %1 kann nicht geschrieben werden: %2").arg(QDir::toNativeSeparators(path), QString())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blocker);
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    std::optional<QLockFile> other;
    if (QLatin1String(c.blocker) == QLatin1String("lock")) {
      writeNumberFile("41\r\n");
      // A second QLockFile on the same lock name plays the other program. It is held in the
      // optional so that it can be released before the window is opened again.
      other.emplace(path + QStringLiteral(".lock"));
      ASSERT_TRUE(other->tryLock(0));
    } else {
      // A folder cannot be made while a file of that name exists.
      QFile::remove(path);
      ASSERT_TRUE(QDir().mkpath(path));
    }
    {
      office::FAKTURA w;
      ASSERT_TRUE(w.Form_Load());
      w.txtFakNr().setText(QStringLiteral("42"));
      type(w, 0, office::colBetrag, QStringLiteral("10"));
      w.close();
      EXPECT_FALSE(w.isVisible());
    }
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    // Only the start is compared, because the reason that follows the folder's message is not
    // fixed here.
    EXPECT_TRUE(dialogs().msgBoxes.front().text.startsWith(c.message)) << dialogs().msgBoxes.front().text.toStdString();
    // The obstacle is cleared before the invoice is opened again. When the path is a plain file,
    // removeRecursively finds no folder and leaves it alone.
    other.reset();
    QDir(path).removeRecursively();
    office::FAKTURA again;
    ASSERT_TRUE(again.Form_Load());
    // After the folder round there is no number file at all, so 42 can only come from the stored
    // invoice.
    EXPECT_EQ(again.txtFakNr().text(), "42");
    again.close();
  }
}

TEST_F(FakturaWindow, AStoredDateIsKeptUnlessTheUserEditsIt) {
  const QChar sep(0x00FF);
  // As many separators as kInvoiceCells stand for that many empty cells, and the date sits in the
  // cell after them.
  must(kundeDb().execute(QStringLiteral("INSERT INTO A_Faktura (SteuerPflVID, GUI, Faktura) VALUES (13, 'g', ?)"),
                         {QString(office::kInvoiceCells, sep) + QStringLiteral("1.4.2015") + sep}));
  {
    office::FAKTURA w;
    ASSERT_TRUE(w.Form_Load());
    w.close();
  }
  // The date keeps its short form; a date rewritten by the window would read 01.04.2015.
  EXPECT_TRUE(stored(13).contains(sep + QStringLiteral("1.4.2015") + sep));
  office::FAKTURA w;
  ASSERT_TRUE(w.Form_Load());
  w.dateField().selectAll();
  // Only digits are typed over the selected text; the field supplies the dots, and an edited date
  // is stored with two-digit day and month.
  QTest::keyClicks(&w.dateField(), QStringLiteral("02042015"));
  w.close();
  EXPECT_TRUE(stored(13).contains(sep + QStringLiteral("02.04.2015") + sep));
}

TEST_F(FakturaWindow, EnterInTheGridMovesToTheNextCell) {
  office::FAKTURA w;
  ASSERT_TRUE(w.Form_Load());
  w.show();
  w.Grd().setCurrentIndex(w.gridModel().index(2, office::colAnzahl));
  QTest::keyClick(&w.Grd(), Qt::Key_Return);
  // The move is to the right within the same row, from the quantity to the unit.
  EXPECT_EQ(w.Grd().currentIndex(), w.gridModel().index(2, office::colEinheit));
}

}  // namespace
}  // namespace office_tests
