/*
 * Reads the client's identifying numbers from the master data.
 */
#include "forms/ClientValues.h"

#include "core/FeldValues.h"

namespace forms {

QString GetAHVNr() {
  const QString newNumber = core::feldText(QStringLiteral("NeueAHVNrST"));
  // The dots are removed from a copy, so the returned number keeps them.
  if (!QString(newNumber).remove(QLatin1Char('.')).isEmpty()) return newNumber;
  return core::feldText(QStringLiteral("AHVNrSt"));
}

QString RegisterNr() { return core::feldText(QStringLiteral("RegisterNr")); }

}  // namespace forms
