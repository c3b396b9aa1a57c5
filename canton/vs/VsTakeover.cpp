// The Valais previous-year takeover: the texts of both returns and their loss tables moved on by
// one year (the newest year from last year's result), the main return's opening capital lines
// from last year's closing ones, form A1's closing net values as opening values, and the texts
// and key values of the allocation sheets. Every other ticked group goes to the federal
// takeover; the date of the takeover is stamped at the end.
#include "canton/vs/VsTakeover.h"

#include "canton/vs/VsCantonLayer.h"

namespace canton::vs {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

TakeoverForm form(const char* group, const char* pages, const char* formCode) {
  return takeoverForm({QLatin1String(group)}, pages, formCode);
}

void copy(std::vector<TakeoverCopy>& copies, char kind, int page, int to, char fromKind, int fromPage, int from) {
  copies.push_back({{kind, page, to}, {fromKind, fromPage, from}});
}

// Years 1 to 6 of the loss table become years 0 to 5, with their link states.
void lossStates(TakeoverForm& f) { takeoverMoved(f.copies, 'D', kD, 0, 1, 6, 'D'); }

TakeoverForm mainReturn() {
  TakeoverForm f = form("GHS", "ABCD", "GH");
  takeoverSame(f.copies, 'A', kA, 6, 30, {29});
  takeoverSame(f.copies, 'A', kB, 0, 9);
  takeoverSame(f.copies, 'A', kC, 0, 3);
  for (const int i : {0, 2, 3, 5, 6}) takeoverSame(f.copies, 'N', kC, i, i);
  copy(f.copies, 'N', kC, 15, 'N', kC, 1);
  copy(f.copies, 'N', kC, 16, 'N', kC, 4);
  copy(f.copies, 'N', kD, 0, 'R', kD, 1);
  for (const int i : {1, 5, 6, 8}) takeoverSame(f.copies, 'A', kD, i, i);
  // The two columns of the loss table, the newest year from last year's result.
  takeoverMoved(f.copies, 'N', kD, 11, 12, 6, 'N');
  takeoverMoved(f.copies, 'N', kD, 19, 20, 6, 'N');
  lossStates(f);
  copy(f.copies, 'N', kD, 17, 'R', kB, 2);
  copy(f.copies, 'N', kD, 25, 'R', kB, 2);
  return f;
}

TakeoverForm associationReturn() {
  TakeoverForm f = form("VJS", "ABCD", "VJ");
  takeoverSame(f.copies, 'A', kA, 6, 31, {30});
  takeoverSame(f.copies, 'A', kB, 0, 4);
  takeoverSame(f.copies, 'A', kC, 0, 3);
  takeoverSame(f.copies, 'A', kD, 0, 13, {12});
  // The loss table's years pair the fields 2i and 2i + 1.
  for (int i = 0; i <= 5; ++i) {
    copy(f.copies, 'N', kD, 2 * i, 'N', kD, 2 * i + 2);
    copy(f.copies, 'N', kD, 2 * i + 1, 'N', kD, 2 * i + 3);
  }
  lossStates(f);
  copy(f.copies, 'N', kD, 12, 'N', kB, 22);
  copy(f.copies, 'N', kD, 13, 'N', kB, 22);
  return f;
}

// Last year's closing net values become the opening values.
TakeoverForm formA1() {
  TakeoverForm f = form("AAA", "AB--", "AA");
  takeoverSame(f.copies, 'A', kA, 1, 9);
  takeoverMoved(f.copies, 'N', kA, 0, 45, 9, 'N');
  takeoverSame(f.copies, 'A', kA, 19, 27);
  takeoverMoved(f.copies, 'N', kA, 69, 62, 7, 'N');
  takeoverSame(f.copies, 'A', kB, 2, 9);
  takeoverSame(f.copies, 'A', kB, 14, 17);
  takeoverSame(f.copies, 'A', kB, 22, 33);
  takeoverSame(f.copies, 'A', kB, 35, 35);
  return f;
}

TakeoverForm allocationSheet(const char* group, const char* formCode) {
  TakeoverForm f = form(group, "A---", formCode);
  takeoverSame(f.copies, 'A', kA, 0, 5);
  takeoverSame(f.copies, 'N', kA, 115, 115);
  return f;
}

}  // namespace

const std::vector<TakeoverRow>& vsTakeoverTable() {
  static const std::vector<TakeoverRow> table = {
      {QStringLiteral("GHS"), {mainReturn()}},
      {QStringLiteral("VJS"), {associationReturn()}},
      {QStringLiteral("AAA"), {formA1()}},
      {QStringLiteral("ISA"), {allocationSheet("ISA", "IS")}},
      {QStringLiteral("SAA"), {allocationSheet("SAA", "SA")}},
  };
  return table;
}

bool VsCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return TakeoverWalk(core::takeoverServices(), vsTakeoverTable(), oldReturnId, newReturnId, true).run();
}

}  // namespace canton::vs
