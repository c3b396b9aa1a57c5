#pragma once

#include "setup/KantonCode.h"
#include "setup/Package.h"
#include "setup/UpdateRun.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace setup {

// The canton selection of a package that may add cantons. Installed cantons show grey and
// disabled and always count as chosen.
class frmSelectKanton : public QWidget {
  Q_OBJECT

 public:
  frmSelectKanton(const Package& package, const QString& natJur, KantonFlags& flags, AbortFlags& abort,
                  QWidget* parent = nullptr);

  QCheckBox& CheckBox(int index) { return *checkBoxes_.at(static_cast<std::size_t>(index)); }
  QLabel& Info(int index) { return *infos_.at(static_cast<std::size_t>(index)); }
  QLabel& Wappen(int index) { return *wappen_.at(static_cast<std::size_t>(index)); }
  QGroupBox& Frame1() { return *frame1_; }
  QLabel& Label1() { return *label1_; }
  QLabel& Label2() { return *label2_; }
  QPushButton& cmdSelectAll() { return *cmdSelectAll_; }
  QPushButton& cmdDeselectAll() { return *cmdDeselectAll_; }
  QPushButton& cmdWeiter() { return *cmdWeiter_; }
  QPushButton& cmdAbbrechen() { return *cmdAbbrechen_; }

 signals:
  // The user goes on: the run may start.
  void goOn();
  // The user confirmed the abort: the installer ends.
  void aborted();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void setAll(bool ticked);

  const Package& package_;
  KantonFlags& flags_;
  AbortFlags& abort_;
  bool goingOn_ = false;
  std::array<QCheckBox*, kKantonCount> checkBoxes_{};
  std::array<QLabel*, kKantonCount> wappen_{};
  std::array<QLabel*, kKantonCount> infos_{};
  QGroupBox* frame1_;
  QLabel* label1_;
  QLabel* label2_;
  QPushButton* cmdSelectAll_;
  QPushButton* cmdDeselectAll_;
  QPushButton* cmdWeiter_;
  QPushButton* cmdAbbrechen_;
};

}  // namespace setup
