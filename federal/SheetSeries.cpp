/*
 * Holds the highest salary-certificate sheet as state shared through a reference, and turns sheet
 * numbers into texts and back. The limit is 0 until SetSalaryCertificateCount runs and again after
 * resetFederalState.
 */
#include "federal/SheetSeries.h"

#include "core/Projekt.h"

namespace federal {

std::int16_t& gLastSalaryCertificate() {
  static std::int16_t last = 0;
  return last;
}

void resetFederalState() { gLastSalaryCertificate() = 0; }

// The result is the last number, not the count: 14 means L00 … L14, fifteen sheets.
std::int16_t salaryCertificateCount(const QString& kanton) {
  if (kanton == QLatin1String("LU") || kanton == QLatin1String("BS") || kanton == QLatin1String("ZG")) return 11;
  if (kanton == QLatin1String("OW") || kanton == QLatin1String("SH")) return 14;
  if (kanton == QLatin1String("TI")) return 22;
  if (kanton == QLatin1String("BL")) return 25;
  return 15;
}

void SetSalaryCertificateCount() { gLastSalaryCertificate() = salaryCertificateCount(core::gProjekt().Kanton()); }

QString sheetText(const QString& pattern, int n) {
  if (!pattern.contains(QLatin1Char('{'))) return pattern;
  QString text = pattern;
  // For n = 9, "{nn1}" becomes "10", "{nn}" "09", "{L}" "J" and "{x}" "9".
  text.replace(QLatin1String("{nn1}"), QStringLiteral("%1").arg(n + 1, 2, 10, QLatin1Char('0')));
  text.replace(QLatin1String("{nn}"), QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
  text.replace(QLatin1String("{n1}"), QString::number(n + 1));
  text.replace(QLatin1String("{n}"), QString::number(n));
  text.replace(QLatin1String("{L}"), QString(QChar(u'A' + n)));
  text.replace(QLatin1String("{x}"), QString::number(n, 16).toUpper());
  return text;
}

// "MA3" gives 3 and "BSC" 0; with two digits "L12" gives 12.
int sheetNumber(const QString& group, bool twoDigits) {
  if (twoDigits) return group.mid(1, 2).toInt();
  const QChar third = group.size() > 2 ? group.at(2) : QChar();
  return third.isDigit() ? third.digitValue() : 0;
}

}  // namespace federal
