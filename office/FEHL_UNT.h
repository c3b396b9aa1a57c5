#pragma once

#include "office/MissingDocuments.h"

#include <QDialog>
#include <QTableWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

namespace office {

// The grid of the missing documents: Tab and Down on the last row append a row, Enter moves on
// as Tab does (on the check column without toggling).
class FehlendeUnterlagenGrid final : public QTableWidget {
  Q_OBJECT

 public:
  explicit FehlendeUnterlagenGrid(QWidget* parent = nullptr);
  // Appends an empty data row.
  void appendRow();
  // Takes the text of a cell being edited into the grid.
  void commitEdit();

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// The missing-documents window of the open return: the documents with their received marks,
// the request date, the letter and e-mail buttons and the row tools.
class FEHL_UNT final : public QDialog {
  Q_OBJECT

 public:
  explicit FEHL_UNT(QWidget* parent = nullptr);

  FehlendeUnterlagenGrid& Grid1() const { return *grid_; }
  QLineEdit& txtDatum() const { return *datum_; }
  core::SkinnedButton& cmdOkEnd(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }
  QToolButton& Command2(int index) const { return *tools_.at(static_cast<std::size_t>(index)); }

  // The rows as the grid shows them.
  FehlendeDokumente rows() const;
  void setRows(const FehlendeDokumente& rows);
  // The buttons: 0 letter, 1 save, 2 close, 3 letter template, 4 e-mail, 5 e-mail template.
  void cmdOkEnd_Click(int index);
  // The row tools: 0 copy, 1 paste, 2 delete, 3 insert.
  void Command2_Click(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool speichern();

  core::BackgroundPanel* background_;
  FehlendeUnterlagenGrid* grid_;
  QLabel* datumLabel_;
  QLineEdit* datum_;
  QGroupBox* brief_;
  std::array<core::SkinnedButton*, 6> buttons_{};
  std::array<QToolButton*, 4> tools_{};
  QString buffer_;
};

// The window for the open return, modal.
void ShowFehlendeUnterlagen();

}  // namespace office
