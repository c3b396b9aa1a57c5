#pragma once

#include "core/DropDownRows.h"

#include <QComboBox>

class QTableView;

namespace forms {

// The page window's list input: an editable combo whose list shows two columns, at most ten
// rows at a time. It tells how a row was chosen in the open list.
class DataCombo final : public QComboBox {
 public:
  enum class Pick { None, Mouse, Enter };

  explicit DataCombo(QWidget* parent = nullptr);

  // Replaces the rows (column 0 before the first tab, column 1 after it) and sizes the columns
  // for the font: column 0 at least `minWidth0` millimetres.
  void setRows(const core::DropDownRows& rows, const QFont& font, double pixelsPerMm);
  // Closes the list and removes every row.
  void reset();
  QStringList rows() const;
  // Column widths in millimetres.
  double columnWidth(int column) const;
  QTableView* table() const { return table_; }
  bool popupShown() const { return popupShown_; }
  // How the row just activated was chosen; cleared by reading it.
  Pick takePick();

  void showPopup() override;
  void hidePopup() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  QTableView* table_ = nullptr;
  double pixelsPerMm_ = 1;
  bool popupShown_ = false;
  bool closedForPick_ = false;
  Pick pick_ = Pick::None;
};

}  // namespace forms
