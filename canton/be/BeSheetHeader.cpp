// The header of the Bern supplement sheets: the company line and the business year from the
// master data, or an empty business year from the main return.
#include "canton/be/BeSheets.h"

namespace canton::be {
namespace {

QString rightTrimmed(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1).isSpace()) --end;
  return text.left(end);
}

}  // namespace

QString EinlageKopf(Sheet& s, bool withYear) {
  QString line = rightTrimmed(s.master("NameSt"));
  if (!line.trimmed().isEmpty()) line += QLatin1Char(' ');
  const QString place = rightTrimmed(s.master("PLZ") + QLatin1Char(' ') + s.master("Ort"));
  if (!place.trimmed().isEmpty()) line += place;
  if (withYear) {
    s.a(kA, 1) = s.master("BeginnGJahr");
    s.a(kA, 2) = s.master("EndeGJahr");
  }
  return line;
}

void EinlageGJahr(Sheet& s) {
  if (!s.in().mainForm) return;
  const core::ValueArrays& main = *s.in().mainForm;
  if (s.a(kA, 1).trimmed().isEmpty()) s.a(kA, 1) = main.VA(kA, 19);
  if (s.a(kA, 2).trimmed().isEmpty()) s.a(kA, 2) = main.VA(kA, 20);
}

}  // namespace canton::be
