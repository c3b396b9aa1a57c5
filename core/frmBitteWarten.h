#pragma once

#include "core/BitteWartenModel.h"
#include "platform/Dialogs.h"

#include <QWidget>

class QLabel;

// The program's progress window: it floats above the other windows without taking the focus
// and shows a picture, a heading, two lines of information, a bar, the percentage and the
// estimated remaining time. The user cannot close it; the close box minimises and restores it.
namespace core {

class frmBitteWarten final : public QWidget {
  Q_OBJECT

 public:
  // Loads the window: centred, shown on top without activation; the progress flags set.
  frmBitteWarten();
  ~frmBitteWarten() override;

  // Starts a new job in the window.
  void Start_Parameters(const platform::ProgressStart& start);
  // One step done; a non-empty text replaces the information line. Repaints and lets pending
  // events run only when a text changed; the bar is repainted on every step.
  void Next_Position(const QString& text);
  // Closes the window for good.
  void Unload_BW();

  // gBitteWartenShown: from the loading until Unload_BW.
  bool Shown() const { return shown_; }

  const BitteWartenModel& model() const { return model_; }
  QLabel& imgBild() const { return *picture_; }
  QLabel& lblTitel() const { return *heading_; }
  QLabel& lblTitelWeiss() const { return *headingShadow_; }
  QLabel& lblText() const { return *information_; }
  QWidget& picRahmen() const { return *barBox_; }
  QWidget& picBalken() const { return *bar_; }
  QLabel& lblProzent() const { return *percent_; }
  QLabel& lblZeit() const { return *remaining_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void showTexts();
  void layOutHeading();
  void showBar();

  BitteWartenModel model_;
  QLabel* picture_;
  QLabel* headingShadow_;
  QLabel* heading_;
  QLabel* information_;
  QWidget* barBox_;
  QWidget* bar_;
  QLabel* percent_;
  QLabel* remaining_;
  bool closedByProgram_ = false;
  bool shown_ = false;
};

}  // namespace core
