// The Jura previous-year takeover: for each form group the values that come over from last
// year's return (the same field, last year's closing figures as this year's opening ones, the
// loss years moved on by one), the dates moved on by one year. Forms 120, 123, 124 and 128 are
// carried only when last year's return has them; the others are stored also when it had none,
// with empty pages.
#include "canton/ju/JuTakeover.h"

#include "canton/ju/JuCantonLayer.h"

#include <vector>

namespace canton::ju {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

TakeoverForm single(const char* group, const char* pages, const char* formCode, TakeoverRead read = TakeoverRead::Always) {
  return takeoverForm({QLatin1String(group)}, pages, formCode, read);
}

void copy(std::vector<TakeoverCopy>& copies, char kind, int page, int to, char fromKind, int fromPage, int from) {
  copies.push_back({{kind, page, to}, {fromKind, fromPage, from}});
}

// The rules run in this order; a later one wins where two write the same field.
TakeoverForm capitalCompanies() {
  TakeoverForm f = single("GHS", "ABCD", "GH");
  takeoverSame(f.copies, 'A', kA, 6, 21);
  takeoverSame(f.copies, 'A', kB, 0, 11);
  takeoverSame(f.copies, 'A', kC, 0, 15);
  for (int i = 0; i <= 5; ++i) {
    copy(f.copies, 'N', kC, 38 + i, 'N', kC, 39 + i);
    copy(f.copies, 'N', kC, 45 + i, 'N', kC, 46 + i);
    copy(f.copies, 'D', kC, 45 + i, 'D', kC, 45 + i);
  }
  copy(f.copies, 'N', kC, 44, 'N', kB, 56);
  copy(f.copies, 'N', kC, 51, 'N', kB, 57);
  takeoverSame(f.copies, 'A', kD, 0, 22, {21});
  for (int i = 0; i <= 7; ++i) copy(f.copies, 'N', kD, i, 'N', kD, 16 + i);
  for (int i = 0; i <= 3; ++i) copy(f.copies, 'N', kD, 40 + 4 * i, 'N', kD, 42 + 4 * i);
  f.nextYear = {{'A', kB, 0}, {'A', kC, 0}};
  f.differenceFlags.push_back({{'D', kC, 51}, {'N', kC, 44}, {'N', kC, 51}});
  return f;
}

TakeoverForm corporations() {
  TakeoverForm f = single("GCS", "ABCD", "GC");
  takeoverSame(f.copies, 'A', kA, 7, 16);
  takeoverSame(f.copies, 'A', kC, 0, 5);
  takeoverSame(f.copies, 'A', kD, 2, 2);
  return f;
}

TakeoverForm associations() {
  TakeoverForm f = single("GAS", "ABCD", "GA");
  takeoverSame(f.copies, 'A', kA, 1, 17);
  takeoverSame(f.copies, 'A', kB, 0, 2);
  takeoverSame(f.copies, 'A', kC, 0, 9);
  takeoverSame(f.copies, 'A', kD, 0, 14, {13});
  for (int i = 0; i <= 5; ++i) {
    copy(f.copies, 'N', kD, 2 * i, 'N', kD, 2 * i + 2);
    copy(f.copies, 'N', kD, 2 * i + 1, 'N', kD, 2 * i + 3);
    copy(f.copies, 'D', kD, i + 1, 'D', kD, i + 2);
  }
  copy(f.copies, 'N', kD, 12, 'R', kB, 6);
  copy(f.copies, 'N', kD, 13, 'R', kB, 7);
  // Two differing values switch the link of the second column off.
  f.differenceFlags.push_back({{'D', kD, 7}, {'N', kD, 12}, {'N', kD, 13}});
  return f;
}

TakeoverForm form112() {
  TakeoverForm f = single("HJA", "A---", "HJ");
  takeoverSame(f.copies, 'A', kA, 0, 95);
  takeoverSame(f.copies, 'A', kA, 101, 101);
  takeoverSame(f.copies, 'N', kA, 0, 47);
  return f;
}

TakeoverForm form116() {
  TakeoverForm f = single("F6A", "AB--", "F6");
  takeoverSame(f.copies, 'A', kA, 9, 17);
  for (int i = 0; i <= 9; ++i) {
    copy(f.copies, 'N', kB, 10 * i, 'N', kB, 10 * i + 8);
    copy(f.copies, 'N', kB, 10 * i + 1, 'N', kB, 10 * i + 9);
  }
  takeoverSame(f.copies, 'A', kB, 0, 22, {16, 17});
  return f;
}

TakeoverForm form117() {
  TakeoverForm f = single("CAA", "AB--", "CA");
  takeoverSame(f.copies, 'A', kA, 2, 11);
  takeoverSame(f.copies, 'N', kA, 0, 0);
  takeoverSame(f.copies, 'N', kB, 21, 21);
  takeoverSame(f.copies, 'A', kB, 0, 0);
  takeoverSame(f.copies, 'A', kB, 3, 3);
  f.nextYear = {{'A', kA, 2}};
  return f;
}

// The first sheet only.
TakeoverForm form119() {
  TakeoverForm f = single("ABA", "AB--", "AB");
  for (int k = 0; k <= 4; ++k) {
    takeoverSame(f.copies, 'A', kB, 4 * k, 4 * k + 2);
    takeoverSame(f.copies, 'N', kB, 5 * k, 5 * k + 2);
  }
  takeoverSame(f.copies, 'A', kB, 21, 21);
  return f;
}

TakeoverForm form119A() {
  TakeoverForm f = single("INA", "A---", "IN");
  for (int i = 0; i <= 11; ++i) {
    takeoverSame(f.copies, 'A', kA, i, i);
    copy(f.copies, 'N', kA, 10 * i + 1, 'N', kA, 10 * i + 7);
  }
  takeoverSame(f.copies, 'A', kA, 16, 22);
  return f;
}

// The three sheets, each only when last year's return has it. The arrays are emptied before
// every sheet, so that a sheet never keeps values of the form carried before it.
TakeoverForm form120() {
  TakeoverForm f = takeoverForm({QStringLiteral("ACA"), QStringLiteral("AC1"), QStringLiteral("AC2")}, "AB--", "AC",
                        TakeoverRead::OnlyCaptured);
  takeoverSame(f.copies, 'A', kA, 0, 40);
  takeoverSame(f.copies, 'A', kB, 3, 53, {42, 43});
  f.nextYear = {{'A', kA, 1}, {'A', kA, 3}};
  return f;
}

TakeoverForm form123() {
  TakeoverForm f = single("BRA", "AB--", "BR", TakeoverRead::OnlyCaptured);
  takeoverSame(f.copies, 'A', kA, 0, 8);
  takeoverSame(f.copies, 'A', kB, 0, 13, {11, 12});
  return f;
}

TakeoverForm form124() {
  TakeoverForm f = single("FNA", "AB--", "FN", TakeoverRead::OnlyCaptured);
  takeoverSame(f.copies, 'A', kA, 7, 8);
  for (int i = 0; i <= 18; ++i) copy(f.copies, 'N', kA, 2 * i, 'N', kA, 2 * i + 1);
  for (int i = 0; i <= 10; ++i) copy(f.copies, 'N', kB, 2 * i, 'N', kB, 2 * i + 1);
  takeoverSame(f.copies, 'A', kB, 0, 7, {5, 6});
  return f;
}

TakeoverForm textsOnly(const char* group, const char* pages, const char* formCode, int first, int last,
                       std::initializer_list<int> except) {
  TakeoverForm f = single(group, pages, formCode);
  takeoverSame(f.copies, 'A', kA, first, last, except);
  return f;
}

TakeoverForm form128() {
  TakeoverForm f = single("RLA", "AB--", "RL", TakeoverRead::OnlyCaptured);
  takeoverSame(f.copies, 'A', kA, 0, 3);
  takeoverSame(f.copies, 'A', kB, 0, 9, {7, 8});
  return f;
}

// Last year's closing values of each row become its opening values.
TakeoverForm depreciationTable() {
  TakeoverForm f = single("AAA", "A---", "AA");
  takeoverSame(f.copies, 'A', kA, 20, 30, {28, 29});
  for (int i = 0; i <= 9; ++i) {
    copy(f.copies, 'N', kA, 10 * i + 11, 'N', kA, 10 * i + 19);
    copy(f.copies, 'N', kA, 10 * i + 12, 'N', kA, 10 * i + 20);
  }
  return f;
}

}  // namespace

