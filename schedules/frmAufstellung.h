#pragma once

#include "schedules/Aufstellung.h"
#include "schedules/ScheduleGridBuilder.h"
#include "schedules/ScheduleGridController.h"

#include <QDialog>

#include <memory>

class QKeyEvent;
class QResizeEvent;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace core {
class SkinnedButton;
}

namespace schedules {

class CellDelegate;
class ScheduleDataView;

// The generic schedule window: toolbar, explanatory text, questions, the merged header, the
// data grid and the totals row; the views forward their events to the grid controller. The
// grid is written back into the contents when the window closes. The securities and the
// real-estate windows are the same window under their own rules.
class frmAufstellung : public QDialog {
 public:
  frmAufstellung(Aufstellung& schedule, const BuildOptions& options, QWidget* parent = nullptr);
  ~frmAufstellung() override;

  ScheduleGrids& grids() { return grids_; }
  ScheduleGridController& controller() { return *controller_; }
  QTableView* dataView() const;
  QTableView* questionsView() const { return questions_; }
  QTableView* headerView() const { return header_; }
  QTableView* totalsView() const { return totals_; }
  QPushButton* closeButton(int index) const;
  QToolButton* toolButton(int index) const { return command1_[index]; }
  QToolButton* lineButton(int index) const { return command2_[index]; }
  // Puts the cursor on a cell by the enter-cell rule: passed over, or editing started where
  // the cell allows it.
  void enterCell(int row, int col);
  // The calculator: its result, left on the clipboard, becomes the current cell's text.
  void calculator();

  void done(int result) override;

 protected:
  frmAufstellung(Aufstellung& schedule, const BuildOptions& options, GridRules rules, QWidget* parent);
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Where the window went when it was last left: nowhere yet, to another program, to a
  // dialog it opened itself, or to another window of the program (a page, another schedule).
  enum class Away { Here, Outside, OwnDialog, ProgramWindow };
  Away awayTo(const QWidget* active) const;
  // The window became the active window again: the set-up runs only when it comes back from
  // another window of the program.
  void cameBack();
  // A separator of the stored form was kept out of a cell: the first time the window says why.
  void separatorRefused();
  // The Status closing gives the schedule.
  QString closingStatus();
  bool securities() const { return rules_ == GridRules::Securities; }
  bool realEstate() const { return rules_ == GridRules::RealEstate; }
  void buildGrid(const BuildOptions& options);
  // True when the contents changed and were stored.
  bool storeGrid();
  QString windowName() const;
  // The real-estate window's activation: the refresh with the marks, the cursor on the first
  // editable cell, an empty copy buffer.
  void activateRealEstate();
  void dataDoubleClicked(int row, int col);
  // The securities window's activation: refresh, size and, the first time, the end of the list.
  void activateSecurities();
  void sizeSecurities();
  void cursorToFirstEditable();
  void exportCsv();
  void print(bool preview);
  void copyToTarget();
  void layoutGrids();
  void dataScrolled(int value);
  // Item 2 of the definition's Typ: the real-estate grid's width in twips, 0 for none.
  int propertyGridWidth() const;
  bool geneva() const;
  void fillQuestions();
  void questionChanged(int row, int col);
  void showCursor();
  void lineCommand(int index);
  void dataClicked(int row, int col);
  void sortByHeader(int col);
  // Enter, Tab and Down, in the editor or outside it: commit, then the controller's move.
  void gridKey(QKeyEvent* key);
  // Commits an open editor; false when its entry was refused and it stays open.
  bool commitEditor();
  void afterEdit();
  void mouseOverData(const QPoint& pos);

  Aufstellung& schedule_;
  BuildOptions options_;
  GridRules rules_;
  bool firstActivation_ = true;
  ScheduleGrids grids_;
  QStringList rowsBeyond_;  // a real-estate schedule's stored rows beyond the grid
  std::unique_ptr<ScheduleGridController> controller_;
  std::unique_ptr<QStandardItemModel> questionsModel_;
  QLabel* lblText_ = nullptr;
  QLabel* lblBuchstabe_ = nullptr;
  QLabel* totalLabel_ = nullptr;
  QTableView* questions_ = nullptr;
  QTableView* header_ = nullptr;
  ScheduleDataView* data_ = nullptr;
  CellDelegate* delegate_ = nullptr;
  QTableView* totals_ = nullptr;
  core::SkinnedButton* cmdOKEnd_[4] = {};
  QToolButton* command1_[6] = {};
  QToolButton* command2_[4] = {};
  std::vector<bool> descending_;
  Away away_ = Away::Here;
  bool separatorsTold_ = false;
  bool filling_ = false;
  bool moving_ = false;  // the cursor is being placed: no enter-cell rule
  int dragRow_ = -1;     // the row dragged at column 0
};

}  // namespace schedules
