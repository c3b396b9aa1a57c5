// The participation sheets: investment cost (B2, sheets B00 to B05) and the reduction for
// participations (B3, first sheet B3L and supplementary sheets B31 to B39).
#include "canton/ge/GeParticipations.h"

#include "canton/ge/GeCalcHelpers.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeScheduleAccess.h"
#include "canton/ge/GeSheetMath.h"

#include "core/Dates.h"
#include "core/HandOver.h"
#include "core/Numbers.h"
#include "core/TaxForms.h"
#include "core/ValueRangeSums.h"
#include "core/ValueStore.h"
#include "shell/ShellHelpers.h"

#include <QDate>

namespace canton::ge {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kD = 3;
const QString kTick(QChar(252));
// A link cell holding "1" lets the calculation write its value; with other content the value
// entered by hand stays.
const QString kLinked = QStringLiteral("1");

QString total(int from, int to, int step) {
  return core::FN_Obj_Add(static_cast<std::int16_t>(from), static_cast<std::int16_t>(to), static_cast<std::int16_t>(step),
                          false, kA, false);
}

QString item(const QString& group, int n) { return core::POD(group, kA, static_cast<std::int16_t>(n)); }

// Text that does not come back as a real calendar date is dropped, so the field ends up either
// empty or with a valid date.
QString dateOrEmpty(const QString& text) {
  QString entry = text.trimmed();
  if (entry.isEmpty()) return {};
  const QString date = core::Is_Datum(entry, true, QString(), QStringLiteral("DD.MM.YYYY"));
  return QDate::fromString(date, QStringLiteral("dd.MM.yyyy")).isValid() ? date : QString();
}

QString percent(const QString& part, const QString& whole, int places, int decimals) {
  std::int16_t n = static_cast<std::int16_t>(places);
  return core::FN_Prozent(part, whole, n, static_cast<std::int16_t>(decimals));
}

bool kindOf(const QString& kind, std::initializer_list<const char*> kinds) {
  const QString trimmed = kind.trimmed();
  for (const char* k : kinds)
    if (trimmed == QLatin1String(k)) return true;
  return false;
}

// The B3 step that follows participation i from its share and value to its net yield.
void participation(int i) {
  core::ValueArray& va = core::VA();
  core::ValueArray& vn = core::VN();
  core::ValueArray& vd = core::VD();
  const int f = 14 * i;

  vd(kA, i + 12) = WJAufstellungLesen(va(kA, 5 * i + 3));
  const int row = wholeNumberIn(vd(kA, i + 12));
  int slot = 0;
  // The slot has a meaning only when a sheet was found, so each use below tests the sheet first.
  // Slot 2 has its row number in item 9 and its figures in items 10 to 12.
  const QString sheet = B2BlattSuchen(slot, row);
  va(kA, 5 * i + 2) = WJAufstellungSumme(row, 1);

  vn(kA, f) = sheet.isEmpty() ? QString() : item(sheet, 4 * slot + 2);
  if (vd(kA, i + 53) == kLinked) vn(kA, f + 1) = sheet.isEmpty() ? QString() : item(sheet, 4 * slot + 3);
  // The VD copy is taken after the link test, so it holds the value in force, whether computed or
  // entered. The copies further down work the same way.
  vd(kA, i + 33) = vn(kA, f + 1);

  const QString ownShare = WJAufstellungSumme(row, 28);
  // A share above zero in the list wins; otherwise it is worked out from VN f+1 and VN f to two
  // decimals.
  vn(kA, f + 2) = amountIn(ownShare) > core::Currency() ? ownShare : percent(vn(kA, f + 1), vn(kA, f), 9, 2);
  const core::Currency share = amountIn(vn(kA, f + 2));
  const core::Currency ten = core::Currency::fromInt(10);

  // While linked, this cell is filled for shares below ten and emptied from ten upwards.
  if (vd(kA, i + 58) == kLinked) vn(kA, f + 3) = share < ten ? WJAufstellungSumme(row, 4) : QString();
  vd(kA, i + 38) = vn(kA, f + 3);
  if (vd(kA, i + 63) == kLinked) vn(kA, f + 4) = WJAufstellungWert(row);
  vd(kA, i + 43) = vn(kA, f + 4);
  va(kA, 5 * i + 5) = percent(vn(kA, f + 4), vn(kA, 70), 7, 3);

  // The linked figure needs a cost sheet, one of the three kinds and a share of at least ten. If
  // one of these is missing, an older figure is cleared.
  if (vd(kA, i + 68) == kLinked)
    vn(kA, f + 6) = !sheet.isEmpty() && kindOf(va(kA, 5 * i + 6), {"BC", "BF", "EL"}) && share >= ten
                        ? item(sheet, 4 * slot + 4)
                        : QString();
  vd(kA, i + 48) = vn(kA, f + 6);

  // With either part filled, even by a zero, the difference replaces VN f+7 and the VD copy is
  // emptied. With both blank, VN f+7 stays as entered and is copied to VD.
  if (!(vn(kA, f + 5) + vn(kA, f + 6)).trimmed().isEmpty()) {
    vn(kA, f + 7) = core::FNDiff(vn(kA, f + 5), vn(kA, f + 6));
    vd(kA, i + 17).clear();
  } else {
    vd(kA, i + 17) = vn(kA, f + 7);
  }
  vn(kA, f + 9) = core::FNDiff(vn(kA, f + 7), vn(kA, f + 8));

  if (vd(kA, i + 78) == kLinked) {
    std::int16_t places = 9;
    // Five percent of VN f+9, but not below zero: 20000 gives 1000, and -400 gives 0.
    vn(kA, f + 10) = core::Fn_Max(QStringLiteral("0"), core::FN_Prozent_Von(vn(kA, f + 9), QStringLiteral("5"), places, 0));
  }
  vd(kA, i + 22) = vn(kA, f + 10);

  if (vd(kA, i + 83) == kLinked) {
    // Spreads VN 73 by this participation's part of VN 70, in whole francs: a value of 200000 out
    // of 1000000 with 5000 to spread gives 1000.
    const auto part = quotient(amountIn(vn(kA, f + 4)), amountIn(vn(kA, 73)), amountIn(vn(kA, 70)), 0, Halves::AwayFromZero);
    vn(kA, f + 11) = part ? core::RmNull(QVariant::fromValue(*part)) : QString();
  }
  vd(kA, i + 27) = vn(kA, f + 11);

  // All three conditions must hold to drop the yield. A share of 8 with 1200000 in VN f+3 keeps
  // it, and so does kind BC at whatever size.
  const bool noYield = va(kA, 5 * i + 6).trimmed() != QLatin1String("BC") && share < ten &&
                       amountIn(vn(kA, f + 3)) < core::Currency::fromInt(1000000);
  if (noYield) {
    vn(kA, f + 12).clear();
    vn(kA, f + 13).clear();
    return;
  }
  const QString net = core::FNDiff(vn(kA, f + 9), core::FnAdd({vn(kA, f + 10), vn(kA, f + 11)}));
  // The net goes into one of two cells and the other is emptied. KalkB3 adds up VN f+12, so a
  // negative net does not reduce the sum.
  const bool negative = amountIn(net) < core::Currency();
  vn(kA, f + 13) = negative ? net : QString();
  vn(kA, f + 12) = negative ? QString() : net;
}

}  // namespace

