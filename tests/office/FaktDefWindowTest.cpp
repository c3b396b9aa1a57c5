// The entries window: the text-block frame follows the row's kind, texts are cut to their
// column's maximum with the message, an emptied box stores a blank, each row is stored when
// it is left and a repeated key text is refused.
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "office/Fakt_Def.h"
#include "tests/shell/ClientWindowsFixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace office_tests {
namespace {

using testing_support::must;

// Two seeded entries are edited through the window's model, and the results are read both from the
// widgets and from the table. Leaving a row is what stores it, so a test changes cells with
// setCell, moves away with goTo and only then asks value or rows. Row 0 is the entry priced by
// quantity, row 1 the text block, and the last row is the blank one for a new entry. Answers to
// message boxes are queued in dialogs() before the step expected to raise them.
class FaktDefWindow : public shell_tests::ClientWindowsFixture {
 protected:
  void SetUp() override {
    ClientWindowsFixture::SetUp();
    must(kundeDb().execute(QStringLiteral(
        "INSERT INTO Fakt_Vorgaben1 (Bezeichnung, Art, Einheit, Betrag, BST1, BST2, BST3, BST4, BST5) VALUES "
        "('Heures', 'Selon quantité', 'h', '120', ' ', ' ', ' ', ' ', ' '), "
        "('Conseil', 'Bloc de texte', 'forf.', ' ', 'Conseil fiscal', 'et entretiens', ' ', ' ', '150.50')")));
  }
  // The column name is put into the SQL text because a placeholder cannot stand for a name; the
  // key is bound. A key that is gone reads as an empty string, whereas an emptied text line reads
  // as one blank.
  QString value(const char* column, const QString& key) {
    return cell(kundeDb(), QStringLiteral("SELECT %1 FROM Fakt_Vorgaben1 WHERE Bezeichnung = ?").arg(QLatin1String(column)),
                {key})
        .toString();
  }
  int rows() { return cell(kundeDb(), QStringLiteral("SELECT COUNT(*) FROM Fakt_Vorgaben1")).toInt(); }
  // Moving the current cell does two things here: it fills the frame from the new row and stores
  // the row being left.
  static void goTo(office::Fakt_Def& w, int row, int column = 0) {
    w.Verz_Grid().setCurrentIndex(w.model().index(row, column));
  }
  // The current cell is not moved, so callers use goTo first. A failed ASSERT leaves only this
  // helper; the test itself runs on.
  static void setCell(office::Fakt_Def& w, int row, int column, const QString& text) {
    ASSERT_TRUE(w.model().setData(w.model().index(row, column), text, Qt::EditRole));
  }
};

TEST_F(FaktDefWindow, TheFrameIsOpenOnlyForATextBlockRow) {
  office::Fakt_Def w;
  ASSERT_TRUE(w.Form_Load());
  w.show();
  EXPECT_EQ(w.windowTitle(), text("Faktura Vorgaben"));
  EXPECT_EQ(w.frame().title(), text("Baustein"));
  EXPECT_EQ(w.model().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), text("Betragsart"));
  EXPECT_EQ(w.model().rowCount(), 3);  // two entries and the row for a new one

