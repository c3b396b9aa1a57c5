// The schedules and questions of the capital gain sheets K01 to K09 of form 16.1, copies of
// those of sheet K00, made after every load of the definitions; the header of a printed
// schedule.
#include "canton/gr/GrCantonLayer.h"

#include "canton/common/CapitalGainSchedules.h"
#include "canton/common/ScheduleHeader.h"

namespace canton::gr {

void GrCantonLayer::AufstellungenAnlegen() { copyCapitalGainSchedules(9); }

void GrCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) { AufstellungKopfzeileEinzeilig(report); }

}  // namespace canton::gr
