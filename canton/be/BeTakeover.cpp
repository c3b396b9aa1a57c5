// The Bern previous-year takeover: the two returns and the supplement sheets carried field by
// field (several fields of the main return and of the E0 sheets moved to new places, last
// year's computed totals becoming this year's inputs), the E1 sheets by the sheets' shared
// form, and every other ticked group by the federal takeover. A sheet last year's return
// lacks is stored empty; the date of a successful takeover is stamped at the end.
#include "canton/be/BeCantonLayer.h"

#include "canton/common/TakeoverFormEE.h"
#include "canton/common/TakeoverWalk.h"

#include <vector>

namespace canton::be {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

TakeoverForm mainReturn() {
  TakeoverForm f = takeoverForm({QStringLiteral("GHS")}, "ABCD", "GH", TakeoverRead::Always);
  takeoverSame(f.copies, 'A', kA, 0, 63, {35});
  takeoverSame(f.copies, 'A', kB, 0, 2);
  takeoverMoved(f.copies, 'A', kB, 3, 4, 6, 'A');
  takeoverSame(f.copies, 'A', kB, 10, 10);
  takeoverMoved(f.copies, 'A', kB, 11, 12, 6, 'A');
  takeoverSame(f.copies, 'A', kB, 18, 18);
  f.copies.push_back({{'N', kB, 25}, {'R', kB, 4}});
  takeoverMoved(f.copies, 'N', kB, 35, 36, 6, 'N');
  f.copies.push_back({{'N', kB, 41}, {'R', kB, 0}});
  takeoverMoved(f.copies, 'N', kB, 42, 43, 6, 'N');
  f.copies.push_back({{'N', kB, 48}, {'R', kB, 2}});
  takeoverSame(f.copies, 'A', kC, 0, 13);
  takeoverSame(f.copies, 'N', kC, 0, 0);
  f.copies.push_back({{'N', kC, 25}, {'N', kC, 2}});
  f.copies.push_back({{'N', kC, 26}, {'N', kC, 5}});
  f.copies.push_back({{'N', kC, 27}, {'N', kC, 6}});
  f.copies.push_back({{'N', kC, 29}, {'N', kC, 28}});
  f.fixed = {{{'D', kC, 2}}, {{'D', kC, 5}}, {{'D', kC, 6}}};
  takeoverSame(f.copies, 'A', kD, 0, 5);
  takeoverSame(f.copies, 'A', kD, 15, 19);
  takeoverSame(f.copies, 'A', kD, 27, 27);
  return f;
}

TakeoverForm associationReturn() {
  TakeoverForm f = takeoverForm({QStringLiteral("VJS")}, "ABCD", "VJ", TakeoverRead::Always);
  takeoverSame(f.copies, 'A', kA, 0, 63, {35});
  takeoverSame(f.copies, 'A', kB, 0, 3);
  takeoverMoved(f.copies, 'A', kB, 4, 5, 6, 'A');
  takeoverSame(f.copies, 'A', kB, 11, 12);
  takeoverMoved(f.copies, 'A', kB, 13, 14, 6, 'A');
  takeoverMoved(f.copies, 'N', kB, 28, 29, 6, 'N');
  f.copies.push_back({{'N', kB, 34}, {'R', kB, 0}});
  takeoverMoved(f.copies, 'N', kB, 35, 36, 6, 'N');
  f.copies.push_back({{'N', kB, 41}, {'R', kB, 2}});
  takeoverSame(f.copies, 'A', kC, 0, 6);
  takeoverSame(f.copies, 'A', kD, 0, 5);
  takeoverSame(f.copies, 'A', kD, 8, 48, {26});
  return f;
}

TakeoverForm sheets(const char* prefix, int count, const char* formCode) {
  return takeoverForm(takeoverSheets(prefix, 0, count - 1, 1), "A---", formCode, TakeoverRead::WhenCaptured);
}

// Last year's closing values of the five blocks become this year's opening values.
TakeoverForm valuationSheets() {
  TakeoverForm f = sheets("E0", 10, "E0");
  takeoverSame(f.copies, 'A', kA, 3, 11, {9});
  takeoverSame(f.copies, 'A', kA, 17, 21);
  for (int j = 0; j <= 4; ++j) {
    f.copies.push_back({{'N', kA, 9 * j}, {'N', kA, 9 * j + 7}});
    f.copies.push_back({{'N', kA, 9 * j + 2}, {'N', kA, 9 * j + 8}});
  }
  takeoverMoved(f.copies, 'N', kA, 57, 45, 4, 'N');
  takeoverMoved(f.copies, 'N', kA, 68, 65, 3, 'N');
  return f;
}

// The allocation sheets keep their texts and their link state of N055 to N059.
TakeoverForm allocation(const char* prefix, const char* formCode) {
  TakeoverForm f = sheets(prefix, 5, formCode);
  takeoverSame(f.copies, 'A', kA, 3, 14, {13});
  takeoverSame(f.copies, 'D', kA, 3, 3);
  return f;
}

TakeoverForm textsOnly(const char* prefix, const char* formCode, int first, int last, int placeAndDate) {
  TakeoverForm f = sheets(prefix, 10, formCode);
  takeoverSame(f.copies, 'A', kA, first, last, {placeAndDate});
  return f;
}

}  // namespace

bool BeCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  static const std::vector<TakeoverRow> table = {
      {QStringLiteral("GHS"), {mainReturn()}},
      {QStringLiteral("VJS"), {associationReturn()}},
      {QStringLiteral("E00"), {valuationSheets()}},
      {QStringLiteral("EE0"), {takeoverFormEE()}},
      {QStringLiteral("E20"), {allocation("E2", "E2")}},
      {QStringLiteral("E30"), {textsOnly("E3", "E3", 2, 22, 18)}},
      {QStringLiteral("E40"), {textsOnly("E4", "E4", 3, 54, 23)}},
      {QStringLiteral("E50"), {allocation("E5", "E5")}},
  };
  return TakeoverWalk(core::takeoverServices(), table, oldReturnId, newReturnId, true).run();
}

}  // namespace canton::be
