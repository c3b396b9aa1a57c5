// The Obwalden previous-year takeover: for each form group the values that come over from last
// year's return (the same field, the loss table moved on by one year, last year's results as
// the newest year, the closing values of the depreciation blocks as their opening values), the
// dates moved on by one year, the debt amounts only when "Schuldbetrag übernehmen" is ticked,
// and the debts and securities lists without last year's amounts. Everything else is stored
// empty; the supplementary sheets are stored also when last year had none.
#include "canton/ow/OwTakeover.h"

#include "canton/common/TakeoverSteps.h"
#include "canton/ow/OwCantonLayer.h"

#include <vector>

namespace canton::ow {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

void copy(std::vector<TakeoverCopy>& copies, char kind, int page, int to, char fromKind, int fromPage, int from) {
  copies.push_back({{kind, page, to}, {fromKind, fromPage, from}});
}

// The rules run in this order; a later one wins where two write the same field.
TakeoverForm mainReturn() {
  TakeoverForm f = takeoverForm({QStringLiteral("GHS")}, "ABCD", "GH");
  takeoverSame(f.copies, 'A', kA, 7, 38);
  takeoverSame(f.copies, 'A', kB, 0, 7);
  copy(f.copies, 'N', kC, 0, 'R', kC, 2);
  takeoverSame(f.copies, 'A', kC, 0, 11);
  takeoverSame(f.copies, 'N', kC, 30, 30);
  takeoverSame(f.copies, 'N', kC, 12, 12);
  takeoverSame(f.copies, 'A', kD, 0, 11, {10});
  takeoverSame(f.copies, 'A', kD, 19, 22);
  takeoverSame(f.copies, 'A', kD, 17, 18);
  copy(f.copies, 'N', kD, 7, 'R', kB, 2);
  copy(f.copies, 'N', kD, 16, 'N', kB, 2);
  for (int i = 0; i <= 5; ++i) {
    copy(f.copies, 'N', kD, i + 1, 'N', kD, i + 2);
    copy(f.copies, 'N', kD, i + 11, 'N', kD, i + 12);
    copy(f.copies, 'D', kD, i + 1, 'D', kD, i + 2);
  }
  return f;
}

TakeoverForm supplementarySheets() {
  TakeoverForm f = takeoverForm(takeoverSheets("BT", 0, 3, 1), "ABCD", "BT", TakeoverRead::WhenCaptured);
  takeoverSame(f.copies, 'A', kA, 0, 47);
  takeoverSame(f.copies, 'A', kB, 0, 63);
  takeoverSame(f.debtCopies, 'N', kB, 0, 4);
  takeoverSame(f.debtCopies, 'N', kB, 15, 24);
  takeoverSame(f.debtCopies, 'N', kB, 46, 46);
  takeoverSame(f.copies, 'A', kC, 0, 14);
  takeoverSame(f.copies, 'A', kD, 0, 21, {15});
  // The closing values of the four depreciation blocks become their opening values.
  for (int k = 0; k <= 3; ++k) copy(f.copies, 'N', kD, 10 * k, 'R', kD, 8 + k);
  f.nextYear = {{'A', kD, 4}};
  return f;
}

TakeoverForm formTwelve() {
  TakeoverForm f = takeoverForm(takeoverSheets("BL", 0, 4, 1), "A---", "BL");
  takeoverSame(f.copies, 'A', kA, 0, 71, {70});
  takeoverSame(f.copies, 'N', kA, 57, 59);
  takeoverSame(f.copies, 'D', kA, 0, 3);
  return f;
}

TakeoverForm associationReturn() {
  TakeoverForm f = takeoverForm({QStringLiteral("VJS")}, "ABCD", "VJ");
  takeoverSame(f.copies, 'A', kA, 7, 39);
  takeoverSame(f.copies, 'A', kB, 0, 2);
  takeoverSame(f.copies, 'A', kC, 0, 9);
  takeoverSame(f.copies, 'A', kD, 0, 20, {16});
  for (int i = 0; i <= 5; ++i) {
    copy(f.copies, 'N', kD, 2 * i, 'N', kD, 2 * i + 2);
    copy(f.copies, 'N', kD, 2 * i + 1, 'N', kD, 2 * i + 3);
    copy(f.copies, 'D', kD, i, 'D', kD, i + 1);
  }
  copy(f.copies, 'N', kD, 12, 'R', kB, 8);
  copy(f.copies, 'N', kD, 13, 'R', kB, 9);
  // Two differing values switch the link of the first off.
  f.differenceFlags.push_back({{'D', kD, 6}, {'N', kD, 12}, {'N', kD, 13}});
  return f;
}

// No field of the form itself: the lists keep their lines, the debts their amounts only with
// "Schuldbetrag übernehmen"; the securities lose last year's figures.
TakeoverForm securitiesAndDebts() {
  TakeoverForm f = takeoverForm({QStringLiteral("WJ0")}, "AB--", "WJ");
  for (const char* key : {"WJ0WJBVA007", "WJ0WJBVA047"})
    f.schedules.push_back({QLatin1String(key), QStringLiteral("¦¦1¦¦1¦"), QStringLiteral("¦¦¦¦1¦"), QString()});
  f.schedules.push_back({QStringLiteral("WJ0WJAVN096"), QStringLiteral("¦¦1¦1¦1¦1¦"), QString(), QString()});
  return f;
}

}  // namespace

std::span<const TakeoverRow> owTakeoverTable() {
  static const std::vector<TakeoverRow> table = {
      {QStringLiteral("GHS"), {mainReturn()}},          {QStringLiteral("BT0"), {supplementarySheets()}},
      {QStringLiteral("BL0"), {formTwelve()}},          {QStringLiteral("VJS"), {associationReturn()}},
      {QStringLiteral("WJ0"), {securitiesAndDebts()}},
  };
  return table;
}

bool OwCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return TakeoverWalk(core::takeoverServices(), owTakeoverTable(), oldReturnId, newReturnId, true).run();
}

}  // namespace canton::ow