// Works on the hand-over records, not on the open page. Without a match slot keeps its old value,
// so callers must test the returned name.
QString B2BlattSuchen(int& slot, int rowNumber) {
  for (int sheet = 0; sheet <= 5; ++sheet) {
    const QString group = QStringLiteral("B0") + QString::number(sheet);
    for (int s = 0; s <= 4; ++s) {
      if (wholeNumberIn(item(group, 4 * s + 1)) != rowNumber) continue;
      slot = s;
      return group;
    }
  }
  return {};
}

void B2FelderLeeren() {
  core::ValueArray& vn = core::VN();
  for (int i = 0; i <= 4; ++i) {
    if (amountIn(vn(kA, i + 80)) <= core::Currency()) continue;
    vn(kA, i).clear();
    vn(kA, i + 5).clear();
  }
}

QString ReduktionsProzent(const QString& yield, const QString& base) {
  const core::Currency a = amountIn(yield);
  const core::Currency b = amountIn(base);
  if (a <= core::Currency() || b <= core::Currency()) return {};
  // 197 on a base of 1600 is 12.3125 and becomes 12.312. A result of 100 or more, or a quotient
  // that cannot be formed, gives 100.
  const auto ratio = quotient(a, core::Currency::fromInt(100), b, 3, Halves::ToEven);
  const core::Currency hundred = core::Currency::fromInt(100);
  return (ratio && *ratio < hundred ? *ratio : hundred).toString();
}

