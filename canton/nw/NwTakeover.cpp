// The Nidwalden previous-year takeover: the texts of the three returns, the main return's loss
// table moved on by one year with last year's results as its newest year, form 6K's texts,
// last year's current-year amounts as this year's previous-year ones and its three schedules,
// and the debt amounts of the association and corporation returns when the window says so.
// Every other ticked group goes to the federal takeover; the date of a successful takeover is
// stamped at the end.
#include "canton/nw/NwTakeover.h"

#include "canton/common/TakeoverSteps.h"
#include "canton/nw/NwCantonLayer.h"
#include "core/TakeoverServices.h"

#include <vector>

namespace canton::nw {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

TakeoverForm form(const char* group, const char* formCode) {
  TakeoverForm f = takeoverForm({QLatin1String(group)}, "ABCD", formCode);
  f.clearOldArrays = true;
  return f;
}

// The place-and-date fields are filled again by the readers and are not carried.
TakeoverForm mainReturn() {
  TakeoverForm f = form("GHS", "GH");
  takeoverSame(f.copies, 'A', kA, 7, 28);
  takeoverSame(f.copies, 'A', kB, 2, 9);
  takeoverSame(f.copies, 'A', kC, 0, 7);
  takeoverSame(f.copies, 'N', kC, 12, 12);
  takeoverSame(f.copies, 'N', kC, 25, 25);
  takeoverSame(f.copies, 'A', kD, 0, 15, {8});
  for (int i = 0; i <= 5; ++i) {
    f.copies.push_back({{'N', kD, i}, {'N', kD, i + 1}});
    f.copies.push_back({{'N', kD, i + 8}, {'N', kD, i + 9}});
    f.copies.push_back({{'D', kD, i}, {'D', kD, i + 1}});
  }
  f.copies.push_back({{'N', kD, 6}, {'R', kB, 2}});
  f.copies.push_back({{'N', kD, 14}, {'R', kB, 7}});
  // The newest year's right column no longer follows the left one when they differ.
  f.differenceFlags.push_back({{'D', kD, 6}, {'N', kD, 6}, {'N', kD, 14}});
  return f;
}

// The securities list keeps its descriptions, the debt lists their creditors and, with
// "Schuldbetrag übernehmen", their amounts.
TakeoverForm form6K() {
  TakeoverForm f = form("WJV", "WJ");
  const QString securities = columnMask({3, 4, 5, 6});
  f.schedules.push_back({QStringLiteral("WJVWJAVN066"), securities, securities, {}});
  for (const char* key : {"WJVWJBVN007", "WJVWJBVN031"})
    f.schedules.push_back({QLatin1String(key), columnMask({2, 4}), columnMask({4}), {}});
  f.copies.push_back({{'A', kC, 0}, {'A', kC, 0}});
  for (int i = 2; i <= 26; i += 2) f.copies.push_back({{'A', kC, i}, {'A', kC, i}});
  takeoverSame(f.copies, 'A', kC, 28, 36);
  f.copies.push_back({{'N', kC, 69}, {'N', kC, 71}});
  f.copies.push_back({{'N', kC, 70}, {'N', kC, 72}});
  takeoverSame(f.copies, 'A', kD, 0, 53, {44});
  return f;
}

// The third text of each of the first eleven lines of page D starts empty.
TakeoverForm associationReturn() {
  TakeoverForm f = form("VJS", "VJ");
  takeoverSame(f.copies, 'A', kA, 7, 26);
  takeoverSame(f.copies, 'A', kB, 2, 7);
  takeoverSame(f.copies, 'A', kC, 0, 9);
  for (int k = 0; k <= 10; ++k) takeoverSame(f.copies, 'A', kD, 3 * k, 3 * k + 1);
  takeoverSame(f.copies, 'A', kD, 33, 56, {52});
  for (int i = 39; i <= 53; i += 2) f.debtCopies.push_back({{'N', kD, i}, {'N', kD, i}});
  return f;
}

TakeoverForm corporationReturn() {
  TakeoverForm f = form("KJS", "KJ");
  takeoverSame(f.copies, 'A', kA, 7, 24);
  takeoverSame(f.copies, 'A', kB, 2, 11);
  takeoverSame(f.copies, 'A', kC, 1, 20);
  takeoverSame(f.copies, 'A', kD, 0, 47, {41});
  for (int i = 26; i <= 40; i += 2) f.debtCopies.push_back({{'N', kD, i}, {'N', kD, i}});
  return f;
}

}  // namespace

std::span<const TakeoverRow> nwTakeoverTable() {
  static const std::vector<TakeoverRow> table = {
      {QStringLiteral("GHS"), {mainReturn()}},
      {QStringLiteral("WJV"), {form6K()}},
      {QStringLiteral("VJS"), {associationReturn()}},
      {QStringLiteral("KJS"), {corporationReturn()}},
  };
  return table;
}

bool NwCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return TakeoverWalk(core::takeoverServices(), nwTakeoverTable(), oldReturnId, newReturnId, true).run();
}

}  // namespace canton::nw