std::span<const TakeoverRow> juTakeoverTable() {
  static const std::vector<TakeoverRow> table = {
      {QStringLiteral("GHS"), {capitalCompanies()}},
      {QStringLiteral("GCS"), {corporations()}},
      {QStringLiteral("GAS"), {associations()}},
      {QStringLiteral("HJA"), {form112()}},
      {QStringLiteral("F6A"), {form116()}},
      {QStringLiteral("CAA"), {form117()}},
      {QStringLiteral("BRA"), {form123()}},
      {QStringLiteral("FNA"), {form124()}},
      {QStringLiteral("RLA"), {form128()}},
      {QStringLiteral("INA"), {form119A()}},
      {QStringLiteral("ACA"), {form120()}},
      {QStringLiteral("PAA"), {textsOnly("PAA", "AB--", "PA", 1, 8, {6, 7})}},
      {QStringLiteral("P2A"), {textsOnly("P2A", "A---", "P2", 1, 7, {5, 6})}},
      {QStringLiteral("RRA"), {textsOnly("RRA", "AB--", "RR", 2, 33, {31, 32})}},
      {QStringLiteral("LRA"), {textsOnly("LRA", "A---", "LR", 0, 53, {39, 40})}},
      {QStringLiteral("AAA"), {depreciationTable()}},
      {QStringLiteral("ABA"), {form119()}},
  };
  return table;
}

bool JuCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return TakeoverWalk(core::takeoverServices(), juTakeoverTable(), oldReturnId, newReturnId, true).run();
}

}  // namespace canton::ju