void GeCantonLayer::KalkB2() {
  KopfFelder(0, kA);
  core::ValueArray& va = core::VA();
  core::ValueArray& vn = core::VN();
  core::ValueArray& vd = core::VD();
  const ScheduleReads reads;
  for (int i = 0; i <= 4; ++i) {
    // Has to come first, because the list lookup two lines below reads this cell.
    va(kA, i + 2) = vd(kA, i + 7);
    va(kA, i + 7) = dateOrEmpty(va(kA, i + 7));
    vd(kA, i + 1) = WJAufstellungLesen(va(kA, i + 2));
    vn(kA, i + 10) = percent(vn(kA, i + 5), vn(kA, i), 9, 3);
    // For i = 0 this is the sum of VN 15, 20 up to 50 less the sum of VN 55, 60, 65 and 70.
    vn(kA, i + 75) = core::FNDiff(total(i + 15, i + 50, 5), total(i + 55, i + 70, 5));
    vd(kA, i + 17) = vn(kA, i + 10);
    vd(kA, i + 12) = vn(kA, i + 75);
  }
  B2FelderLeeren();
  QString designations;
  for (int i = 2; i <= 6; ++i) designations += va(kA, i);
  shell::SetNotErfasst(designations.trimmed().isEmpty() ? QString() : QStringLiteral("erfasst"), QStringLiteral("A"));
}

// The sheets depend on each other through their hand-over records: supplementary sheets take their
// bases and ticks from B3L, and B3L adds up their yields. A change on one side reaches the other
// when that one is calculated again.
void GeCantonLayer::KalkB3() {
  KopfFelder(0, kA);
  core::ValueArray& va = core::VA();
  core::ValueArray& vn = core::VN();
  core::ValueArray& vr = core::VR();
  core::ValueArray& vd = core::VD();
  const core::ValueArrays& main = core::valueArrays(true);
  const bool first = core::gTaxForm().curDBField == QLatin1String("B3L");
  const QString firstSheet = QStringLiteral("B3L");

  if (!first) {
    vn(kA, 70) = item(firstSheet, 4);
    vn(kA, 71) = item(firstSheet, 5);
    vn(kA, 72) = item(firstSheet, 6);
    va(kA, 27) = item(firstSheet, 7);
    va(kA, 28) = item(firstSheet, 8);
    vn(kA, 74).clear();
    vn(kA, 76).clear();
  } else {
    if (vd(kA, 88) == kLinked) va(kA, 27) = main.VA(kD, 16).trimmed() == kTick ? QString() : kTick;
    if (vd(kA, 89) == kLinked) va(kA, 28) = kTick;
    QStringList figures{item(QStringLiteral("WJV"), 9), item(QStringLiteral("SML"), 4), item(QStringLiteral("AAL"), 5)};
    for (int sheet = 0; sheet <= 4; ++sheet) figures << item(QStringLiteral("H0") + QString::number(sheet), 6);
    vn(kA, 70) = core::FnAdd(figures);
    vn(kA, 71) = core::FNDiff(item(QStringLiteral("SJV"), 8), item(QStringLiteral("HJA"), 4));
    // Both bases are emptied first, so a box without a tick leaves a blank base, and
    // ReduktionsProzent then returns "".
    vn(kA, 74).clear();
    vn(kA, 76).clear();
    if (va(kA, 27).trimmed() == kTick) vn(kA, 74) = va(kA, 29).trimmed() == kTick ? main.VR(kB, 8) : main.VR(kB, 10);
    if (va(kA, 28).trimmed() == kTick) vn(kA, 76) = main.VR(kB, 9);
  }
  // Must stand before the loop, where each participation takes its part of this sum.
  vn(kA, 73) = total(71, 72, 1);

  {
    const ScheduleReads reads;
    for (int i = 0; i <= 4; ++i) participation(i);
  }
  // Adds VN 12, 26, 40, 54 and 68, the positive nets of the five participations.
  vr(kA, 0) = total(12, 14 * 4 + 12, 14);

  if (!first) {
    vn(kA, 75).clear();
    vn(kA, 77).clear();
    vr(kA, 1).clear();
    vr(kA, 2).clear();
  } else {
    // This sheet's own sum plus item 3 of B31 to B39. The same yield is then measured against two
    // different bases.
    QStringList yields{vr(kA, 0)};
    for (int sheet = 1; sheet <= 9; ++sheet) yields << item(QStringLiteral("B3") + QString::number(sheet), 3);
    const QString yield = core::FnAdd(yields);
    vn(kA, 75) = va(kA, 27).trimmed() == kTick ? yield : QString();
    vr(kA, 1) = ReduktionsProzent(vn(kA, 75), vn(kA, 74));
    vn(kA, 77) = va(kA, 28).trimmed() == kTick ? yield : QString();
    vr(kA, 2) = ReduktionsProzent(vn(kA, 77), vn(kA, 76));
  }
  vd(kA, 10) = vr(kA, 1).isEmpty() ? QString() : kTick;
  vd(kA, 11) = vr(kA, 2).isEmpty() ? QString() : kTick;
  shell::SetNotErfasst(vr(kA, 0) + va(kA, 3), QStringLiteral("A"));
}

}  // namespace canton::ge
