#pragma once

#include "printing/OriginalFormsModel.h"
#include "printing/PrintGridModel.h"

#include <functional>
#include <optional>

// "Ausdruck auf Original-Formular (A3 Duplex)" without its window: the pages marked in the
// list are printed in one run, first every marked four-page form on both sides of one A3
// sheet from the form's own bin, then the other forms page by page.
namespace printing {

// Columns of the page table.
enum EpsonColumn : int {
  kEpsonMark1 = 4,
  kEpsonLetters = 8,
  kEpsonGroup = 9,
  kEpsonKey = 10,
  kEpsonBin = 11,
  kEpsonColumns = 12,
};

// What the run asks of the window.
struct EpsonRunView {
  std::function<void(bool enabled)> SetPrintingState;
  // The printer refused a value (error 380): the window closes.
  std::function<void()> unload;
};

// The catalogue key of a print-list entry: the securities pages of GR and ZH are listed under
// their first supplement.
QString PrintListCatalogueKey(const QString& key);

class DruckAufFormEPSONModel final : public OriginalFormsModel {
 public:
  DruckAufFormEPSONModel();

  void open();
  void close();

  // A click on the grid: the row selector (column -1) or a cell.
  void gridClick(int row, int column);
  // The marking buttons 0 to 3: "btnErfasste", "btnMarkierung", "btnAlle", "btnErfGedr".
  void markButton(int index);

  // What each of the three buttons does first: the run's turn and paper, the form language,
  // and the original-forms printer in colour with one copy.
  void prepare();
  // The print run of the marked pages.
  void run(const EpsonRunView& view);
  // The close button while printing: the run stops after the page being printed.
  void requestCancel() { cancelRequested_ = true; }
  bool printing() const { return printing_; }
  void setPrinting(bool on) { printing_ = on; }

  PrintGridModel& grid() { return grid_; }
  bool mark(int row, int page) const;

 private:
  void fillRows();
  void setMark(int row, int page, bool on);
  void followMainReturn(int row, std::optional<bool> newMark);
  bool isHJ(int row) const;
  void runPasses();
  void printMarked(int row, QChar letter, bool keepOpen, bool a3);

  PrintGridModel grid_;
  bool printing_ = false;
  bool cancelRequested_ = false;
  bool a3Pass_ = true;
  bool lastPagePortrait_ = false;
};

}  // namespace printing
