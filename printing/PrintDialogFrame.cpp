/*
 * Builds the widgets shared by the print dialogs, nested by Qt parent so that the dialog deletes
 * them; the returned pointers own nothing.
 */
#include "printing/PrintDialogFrame.h"

#include "core/BackgroundPanel.h"
#include "printing/PrintGridHeader.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace printing {

PrintDialogFrame MakePrintDialogFrame(QWidget& dialog, QAbstractItemModel& gridModel) {
  PrintDialogFrame frame;
  auto* outer = new QVBoxLayout(&dialog);
  outer->setContentsMargins(0, 0, 0, 0);
  frame.background = new core::BackgroundPanel(&dialog);
  outer->addWidget(frame.background);
  frame.layout = new QVBoxLayout(frame.background);

  // A child of the panel but not added to frame.layout here, which leaves its position to the
  // caller.
  frame.grid = new QTableView(frame.background);
  frame.header = new PrintGridHeader(frame.grid);
  frame.grid->setHorizontalHeader(frame.header);
  // The view does not own the model; the caller keeps it alive.
  frame.grid->setModel(&gridModel);
  frame.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  frame.grid->setSelectionMode(QAbstractItemView::SingleSelection);
  frame.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  frame.grid->verticalHeader()->setDefaultSectionSize(22);
  return frame;
}

}  // namespace printing
