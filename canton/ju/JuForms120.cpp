// The Jura forms 120 to 129B: their headers from the master data, their place fields and the
// row, column and grand totals of their tables with the shares of forms 126.
#include "canton/ju/JuForms.h"

#include "canton/ju/JuFormHelpers.h"

namespace canton::ju {
namespace {

// Writes five consecutive text values of page A, first to first + 4, so callers must keep that
// range free for the address.
void address(Sheet& s, int first) {
  for (int line = 0; line <= 4; ++line) s.a(kA, first + line) = s.in().address(line);
}

// The municipality, the register number and the address of forms 126 from `first` on.
void bankHeader(Sheet& s, int place, int first) {
  fillPlace(s, kA, place);
  s.a(kA, 0) = s.in().municipality;
  s.a(kA, first) = s.master("RegisterNr");
  address(s, first + 1);
}

// The shares of the first three rows' totals in the grand total, into three numeric values.
void shares(Sheet& s, int firstTotal, int grandTotal, int firstShare) {
  // Reads computed totals, so it must run after the row totals and the grand total are set.
  for (int i = 0; i <= 2; ++i) s.n(kA, firstShare + i) = percent(s.r(kA, firstTotal + i), s.r(kA, grandTotal));
}

}  // namespace

void KalkACOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    fillPlace(s, kB, 44);
    s.a(kA, 35) = s.master("RegisterNr");
    address(s, 36);
  });
}

void KalkDDOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    fillPlace(s, kB, 7);
    // Both pages have the same layout of 13 rows by 4 columns: row j is N(4j) to N(4j + 3), and
    // column c takes every fourth value from N(c) to N(c + 48).
    for (const int p : {kA, kB}) {
      for (int j = 0; j <= 12; ++j) s.r(p, j) = s.sumN(p, 4 * j, 4 * j + 3);
      for (int c = 0; c <= 3; ++c) s.r(p, 14 + c) = s.sumN(p, c, c + 48, 4);
      // The grand total adds the four column totals, so it has to follow them although its index
      // is lower.
      s.r(p, 13) = s.sumR(p, 14, 17);
    }
  });
}

void KalkBROn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    fillPlace(s, kB, 13);
    s.r(kA, 0) = s.sumN(kA, 0, 17);
    s.r(kB, 0) = s.sumN(kB, 0, 19);
    // Page A's total less page B's, so it needs both sums above.
    s.r(kB, 1) = rdiff(s.r(kA, 0), s.r(kB, 0));
  });
}

void KalkFNOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    fillPlace(s, kB, 7);
    for (int k = 0; k <= 1; ++k) {
      s.r(kA, k) = s.sumN(kA, k, k + 36, 2);
      // The page B totals sit in N(20) and N(21), just past the summed values N(0-19), so a
      // recalculation never adds them to themselves.
      s.n(kB, 20 + k) = s.sumN(kB, k, k + 18, 2);
      s.r(kB, k) = rdiff(s.r(kA, k), s.n(kB, 20 + k));
    }
  });
}

void KalkPAOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    bankHeader(s, 8, 9);
    // Row r has eight values in the first table and five in the second. The second total carries
    // the first one along, so R(r) must be set before R(13 + r).
    for (int r = 0; r <= 3; ++r) {
      s.r(kA, r) = s.sumN(kA, 8 * r, 8 * r + 7);
      s.r(kA, 13 + r) = sum({s.sumN(kA, 5 * r + 35, 5 * r + 39), s.r(kA, r)});
    }
    for (int c = 0; c <= 7; ++c) s.r(kA, 4 + c) = s.sumN(kA, c, c + 24, 8);
    s.r(kA, 12) = s.sumR(kA, 0, 3);
    // The shares go into N(32-34), the gap between the two tables; the fourth row gets none.
    shares(s, 0, 12, 32);
    for (int c = 0; c <= 4; ++c) s.r(kA, 17 + c) = s.sumN(kA, c + 35, c + 50, 5);
    // This grand total includes the first table through the row totals, whereas R(17-21) add the
    // second table's own columns only. It therefore equals those five plus R(12).
    s.r(kA, 22) = s.sumR(kA, 13, 16);
    shares(s, 13, 22, 55);
    // From here two-column tables are stored as alternating values: N(58), N(60), N(62) and N(64)
    // make one column, the values between them the other.
    s.r(kA, 23) = s.sumN(kA, 58, 64, 2);
    s.r(kA, 24) = s.sumN(kA, 59, 65, 2);
    s.r(kA, 25) = s.sumN(kA, 66, 69);
    s.r(kA, 26) = s.sumN(kA, 70, 76, 2);
    s.r(kA, 27) = s.sumN(kA, 71, 77, 2);
  });
}

void KalkP2On(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    bankHeader(s, 7, 8);
    // Three tables build on each other: a row with 100 in the first, 20 in the second and 5 in the
    // third shows 100, 120 and 125. The order of the three lines matters, as each reads the total
    // before it.
    for (int r = 0; r <= 2; ++r) {
      s.r(kA, r) = s.sumN(kA, 8 * r, 8 * r + 7);
      s.r(kA, 12 + r) = sum({s.sumN(kA, 5 * r + 27, 5 * r + 31), s.r(kA, r)});
      s.r(kA, 21 + r) = sum({s.sumN(kA, 2 * r + 45, 2 * r + 46), s.r(kA, 12 + r)});
    }
    for (int c = 0; c <= 7; ++c) s.r(kA, 3 + c) = s.sumN(kA, c, c + 16, 8);
    s.r(kA, 11) = s.sumR(kA, 0, 2);
    shares(s, 0, 11, 24);
    for (int c = 0; c <= 4; ++c) s.r(kA, 15 + c) = s.sumN(kA, c + 27, c + 37, 5);
    s.r(kA, 20) = s.sumR(kA, 12, 14);
    shares(s, 12, 20, 42);
    for (int c = 0; c <= 1; ++c) s.r(kA, 24 + c) = s.sumN(kA, c + 45, c + 49, 2);
    // Like R(20), this adds row totals that carry the earlier tables, so the shares in N(51-53)
    // refer to all three tables together.
    s.r(kA, 26) = s.sumR(kA, 21, 23);
    shares(s, 21, 26, 51);
  });
}

void KalkRROn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    fillPlace(s, kB, 16);
    s.a(kA, 0) = nameLine(s);
    s.a(kA, 1) = s.master("RegisterNr");
  });
}

void KalkRLOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    fillPlace(s, kB, 9);
    s.a(kA, 0) = nameLine(s);
    s.a(kA, 1) = s.master("RegisterNr");
    s.r(kA, 0) = s.sumN(kA, 0, 14);
    s.r(kB, 0) = s.sumN(kB, 0, 26);
  });
}

void KalkLROn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    address(s, 33);
    s.a(kA, 38) = s.master("RegisterNr");
    // The table is stored in pairs: even indices 0 to 20 are the first column, odd indices 1 to 21
    // the second, eleven values each.
    s.r(kA, 0) = s.sumN(kA, 0, 20, 2);
    s.r(kA, 1) = s.sumN(kA, 1, 21, 2);
  });
}

}  // namespace canton::ju
