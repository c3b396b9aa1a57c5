#include "printing/ScheduleHasContent.h"

#include "core/ActionLog.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "schedules/ScheduleLayout.h"

namespace printing {
namespace {

const QChar kItem(0xA6);

int number(const QString& list, int n) { return schedules::itemNumber(list, n); }

// The schedules of real estate ("L") count only where their lines print on sheets of their own.
bool propertyListed(const schedules::Aufstellung& s) {
  if (core::POD166(s.Typ, 1) != QLatin1String("L")) return true;
  const core::Projekt& p = core::gProjekt();
  return p.Kanton() == QLatin1String("GE") || (p.Kanton() == QLatin1String("GR") && p.NatJur == QLatin1String("J"));
}

void logMissingLink(const schedules::Aufstellung& schedule) {
  try {
    core::LogAction(QStringLiteral("AufstellungHatInhalt"), QStringLiteral("0"),
                    schedule.key + QStringLiteral(" -> ") + schedule.LinkedTo + QStringLiteral(": verknüpfte Aufstellung fehlt"));
  } catch (const core::Error&) {
    // The note is lost; the schedule is judged all the same.
  }
}

}  // namespace

bool AufstellungHatInhalt(const schedules::Aufstellung& schedule) {
  const schedules::Aufstellung* judged = &schedule;
  bool linked = !schedule.LinkedTo.isEmpty();
  if (linked) {
    judged = schedules::scheduleState().gAufstellungen.Item(schedule.LinkedTo);
    if (!judged) {
      logMissingLink(schedule);
      judged = &schedule;
      linked = false;
    }
  }
  const schedules::Aufstellung& s = *judged;
  const bool typeFlag = number(s.Typ, 3) == 1;
  // Wide enough that a stored count at the edge of the range cannot overflow.
  const long long lines = number(s.Inhalt, 1);
  const long long free = static_cast<long long>(number(s.Data, 1)) - (typeFlag ? 1 : 0);
  const bool listedWhatever = core::POD166(s.Typ, 10) == QLatin1String("1") && lines > 0;
  if ((lines > free || listedWhatever) && propertyListed(s)) return true;
  if (typeFlag || free != lines) return false;
  if (linked) return false;

  // A full table: any cell of the first line in a column without a field on the form.
  const QStringList cells = QString(s.Inhalt).replace(QLatin1Char('\t'), kItem).split(kItem);
  const QStringList fields = s.Data.split(kItem);
  const int columns = number(s.Data, 2);
  for (int i = 1; i <= columns && i + 1 < cells.size(); ++i) {
    const bool hasField = i + 2 < fields.size() && !fields.at(i + 2).isEmpty();
    if (!hasField && !cells.at(i + 1).trimmed().isEmpty()) return true;
  }
  return false;
}

}  // namespace printing
