#pragma once

#include "office/TextBlockRows.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The predefined entries of the invoice in the user's language: key text, kind, unit and
// amount in the grid, the four lines and the amount of a text block in the frame below. Each
// row is stored when the user leaves it.
namespace office {

// The grid's rows: the table's entries and one empty row at the end for a new entry.
class TextBlockListModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TextBlockListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  void setRows(std::vector<TextBlockRow> rows);
  std::vector<TextBlockRow>& rows() { return rows_; }
  // The row of the grid; the empty row at the end is added to the list when it is asked for.
  TextBlockRow& row(int row);
  bool isDirty(int row) const;
  void setDirty(int row, bool dirty);
  void removeEntry(int row);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  std::vector<TextBlockRow> rows_;
  std::vector<bool> dirty_;
};

class Fakt_Def final : public QDialog {
  Q_OBJECT

 public:
  explicit Fakt_Def(QWidget* parent = nullptr);
  ~Fakt_Def() override;

  // Opens the language's table; false (told) when it cannot be read.
  bool Form_Load();
  // The frame "Baustein", its labels and boxes enabled (white) or disabled (flat, grey).
  void SetTextBlockEditing(bool on);
  // Stores the grid's row when it was changed; false when its key text repeats another row's
  // (told, the key emptied, nothing stored) or the store failed (told).
  bool saveRow(int row);

  QTableView& Verz_Grid() const { return *grid_; }
  TextBlockListModel& model() const { return *model_; }
  QGroupBox& frame() const { return *frame_; }
  QLineEdit& BSTN(int index) const { return *boxes_[static_cast<std::size_t>(index)]; }
  core::SkinnedButton& cmdOKEnd() const { return *close_; }
  const QString& table() const { return table_; }

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildControls();
  void currentChanged(const QModelIndex& current, const QModelIndex& previous);
  void kindChanged(int row);
  void showBoxes(int row);
  void boxEdited(int index, const QString& text);
  bool isTextBlock(int row) const;

  QString table_;
  QString blockKind_;
  bool filling_ = false;
  core::BackgroundPanel* background_;
  TextBlockListModel* model_;
  QTableView* grid_ = nullptr;
  QGroupBox* frame_ = nullptr;
  std::array<QLabel*, 2> labels_{};
  std::array<QLineEdit*, 5> boxes_{};
  core::SkinnedButton* close_ = nullptr;
};

// The entries window, shown modally.
void ShowFakt_Def(QWidget* parent = nullptr);

}  // namespace office
