#pragma once

#include "canton/common/Sheet.h"

#include <QString>
#include <QStringList>

// The steps the Bern sheet routines share.
namespace canton::be {

// A flag that reads as a number other than 0.
bool nonZero(const QString& flag);
// The empty place field of page A takes the default place (without the date).
void placeField(Sheet& s, int index);
// The header of a sheet with a business year: the place field, the company line and year from
// the master data while A.VD(link) reads as non-zero, then an empty year from the main return.
void sheetHeader(Sheet& s, int placeIndex, int link);
// part × 100 ÷ whole with three decimals, "" when the whole is 0.
QString percent(const QString& part, const QString& whole);
// 100 less the percentages, written the same way; "" when `whole` is 0.
QString remainder(const QStringList& percentages, const QString& whole);
// rate % of the amount rounded to whole units, "" for 0.
QString roundedShare(const QString& rate, const QString& amount);
// rate % of the amount unrounded (four decimals kept), "" for 0.
QString shareOf(const QString& rate, const QString& amount);
// The rounded sum of item `n` of the records of the groups, each rounded first.
QString itemSum(const Sheet& s, const QStringList& groups, int n);
// The groups prefix + 0 … prefix + (count − 1).
QStringList series(const char* prefix, int count);

}  // namespace canton::be
