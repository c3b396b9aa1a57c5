#pragma once

#include "printing/OriginalFormsModel.h"
#include "printing/PrintGridModel.h"

#include <array>

// "Ausdruck auf Original-Formular" without its window: the forms of the open return that have
// an original, the page buttons of the current form, and printing one page's values alone
// onto the original in the original-forms printer.
namespace printing {

class DruckaufFormModel final : public OriginalFormsModel {
 public:
  DruckaufFormModel();
  ~DruckaufFormModel() override;

  void open();
  void close();

  // The current row changed: the page buttons follow the row's pages.
  void setCurrentRow(int row);
  // Command3(i): prints page A to D of the current row; true when it was printed.
  bool printPage(int index);

  bool buttonVisible(int index) const { return visible_.at(static_cast<std::size_t>(index)); }
  // The page button shows "OK.BMP": its page was printed since the row became current.
  bool buttonPrinted(int index) const { return printed_.at(static_cast<std::size_t>(index)); }
  PrintGridModel& grid() { return grid_; }

 private:
  PrintGridModel grid_;
  std::array<bool, 4> visible_{true, true, true, true};
  std::array<bool, 4> printed_{};
};

}  // namespace printing
