// The Appenzell Ausserrhoden previous-year takeover: the main return's texts and its loss table
// moved on by one year with last year's results as the newest year, the twelve benefits sheets'
// texts and two amounts, and the depreciation statement's closing values as opening values.
// The date of a successful takeover is stamped at the end.
#include "canton/ar/ArTakeover.h"

#include "canton/ar/ArCantonLayer.h"

namespace canton::ar {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

void copy(std::vector<TakeoverCopy>& copies, char kind, int page, int to, char fromKind, int fromPage, int from) {
  copies.push_back({{kind, page, to}, {fromKind, fromPage, from}});
}

TakeoverForm mainReturn() {
  TakeoverForm f = takeoverForm({QStringLiteral("GHS")}, "ABCD", "GH");
  // The master data and the place-and-date lines are not carried.
  takeoverSame(f.copies, 'A', kA, 7, 39, {34});
  takeoverSame(f.copies, 'A', kB, 0, 9);
  takeoverSame(f.copies, 'A', kC, 0, 12, {3, 4});
  takeoverSame(f.copies, 'A', kD, 0, 30, {22});
  // The loss table moves on by one year; the oldest year is dropped.
  takeoverMoved(f.copies, 'N', kD, 0, 1, 6, 'N');
  takeoverMoved(f.copies, 'N', kD, 9, 10, 6, 'N');
  takeoverMoved(f.copies, 'D', kD, 0, 1, 6, 'D');
  copy(f.copies, 'N', kD, 6, 'R', kB, 4);
  copy(f.copies, 'N', kD, 15, 'R', kB, 5);
  // Two differing results: the first column's newest year no longer follows the second.
  f.differenceFlags.push_back({{'D', kD, 6}, {'N', kD, 6}, {'N', kD, 15}});
  return f;
}

TakeoverForm benefits() {
  TakeoverForm f = takeoverForm(takeoverSheets("A", 0, 11, 2), "AB--", "AA");
  takeoverSame(f.copies, 'A', kA, 0, 48, {47});
  takeoverSame(f.copies, 'N', kA, 76, 77);
  return f;
}

// The first sheet and its 17 follow-up sheets as one form: the closing values of the six asset
// rows become their opening values; page B, which only the first sheet has, keeps its texts.
TakeoverForm depreciation() {
  std::vector<QString> sheets{QStringLiteral("ARL")};
  for (QString& sheet : takeoverSheets("R", 1, 17, 2)) sheets.push_back(std::move(sheet));
  TakeoverForm f = takeoverForm(std::move(sheets), "A---", "AR");
  f.firstSheetPages = QStringLiteral("AB--");
  takeoverSame(f.copies, 'A', kA, 3, 21);
  takeoverMoved(f.copies, 'N', kA, 0, 14, 6, 'R');
  takeoverSame(f.copies, 'A', kB, 0, 11);
  return f;
}

}  // namespace

const std::vector<TakeoverRow>& arTakeoverTable() {
  static const std::vector<TakeoverRow> table = {
      {QStringLiteral("GHS"), {mainReturn()}},
      {QStringLiteral("A00"), {benefits()}},
      {QStringLiteral("ARL"), {depreciation()}},
  };
  return table;
}

bool ArCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return TakeoverWalk(core::takeoverServices(), arTakeoverTable(), oldReturnId, newReturnId, true).run();
}

}  // namespace canton::ar
