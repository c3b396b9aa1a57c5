// The Basel-Landschaft previous-year takeover: for each form group the values that come over
// from last year's return (the same field, the loss table moved on by one year with its flags
// kept in place, the closing values of the depreciation sheets as their opening values), the
// provisions' and accrued liabilities' lists without last year's amounts. Everything else is
// stored empty.
#include "canton/bl/BlCantonLayer.h"

#include "canton/common/TakeoverSteps.h"
#include "canton/common/TakeoverWalk.h"

#include <span>
#include <vector>

namespace canton::bl {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

TakeoverForm mainReturn() {
  TakeoverForm f = takeoverForm({QStringLiteral("GHS")}, "ABCD", "GH");
  takeoverSame(f.copies, 'A', kA, 0, 41, {40});
  takeoverSame(f.copies, 'A', kA, 47, 48);
  takeoverSame(f.copies, 'A', kB, 0, 4);
  takeoverSame(f.copies, 'A', kC, 0, 7);
  f.copies.push_back({{'N', kC, 0}, {'R', kC, 2}});
  takeoverSame(f.copies, 'A', kD, 9, 39, {15});
  // The loss table moves on by one year while its flags keep their places; last year's
  // results become the newest year.
  takeoverMoved(f.copies, 'N', kD, 17, 19, 12, 'N');
  takeoverSame(f.copies, 'D', kD, 1, 6);
  f.copies.push_back({{'N', kD, 29}, {'R', kB, 5}});
  f.copies.push_back({{'N', kD, 30}, {'R', kB, 4}});
  f.differenceFlags.push_back({{'D', kD, 7}, {'N', kD, 30}, {'N', kD, 29}});
  return f;
}

TakeoverForm associationReturn() {
  TakeoverForm f = takeoverForm({QStringLiteral("VJA")}, "ABCD", "VJ");
  takeoverSame(f.copies, 'A', kA, 0, 55, {31});
  takeoverSame(f.copies, 'A', kB, 0, 3);
  takeoverSame(f.copies, 'A', kC, 0, 3);
  takeoverSame(f.copies, 'A', kD, 0, 19, {17});
  takeoverMoved(f.copies, 'N', kD, 0, 2, 12, 'N');
  takeoverSame(f.copies, 'D', kD, 1, 6);
  f.copies.push_back({{'N', kD, 12}, {'R', kB, 7}});
  f.copies.push_back({{'N', kD, 13}, {'R', kB, 6}});
  f.differenceFlags.push_back({{'D', kD, 7}, {'N', kD, 12}, {'N', kD, 13}});
  return f;
}

// EB 01 or EB 01.1: the closing values of the eight rows become their opening values.
TakeoverForm depreciation(const char* prefix, const char* formCode) {
  TakeoverForm f = takeoverForm(takeoverSheets(prefix, 0, 3, 1), "A---", formCode, TakeoverRead::WhenCaptured);
  takeoverSame(f.copies, 'A', kA, 0, 14, {12});
  for (int j = 0; j <= 7; ++j) {
    takeoverSame(f.copies, 'N', kA, 10 * j + 5, 10 * j + 5);
    f.copies.push_back({{'N', kA, 10 * j}, {'N', kA, 10 * j + 8}});
    f.copies.push_back({{'N', kA, 10 * j + 2}, {'N', kA, 10 * j + 9}});
  }
  return f;
}

// EB 02 or EB 02.1: the thirds and percentages move on; the list keeps its lines' texts and
// last year's balance as the opening one.
TakeoverForm provisions(const char* group, const char* formCode, const char* schedule) {
  TakeoverForm f = takeoverForm({QLatin1String(group)}, "A---", formCode);
  takeoverMoved(f.copies, 'N', kA, 60, 66, 6, 'N');
  takeoverMoved(f.copies, 'N', kA, 72, 81, 9, 'N');
  takeoverMoved(f.copies, 'N', kA, 90, 99, 9, 'N');
  for (const int i : {16, 17, 19, 20}) takeoverSame(f.copies, 'A', kA, i, i);
  f.schedules.push_back({QLatin1String(schedule), columnMask({2, 3, 6}), QString(), QString::fromUtf8("1¦2¦3¦5¦¦6¦")});
  return f;
}

TakeoverForm benefits() {
  TakeoverForm f = takeoverForm(takeoverSheets("E3", 0, 5, 1), "A---", "E3", TakeoverRead::WhenCaptured);
  takeoverSame(f.copies, 'A', kA, 3, 65, {60});
  return f;
}

TakeoverForm groupBenefits() {
  TakeoverForm f = takeoverForm(takeoverSheets("EE", 0, 5, 1), "A---", "EE", TakeoverRead::WhenCaptured);
  takeoverSame(f.copies, 'A', kA, 4, 14, {12});
  for (int k = 0; k <= 3; ++k)
    for (const int i : {2, 6, 10, 14}) f.copies.push_back({{'N', kA, 21 * k + i}, {'N', kA, 21 * k + i + 1}});
  return f;
}

// EB 04 or EB 04.1: four texts of the page; its two lists keep their lines without the amounts.
TakeoverForm accruals(const char* group, const char* formCode) {
  TakeoverForm f = takeoverForm({QLatin1String(group)}, "A---", formCode, TakeoverRead::WhenCaptured);
  for (const int i : {21, 22, 30, 31}) takeoverSame(f.copies, 'A', kA, i, i);
  const QString prefix = QLatin1String(group) + QLatin1String(formCode) + QStringLiteral("AVA");
  for (const char* number : {"004", "015"})
    f.schedules.push_back({prefix + QLatin1String(number), columnMask({2}), QString(), QString()});
  return f;
}

TakeoverForm securities() {
  TakeoverForm f = takeoverForm(takeoverSheets("WJ", 0, 3, 1), "AB--", "WJ", TakeoverRead::WhenCaptured);
  for (int k = 0; k <= 18; ++k) takeoverSame(f.copies, 'A', kA, 3 * k + 4, 3 * k + 5);
  for (int k = 0; k <= 17; ++k) takeoverSame(f.copies, 'A', kB, 3 * k, 3 * k + 1);
  takeoverSame(f.copies, 'A', kB, 58, 59);
  return f;
}

TakeoverForm taxAllocation() {
  TakeoverForm f = takeoverForm(takeoverSheets("SA", 0, 5, 1), "AB--", "SA");
  takeoverSame(f.copies, 'A', kA, 0, 15);
  takeoverSame(f.copies, 'A', kA, 28, 30);
  takeoverSame(f.copies, 'A', kB, 32, 44, {42});
  return f;
}

TakeoverForm participations() {
  TakeoverForm f = takeoverForm(takeoverSheets("BE", 0, 3, 1), "AB--", "BE");
  f.clearEachSheet = false;
  takeoverSame(f.copies, 'A', kA, 0, 52);
  takeoverSame(f.copies, 'N', kA, 2, 11);
  takeoverSame(f.copies, 'A', kB, 0, 23, {21});
  takeoverSame(f.copies, 'N', kB, 0, 4);
  return f;
}

TakeoverForm salaryCertificates() {
  TakeoverForm f = takeoverForm({QStringLiteral("BLA")}, "AB--", "BL");
  takeoverSame(f.copies, 'A', kB, 0, 29, {26});
  takeoverSame(f.copies, 'D', kB, 0, 25);
  return f;
}

}  // namespace

std::span<const TakeoverRow> blTakeoverTable() {
  static const std::vector<TakeoverRow> table = {
      {QStringLiteral("GHS"), {mainReturn()}},
      {QStringLiteral("VJA"), {associationReturn()}},
      {QStringLiteral("E10"), {depreciation("E1", "E1"), depreciation("V1", "V1")}},
      {QStringLiteral("E20"), {provisions("E20", "E2", "E20E2AVA015"), provisions("V20", "V2", "V20V2AVA015")}},
      {QStringLiteral("E30"), {benefits()}},
      {QStringLiteral("EE0"), {groupBenefits()}},
      {QStringLiteral("E40"), {accruals("E40", "E4"), accruals("V40", "V4")}},
      {QStringLiteral("WJ0"), {securities()}},
      {QStringLiteral("SA0"), {taxAllocation()}},
      {QStringLiteral("BE0"), {participations()}},
      {QStringLiteral("BLA"), {salaryCertificates()}},
  };
  return table;
}

bool BlCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return TakeoverWalk(core::takeoverServices(), blTakeoverTable(), oldReturnId, newReturnId, true).run();
}

}  // namespace canton::bl
