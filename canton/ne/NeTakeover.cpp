// The Neuchâtel previous-year takeover: the texts of both main returns and of the supplementary
// information, the main return's capital from last year's computed one, and the loss tables
// moved on by one year, whose newest year takes last year's results of both columns. The
// place-and-date lines are not carried. Every other ticked group goes to the federal takeover.
// The walk writes no takeover date of its own: the carry-over window does.
#include "canton/ne/NeTakeover.h"

#include "canton/ne/NeCantonLayer.h"

namespace canton::ne {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

TakeoverForm form(const char* group, const char* formCode) {
  return takeoverForm({QLatin1String(group)}, "ABCD", formCode);
}

void copy(std::vector<TakeoverCopy>& copies, char kind, int page, int to, char fromKind, int fromPage, int from) {
  copies.push_back({{kind, page, to}, {fromKind, fromPage, from}});
}

// The seven loss years of both columns move up by one with their link states; the newest year
// takes last year's results of both columns (computed values of page B), and when the two differ
// the federal year no longer follows the canton one.
void lossYears(TakeoverForm& f, int cantonResult, int federalResult) {
  takeoverMoved(f.copies, 'N', kD, 0, 1, 6, 'N');
  takeoverMoved(f.copies, 'N', kD, 8, 9, 6, 'N');
  takeoverMoved(f.copies, 'D', kD, 0, 1, 6, 'D');
  copy(f.copies, 'N', kD, 6, 'R', kB, cantonResult);
  copy(f.copies, 'N', kD, 14, 'R', kB, federalResult);
  f.differenceFlags.push_back({{'D', kD, 6}, {'N', kD, 6}, {'N', kD, 14}});
}

TakeoverForm mainReturn() {
  TakeoverForm f = form("GHS", "GH");
  takeoverSame(f.copies, 'A', kA, 7, 48);
  takeoverSame(f.copies, 'N', kA, 0, 11);
  takeoverSame(f.copies, 'A', kB, 0, 10);
  copy(f.copies, 'N', kC, 0, 'R', kC, 2);
  takeoverSame(f.copies, 'A', kC, 0, 9);
  takeoverSame(f.copies, 'A', kD, 0, 13, {9});
  lossYears(f, 2, 7);
  return f;
}

TakeoverForm association() {
  TakeoverForm f = form("VJS", "VJ");
  takeoverSame(f.copies, 'A', kA, 0, 46);
  takeoverSame(f.copies, 'N', kA, 0, 11);
  takeoverSame(f.copies, 'A', kB, 0, 4);
  takeoverSame(f.copies, 'A', kC, 0, 9);
  takeoverSame(f.copies, 'A', kD, 0, 16, {15});
  lossYears(f, 3, 8);
  return f;
}

TakeoverForm supplementary() {
  TakeoverForm f = form("ARS", "AR");
  takeoverSame(f.copies, 'A', kA, 0, 18);
  takeoverSame(f.copies, 'N', kA, 0, 5);
  takeoverSame(f.copies, 'A', kB, 0, 26);
  takeoverSame(f.copies, 'A', kB, 30, 33);
  takeoverSame(f.copies, 'A', kC, 0, 51);
  takeoverSame(f.copies, 'A', kD, 0, 44, {43});
  return f;
}

}  // namespace

std::vector<TakeoverRow> neTakeoverTable() {
  return {{QStringLiteral("GHS"), {mainReturn()}},
          {QStringLiteral("VJS"), {association()}},
          {QStringLiteral("ARS"), {supplementary()}}};
}

bool NeCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  static const std::vector<TakeoverRow> table = neTakeoverTable();
  return TakeoverWalk(core::takeoverServices(), table, oldReturnId, newReturnId, false).run();
}

}  // namespace canton::ne
