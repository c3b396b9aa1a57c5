// The date cells of the deadline browser (form received, appointment, done, final assessment)
// are written back only where the user changed them: a stored text that is no date survives
// every save untouched, a typed date is stored, a typed non-date is refused at the cell.
#include "office/FristenSpalten.h"
#include "office/frmBlaetternFristen.h"
#include "tests/office/FristenFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QKeyEvent>

namespace office_tests {
namespace {

using office::frmBlaetternFristen;

constexpr int kReturn = 13;
const int kDateColumns[] = {10, 11, 12, 26};

class FristenDateText : public FristenFixture {
 protected:
  // Texts as an import or an older data folder leaves them; the last one shows as a date.
  const QVariantList odd_ = {QStringLiteral("2015/03/01"), QStringLiteral("31.02.2015"), QStringLiteral("1.3.15"),
                             QStringLiteral("2015-03-01 00:00:00")};

  void storeOdd() {
    must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET FormErhalten = ?, Termin = ?, Erledigt = ?,"
                                          " DefVeranlagt = ? WHERE SteuerPfVlID = ?"),
                           QVariantList(odd_) << kReturn));
  }
  // The four stored values as text, NULL as "NULL".
  QStringList stored() {
    const auto rows = must(kundeDb().select(
        QStringLiteral("SELECT FormErhalten, Termin, Erledigt, DefVeranlagt FROM A_SteuerPflV WHERE SteuerPfVlID = ?"),
        {kReturn}));
    QStringList values;
    for (const QVariant& v : rows.rows.front()) values << (v.isNull() ? QStringLiteral("NULL") : v.toString());
    return values;
  }
  QStringList odd() const {
    QStringList values;
    for (const QVariant& v : odd_) values << v.toString();
    return values;
  }
  static int rowOf(const frmBlaetternFristen& window) {
    for (int r = 0; r < window.grid().rowCount(); ++r)
      if (window.grid().cell(r, office::spalte::ReturnId).toInt() == kReturn) return r;
    return -1;
  }
};

TEST_F(FristenDateText, EverySaveOfTheBrowserKeepsStoredTextsNobodyTouched) {
  const struct {
    const char* mode;
    bool approval;  // button 0 instead of closing
  } cases[] = {{"BEWILL", false}, {"BEWILL", true}, {"EMPFANGSEL", false}, {"FAELLIG", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.approval ? " button 0" : " close"));
    storeOdd();
    menu(QString::fromLatin1(c.mode));
    frmBlaetternFristen window;
    window.show();
    const int row = rowOf(window);
    ASSERT_GE(row, 0);
    EXPECT_EQ(window.grid().cell(row, 10), "2015/03/01");
    EXPECT_EQ(window.grid().cell(row, 26), "01.03.2015");
    // Another column of the same row is edited; the dates are not.
    window.grid().setCell(row, 9, QStringLiteral("K-7"));
    if (c.approval) {
      window.Text0().setText(QStringLiteral("31.10.2015"));
      window.cmdOKEnd_Click(0);
    } else {
      window.reject();
      EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(plainText(QStringLiteral("SELECT KontrollNr FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), {kReturn}),
              "K-7");
    EXPECT_EQ(stored(), odd());
  }
}

TEST_F(FristenDateText, ChangedCellsAreStoredAndATypedNonDateIsRefusedAtTheCell) {
  storeOdd();
  menu(QStringLiteral("BEWILL"));
  frmBlaetternFristen window;
  window.show();
  const int row = rowOf(window);
  ASSERT_TRUE(window.EditCell(row, 10, QStringLiteral("2.3.2015")));
  ASSERT_TRUE(window.EditCell(row, 11, QString()));
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(window.EditCell(row, 12, QStringLiteral("32.13.2015")));
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(window.grid().cell(row, 12), "1.3.15");
  window.reject();
  EXPECT_EQ(stored(), (QStringList{"2015-03-02", "NULL", odd().at(2), odd().at(3)}));
}

TEST_F(FristenDateText, ANonDateTypedIntoTheCellEditorIsRefusedAndTheEditorStays) {
  storeOdd();
  menu(QStringLiteral("BEWILL"));
  frmBlaetternFristen window;
  window.show();
  const int row = rowOf(window);
  QTableView& view = window.Grid1();
  for (int column : kDateColumns) {
    SCOPED_TRACE(column);
    const QModelIndex index = window.grid().index(row, column);
    const QString before = window.grid().cell(row, column);
    view.setCurrentIndex(index);
    view.edit(index);
    auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(index));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("abc"));
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(view.indexWidget(index), editor);
    EXPECT_EQ(window.grid().cell(row, column), before);
    editor->setText(before);
    view.closePersistentEditor(index);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  window.reject();
  EXPECT_EQ(stored(), odd());
}

}  // namespace
}  // namespace office_tests
