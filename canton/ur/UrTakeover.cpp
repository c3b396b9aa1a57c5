// The Uri previous-year takeover: the main return's texts, its loss table moved on by one year
// with last year's results as the newest year, the texts of the depreciation sheets with their
// closing values as opening values, the texts of the allocation sheets, the participations'
// names, shares and nominal values, the divisional accounts' texts and the acquisition-cost
// proof as it stands. Every other ticked group goes to the federal takeover; the date of a
// successful takeover is stamped at the end.
#include "canton/ur/UrTakeover.h"

#include "canton/ur/UrCantonLayer.h"

#include <vector>

namespace canton::ur {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

TakeoverForm form(std::vector<QString> sheets, const char* pages, const char* formCode, const char* label,
                  TakeoverRead read = TakeoverRead::Always) {
  TakeoverForm f = takeoverForm(std::move(sheets), pages, formCode, read);
  f.label = QLatin1String(label);
  return f;
}

void copy(std::vector<TakeoverCopy>& copies, char kind, int page, int to, char fromKind, int fromPage, int from) {
  copies.push_back({{kind, page, to}, {fromKind, fromPage, from}});
}

TakeoverForm mainReturn() {
  TakeoverForm f = form({QStringLiteral("GHS")}, "ABCD", "GH", "GH");
  takeoverSame(f.copies, 'A', kA, 7, 42, {34});
  takeoverSame(f.copies, 'A', kB, 0, 9);
  takeoverSame(f.copies, 'A', kC, 0, 2);
  takeoverSame(f.copies, 'A', kC, 5, 12);
  takeoverSame(f.copies, 'A', kD, 0, 21);
  takeoverSame(f.copies, 'A', kD, 23, 23);
  for (int k = 0; k <= 5; ++k) {
    copy(f.copies, 'N', kD, k, 'N', kD, k + 1);
    copy(f.copies, 'N', kD, k + 9, 'N', kD, k + 10);
    copy(f.copies, 'D', kD, k, 'D', kD, k + 1);
  }
  copy(f.copies, 'N', kD, 6, 'R', kB, 4);
  copy(f.copies, 'N', kD, 15, 'R', kB, 5);
  // Two differing results keep the newest row's second column unlinked.
  f.differenceFlags.push_back({{'D', kD, 6}, {'N', kD, 6}, {'N', kD, 15}});
  return f;
}

TakeoverForm depreciation() {
  TakeoverForm f = form(takeoverSheets("AA", 0, 3, 1), "A---", "AA", "AA", TakeoverRead::WhenCaptured);
  takeoverSame(f.copies, 'A', kA, 0, 18, {17});
  takeoverMoved(f.copies, 'N', kA, 0, 14, 7, 'R');
  return f;
}

TakeoverForm allocation() {
  TakeoverForm f = form(takeoverSheets("AS", 0, 3, 1), "A---", "AS", "ASA", TakeoverRead::WhenCaptured);
  takeoverSame(f.copies, 'A', kA, 0, 23, {22});
  return f;
}

TakeoverForm participations() {
  std::vector<QString> sheets{QStringLiteral("ABA")};
  for (int n = 1; n <= 9; ++n) sheets.push_back(QStringLiteral("AB%1").arg(n));
  TakeoverForm f = form(std::move(sheets), "A---", "AB", "AB");
  for (int r = 0; r <= 4; ++r) {
    takeoverSame(f.copies, 'A', kA, 4 * r, 4 * r + 2);
    takeoverSame(f.copies, 'N', kA, 5 * r, 5 * r + 2);
  }
  takeoverSame(f.copies, 'A', kA, 21, 22);
  return f;
}

TakeoverForm divisionalAccounts() {
  TakeoverForm f = form({QStringLiteral("SRA")}, "AB--", "SR", "SR");
  takeoverSame(f.copies, 'A', kA, 0, 37);
  takeoverSame(f.copies, 'A', kB, 0, 6);
  return f;
}

TakeoverForm costProof() {
  TakeoverForm f = form(takeoverSheets("N", 0, 19, 2), "A---", "NG", "NG");
  f.clearEachSheet = false;
  takeoverSame(f.copies, 'A', kA, 0, 9);
  takeoverSame(f.copies, 'N', kA, 0, 99);
  return f;
}

}  // namespace

std::span<const TakeoverRow> urTakeoverTable() {
  static const std::vector<TakeoverRow> table = {
      {QStringLiteral("GHS"), {mainReturn()}},         {QStringLiteral("AA0"), {depreciation()}},
      {QStringLiteral("AS0"), {allocation()}},         {QStringLiteral("ABA"), {participations()}},
      {QStringLiteral("SRA"), {divisionalAccounts()}}, {QStringLiteral("N00"), {costProof()}},
  };
  return table;
}

bool UrCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return TakeoverWalk(core::takeoverServices(), urTakeoverTable(), oldReturnId, newReturnId, true).run();
}

}  // namespace canton::ur
