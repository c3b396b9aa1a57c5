// The Glarus previous-year takeover: the main return by its own rule, every other ticked form
// by the shared carry-over; the date of a successful takeover is stamped at the end.
#include "canton/gl/GlTakeover.h"

#include "canton/common/MainReturnTakeover.h"
#include "canton/gl/GlCantonLayer.h"

namespace canton::gl {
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
  // The place-and-date lines and the master data of page A are not carried.
  takeoverSame(f.copies, 'A', kA, 7, 35, {34});
  takeoverSame(f.copies, 'A', kB, 0, 6);
  takeoverSame(f.copies, 'A', kC, 0, 12);
  takeoverSame(f.copies, 'A', kD, 0, 21, {20});
  f.nextYear = {{'A', kC, 4}, {'A', kC, 5}};
  copy(f.copies, 'N', kC, 0, 'R', kC, 2);
  for (int i = 0; i <= 5; ++i) {
    copy(f.copies, 'N', kD, i, 'N', kD, i + 1);
    copy(f.copies, 'N', kD, i + 8, 'N', kD, i + 9);
    copy(f.copies, 'D', kD, i, 'D', kD, i + 1);
  }
  copy(f.copies, 'N', kD, 6, 'R', kB, 2);
  copy(f.copies, 'N', kD, 14, 'R', kB, 9);
  // Two differing results keep the federal column's newest year its own.
  f.differenceFlags.push_back({{'D', kD, 6}, {'N', kD, 6}, {'N', kD, 14}});
  return f;
}

}  // namespace

const TakeoverForm& UebernahmeFormGH() {
  static const TakeoverForm form = mainReturn();
  return form;
}

bool GlCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return MainReturnTakeover(core::takeoverServices(), UebernahmeFormGH(), oldReturnId, newReturnId);
}

}  // namespace canton::gl
