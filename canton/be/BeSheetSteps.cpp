/*
 * Gives the Bern sheet routines their common header and arithmetic steps. Amounts come in and go
 * out as text and become Currency only for the calculation. The header steps write into the sheet
 * passed in, while the others just return a result for the caller to store.
 */
#include "canton/be/BeSheetSteps.h"

#include "canton/be/BeSheets.h"
#include "canton/common/SheetCalcContext.h"
#include "core/Currency.h"
#include "core/Numbers.h"
#include "federal/SharedSteps.h"

namespace canton::be {

using core::Currency;

bool nonZero(const QString& flag) { return amountIn(flag) != Currency(); }

void placeField(Sheet& s, int index) {
  federal::FillPlaceDate(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("BE")), static_cast<std::int16_t>(index), kA, 0);
}

// The fallback to the main return comes last because it fills only fields the master data left
// blank.
void sheetHeader(Sheet& s, int placeIndex, int link) {
  placeField(s, placeIndex);
  if (nonZero(s.d(kA, link))) s.a(kA, 0) = EinlageKopf(s, true);
  EinlageGJahr(s);
}

QString percent(const QString& part, const QString& whole) { return core::FN_Prozent(part, whole, 9, 3); }

// Subtracting the percentages as passed makes the column close at 100: 33.333 and 33.333 leave
// 33.334.
QString remainder(const QStringList& percentages, const QString& whole) {
  if (amountIn(whole) == Currency()) return {};
  Currency rest = Currency::fromInt(100);
  for (const QString& p : percentages) rest = rest - amountIn(p);
  std::int16_t places = 9;
  return core::Fn_Fmt(rest.toString(), places, 3);
}

QString roundedShare(const QString& rate, const QString& amount) {
  return plain(core::RatioRounded(amountIn(rate), amountIn(amount), Currency::fromInt(100), 0));
}

QString shareOf(const QString& rate, const QString& amount) {
  return plain(core::RatioRounded(amountIn(rate), amountIn(amount), Currency::fromInt(100), 4));
}

QString itemSum(const Sheet& s, const QStringList& groups, int n) {
  QStringList items;
  for (const QString& group : groups) items << s.item(group, kA, n);
  return sum(items);
}

QStringList series(const char* prefix, int count) {
  QStringList groups;
  for (int i = 0; i < count; ++i) groups << QLatin1String(prefix) + QString::number(i);
  return groups;
}

}  // namespace canton::be
