// The Fribourg previous-year takeover: for each ticked form group the values that come over
// from last year's return (the same field, the previous-year columns of the main return and
// the associations' return moved on by one year, last year's closing values of the
// depreciation sheets as their opening values) and the schedules of the associations' page 2
// and of the securities list with last year's amounts emptied, the debts kept when
// "Schuldbetrag übernehmen" is ticked. The main return also carries its further-property and
// supplementary sheets, the property return its further sheets, each only where last year
// had one. Everything else is stored empty; the place-and-date lines never come over.
#include "canton/fr/FrTakeover.h"

#include "canton/fr/FrCantonLayer.h"

#include <vector>

namespace canton::fr {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

void copy(std::vector<TakeoverCopy>& copies, char kind, int page, int to, char fromKind, int from) {
  copies.push_back({{kind, page, to}, {fromKind, page, from}});
}

// The old fields first, first + 2 … of a page, `count` of them.
std::vector<TakeoverField> everyOther(int page, int first, int count) {
  std::vector<TakeoverField> fields;
  for (int i = 0; i < count; ++i) fields.push_back({'N', page, first + 2 * i});
  return fields;
}

TakeoverForm mainReturn() {
  TakeoverForm f = takeoverForm({QStringLiteral("GHS")}, "ABCD", "GH");
  takeoverSame(f.copies, 'A', kA, 0, 23);
  takeoverSame(f.copies, 'A', kA, 28, 47);
  takeoverSame(f.copies, 'A', kA, 49, 49);
  takeoverSame(f.copies, 'A', kB, 0, 77, {18, 19, 38, 39, 58, 59});
  for (const int i : {15, 34, 53, 72}) takeoverSame(f.copies, 'N', kB, i, i);
  takeoverSame(f.copies, 'A', kC, 0, 7);
  for (int j = 0; j <= 11; ++j) copy(f.copies, 'N', kC, 2 * j + 49, 'N', 2 * j + 50);
  copy(f.copies, 'N', kC, 74, 'N', 75);
  copy(f.copies, 'N', kC, 76, 'N', 77);
  // The previous years' pairs move one pair on; the oldest drops out.
  for (int j = 0; j <= 5; ++j) {
    copy(f.copies, 'N', kC, 2 * j + 20, 'N', 2 * j + 22);
    copy(f.copies, 'N', kC, 2 * j + 21, 'N', 2 * j + 23);
    copy(f.copies, 'D', kC, j + 11, 'D', j + 12);
  }
  f.sums.push_back({{'N', kC, 32}, everyOther(kC, 0, 10)});
  f.sums.push_back({{'N', kC, 33}, everyOther(kC, 1, 10)});
  f.differenceFlags.push_back({{'D', kC, 17}, {'N', kC, 32}, {'N', kC, 33}});
  takeoverSame(f.copies, 'A', kD, 0, 64, {9, 21, 33, 45, 57, 60});
  for (const int i : {0, 18, 36, 54, 72}) takeoverSame(f.copies, 'N', kD, i, i);
  return f;
}

// The further-property sheets of the main return (GX) or of the property return (VX).
TakeoverForm furtherProperties(const char* prefix, const char* formCode) {
  TakeoverForm f = takeoverForm(takeoverSheets(prefix, 0, 3, 1), "A---", formCode, TakeoverRead::OnlyCaptured);
  takeoverSame(f.copies, 'A', kA, 0, 103);
  for (int j = 0; j <= 7; ++j) takeoverSame(f.copies, 'N', kA, 18 * j, 18 * j);
  return f;
}

TakeoverForm supplementarySheets() {
  TakeoverForm f = takeoverForm(takeoverSheets("G3", 0, 3, 1), "A---", "G3", TakeoverRead::OnlyCaptured);
  takeoverSame(f.copies, 'A', kA, 0, 77, {18, 19, 38, 39, 58, 59});
  for (const int i : {15, 34, 53, 72}) takeoverSame(f.copies, 'N', kA, i, i);
  return f;
}

TakeoverForm associationReturn() {
  TakeoverForm f = takeoverForm({QStringLiteral("VEA")}, "ABCD", "VE");
  takeoverSame(f.copies, 'A', kA, 0, 20);
  takeoverSame(f.copies, 'A', kA, 25, 47);
  takeoverSame(f.copies, 'A', kC, 0, 1);
  for (int i = 0; i <= 5; ++i) {
    copy(f.copies, 'N', kC, 19 + i, 'N', 20 + i);
    copy(f.copies, 'N', kC, 53 + i, 'N', 54 + i);
    copy(f.copies, 'D', kC, 19 + i, 'D', 20 + i);
  }
  copy(f.copies, 'N', kC, 25, 'R', 0);
  copy(f.copies, 'N', kC, 59, 'R', 1);
  takeoverSame(f.copies, 'A', kC, 2, 8);
  takeoverSame(f.copies, 'A', kD, 0, 10, {6});
  f.differenceFlags.push_back({{'D', kC, 25}, {'N', kC, 25}, {'N', kC, 59}});
  for (const char* key : {"VEAVEBVA000", "VEAVEBVA018"})
    f.schedules.push_back({QLatin1String(key), QStringLiteral("¦1¦1¦1¦¦"), QString(), QString()});
  for (const char* key : {"VEAVEBVA036", "VEAVEBVA044", "VEAVEBVA052"})
    f.schedules.push_back({QLatin1String(key), QStringLiteral("¦1¦1¦¦"), QStringLiteral("¦¦1¦¦"), QString()});
  f.schedules.push_back({QStringLiteral("VEAVEBVA060"), QStringLiteral("¦1¦¦"), QString(), QString()});
  return f;
}

TakeoverForm participations() {
  TakeoverForm f = takeoverForm({QStringLiteral("ABA")}, "AB--", "AB");
  for (int i = 0; i <= 13; ++i) {
    takeoverSame(f.copies, 'N', kA, 7 * i, 7 * i);
    takeoverSame(f.copies, 'A', kA, 3 * i + 5, 3 * i + 7);
    takeoverSame(f.copies, 'N', kA, 7 * i + 1, 7 * i + 1);
  }
  takeoverSame(f.copies, 'A', kB, 1, 1);
  return f;
}

// Last year's computed closing values become this year's opening values.
TakeoverForm depreciation() {
  TakeoverForm f = takeoverForm(takeoverSheets("AA", 0, 3, 1), "AB--", "AA", TakeoverRead::OnlyCaptured);
  takeoverSame(f.copies, 'A', kA, 0, 31);
  for (int j = 0; j <= 6; ++j) copy(f.copies, 'N', kA, 6 * j, 'R', 3 * j + 1);
  for (int j = 0; j <= 8; ++j) {
    copy(f.copies, 'N', kA, 42 + j, 'N', 60 + j);
    copy(f.copies, 'N', kA, 51 + j, 'N', 69 + j);
  }
  takeoverSame(f.copies, 'A', kB, 0, 19, {4});
  for (int j = 0; j <= 6; ++j) copy(f.copies, 'N', kB, 6 * j, 'R', 3 * j + 1);
  return f;
}

TakeoverForm propertyReturn() {
  TakeoverForm f = takeoverForm({QStringLiteral("HJA")}, "A---", "HJ");
  takeoverSame(f.copies, 'A', kA, 0, 53, {7, 16, 25, 34, 43, 45, 46, 52});
  for (int j = 0; j <= 4; ++j) takeoverSame(f.copies, 'N', kA, 18 * j, 18 * j);
  return f;
}

// Every sheet is read and stored, whether last year held it or not.
TakeoverForm allocation() {
  std::vector<QString> sheets{QStringLiteral("IJA")};
  for (const QString& sheet : takeoverSheets("I0", 1, 5, 1)) sheets.push_back(sheet);
  TakeoverForm f = takeoverForm(std::move(sheets), "A---", "IJ");
  takeoverSame(f.copies, 'A', kA, 0, 16);
  return f;
}

TakeoverForm securities() {
  TakeoverForm f = takeoverForm({QStringLiteral("WJA")}, "A---", "WJ");
  takeoverSame(f.copies, 'A', kA, 150, 150);
  for (const char* key : {"WJAWJAVA005", "WJAWJAVA033"})
    f.schedules.push_back({QLatin1String(key), QStringLiteral("¦1¦1¦1¦¦¦¦"), QString(), QString()});
  f.schedules.push_back({QStringLiteral("WJAWJAVA061"), QStringLiteral("¦1¦1¦1¦¦"), QString(), QString()});
  for (const char* key : {"WJAWJAVA075", "WJAWJAVA107"})
    f.schedules.push_back({QLatin1String(key), QStringLiteral("¦1¦1¦1¦¦"), QStringLiteral("¦¦1¦1¦¦"), QString()});
  f.schedules.push_back({QStringLiteral("WJAWJAVA139"), QStringLiteral("¦1¦¦"), QString(), QString()});
  return f;
}

TakeoverForm additionalInformation() {
  TakeoverForm f = takeoverForm({QStringLiteral("ZEA")}, "A---", "ZE");
  takeoverSame(f.copies, 'A', kA, 0, 33, {32});
  return f;
}

}  // namespace

std::span<const TakeoverRow> frTakeoverTable() {
  static const std::vector<TakeoverRow> table = {
      {QStringLiteral("GHS"), {mainReturn(), furtherProperties("G0", "GX"), supplementarySheets()}},
      {QStringLiteral("VEA"), {associationReturn()}},
      {QStringLiteral("ABA"), {participations()}},
      {QStringLiteral("AA0"), {depreciation()}},
      {QStringLiteral("HJA"), {propertyReturn(), furtherProperties("H0", "VX")}},
      {QStringLiteral("IJA"), {allocation()}},
      {QStringLiteral("WJA"), {securities()}},
      {QStringLiteral("ZEA"), {additionalInformation()}},
  };
  return table;
}

bool FrCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return TakeoverWalk(core::takeoverServices(), frTakeoverTable(), oldReturnId, newReturnId, true).run();
}

}  // namespace canton::fr
