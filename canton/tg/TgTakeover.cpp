// The Thurgau previous-year takeover: the texts of both returns and their loss tables moved on by
// one year (the main return's newest year from last year's results), the texts of the sheets,
// the depreciation sheets' closing values as opening values, the participations' names and
// shares, and the cost-proof sheets as they stand. Every other ticked group goes to the federal
// takeover. The walk writes no takeover date of its own.
#include "canton/tg/TgTakeover.h"

#include "canton/tg/TgCantonLayer.h"
#include "core/Globals.h"

namespace canton::tg {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

void copy(std::vector<TakeoverCopy>& copies, char kind, int page, int to, char fromKind, int fromPage, int from) {
  copies.push_back({{kind, page, to}, {fromKind, fromPage, from}});
}

// The loss table of page D moves on by one year: old years 1 to 6 of both columns become years
// 0 to 5, their link states with the first column's.
void lossYears(TakeoverForm& f) {
  takeoverMoved(f.copies, 'N', kD, 0, 1, 6, 'N');
  takeoverMoved(f.copies, 'N', kD, 8, 9, 6, 'N');
}

TakeoverForm mainReturn() {
  TakeoverForm f = takeoverForm({QStringLiteral("GHS")}, "ABCD", "GH");
  // Neither the place-and-date lines nor text value 7 of page A are carried.
  takeoverSame(f.copies, 'A', kA, 5, 33, {7, 32});
  takeoverSame(f.copies, 'A', kA, 46, 50);
  takeoverSame(f.copies, 'A', kB, 0, 9);
  takeoverSame(f.copies, 'A', kC, 0, 11, {3, 4});
  takeoverMoved(f.copies, 'N', kC, 60, 68, 4, 'N');
  takeoverSame(f.copies, 'A', kD, 0, 33, {16});
  takeoverSame(f.copies, 'N', kD, 19, 24);
  lossYears(f);
  takeoverMoved(f.copies, 'D', kD, 0, 1, 6, 'D');
  copy(f.copies, 'N', kD, 6, 'R', kB, 2);
  copy(f.copies, 'N', kD, 14, 'R', kB, 7);
  // Two differing results keep the second column's newest year its own.
  f.differenceFlags.push_back({{'D', kD, 6}, {'N', kD, 6}, {'N', kD, 14}});
  return f;
}

TakeoverForm outOfCantonReturn() {
  TakeoverForm f = takeoverForm({QStringLiteral("GAS")}, "ABCD", "GA");
  takeoverSame(f.copies, 'A', kA, 5, 33, {32});
  takeoverSame(f.copies, 'A', kA, 46, 48);
  takeoverSame(f.copies, 'A', kB, 0, 8);
  takeoverSame(f.copies, 'A', kC, 0, 10, {2});
  takeoverSame(f.copies, 'A', kD, 0, 32, {16});
  lossYears(f);
  copy(f.copies, 'N', kD, 14, 'R', kB, 2);
  return f;
}

TakeoverForm establishments() {
  TakeoverForm f = takeoverForm({QStringLiteral("SAA")}, "A---", "SA");
  takeoverSame(f.copies, 'A', kA, 0, 10, {9});
  for (const int i : {7, 9}) takeoverSame(f.copies, 'N', kA, i, i);
  return f;
}

TakeoverForm auxiliarySheet() {
  TakeoverForm f = takeoverForm({QStringLiteral("HVA")}, "ABCD", "HV");
  takeoverSame(f.copies, 'A', kB, 0, 39);
  takeoverSame(f.copies, 'A', kC, 2, 2);
  return f;
}

TakeoverForm participations() {
  TakeoverForm f = takeoverForm({QStringLiteral("ABA")}, "ABCD", "AB");
  takeoverSame(f.copies, 'A', kB, 0, 17);
  takeoverSame(f.copies, 'N', kB, 0, 17);
  takeoverSame(f.copies, 'A', kC, 1, 1);
  return f;
}

// Sheets the old return lacks are stored empty.
TakeoverForm realEstate() {
  TakeoverForm f = takeoverForm(takeoverSheets("HJ", 0, 3, 1), "AB--", "HJ", TakeoverRead::WhenCaptured);
  takeoverSame(f.copies, 'A', kA, 5, 12);
  takeoverSame(f.copies, 'A', kB, 1, 1);
  return f;
}

// The closing values of the eight rows become their opening values; the place-and-date line of
// page B is not carried.
TakeoverForm depreciation() {
  TakeoverForm f = takeoverForm(takeoverSheets("AA", 0, 3, 1), "AB--", "AA", TakeoverRead::WhenCaptured);
  takeoverSame(f.copies, 'A', kA, 1, 21);
  for (int k = 0; k <= 7; ++k) copy(f.copies, 'N', kA, 9 * k + 1, 'R', kA, 4 * k + 2);
  takeoverSame(f.copies, 'A', kB, 0, 19, {18});
  return f;
}

// Only the sheets the old return has are stored; the new arrays are emptied once.
TakeoverForm costProof(const char* prefix) {
  TakeoverForm f = takeoverForm(takeoverSheets(prefix, 0, 8, 1), "A---", prefix, TakeoverRead::OnlyCaptured);
  f.clearEachSheet = false;
  takeoverSame(f.copies, 'A', kA, 0, 9, {8});
  takeoverSame(f.copies, 'N', kA, 0, 89);
  return f;
}

// The federal participation sheets, read whether or not the old return has them: the names,
// shares and nominal values of the five rows and the remark.
TakeoverForm federalParticipations() {
  std::vector<QString> sheets{QStringLiteral("A2A")};
  for (int n = 1; n <= core::runState().gMaxBeiblatt; ++n) sheets.push_back(QStringLiteral("AB%1").arg(n));
  TakeoverForm f = takeoverForm(std::move(sheets), "AB--", "A2");
  f.clearEachSheet = false;
  for (int k = 0; k <= 4; ++k) {
    takeoverSame(f.copies, 'A', kB, 4 * k, 4 * k + 2);
    takeoverSame(f.copies, 'N', kB, 5 * k, 5 * k + 2);
  }
  takeoverSame(f.copies, 'A', kB, 21, 21);
  return f;
}

}  // namespace

std::vector<TakeoverRow> tgTakeoverTable() {
  static const std::vector<TakeoverRow> fixed = {
      {QStringLiteral("GHS"), {mainReturn()}},     {QStringLiteral("GAS"), {outOfCantonReturn()}},
      {QStringLiteral("HJ0"), {realEstate()}},     {QStringLiteral("SAA"), {establishments()}},
      {QStringLiteral("HVA"), {auxiliarySheet()}}, {QStringLiteral("AA0"), {depreciation()}},
      {QStringLiteral("ABA"), {participations()}}, {QStringLiteral("ND0"), {costProof("ND")}},
      {QStringLiteral("NS0"), {costProof("NS")}},
  };
  std::vector<TakeoverRow> table = fixed;
  table.push_back({QStringLiteral("A2A"), {federalParticipations()}});
  return table;
}

bool TgCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  const std::vector<TakeoverRow> table = tgTakeoverTable();
  return TakeoverWalk(core::takeoverServices(), table, oldReturnId, newReturnId, false).run();
}

}  // namespace canton::tg
