#pragma once

#include "schedules/Aufstellung.h"
#include "schedules/ScheduleGridBuilder.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Printing schedules: a schedule window's contents printed or previewed, the schedules of a
// print run counted and printed, and the supplementary sheets that follow a form page.
namespace schedules {

// A row of a print dialog's schedule list: title, key, state text, date and the print mark.
struct PrintListRow {
  QString title;
  QString key;
  QString stateText;
  QString date;
  bool mark = false;
};

class SchedulePrinting {
 public:
  virtual ~SchedulePrinting() = default;
  // Preview or print a schedule window's grids ("frmAufstellung", "frmWertschriften"); whole:
  // every row. The grids carry the print layout afterwards: the window builds them again.
  virtual void PrintSchedule(Aufstellung& schedule, ScheduleGrids& grids, const QString& windowName, bool preview,
                             bool whole);
  // A schedule of a print run in the window of its kind ('W' securities and the general
  // window, 'L' real estate): counting adds its pages to gSheetCount, else it is printed.
  virtual void PrintRunSchedule(const QString& key, QChar kind, bool counting);
  // The schedules of the list whose key begins with the page key (all, or the marked ones), on
  // supplementary sheets after the page, each stamped printed in the list and in the store;
  // counting only adds their pages to gSheetCount.
  virtual void PrintSupplementSheets(const QString& pageName, std::vector<PrintListRow>& rows, bool countOnly, bool all);
};

SchedulePrinting& schedulePrinting();
// Installs the schedule printing (none: the built-in one); returns the previous one.
std::unique_ptr<SchedulePrinting> setSchedulePrinting(std::unique_ptr<SchedulePrinting> printing);

}  // namespace schedules
