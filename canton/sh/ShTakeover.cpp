// The Schaffhausen previous-year takeover: for each form group the values that come over from
// last year's return (the same field, the loss tables moved on by one year, the closing values
// of the depreciation sheets as their opening values), the dates moved on by one year, and the
// debt and securities lists without last year's amounts. Everything else is stored empty.
#include "canton/sh/ShTakeover.h"

#include "canton/common/TakeoverSteps.h"
#include "canton/sh/ShCantonLayer.h"

#include <vector>

namespace canton::sh {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

using Copies = std::vector<TakeoverCopy>;

TakeoverForm mainReturn() {
  TakeoverForm f = takeoverForm({QStringLiteral("GHS")}, "ABCD", "GH");
  takeoverSame(f.copies, 'A', kA, 0, 47, {32});
  takeoverSame(f.copies, 'A', kB, 2, 17);
  takeoverSame(f.copies, 'A', kC, 0, 12, {2, 3});
  takeoverSame(f.copies, 'A', kD, 0, 40, {13});
  // The two rows of the loss table move on by one year, their flags with them; last year's
  // results become the newest year.
  takeoverMoved(f.copies, 'N', kD, 0, 1, 6, 'N');
  takeoverMoved(f.copies, 'N', kD, 8, 9, 6, 'N');
  takeoverMoved(f.copies, 'D', kD, 0, 1, 6, 'D');
  f.copies.push_back({{'N', kD, 6}, {'R', kB, 2}});
  f.copies.push_back({{'N', kD, 14}, {'R', kB, 8}});
  f.differenceFlags.push_back({{'D', kD, 6}, {'N', kD, 6}, {'N', kD, 14}});
  return f;
}

TakeoverForm associationReturn() {
  TakeoverForm f = takeoverForm({QStringLiteral("VJS")}, "ABCD", "VJ");
  takeoverSame(f.copies, 'A', kA, 0, 41, {22});
  takeoverSame(f.copies, 'A', kB, 0, 3);
  takeoverSame(f.copies, 'A', kC, 0, 1);
  takeoverSame(f.copies, 'A', kD, 0, 28, {16});
  takeoverMoved(f.copies, 'N', kD, 0, 2, 12, 'N');
  takeoverMoved(f.copies, 'D', kD, 0, 1, 6, 'D');
  f.copies.push_back({{'N', kD, 12}, {'N', kB, 8}});
  f.copies.push_back({{'N', kD, 13}, {'N', kB, 9}});
  f.nextYear = {{'A', kB, 0}, {'A', kB, 1}};
  f.differenceFlags.push_back({{'D', kD, 6}, {'N', kD, 12}, {'N', kD, 13}});
  return f;
}

TakeoverForm depreciation() {
  TakeoverForm f = takeoverForm(takeoverSheets("AA", 0, 3, 1), "A---", "AA", TakeoverRead::WhenCaptured);
  takeoverSame(f.copies, 'A', kA, 5, 6);
  takeoverSame(f.copies, 'A', kA, 8, 23);
  takeoverSame(f.copies, 'A', kA, 27, 29);
  // The closing value of each row becomes its opening value.
  for (int k = 0; k <= 8; ++k) f.copies.push_back({{'N', kA, 4 * k}, {'R', kA, 4 * k + 3}});
  return f;
}

TakeoverForm provisions() {
  TakeoverForm f = takeoverForm(takeoverSheets("AR", 0, 3, 1), "A---", "AR", TakeoverRead::WhenCaptured);
  takeoverSame(f.copies, 'A', kA, 4, 6);
  takeoverSame(f.copies, 'A', kA, 8, 38, {32, 36});
  return f;
}

TakeoverForm segmentAccounts() {
  TakeoverForm f = takeoverForm({QStringLiteral("MVA")}, "A---", "MV");
  takeoverSame(f.copies, 'A', kA, 0, 10, {9});
  takeoverSame(f.copies, 'N', kA, 37, 37);
  return f;
}

TakeoverForm participations() {
  TakeoverForm f = takeoverForm(takeoverSheets("AB", 0, 3, 1), "AB--", "AB");
  f.clearEachSheet = false;
  for (int j = 0; j <= 8; ++j) {
    for (int i : {9 * j + 3, 9 * j + 5}) takeoverSame(f.copies, 'A', kA, i, i);
    takeoverSame(f.copies, 'N', kA, 10 * j, 10 * j + 1);
  }
  return f;
}

TakeoverForm taxAllocation() {
  TakeoverForm f = takeoverForm(takeoverSheets("S", 0, 5, 2), "A---", "SS");
  f.clearEachSheet = false;
  takeoverSame(f.copies, 'A', kA, 2, 10);
  takeoverSame(f.copies, 'D', kA, 1, 11);
  takeoverSame(f.copies, 'N', kA, 99, 99);
  return f;
}

TakeoverForm federalBL() {
  TakeoverForm f = takeoverForm({QStringLiteral("BLA")}, "AB--", "BL");
  takeoverSame(f.copies, 'A', kA, 0, 36, {34});
  takeoverSame(f.copies, 'D', kA, 0, 14);
  return f;
}

// No field of the form itself; the two lists keep their lines, the debt amount only with
// "Schuldbetrag übernehmen".
TakeoverForm debts() {
  TakeoverForm f = takeoverForm({QStringLiteral("SJV")}, "AB--", "SJ");
  for (const char* key : {"SJVSJAVA000", "SJVSJBVA000"})
    f.schedules.push_back({QLatin1String(key), columnMask({4, 6}), columnMask({6}), QString()});
  return f;
}

TakeoverForm securities() {
  TakeoverForm f = takeoverForm({QStringLiteral("WJV")}, "A---", "WJ");
  f.savePages = false;
  f.schedules.push_back({QStringLiteral("WJVWJAVN088"), columnMask({3, 4, 5, 7}), QString(), QString()});
  return f;
}

}  // namespace

std::span<const TakeoverRow> shTakeoverTable() {
  static const std::vector<TakeoverRow> table = {
      {QStringLiteral("GHS"), {mainReturn()}},    {QStringLiteral("VJS"), {associationReturn()}},
      {QStringLiteral("AA0"), {depreciation()}},  {QStringLiteral("AR0"), {provisions()}},
      {QStringLiteral("MVA"), {segmentAccounts()}}, {QStringLiteral("AB0"), {participations()}},
      {QStringLiteral("S00"), {taxAllocation()}}, {QStringLiteral("BLA"), {federalBL()}},
      {QStringLiteral("SJV"), {debts()}},         {QStringLiteral("WJV"), {securities()}},
  };
  return table;
}

bool ShCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return TakeoverWalk(core::takeoverServices(), shTakeoverTable(), oldReturnId, newReturnId, true).run();
}

}  // namespace canton::sh
