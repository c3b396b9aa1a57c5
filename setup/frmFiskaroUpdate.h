#pragma once

#include "setup/Installation.h"
#include "setup/Package.h"
#include "setup/StartUp.h"
#include "setup/UpdateRun.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace setup {

class frmFertig;
class frmSelectKanton;

// The installer's main window: start-up, then the order run with its percentage and bar,
// then the finish page. `ended` reports the end of the installer with its exit code.
class frmFiskaroUpdate : public QWidget, public RunView {
  Q_OBJECT

 public:
  explicit frmFiskaroUpdate(Package& package, RunWaits waits = {}, QWidget* parent = nullptr);
  ~frmFiskaroUpdate() override;

  // Runs the start-up; shows this window or the canton selection, or ends the installer.
  void start();

  QLabel& Label1() { return *label1_; }
  QLabel& Label2() { return *label2_; }
  QLabel& Info() { return *info_; }
  QLabel& Prozent() { return *prozent_; }
  QFrame& balken() { return *balken_; }
  QPushButton& cmdAbbrechen() { return *cmdAbbrechen_; }
  QTimer& Timer1() { return timer1_; }
  int barTwips() const { return barTwips_; }
  const Installation& installation() const { return start_.installation; }
  frmSelectKanton* selection() { return selection_.get(); }
  frmFertig* finishPage() { return finish_.get(); }

  // RunView
  void showInfo(const QString& text) override;
  void showProgress(const QString& percent, int barTwips, bool barVisible) override;
  void processEvents() override;
  void hideWindow() override;

 signals:
  void ended(int exitCode);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void runOrders();
  void end(int exitCode);

  Package& package_;
  RunWaits waits_;
  StartUpResult start_;
  AbortFlags abort_;
  std::unique_ptr<UpdateRun> run_;
  QTimer timer1_;
  bool finished_ = false;
  int barTwips_ = 0;
  std::unique_ptr<frmSelectKanton> selection_;
  std::unique_ptr<frmFertig> finish_;
  QLabel* label1_;
  QLabel* label2_;
  QLabel* picture_;
  QLabel* info_;
  QFrame* balkenmain_;
  QFrame* balken_;
  QLabel* prozent_;
  QPushButton* cmdAbbrechen_;
};

}  // namespace setup
