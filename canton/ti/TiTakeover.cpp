// The Ticino previous-year takeover: for each form group the values that come over from last
// year's return (the same field, the loss tables moved on by one year with last year's results
// as the newest year, the closing values of the depreciation rows as their opening values), the
// partnership's dates moved on by one year, and the lists of securities, debts and real estate
// without last year's amounts (the debts keep theirs with "Schuldbetrag übernehmen"). Everything
// else is stored empty; every sheet of the series is stored, also when last year had none. The
// date of the takeover is left to the carry-over window.
#include "canton/ti/TiTakeover.h"

#include "canton/common/TakeoverSteps.h"
#include "canton/ti/TiCantonLayer.h"

#include <vector>

namespace canton::ti {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

void copy(std::vector<TakeoverCopy>& copies, char kind, int page, int to, char fromKind, int fromPage, int from) {
  copies.push_back({{kind, page, to}, {fromKind, fromPage, from}});
}

// A return's own schedule, carried as it stands.
TakeoverSchedule unchanged(const char* key) { return {QLatin1String(key), QString(), QString(), QString()}; }

// The loss table of page D of Modulo A and C: both rows move on by one year with their flags;
// last year's results are the newest year, and differing results switch the second row's link
// off.
void lossTable(TakeoverForm& f, int firstResult, int secondResult) {
  takeoverMoved(f.copies, 'N', kD, 0, 1, 6, 'N');
  takeoverMoved(f.copies, 'N', kD, 8, 9, 6, 'N');
  takeoverMoved(f.copies, 'D', kD, 0, 1, 6, 'D');
  copy(f.copies, 'N', kD, 6, 'R', kB, firstResult);
  copy(f.copies, 'N', kD, 14, 'R', kB, secondResult);
  f.differenceFlags.push_back({{'D', kD, 6}, {'N', kD, 6}, {'N', kD, 14}});
}

TakeoverForm moduloA() {
  TakeoverForm f = takeoverForm({QStringLiteral("GHS")}, "ABCD", "GH");
  takeoverSame(f.copies, 'A', kA, 13, 35);
  takeoverSame(f.copies, 'A', kB, 0, 3);
  takeoverSame(f.copies, 'A', kC, 0, 2);
  copy(f.copies, 'N', kC, 0, 'N', kC, 9);
  lossTable(f, 2, 8);
  takeoverSame(f.copies, 'A', kD, 0, 23, {6, 7, 21});
  f.schedules.push_back(unchanged("GHSGHDVA000"));
  return f;
}

TakeoverForm moduloB() {
  TakeoverForm f = takeoverForm({QStringLiteral("GMS")}, "ABCD", "GM");
  takeoverSame(f.copies, 'A', kA, 11, 35);
  takeoverSame(f.copies, 'A', kB, 0, 3);
  takeoverSame(f.copies, 'A', kC, 0, 2);
  takeoverSame(f.copies, 'A', kD, 0, 17, {6, 7, 13});
  takeoverMoved(f.copies, 'N', kD, 0, 1, 6, 'N');
  copy(f.copies, 'N', kD, 6, 'R', kB, 2);
  f.schedules.push_back(unchanged("GMSGMDVA000"));
  return f;
}

TakeoverForm moduloC() {
  TakeoverForm f = takeoverForm({QStringLiteral("VJS")}, "ABCD", "VJ");
  takeoverSame(f.copies, 'A', kA, 5, 36);
  takeoverSame(f.copies, 'A', kB, 0, 16);
  takeoverSame(f.copies, 'A', kC, 0, 18);
  takeoverSame(f.copies, 'A', kD, 0, 16, {14});
  lossTable(f, 4, 10);
  return f;
}

TakeoverForm partnership() {
  TakeoverForm f = takeoverForm({QStringLiteral("COA")}, "ABCD", "CO");
  takeoverSame(f.copies, 'A', kA, 8, 45);
  takeoverSame(f.copies, 'A', kB, 0, 14);
  takeoverSame(f.copies, 'A', kC, 0, 5);
  takeoverSame(f.copies, 'A', kD, 0, 16);
  f.nextYear = {{'A', kA, 19}, {'A', kA, 20}};
  return f;
}

// No field of the form itself: the securities lose last year's figures, the debts their
// amounts unless "Schuldbetrag übernehmen" is ticked.
TakeoverForm securitiesAndDebts() {
  TakeoverForm f = takeoverForm({QStringLiteral("WJV")}, "AB--", "WJ");
  for (const char* key : {"WJVWJAVA001", "WJVWJAVA009", "WJVWJAVN072"})
    f.schedules.push_back({QLatin1String(key), QStringLiteral("¦¦1¦1¦1¦1¦"), QString(), QString()});
  for (const char* key : {"WJVWJBVA002", "WJVWJBVA012", "WJVWJBVA022", "WJVWJBVA032"})
    f.schedules.push_back({QLatin1String(key), QStringLiteral("¦¦1¦1¦1¦"), QStringLiteral("¦¦¦1¦1¦"), QString()});
  return f;
}

TakeoverForm participations() {
  TakeoverForm f = takeoverForm(takeoverSheets("B", 0, 9, 2), "AB--", "B2");
  takeoverSame(f.copies, 'A', kA, 0, 9);
  takeoverSame(f.copies, 'A', kA, 13, 14);
  for (int j = 0; j <= 4; ++j)
    for (const int offset : {0, 1, 3, 4}) takeoverSame(f.copies, 'N', kA, 13 * j + offset, 13 * j + offset);
  takeoverSame(f.copies, 'A', kB, 2, 5);
  takeoverSame(f.copies, 'A', kB, 71, 72);
  takeoverSame(f.copies, 'N', kB, 0, 1);
  for (const char* key : {"$$$B2BVA006", "$$$B2BVA022"})
    f.schedules.push_back({QLatin1String(key), QStringLiteral("¦¦¦¦1¦"), QString(), QString()});
  return f;
}

// Only the first sheet has page B, the provisions.
TakeoverForm depreciation() {
  TakeoverForm f = takeoverForm(takeoverSheets("A", 0, 7, 2), "A---", "AM");
  f.firstSheetPages = QStringLiteral("AB--");
  takeoverSame(f.copies, 'A', kA, 0, 11, {4});
  for (int j = 0; j <= 4; ++j) copy(f.copies, 'N', kA, 13 * j + 2, 'R', kA, 5 * j + 2);
  takeoverSame(f.copies, 'A', kB, 0, 8, {6});
  return f;
}

TakeoverForm allocation() {
  TakeoverForm f = takeoverForm(takeoverSheets("SA", 0, 6, 1), "AB--", "SA");
  takeoverSame(f.copies, 'A', kA, 0, 5);
  takeoverSame(f.copies, 'A', kA, 46, 55);
  takeoverSame(f.copies, 'A', kB, 0, 11, {5});
  takeoverSame(f.copies, 'N', kB, 74, 74);
  return f;
}

TakeoverForm salaries() {
  TakeoverForm f = takeoverForm({QStringLiteral("BLA")}, "AB--", "BL");
  takeoverSame(f.copies, 'A', kA, 0, 45);
  takeoverSame(f.copies, 'A', kA, 50, 51);
  takeoverSame(f.copies, 'D', kA, 1, 16);
  return f;
}

}  // namespace

std::span<const TakeoverRow> tiTakeoverTable() {
  static const std::vector<TakeoverRow> table = {
      {QStringLiteral("GHS"), {moduloA()}},          {QStringLiteral("GMS"), {moduloB()}},
      {QStringLiteral("VJS"), {moduloC()}},          {QStringLiteral("WJV"), {securitiesAndDebts()}},
      {QStringLiteral("B00"), {participations()}},   {QStringLiteral("A00"), {depreciation()}},
      {QStringLiteral("SA0"), {allocation()}},       {QStringLiteral("BLA"), {salaries()}},
      {QStringLiteral("COA"), {partnership()}},
  };
  return table;
}

bool TiCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return TakeoverWalk(core::takeoverServices(), tiTakeoverTable(), oldReturnId, newReturnId, false).run();
}

}  // namespace canton::ti
