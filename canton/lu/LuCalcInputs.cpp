#include "canton/lu/LuCalcInputs.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/LetterAddressLine.h"
#include "clients/StammLookups.h"
#include "core/Dates.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/HandOver.h"

#include <QDate>
#include <QSet>

namespace canton::lu {
namespace {

// The field and text of each date entry already reported: every field exit and every page
// opening runs the main return again, and the message would come back each time.
QSet<QString>& reportedDates() {
  static QSet<QString> reported;
  return reported;
}

void checkDate(const QString& key, QString& entry, const QString& pattern) {
  QString probe = entry;
  const QString date = core::Is_Datum(probe, true, QString(), pattern);
  if (QDate::fromString(date, QStringLiteral("dd.MM.yyyy")).isValid()) {
    entry = date;
    return;
  }
  const QString reported = key + QLatin1Char('\n') + entry;
  if (reportedDates().contains(reported)) return;
  reportedDates().insert(reported);
  QString shown = entry;
  core::Is_Datum(shown, false, QString(), pattern);
}

}  // namespace

LuCalcInputs currentCalcInputs() {
  LuCalcInputs in;
  in.item = [](const QString& group, int page, int n) {
    return core::POD(group, static_cast<std::int16_t>(page), static_cast<std::int16_t>(n));
  };
  in.master = [](const QString& column) { return core::feldTextIn(core::gFelder(), column); };
  in.setMitarbeit = [](bool on) { handover::setMasterValue(QStringLiteral("Mitarbeit"), on); };
  in.address = letterAddressLine;
  in.date = checkDate;
  in.municipality = clients::GetGmdName();
  return in;
}

}  // namespace canton::lu
