#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QDialog;
class QWidget;

// The form administration: the forms and pages of the open return that hold stored data,
// each with its state, and emptying the stored data of the pages ticked; and the dialog that
// links or unlinks one field of the open page.
namespace clients {

// One row of the form list: tick, caption, second caption, page, state, catalogue key.
struct FormListRow {
  bool ticked = false;
  QString caption;
  QString caption2;
  QString seite;
  QString zustand;
  QString key;
};

// "Erfasst", "Gedruckt" or "Upload" by the first letter of the page's stored state; "" when
// the form-data file is missing or holds no state.
QString GetFormState(const QString& group, const QString& pageLetter);
// The rows of the catalogue entries that hold a state ("BC", "UJ" and invisible entries
// skipped; a whole form only by its page A).
std::vector<FormListRow> FillFormList();
// Empties the stored rows (FORMULARE, ZUSTAND, UEBERGABE) of the entry's pages and their
// cached hand-over records.
void ClearFormData(const QString& key);
// Moves the stored data along the entry's chain of continuation entries by one link; the
// end of the chain is emptied.
void ShiftDialogChain(const QString& key);
// Deletes the ticked rows (first all, then the chains from the bottom up), without asking;
// the list is rebuilt.
std::vector<FormListRow> DeleteTickedForms(const std::vector<FormListRow>& rows);

// Shows DeleteForm modally while a return is open (the opening path of the print dialogs).
void ShowDeleteForm(QWidget* parent = nullptr);

}  // namespace clients
