/*
 * Describes as data what each Basel-Stadt form carries from last year's return into the new one,
 * and runs it. Small helpers append copy pairs, always target before source, and one builder per
 * kind of form assembles sheets, copies, sums and schedules. The builders run once, when the table
 * is first asked for. KantonDatenuebernahme then hands that table and the two return ids to the
 * shared walk, which does the reading and storing.
 */
#include "canton/bs/BsTakeover.h"

#include "canton/bs/BsCantonLayer.h"
#include "canton/bs/BsSheet.h"
#include "canton/common/TakeoverSteps.h"
#include "core/TakeoverServices.h"

#include <utility>
#include <vector>

namespace canton::bs {
namespace {

using Copies = std::vector<TakeoverCopy>;

// The same cell for index first … last, but those listed.
void same(Copies& copies, char kind, int page, int first, int last, std::initializer_list<int> except = {}) {
  takeoverSame(copies, kind, page, first, last, except);
}
// New values to[k] of the kind receive the old values from[k] of the page.
void moved(Copies& copies, char kind, int page, std::initializer_list<int> to, std::initializer_list<int> from) {
  // The two lists pair by position, so from needs at least as many entries as to: the iterator
  // steps once per target and is not compared with the end.
  auto source = from.begin();
  for (const int target : to) copies.push_back({{kind, page, target}, {kind, page, *source++}});
}
// count values from `to` on receive the old ones from `from` on: a table moved up one year.
void shifted(Copies& copies, char kind, int page, int to, int from, int count) {
  takeoverMoved(copies, kind, page, to, from, count, kind);
}
void one(Copies& copies, TakeoverField to, TakeoverField from) { copies.push_back({to, from}); }

// The arrays are emptied once before the form's first sheet; each sheet is read and stored.
TakeoverForm make(std::vector<QString> sheets, const char* pages, const char* formCode) {
  TakeoverForm f;
  f.sheets = std::move(sheets);
  f.pages = QLatin1String(pages);
  f.formCode = QLatin1String(formCode);
  f.clearEachSheet = false;
  f.clearOldArrays = true;
  return f;
}
// The four sheets of a series: the first's own key, then the prefix and 1 to 3.
std::vector<QString> fourSheets(const char* first, const char* prefix) {
  // "GL0" with "GL" gives GL0, GL1, GL2 and GL3; the first key is passed in full because its last
  // character differs between series (ABA, GL0).
  return {QLatin1String(first), QLatin1String(prefix) + QLatin1Char('1'), QLatin1String(prefix) + QLatin1Char('2'),
          QLatin1String(prefix) + QLatin1Char('3')};
}

TakeoverForm mainReturn() {
  TakeoverForm f = make({QStringLiteral("GHS")}, "ABCD", "GH");
  Copies& c = f.copies;
  // Texts 9 to 27 and 29 to 42 stay in place; 28 is left out and so gets no old value.
  same(c, 'A', kA, 9, 42, {28});
  same(c, 'A', kB, 0, 12);
  // Target and source differ in page and kind here: two results of the old page C become numeric
  // values of the new page B.
  one(c, {'N', kB, 0}, {'R', kC, 4});
  one(c, {'N', kB, 1}, {'R', kC, 5});
  // The two loss tables move up one year; the year's result joins each at its end.
  shifted(c, 'N', kB, 62, 63, 6);
  // The shift fills 62 to 67 from 63 to 68, so the oldest value, 62, drops out and 68 is free for
  // last year's value 24.
  one(c, {'N', kB, 68}, {'N', kB, 24});
  shifted(c, 'N', kB, 70, 71, 6);
  // Same pattern for the second table: 70 to 75 come from 71 to 76, and 76 takes value 51.
  one(c, {'N', kB, 76}, {'N', kB, 51});
  same(c, 'A', kC, 0, 4);
  // Several old values merge into one new value: 99 and 100 into 47, then 102 to 106 into 48.
  f.sums.push_back({{'N', kC, 47}, {{'N', kC, 99}, {'N', kC, 100}}, false});
  f.sums.push_back({{'N', kC, 48}, {{'N', kC, 102}, {'N', kC, 103}, {'N', kC, 104}, {'N', kC, 105}, {'N', kC, 106}}, false});
  one(c, {'N', kC, 50}, {'N', kC, 108});
  one(c, {'N', kC, 51}, {'N', kC, 110});
  same(c, 'A', kD, 37, 37);
  return f;
}

// Serves both GG and GP, which carry page A texts only and no amounts; the range ends at 43, one
// further than in the main return.
TakeoverForm otherReturn(const char* key, const char* formCode) {
  TakeoverForm f = make({QLatin1String(key)}, "ABCD", formCode);
  same(f.copies, 'A', kA, 9, 43, {28});
  return f;
}

TakeoverForm associationReturn() {
  TakeoverForm f = make({QStringLiteral("VJS")}, "ABCD", "VJ");
  Copies& c = f.copies;
  same(c, 'A', kA, 9, 42, {28});
  same(c, 'A', kB, 0, 7);
  shifted(c, 'N', kB, 63, 64, 6);
  // The first table starts at 63 here, one later than in the main return, so its free end is 69;
  // the second ends at 76 as there but takes value 53.
  one(c, {'N', kB, 69}, {'N', kB, 24});
  shifted(c, 'N', kB, 70, 71, 6);
  one(c, {'N', kB, 76}, {'N', kB, 53});
  same(c, 'A', kC, 0, 1);
  same(c, 'A', kD, 8, 32, {31});
  return f;
}

// The third member, a second mask, stays empty here; only the debt amounts fill it.
TakeoverSchedule schedule(const QString& key, const QString& mask, const QString& map = {}) {
  return {key, mask, QString(), map};
}

TakeoverForm securities() {
  TakeoverForm f = make({QStringLiteral("WJ0")}, "AB--", "WJ");
  // The four lists share one row layout, whose number cells are columns 4, 6 and 7, so one mask
  // fits them all.
  for (const char* key : {"WJ0WJAVA007", "WJ0WJAVA039", "WJ0WJAVA059", "WJ0WJBVA000"})
    f.schedules.push_back(schedule(QLatin1String(key), columnMask({4, 6, 7})));
  return f;
}

TakeoverForm associationSecurities() {
  TakeoverForm f = make({QStringLiteral("VV0")}, "AB--", "VV");
  f.schedules.push_back(schedule(QStringLiteral("VV0VVBVD005"), columnMask({4, 6, 7})));
  f.schedules.push_back(schedule(QStringLiteral("VV0VVBVA068"), columnMask({3})));
  return f;
}

// The debts lists SJ and SS: the debt amounts (column 3) stay only when the window says so.
TakeoverForm debts(const char* code) {
  const QString x = QLatin1String(code);
  TakeoverForm f = make({x + QLatin1Char('0')}, "AB--", code);
  // For "SJ" the prefix is "SJ0SJ", and the tail "AVA009" completes it to the schedule key
  // "SJ0SJAVA009".
  const QString prefix = x + QLatin1Char('0') + x;
  const auto amounts = [&](const char* tail) {
    return TakeoverSchedule{prefix + QLatin1String(tail), columnMask({3, 5}), columnMask({5}), QString()};
  };
  // The masks follow the number cells of the layouts, except in the last schedule: there column 4
  // is the difference the window computes itself. Its map departs from a straight copy only at
  // columns 2 and 3.
  f.schedules = {
      schedule(prefix + QStringLiteral("AVA007"), columnMask({2})),
      amounts("AVA009"),
      amounts("AVA029"),
      amounts("BVA000"),
      schedule(prefix + QStringLiteral("BVA020"), columnMask({2})),
      schedule(prefix + QStringLiteral("BVA027"), columnMask({4, 6}), QStringLiteral("1¦¦2¦4¦5¦6¦")),
  };
  return f;
}

// The four rate rows of the trade sheets: rows 1 and 3 of last year open rows 0 and 2.
void rateRows(Copies& c) {
  // Each rate row has five values from 20 + 5 · row on. The fourth, the percentage amount that
  // rateRow computes, is left out, hence 23 and 33 are missing from the targets.
  moved(c, 'N', kA, {20, 21, 22, 24}, {25, 26, 27, 29});
  moved(c, 'N', kA, {30, 31, 32, 34}, {35, 36, 37, 39});
}

// Unlike the association's trade sheet, this one moves no stock block, only texts and the rate
// rows.
TakeoverForm trade() {
  TakeoverForm f = make({QStringLiteral("AWA")}, "AB--", "AW");
  same(f.copies, 'A', kA, 0, 8);
  rateRows(f.copies);
  same(f.copies, 'A', kB, 0, 23, {22});
  return f;
}

TakeoverForm associationTrade() {
  TakeoverForm f = make({QStringLiteral("VFA")}, "A---", "VF");
  same(f.copies, 'A', kA, 0, 8);
  // Last year's closing stock opens this year's first block.
  one(f.copies, {'N', kA, 0}, {'N', kA, 7});
  // The second stock block (12 to 15) opens the first (8 to 11). Its third value, the reserve at
  // 14, is not carried.
  moved(f.copies, 'N', kA, {8, 9, 11}, {12, 13, 15});
  rateRows(f.copies);
  return f;
}

TakeoverForm associationIncome() {
  TakeoverForm f = make({QStringLiteral("AVA")}, "A---", "AV");
  same(f.copies, 'A', kA, 0, 63, {61});
  shifted(f.copies, 'N', kA, 1, 44, 7);
  shifted(f.copies, 'N', kA, 8, 68, 3);
  return f;
}

TakeoverForm income() {
  TakeoverForm f = make({QStringLiteral("AEA")}, "A---", "AE");
  same(f.copies, 'A', kA, 7, 20);
  same(f.copies, 'A', kA, 23, 63, {45, 46, 61});
  // In the first schedule, columns 4 and 6 of the mask are ones the window computes while its
  // question is yes. The other three masks each name the single number cell of their rows.
  f.schedules = {
      schedule(QStringLiteral("AEAAEAVA007"), columnMask({3, 4, 6}), QStringLiteral("1¦¦3¦4¦5¦6¦2¦")),
      schedule(QStringLiteral("AEAAEAVA023"), columnMask({2})),
      schedule(QStringLiteral("AEAAEAVA029"), columnMask({4})),
      schedule(QStringLiteral("AEAAEAVA047"), columnMask({3})),
  };
  return f;
}

// Only page B is carried, numeric values 0 to 19 as well as texts, on each of the four sheets.
TakeoverForm participations() {
  TakeoverForm f = make(fourSheets("ABA", "AB"), "ABCD", "AB");
  same(f.copies, 'A', kB, 0, 9);
  same(f.copies, 'A', kB, 17, 21);
  same(f.copies, 'N', kB, 0, 19);
  return f;
}

TakeoverForm relatedParties() {
  TakeoverForm f = make(fourSheets("ANA", "AN"), "AB--", "AN");
  same(f.copies, 'A', kA, 5, 24);
  // First and last are equal, so each pass carries one value and 11 and 13 stay out.
  for (const int i : {10, 12, 14}) same(f.copies, 'N', kA, i, i);
  same(f.copies, 'A', kB, 0, 25, {23});
  return f;
}

// Shared by GL, GW, HV and HS, which differ only in keys and in the range of page A texts.
TakeoverForm realEstate(const char* first, const char* prefix, const char* formCode, int from, int to) {
  TakeoverForm f = make(fourSheets(first, prefix), "A---", formCode);
  same(f.copies, 'A', kA, from, to);
  return f;
}

TakeoverForm salaries() {
  TakeoverForm f = make({QStringLiteral("BLA")}, "A---", "BL");
  same(f.copies, 'A', kA, 0, 25, {24});
  same(f.copies, 'D', kA, 1, 1);
  // Flag 3 + i decides whether form12a fills row i from a certificate, so these are the flags of
  // rows 0 to 11.
  same(f.copies, 'D', kA, 3, 14);
  return f;
}

TakeoverForm minimumTax() {
  TakeoverForm f = make({QStringLiteral("HJA")}, "AB--", "HJ");
  same(f.copies, 'A', kA, 0, 20);
  same(f.copies, 'A', kB, 0, 8, {4});
  return f;
}

}  // namespace

std::span<const TakeoverRow> bsTakeoverTable() {
  static const std::vector<TakeoverRow> table = [] {
    // Built ahead of the table because it needs a fixed value on top of what realEstate gives; HV
    // uses the same text range without it.
    TakeoverForm gl = realEstate("GL0", "GL", "GL", 6, 11);
    // The sheets' link to the register stays off in the carried return.
    gl.fixed.push_back({{'D', kA, 1}, QStringLiteral("0")});
    return std::vector<TakeoverRow>{
        {QStringLiteral("GHS"), {mainReturn()}},
        {QStringLiteral("GGS"), {otherReturn("GGS", "GG")}},
        {QStringLiteral("GPS"), {otherReturn("GPS", "GP")}},
        {QStringLiteral("VJS"), {associationReturn()}},
        {QStringLiteral("WJ0"), {securities()}},
        {QStringLiteral("VV0"), {associationSecurities()}},
        {QStringLiteral("SJ0"), {debts("SJ")}},
        {QStringLiteral("SS0"), {debts("SS")}},
        {QStringLiteral("AWA"), {trade()}},
        {QStringLiteral("VFA"), {associationTrade()}},
        {QStringLiteral("AVA"), {associationIncome()}},
        {QStringLiteral("AEA"), {income()}},
        {QStringLiteral("ABA"), {participations()}},
        {QStringLiteral("ANA"), {relatedParties()}},
        {QStringLiteral("GL0"), {gl}},
        {QStringLiteral("GW0"), {realEstate("GW0", "GW", "GW", 0, 38)}},
        {QStringLiteral("HV0"), {realEstate("HV0", "HV", "HV", 6, 11)}},
        {QStringLiteral("HS0"), {realEstate("HS0", "HS", "HS", 0, 38)}},
        {QStringLiteral("BLA"), {salaries()}},
        {QStringLiteral("HJA"), {minimumTax()}},
    };
  }();
  // The span only views the vector, which is static and so outlives every caller.
  return table;
}

bool BsCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return TakeoverWalk(core::takeoverServices(), bsTakeoverTable(), oldReturnId, newReturnId, true).run();
}

}  // namespace canton::bs
