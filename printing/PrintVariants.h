#pragma once

#include <QString>

// How the shared print code behaves in a build: one row per build, read where the print
// dialogs, the schedule print and the current-page print differ between builds.
namespace printing {

// The form of "Aktuelle Seite".
enum class CurrentPagePrint {
  // The copy watermark on, the barcode check for the data sheet and the main forms.
  Geneva,
  // The barcode check for the data sheet, then its barcode sheets counted four to a sheet.
  CheckAndCount,
  // The barcode check for the data sheet, no sheet count.
  CheckOnly,
  // Neither check nor count.
  Plain,
};

// Which listed schedules a printed page takes on supplementary sheets.
enum class SupplementSelection {
  // Those whose key starts with the page key or with its substituted print key.
  PageKey,
  // Pages A to C of the main return none, page D every schedule of the main return, other
  // pages by the page key.
  MainReturnAfterLastPage,
};

struct PrintVariants {
  // The form-drawing dialog asks the canton's barcode-data check before it counts the barcode
  // sheets.
  bool barcodePreCheck = false;
  // A schedule is listed for printing also when it is linked to a listed main-form schedule
  // that has rows.
  bool linkedSchedules = false;
  // Marked real-estate schedules of a print list print through the real-estate window.
  bool realEstateInList = false;
  // Real-estate schedules print on the supplementary sheets of their page.
  bool realEstateOnSheets = true;
  // Securities lists (kinds W and D) print on the supplementary sheets of their page through
  // the securities window.
  bool securitiesOnSheets = false;
  // A single-sided A4 run prints each page's schedules right after it, and none after the run.
  bool schedulesWithForms = false;
  // Before the marked schedules after the form pages the run's schedule-page counter restarts.
  bool restartSchedulePages = false;
  // Supplementary sheets set the "Seite" page number as their footer.
  bool supplementPageFooter = true;
  SupplementSelection supplementSelection = SupplementSelection::PageKey;
  CurrentPagePrint currentPage = CurrentPagePrint::CheckAndCount;
};

// The row of the build with the canton code; a build without a row of its own gets the
// shared behaviour.
const PrintVariants& printVariants(const QString& canton);
// The row of the running build.
const PrintVariants& printVariants();

}  // namespace printing
