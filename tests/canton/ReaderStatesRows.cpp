/*
 * States as data what each build's form reader should leave in the arrays. A row joins up to three
 * kinds of expectation: forms read for a new return with the states switched on or left empty,
 * reader functions run directly on prepared values, and plain reads with the codes that go on to
 * the federal reader. The build's letters tie a row to its entry in readerPages(), which throws
 * for a build it doesn't have. A form marked as stored also needs its pages among the keys there.
 * The layer headers supply the reader functions that the NE, SZ, TG and VS rows point to.
 */
#include "ReaderStatesRows.h"

#include "canton/ne/NeCantonLayer.h"
#include "canton/sz/SzCantonLayer.h"
#include "canton/tg/TgCantonLayer.h"
#include "canton/vs/VsCantonLayer.h"

#include "canton/ne/NeCantonLayer.h"
#include "canton/sz/SzCantonLayer.h"
#include "canton/tg/TgCantonLayer.h"
#include "canton/vs/VsCantonLayer.h"

namespace canton_testing {

namespace {

// Page rows as a Cell counts them, which is also the position of the page's letter in a mask: in
// "AB--" A stands at 0 and B at 1. They come first in each pair, so {kC, 115} is index 115 of page
// C. Both halves are plain ints, so a swapped pair such as {115, kC} would still compile and
// address a row far outside the four pages.
constexpr int kA = 0;
// An off cell on page B can show that a step meant for page A stays there: TG's "HJ0 HJ" expects
// A0 switched on, while A1 and B0, the neighbours by index and by page, stay empty.
constexpr int kB = 1;
// Indices count from 0 and listed cells needn't be adjacent. ZG's "BLA BL" wants C6, C18 and C100
// on and C7 empty, and says nothing of the cells between. A cell in neither list is simply not
// described, so don't read a range into two listed ends; a full range is written with span().
constexpr int kC = 2;
// Ranges from span() include both ends: span(kD, 0, 8) in TG's "GHS GH" gives the nine cells D0 to
// D8, and {kD, 9} in the off list is the first index past them. When a range grows, the off cell
// beside it has to move along, or the same cell would be expected both on and empty.
constexpr int kD = 3;

}  // namespace

// The header's extern declaration gives this const table external linkage, so other files can use
// it. In loaded, each state reads cell, value put, value left: NE's "VJ" turns three blanks at
// C115 into "1", keeps them at D4 and keeps the "0" at B30. federalCodes follows the order of
// reads, repeats included, and skips forms the build reads itself: NE's "WJ0 WJ" and "WJ3 WJ" give
// "WJ" twice, while LU's "D3L D3" and "GHS GH" give none. Reads without a mask use "A---". TG's
// "A2A A2" alone is marked as not stored, and its key is absent from TG's reader pages.
const std::vector<ReaderStatesRow> kReaderStatesRows = {
    {.kanton = "AI", .reads = {{"ABA AB"}, {"VJS VJ"}, {"WJ0 WJ"}}, .federalCodes = {"AB", "VJ", "WJ"}},
    {.kanton = "AR", .reads = {{"ABA AB"}, {"KKA KK"}, {"WJ0 WJ"}}, .federalCodes = {"AB", "KK", "WJ"}},
    {.kanton = "BE", .reads = {{"WJ0 WJ"}, {"L00 LA"}, {"DA2 D2"}, {"BLA BL"}}, .federalCodes = {"WJ", "LA", "D2", "BL"}},
    {.kanton = "BL",
     .forms = {{"GHS GH", "ABCD",
                joined({cells(kA, {0, 2, 101, 102}), cells(kC, {0, 24}), cells(kD, {0, 10}), span(kB, 0, 36)}),
                joined({cells(kA, {3, 100, 103}), cells(kC, {25}), cells(kD, {11})})},
               {"VJA VJ", "ABCD", {{kA, 1}, {kA, 101}, {kA, 102}, {kB, 24}, {kC, 10}, {kD, 10}, {kB, 0}}, {{kA, 2}, {kB, 25}}},
               {"V10 V1", "A---", {{kA, 8}, {kA, 0}}, {}},
               {"E20 E2", "A---", {{kA, 0}, {kA, 2}, {kA, 9}}, {{kA, 1}}},
               {"E30 E3", "A---", {{kA, 0}}, {{kA, 1}}},
               {"EE0 EE", "A---", {{kA, 0}}, {{kA, 1}}},
               {"E40 E4", "A---", {{kA, 0}}, {{kA, 1}}},
               {"V40 V4", "A---", {{kA, 0}}, {{kA, 1}}},
               {"VVA VV", "A---", {{kA, 0}}, {{kA, 1}}},
               {"WJ0 WJ", "AB--", {{kA, 0}, {kA, 1}, {kB, 1}}, {{kA, 2}, {kB, 2}}},
               {"E6A E6", "AB--", {{kA, 0}, {kA, 5}, {kB, 0}, {kB, 1}, {kB, 3}}, {{kB, 2}}},
               {"SA0 SA", "AB--", {{kA, 0}, {kA, 2}, {kB, 1}, {kB, 9}}, {{kA, 3}, {kB, 0}}},
               {"BE1 BE", "AB--", {{kA, 0}, {kA, 3}, {kB, 1}, {kB, 4}}, {{kA, 4}, {kB, 0}}},
               {"BLA BL", "AB--", {{kA, 0}, {kB, 0}, {kB, 25}}, {{kA, 1}, {kB, 26}}},
               {"SRA SR", "A---", {{kA, 0}, {kA, 6}}, {}},
               {"FRA FR", "A---", {{kA, 0}}, {}}},
     .reads = {{"L00 LA"}, {"KKA KK"}, {"DA2 D2"}, {"ZIA ZI"}},
     .federalCodes = {"LA", "KK", "D2", "ZI"}},
    // The forms with a step of their own stay with the build's reader.
    {.kanton = "BS",
     .reads = {{"RVA RV", "AB--"}, {"ZIA ZI", "AB--"}, {"DA2 D2", "AB--"}, {"L00 LA", "AB--"}, {"HJA HJ", "AB--"},
               {"WGA WG", "AB--"}, {"BSA BS", "AB--"}, {"SJ0 SJ", "AB--"}, {"FRA FR", "AB--"}},
     .federalCodes = {"RV", "ZI", "D2", "LA"}},
    {.kanton = "GL",
     .reads = {{"N00 NA"}, {"ABA AB"}, {"L00 LA"}, {"KKA KK"}, {"VJS VJ"}},
     .federalCodes = {"NA", "AB", "LA", "KK", "VJ"}},
    {.kanton = "LU",
     .reads = {{"VTA VT"}, {"RVA RV"}, {"L03 LA"}, {"SJ0 SJ"}, {"D3L D3"}, {"GHS GH"}},
     .federalCodes = {"VT", "RV", "LA", "SJ"}},
    {.kanton = "NE",
     // The association counts blanks as empty except in its loss table.
     .loaded = {{"VJ", canton::ne::LesenFormVJ, {{{kC, 115}, "   ", "1"}, {{kD, 4}, "   ", "   "}, {{kB, 30}, "0", "0"}}},
                {"CP", canton::ne::LesenFormCP, {{{kA, 2}, " ", "1"}}}},
     .reads = {{"WJ0 WJ"}, {"WJ3 WJ"}, {"ABA AB"}, {"L00 LA"}, {"RVA RV"}, {"ZIA ZI"}},
     .federalCodes = {"WJ", "WJ", "AB", "LA", "RV", "ZI"}},
    {.kanton = "OW",
     .forms = {{"GHS GH", "ABCD",
                {{kA, 0}, {kA, 1}, {kB, 0}, {kB, 4}, {kC, 0}, {kC, 5}, {kC, 12}, {kC, 19}, {kC, 21}, {kC, 28}, {kD, 0}, {kD, 9}},
                {{kA, 2}, {kB, 5}, {kC, 6}, {kC, 11}, {kC, 20}, {kC, 29}}},
               {"VJS VJ", "ABCD",
                {{kA, 0}, {kA, 2}, {kB, 1}, {kB, 5}, {kB, 150}, {kB, 151}, {kC, 1}, {kC, 7}, {kD, 0}, {kD, 9}},
                {{kA, 3}, {kB, 0}, {kB, 6}, {kB, 149}, {kC, 0}, {kC, 8}}},
               {"WJ0 WJ", "AB--", {{kA, 0}, {kA, 1}}, {{kA, 2}, {kB, 0}}},
               {"BT0 BT", "ABCD", {{kA, 0}, {kA, 1}}, {{kB, 0}}},
               {"BL1 BL", "A---", {{kA, 0}, {kA, 2}}, {{kA, 3}}},
               {"SRA SR", "AB--", {{kA, 0}, {kA, 2}, {kA, 21}, {kA, 29}}, {{kA, 3}, {kA, 20}, {kB, 0}}},
               {"VKL VK", "A---", {{kA, 0}}, {{kA, 1}}},
               {"FRA FR", "A---", {{kA, 0}, {kA, 1}}, {{kA, 2}}},
               {"BCA BC", "A---", {{kA, 0}}, {}}},
     .reads = {{"DA2 D2", "AB--"}, {"L03 LA"}},
     .federalCodes = {"D2", "LA"}},
    {.kanton = "SO", .reads = {{"BK1 BK"}, {"RVA RV"}, {"MA0 MA"}, {"E30 E3"}}, .federalCodes = {"BK", "RV", "MA"}},
    {.kanton = "SZ",
     .forms = {{"AAA AA", "AB--", joined({cells(kA, {100}), span(kB, 1, 9)}), cells(kB, {0, 10, 100})},
               {"AK2 AK", "A---", cells(kA, {100}), cells(kA, {0, 1})},
               {"SJ1 SJ", "AB--", cells(kA, {100}), joined({cells(kA, {0}), cells(kB, {0, 100})})},
               {"WJ0 WJ", "AB--", joined({cells(kA, {100, 60, 61, 62}), span(kB, 54, 59)}), cells(kA, {0, 59, 63})},
               {"WJ2 WJ", "AB--", joined({cells(kA, {100, 60, 61, 62}), span(kB, 54, 59)}), cells(kB, {53, 60})},
               // Not SRB.D000, the state of page B's master-data rows.
               {"SRA SR", "AB--", joined({cells(kA, {0}), cells(kB, {1})}), cells(kB, {0})},
               {"VJS VJ", "ABCD",
                joined({cells(kA, {100, 125}), cells(kB, {6, 7, 8, 9, 42, 43, 44, 45, 0, 2, 4, 10, 40}),
                        cells(kC, {24, 25, 26, 27, 50, 51})}),
                joined({cells(kA, {0}), cells(kB, {1, 41, 46}), cells(kC, {28}), cells(kD, {0})})}},
     // The sector accounts want no character at all; the securities list takes a blank as empty.
     .loaded = {{"SR", canton::sz::LesenFormSR, {{{kA, 0}, " ", " "}, {{kB, 1}, "0", "0"}}},
                {"WJ", canton::sz::LesenFormWJ, {{{kA, 61}, " ", "1"}, {{kB, 55}, "0", "0"}}}}},
    {.kanton = "TG",
     .forms = {{"GHS GH", "ABCD",
                joined({cells(kA, {0, 1}), cells(kB, {0, 18, 21, 22, 39, 41, 42}), cells(kC, {1, 35, 57, 59, 72}),
                        span(kB, 23, 38), span(kC, 41, 55), span(kD, 0, 8)}),
                {{kA, 2}, {kB, 19}, {kB, 40}, {kC, 0}, {kC, 56}, {kC, 58}, {kD, 9}, {kC, 100}}},
               {"GAS GA", "ABCD", {{kA, 0}, {kA, 1}, {kA, 32}, {kB, 0}, {kB, 1}, {kC, 16}, {kD, 7}, {kD, 8}},
                {{kA, 2}, {kD, 0}, {kC, 1}}},
               {"HJ0 HJ", "AB--", {{kA, 0}}, {{kA, 1}, {kB, 0}}},
               {"SAA SA", "A---", {{kA, 0}}, {{kA, 1}}},
               {"HVA HV", "ABCD", {{kA, 0}}, {{kC, 0}}},
               {"AA0 AA", "AB--", {{kA, 0}, {kA, 100}}, {{kA, 1}, {kB, 0}}},
               {"A2A A2", "AB--", {{kA, 0}, {kB, 0}, {kB, 5}}, {{kA, 1}, {kB, 6}}, false},
               {"ABA AB", "ABCD", {{kA, 0}, {kC, 0}, {kC, 1}, {kC, 2}}, {{kB, 0}, {kC, 3}}},
               {"NS0 NS", "A---", {{kA, 0}, {kA, 1}, {kA, 2}}, {{kA, 3}}},
               {"ND3 ND", "A---", {{kA, 0}, {kA, 1}, {kA, 2}}, {{kA, 3}}},
               {"BVA BV", "A---", span(kA, 0, 4), {{kA, 5}}}},
     // The depreciation sheet alone takes a blank as empty, the out-of-canton return does not.
     .loaded = {{"GA", canton::tg::LesenFormGA, {{{kB, 1}, " ", " "}}},
                {"AA", canton::tg::LesenFormAA, {{{kA, 100}, " ", "1"}}}}},
    {.kanton = "TI",
     .forms = {{"GHS GH", "ABCD", {{kA, 0}, {kA, 1}, {kB, 0}, {kB, 33}, {kC, 1}, {kC, 27}, {kD, 0}, {kD, 9}},
                {{kA, 2}, {kB, 34}, {kC, 0}, {kD, 10}}},
               {"GMS GM", "ABCD", {{kA, 0}, {kA, 1}, {kB, 1}, {kB, 6}, {kC, 1}, {kC, 9}, {kD, 2}},
                {{kA, 2}, {kB, 0}, {kC, 0}, {kD, 0}, {kD, 1}}},
               {"VJS VJ", "ABCD", {{kA, 0}, {kA, 1}, {kB, 0}, {kB, 23}, {kC, 0}, {kC, 24}, {kD, 0}, {kD, 9}},
                {{kA, 2}, {kB, 24}, {kD, 10}}},
               {"COA CO", "ABCD", {{kA, 0}, {kA, 1}, {kB, 1}, {kB, 2}, {kC, 1}, {kD, 1}, {kD, 3}}, {{kB, 0}, {kC, 0}, {kD, 0}}},
               {"WJV WJ", "AB--", {{kA, 0}, {kB, 0}}, {{kA, 1}, {kB, 1}}},
               {"A00 AM", "AB--", {{kA, 0}, {kA, 1}, {kB, 0}}, {{kA, 2}, {kB, 1}}},
               {"A03 AM", "A---", {{kA, 0}, {kA, 1}}, {{kA, 2}}},
               {"B04 B2", "AB--", {{kA, 0}, {kA, 5}, {kB, 0}}, {{kA, 6}, {kB, 1}}},
               {"SA3 SA", "AB--", {{kA, 0}, {kA, 5}, {kB, 0}, {kB, 9}}, {{kA, 6}, {kB, 10}}},
               {"DSL DS", "A---", {{kA, 0}}, {{kA, 1}}},
               {"BLA BL", "A---", {{kA, 0}, {kA, 23}}, {{kA, 24}}}},
     .reads = {{"RVA RV"}, {"L00 LA"}, {"WK0 WK"}, {"AWA AW"}},
     .federalCodes = {"RV", "LA", "WK", "AW"}},
    {.kanton = "UR",
     .forms = {{"AA1 AA", "A---", {{kA, 0}}, {{kA, 1}}},
               {"AS2 AS", "A---", {{kA, 0}}, {{kA, 1}}},
               {"ABA AB", "A---", {{kA, 0}, {kA, 1}, {kA, 4}, {kA, 5}}, {{kA, 6}}},
               {"AB3 AB", "A---", {{kA, 0}, {kA, 3}, {kA, 5}}, {}},
               {"N04 NG", "A---", {{kA, 0}}, {{kA, 1}}},
               {"SRA SR", "AB--", {{kA, 0}}, {{kA, 1}, {kB, 0}}},
               {"BJS BJ", "AB--", {{kA, 0}, {kB, 0}, {kB, 1}}, {{kA, 1}, {kB, 2}}}}},
    {.kanton = "VS",
     .forms = {{"GHS GH", "ABCD",
                joined({cells(kA, {1, 2, 100, 125}), cells(kB, {23, 25, 26, 27, 28}), cells(kC, {1, 4, 6, 11, 12}), span(kD, 0, 8)}),
                {{kA, 0}, {kA, 3}, {kB, 24}, {kC, 2}, {kC, 7}, {kB, 22}}},
               {"VJS VJ", "ABCD", joined({cells(kA, {0, 1, 2, 3}), cells(kB, {1, 2, 26}), cells(kC, {12, 14}), span(kD, 0, 8)}),
                {{kA, 4}, {kB, 0}, {kC, 13}, {kD, 9}}},
               {"AAA AA", "AB--", {{kA, 100}, {kB, 100}}, {{kA, 0}, {kB, 0}}},
               {"ISA IS", "A---", span(kA, 0, 9), {{kA, 10}}},
               {"SAA SA", "A---", span(kA, 0, 9), {{kA, 10}}}},
     // The association's page D keeps a blank, its page B does not; the sheets take blanks as empty.
     .loaded = {{"VJ", canton::vs::LesenFormVJ, {{{kD, 3}, " ", " "}, {{kB, 26}, " ", "1"}}},
                {"SA", canton::vs::LesenFormAllocation, {{{kA, 9}, "   ", "1"}, {{kA, 4}, "0", "0"}}}}},
    {.kanton = "ZG",
     .forms = {{"GHS GH", "ABCD", {{kA, 105}, {kA, 126}, {kA, 32}, {kB, 0}, {kB, 3}, {kB, 53}, {kC, 0}, {kC, 5}, {kC, 36}}, {{kC, 6}}},
               {"VJS VJ", "ABCD", {{kB, 0}, {kB, 40}, {kA, 105}, {kA, 126}, {kA, 32}}, {{kB, 41}}},
               {"WJV WJ", "ABCD", {{kA, 0}, {kC, 0}}, {{kB, 0}}},
               {"BLA BL", "ABCD", {{kA, 0}, {kB, 12}, {kC, 6}, {kC, 18}, {kC, 100}, {kD, 0}, {kD, 3}, {kD, 100}}, {{kC, 7}}},
               {"AB2 AB", "A---", {{kA, 0}, {kA, 3}, {kA, 100}}, {{kA, 4}}},
               {"BCA BC", "A---", {{kA, 0}, {kA, 1}}, {{kA, 2}}}},
     .reads = {{"L00 LA"}, {"KKA KK"}, {"VTA VT"}, {"DA2 D2"}},
     .federalCodes = {"LA", "KK", "VT", "D2"}},
    {.kanton = "ZH",
     .reads = {{"E20 E2"}, {"WJ0 WJ"}, {"SJ0 SJ"}, {"RVA RV"}, {"BLA BL"}, {"ABA AB"}, {"DXA DX"}, {"DAA DA"}},
     .federalCodes = {"WJ", "SJ", "RV", "BL", "AB", "DX", "DA"}},
};

}  // namespace canton_testing
