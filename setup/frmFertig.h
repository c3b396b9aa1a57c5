#pragma once

#include "setup/Package.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace setup {

// The finish page after a run without errors; closing it in any way ends the installer.
class frmFertig : public QWidget {
  Q_OBJECT

 public:
  explicit frmFertig(const Package& package, QWidget* parent = nullptr);

  QLabel& Label1() { return *label1_; }
  QLabel& Label2() { return *label2_; }
  QPushButton& cmdFertigstellen() { return *cmdFertigstellen_; }
  QPushButton& cmdZurueck() { return *cmdZurueck_; }
  QPushButton& cmdAbbrechen() { return *cmdAbbrechen_; }

 signals:
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* label1_;
  QLabel* label2_;
  QPushButton* cmdZurueck_;
  QPushButton* cmdFertigstellen_;
  QPushButton* cmdAbbrechen_;
};

}  // namespace setup
