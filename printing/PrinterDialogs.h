#pragma once

#include "printing/DruckSchachtModel.h"
#include "printing/frmDruckenModel.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QScrollBar;
class QTableWidget;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

namespace printing {

// "Druckereinstellungen": the standard printer with its A4 and A3 bins, the original-forms
// printer with its bin, and the copies. Only the store button keeps what is shown.
class frmDrucken final : public QDialog {
  Q_OBJECT

 public:
  explicit frmDrucken(QWidget* parent = nullptr);

  frmDruckenModel& model() { return model_; }
  QComboBox& ListDrucker(int index) const { return *printers_.at(static_cast<std::size_t>(index)); }
  QComboBox& ListBins(int index) const { return *bins_.at(static_cast<std::size_t>(index)); }
  QLineEdit& txtKopien() const { return *copies_; }
  QScrollBar& VSCKopien() const { return *spin_; }
  core::SkinnedButton& Command1(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }

  void Command1_Click(int index);

 private:
  void showModel();

  frmDruckenModel model_;
  core::BackgroundPanel* background_ = nullptr;
  std::array<QComboBox*, 2> printers_{};
  std::array<QComboBox*, 3> bins_{};
  QLineEdit* copies_ = nullptr;
  QScrollBar* spin_ = nullptr;
  std::array<core::SkinnedButton*, 3> buttons_{};
  bool showing_ = false;
};

// "Auswahl Druckerschächte": the bin of every form that has an original. Closing, by the
// button or the close box, stores every row's bin.
class DruckSchacht final : public QDialog {
  Q_OBJECT

 public:
  explicit DruckSchacht(QWidget* parent = nullptr);

  DruckSchachtModel& model() { return model_; }
  QTableWidget& Grd() const { return *grid_; }
  core::SkinnedButton& Command1() const { return *close_; }

  void reject() override;

 private:
  DruckSchachtModel model_;
  core::BackgroundPanel* background_ = nullptr;
  QTableWidget* grid_ = nullptr;
  core::SkinnedButton* close_ = nullptr;
};

// Shows the dialogs modally.
void ShowfrmDrucken();
void ShowDruckSchacht();

}  // namespace printing
