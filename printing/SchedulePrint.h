#pragma once

#include "printing/PrintVariants.h"
#include "schedules/SchedulePrinting.h"

#include <QString>

// A schedule window's grids printed through the report window: the header grid, the rows and
// the totals, with the canton's head and foot lines and the stored page set-up.
namespace printing {

class ReportDocument;

class ReportSchedulePrinting final : public schedules::SchedulePrinting {
 public:
  void PrintSchedule(schedules::Aufstellung& schedule, schedules::ScheduleGrids& grids, const QString& windowName, bool preview,
                     bool whole) override;
  void PrintRunSchedule(const QString& key, QChar kind, bool counting) override;
  void PrintSupplementSheets(const QString& pageName, std::vector<schedules::PrintListRow>& rows, bool countOnly, bool all) override;
};

// Whether a printed page (its key and substituted print key, six characters) takes the listed
// schedule of the key on supplementary sheets; the tax calculation's row never.
bool SupplementSheetSelected(const QString& key, const QString& page, const QString& printKey, SupplementSelection rule);

// The grids printed, previewed, or only counted (their pages added to the run's sheet count
// unless the page group stands outside the numbering). The page set-up window shows only for
// printing from a window outside a print run. With cantonTable the Zurich build takes the rows
// of the form's table and the table kind from its canton layer.
void PrintScheduleGrids(schedules::Aufstellung& schedule, schedules::ScheduleGrids& grids, const QString& windowName, bool preview,
                        bool whole, bool countOnly, bool cantonTable = false);

// The page's head and foot lines and the grids, into the open document.
void PrintScheduleBody(ReportDocument& doc, schedules::Aufstellung& schedule, schedules::ScheduleGrids& grids);
// The print layout of the grids (hidden and link columns, the Geneva securities columns,
// white cells, check boxes as "x" in PDF output) and the grids into the document.
void PrintScheduleGrid(ReportDocument& doc, schedules::Aufstellung& schedule, schedules::ScheduleGrids& grids);
// Check-box columns as text: "x" for a ticked box.
void CheckColumnsToText(schedules::ScheduleGridModel& data);
// The top margin at least 2150 twips; the header and the footer 1000 twips from the edges.
void SetScheduleTopMargin(ReportDocument& doc);
// Whether a "quer" schedule prints in landscape in this build.
bool ScheduleLandscape(const schedules::Aufstellung& schedule, const QString& canton);

}  // namespace printing
