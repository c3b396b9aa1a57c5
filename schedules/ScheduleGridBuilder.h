#pragma once

#include "schedules/Aufstellung.h"
#include "schedules/ScheduleGridModel.h"

#include <QString>

#include <array>
#include <vector>

// Fills the grids of a schedule window from the current definition and its contents: the
// questions, the header rows, the data rows with the input row, the totals row, the widths,
// formats and lists of the columns.
namespace schedules {

struct ScheduleQuestionRow {
  QString key;
  QString text;
  bool value = false;
  bool valueEF = false;
  bool hidden = false;
};

// What the window shows besides its grids.
struct ScheduleGrids {
  ScheduleGridModel data;
  ScheduleGridModel header;
  ScheduleGridModel totals;
  std::vector<ScheduleQuestionRow> questions;
  std::array<QString, 3> questionHeaders;
  std::array<int, 3> questionWidths{600, 600, 0};
  bool questionSpouseColumn = false;
  bool questionHeaderHidden = false;

  QString caption;
  QString text;
  int textAlignment = 0;
  bool textBold = false;
  QString letter;
  bool navigation = true;  // back, next and to-the-form buttons
  bool securitiesButtons = true;  // hidden for kind "D"
  int gridWidth = 9615;  // twips
  int lines = 1;  // lines per entry
};

struct BuildOptions {
  bool ohneNavigation = false;
  bool beiblatt = false;
  bool vollstaendig = false;
  bool inhaltGeladen = false;
  int designedWidth = 9615;
  bool spouse = false;  // the return has a spouse
  bool grossUpOption = false;  // the print dialog's gross-up option (keys "TD…")
};

// The width of column 0 of the data grid, twips.
inline constexpr int kFixedColumnWidth = 300;

void BuildScheduleGrid(Aufstellung& schedule, ScheduleGrids& grids, const BuildOptions& options);

// The list that a column's ComboList part gives, keywords resolved; empty for none.
QString ScheduleColumnList(const Aufstellung& schedule, int col, const QString& part);
// The list of the form field that a cell code of Data names, from the configuration file, in
// the user's language, as the file gives it (separators not yet turned into tabs).
QString ScheduleFieldList(const Aufstellung& schedule, const QString& code);

}  // namespace schedules