  goTo(w, 0);
  EXPECT_FALSE(w.frame().isEnabled());
  EXPECT_FALSE(w.BSTN(0).isEnabled());
  // The Disabled group is named because the box is disabled at this point; the white check further
  // down reads the current group, so it needs the enabled box.
  EXPECT_EQ(w.BSTN(0).palette().color(QPalette::Disabled, QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
  EXPECT_FALSE(w.BSTN(0).hasFrame());

  goTo(w, 1, 2);  // a text block entered at its unit: the cursor goes to the first line
  EXPECT_TRUE(w.frame().isEnabled());
  EXPECT_EQ(w.BSTN(0).text(), "Conseil fiscal");
  EXPECT_EQ(w.BSTN(4).text(), "150.50");
  // The window's own focusWidget is asked, which works even when the test window is not the active
  // one on the desktop.
  EXPECT_EQ(w.focusWidget(), &w.BSTN(0));

  goTo(w, 0, 1);
  // Column 1 holds the kind. Changing it opens the frame at once, before the row has been left.
  setCell(w, 0, 1, text("Baustein"));
  EXPECT_TRUE(w.frame().isEnabled());
  EXPECT_TRUE(w.BSTN(0).hasFrame());
  EXPECT_EQ(w.BSTN(0).palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(w.focusWidget(), &w.BSTN(0));
  goTo(w, 1);
  EXPECT_EQ(value("Art", QStringLiteral("Heures")), text("Baustein"));
}

TEST_F(FaktDefWindow, LongTextsAreCutWithTheMessageAndAnEmptiedBoxStoresABlank) {
  office::Fakt_Def w;
  ASSERT_TRUE(w.Form_Load());
  dialogs().msgBoxAnswers = {core::kBtnOK, core::kBtnOK};
  goTo(w, 0);
  // One character over the limit of 60, so one message appears and 60 characters stay.
  setCell(w, 0, 0, QString(61, QLatin1Char('k')));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.back().text, text("Maximale Anzahl Zeichen, die eingeben werden können") + QStringLiteral(": 60"));
  EXPECT_EQ(w.model().data(w.model().index(0, 0), Qt::DisplayRole).toString().size(), 60);
  // Seven characters against the unit's limit of 6: the exclamation mark is dropped, and the
  // second queued answer is used.
  setCell(w, 0, 2, QStringLiteral("heures!"));
  EXPECT_TRUE(dialogs().msgBoxes.back().text.endsWith(QStringLiteral(": 6")));
  EXPECT_EQ(w.model().data(w.model().index(0, 2), Qt::DisplayRole).toString(), "heures");

  goTo(w, 1);
  w.BSTN(1).setText(QString());
  // setText does not send textEdited, so the signal is raised by hand to reach the handler that
  // typing would reach.
  emit w.BSTN(1).textEdited(QString());
  EXPECT_EQ(w.BSTN(1).text(), " ");
  goTo(w, 0);
  EXPECT_EQ(value("BST2", QStringLiteral("Conseil")), " ");
  EXPECT_EQ(value("BST1", QStringLiteral("Conseil")), "Conseil fiscal");
}

TEST_F(FaktDefWindow, ANewRowIsStoredWhenLeftAndARepeatedKeyTextIsRefused) {
  office::Fakt_Def w;
  ASSERT_TRUE(w.Form_Load());
  goTo(w, 2);
  // Text in the blank row makes the model add another one below it, so the count goes from 3 to 4
  // before anything is stored.
  setCell(w, 2, 0, QStringLiteral("Révision"));
  setCell(w, 2, 1, text("Fester Betrag"));
  setCell(w, 2, 3, QStringLiteral("900"));
  EXPECT_EQ(w.model().rowCount(), 4);
  goTo(w, 0);
  EXPECT_EQ(rows(), 3);
  EXPECT_EQ(value("Betrag", QStringLiteral("Révision")), "900");

  goTo(w, 3);
  setCell(w, 3, 0, QStringLiteral("heures"));  // the same key text in another case
  // Queued after the typing because the message is expected from leaving the row. Afterwards the
  // refused text is empty in the model and the table still has 3 rows.
  dialogs().msgBoxAnswers = {core::kBtnOK};
  goTo(w, 0);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text,
            text("Sie dürfen in zwei verschiedenen Zeilen dieser Spalte nicht denselben Text eintragen."));
  EXPECT_EQ(w.model().data(w.model().index(3, 0), Qt::DisplayRole).toString(), "");
  EXPECT_EQ(rows(), 3);

  // Delete removes the current entry from the table.
  goTo(w, 2);
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  // Sent straight to the grid, so the test needs neither a visible window nor the keyboard focus.
  QApplication::sendEvent(&w.Verz_Grid(), &del);
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(value("Bezeichnung", QStringLiteral("Révision")), "");
}

// The table keeps an entry's kind as the label shown, so the invoice depends on KindCode turning
// that label back into its digit.
TEST_F(FaktDefWindow, TheKindListsTextsAreRecognisedByTheInvoiceInEveryLanguage) {
  const std::int16_t language = core::gProjekt().Sprachwahl;
  QStringList blockKinds;
  for (std::int16_t l : {1, 2, 3}) {
    core::gProjekt().Sprachwahl = l;
    EXPECT_EQ(office::KindCode(text("Fester Betrag")), "1") << l;
    EXPECT_EQ(office::KindCode(text("Pro Einheit")), "2") << l;
    EXPECT_EQ(office::KindCode(text("Subtotal")), "5") << l;
    EXPECT_EQ(office::KindCode(text("Baustein")), "0") << l;
    blockKinds << text("Baustein");
  }
  // The setting is global and text() follows it, so it is put back for later tests. EXPECT does
  // not leave the test, so a failure in the loop cannot skip this.
  core::gProjekt().Sprachwahl = language;
  // Shows that the loop really changed the language; without it the checks above could pass three
  // times on the same texts.
  EXPECT_EQ(blockKinds, (QStringList{"Baustein", "Bloc de texte", "Blocco di testo"}));
}

}  // namespace
}  // namespace office_tests
