// The Appenzell Innerrhoden previous-year takeover: the main return by its own rule, every other
// ticked form by the shared carry-over; the date of a successful takeover is stamped at the end.
#include "canton/ai/AiTakeover.h"

#include "canton/ai/AiCantonLayer.h"
#include "canton/common/MainReturnTakeover.h"

namespace canton::ai {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

void copy(std::vector<TakeoverCopy>& copies, char kind, int page, int to, char fromKind, int fromPage, int from) {
  copies.push_back({{kind, page, to}, {fromKind, fromPage, from}});
}

TakeoverForm mainReturn() {
  TakeoverForm f;
  f.sheets = {QStringLiteral("GHS")};
  f.pages = QStringLiteral("ABCD");
  f.formCode = QStringLiteral("GH");
  f.label = QStringLiteral("GH");
  f.clearOldArrays = true;
  // The place-and-date lines and the master data are refilled by the reader and the calculation.
  takeoverSame(f.copies, 'A', kA, 7, 42, {34});
  takeoverSame(f.copies, 'A', kB, 0, 9);
  takeoverSame(f.copies, 'A', kC, 0, 12, {3, 4});
  takeoverSame(f.copies, 'A', kD, 0, 23, {22});
  // The oldest year drops out; the newest row (7) is not carried.
  for (int i = 0; i <= 5; ++i) {
    copy(f.copies, 'N', kD, i, 'N', kD, i + 1);
    copy(f.copies, 'N', kD, i + 9, 'N', kD, i + 10);
    copy(f.copies, 'D', kD, i, 'D', kD, i + 1);
  }
  copy(f.copies, 'N', kD, 6, 'R', kB, 4);
  copy(f.copies, 'N', kD, 15, 'R', kB, 5);
  // Two differing results keep the federal column's newest year its own.
  f.differenceFlags.push_back({{'D', kD, 6}, {'N', kD, 6}, {'N', kD, 15}});
  return f;
}

}  // namespace

const TakeoverForm& DatenuebernahmeGH() {
  static const TakeoverForm form = mainReturn();
  return form;
}

bool AiCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return MainReturnTakeover(core::takeoverServices(), DatenuebernahmeGH(), oldReturnId, newReturnId);
}

}  // namespace canton::ai
