#pragma once

class QAbstractItemModel;
class QTableView;
class QVBoxLayout;
class QWidget;

namespace core {
class BackgroundPanel;
}

namespace printing {

class PrintGridHeader;

// The common frame of the print dialogs: the skin's background panel filling the dialog, its
// column layout, and the page grid with its grouped header, whole rows selected one at a
// time, nothing edited in place.
struct PrintDialogFrame {
  core::BackgroundPanel* background = nullptr;
  QVBoxLayout* layout = nullptr;
  QTableView* grid = nullptr;
  PrintGridHeader* header = nullptr;
};

PrintDialogFrame MakePrintDialogFrame(QWidget& dialog, QAbstractItemModel& gridModel);

}  // namespace printing
