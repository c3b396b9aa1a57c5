#pragma once

#include "core/Felder.h"

#include <QString>

// Services of the master-data windows, on small interfaces so that they work without a window.
namespace clients {

// A list control of two columns (caption, tab, dialog key).
class DialogList {
 public:
  virtual ~DialogList() = default;
  virtual void clear() = 0;
  virtual void addItem(const QString& row) = 0;
};

// A master-data window with a dialog list.
class MasterDataWindow {
 public:
  virtual ~MasterDataWindow() = default;
  virtual QString dialogListText() const = 0;
  virtual QString caption() const = 0;
  virtual void unload() = 0;
};

// A grid's cells: row 0 is the heading.
class GridCells {
 public:
  virtual ~GridCells() = default;
  virtual int Rows() const = 0;
  virtual QString TextMatrix(int row, int column) const = 0;
};

// Fills the list with the numbered master-data dialogs; the person dialogs only when the
// return type has persons.
void FillDialogList(DialogList& list);
// Closes the window with the exit code "D" when another dialog was picked in its list.
void DialogWechseln(MasterDataWindow& window);
// Puts the repeated records of the set into the row order of the grid (the record id in the
// column); "Folge" takes the row number; records that no row names are dropped.
void ReorderGruppenByGrid(core::Felder& set, const GridCells& grid, int column);
// Resets the main window's tax-debt display.
void ResetSteuerschuldAnzeige();
// Copies the letter-template settings of the older names (without the kind letter) to the
// names with it, while those are empty.
void MigrateBriefEinzelKeys(const QString& kanton);

}  // namespace clients
