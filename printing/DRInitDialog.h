#pragma once

#include "printing/DRInit.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

namespace printing {

// The window of the calibration dialog over its DRInit: the two print methods on tabs, the
// shifts and the data font on the second, the five buttons below. However it closes, the
// closing steps store the values shown.
class DRInitDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit DRInitDialog(DRInit& model, QWidget* parent = nullptr);

  DRInit& model() { return model_; }
  QTabWidget& tabAusdruck() const { return *tabs_; }
  core::SkinnedButton& cmdDruck(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }
  QRadioButton& optGruppe(int index) const { return *groups_.at(static_cast<std::size_t>(index)); }
  QLineEdit& txtLeft() const { return *left_; }
  QLineEdit& txtTop() const { return *top_; }
  QLineEdit& DR_Fonts(int index) const { return *fonts_.at(static_cast<std::size_t>(index)); }
  QCheckBox& chkFont(int index) const { return *checks_.at(static_cast<std::size_t>(index)); }
  QToolButton& Tip() const { return *tip_; }

  void cmdDruck_Click(int index);

  void reject() override;

 private:
  void buildControls();
  void showModel();
  void takeFields();

  DRInit& model_;
  core::BackgroundPanel* background_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  std::array<core::SkinnedButton*, 5> buttons_{};
  std::array<QRadioButton*, 2> groups_{};
  std::array<QLineEdit*, 2> fonts_{};
  std::array<QCheckBox*, 3> checks_{};
  QLineEdit* left_ = nullptr;
  QLineEdit* top_ = nullptr;
  QToolButton* tip_ = nullptr;
  bool showing_ = false;
};

}  // namespace printing
