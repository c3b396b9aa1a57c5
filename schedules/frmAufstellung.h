#pragma once

#include "schedules/Aufstellung.h"
#include "schedules/ScheduleGridBuilder.h"
#include "schedules/ScheduleGridController.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace schedules {

// The generic schedule window: toolbar, explanatory text, questions, the merged header, the
// data grid and the totals row; the views forward their events to the grid controller. The
// grid is written back into the contents when the window closes.
class frmAufstellung final : public QDialog {
 public:
  frmAufstellung(Aufstellung& schedule, const BuildOptions& options, QWidget* parent = nullptr);
  ~frmAufstellung() override;

  ScheduleGrids& grids() { return grids_; }
  ScheduleGridController& controller() { return *controller_; }
  QTableView* dataView() const { return data_; }
  QPushButton* closeButton(int index) const { return cmdOKEnd_[index]; }
  // Puts the cursor on a cell and starts editing where the cell allows it.
  void enterCell(int row, int col);

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void layoutGrids();
  void fillQuestions();
  void questionChanged(int row, int col);
  void showCursor();
  void lineCommand(int index);
  void dataClicked(int row, int col);
  void sortByHeader(int col);

  Aufstellung& schedule_;
  BuildOptions options_;
  ScheduleGrids grids_;
  std::unique_ptr<ScheduleGridController> controller_;
  std::unique_ptr<QStandardItemModel> questionsModel_;
  QLabel* lblText_ = nullptr;
  QLabel* lblBuchstabe_ = nullptr;
  QTableView* questions_ = nullptr;
  QTableView* header_ = nullptr;
  QTableView* data_ = nullptr;
  QTableView* totals_ = nullptr;
  QPushButton* cmdOKEnd_[4] = {};
  std::vector<bool> descending_;
  bool filling_ = false;
};

}  // namespace schedules
