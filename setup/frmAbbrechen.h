#pragma once

#include "setup/Package.h"
#include "setup/UpdateRun.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace setup {

// The abort question. Opening it confirms the abort; only "Fortsetzen" takes that back, so
// closing it by its title bar ends the installer.
class frmAbbrechen : public QDialog {
  Q_OBJECT

 public:
  frmAbbrechen(const Package& package, AbortFlags& flags, QWidget* parent = nullptr);

  QPushButton& cmdFortsetzen() { return *cmdFortsetzen_; }
  QPushButton& cmdAbbruch() { return *cmdAbbruch_; }
  QLabel& Label1() { return *label1_; }
  QLabel& Label2() { return *label2_; }

  // Shows the question modally; true when the abort is confirmed.
  static bool ask(const Package& package, AbortFlags& flags, QWidget* parent);

  void done(int result) override;

 private:
  AbortFlags& flags_;
  QLabel* label1_;
  QLabel* label2_;
  QPushButton* cmdFortsetzen_;
  QPushButton* cmdAbbruch_;
};

}  // namespace setup
