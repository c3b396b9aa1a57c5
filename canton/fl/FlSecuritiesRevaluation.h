#pragma once

#include <QString>

#include <vector>

namespace clients {
class MarkedRows;
}

// The batch revaluation of the securities schedules (kind "W") of the returns marked in the
// client browser's revaluation mode, from the price list Projekt.Kursdb.
namespace canton::fl {

class FlPriceList;
struct ValuationContext;

// One schedule content valued row by row: the new content, whether it changed, and the rows
// (from 1) whose valuation failed and which were left as they were.
struct ScheduleValuation {
  QString content;
  bool changed = false;
  std::vector<int> failedRows;
};
// Each line's columns 0 to 26 are the securities row and take its values back; a TAB or "¦"
// in a value, which would split the line when it is read again, becomes a blank.
ScheduleValuation valueScheduleContent(const QString& content, FlPriceList& list, const ValuationContext& context);

// Values the marked returns' securities schedules, each return's in one transaction, under
// the progress window. None marked: "Es wurden Keine Steuererklärungen ausgewählt!". A price
// list that cannot be read stops the run before any row with the database's message. A row
// or return that fails is left unchanged and logged, and one message names them at the end.
// False when nothing ran.
bool WertschriftenNeubewertung(clients::MarkedRows& rows);

// Makes the revaluation the confirmation of the browser's revaluation mode.
void installWertschriftenNeubewertung();

}  // namespace canton::fl
