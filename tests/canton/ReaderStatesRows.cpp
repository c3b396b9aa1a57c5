#include "ReaderStatesRows.h"

#include <initializer_list>

namespace canton_testing {

namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// The cells of the page from first to last.
std::vector<Cell> span(int page, int first, int last) {
  std::vector<Cell> out;
  for (int i = first; i <= last; ++i) out.emplace_back(page, i);
  return out;
}

std::vector<Cell> cells(int page, std::initializer_list<int> indices) {
  std::vector<Cell> out;
  for (const int i : indices) out.emplace_back(page, i);
  return out;
}

std::vector<Cell> joined(std::initializer_list<std::vector<Cell>> parts) {
  std::vector<Cell> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

}  // namespace

const std::vector<ReaderStatesRow> kReaderStatesRows = {
    {.kanton = "AI", .pages = {"GHS GHA"}, .reads = {{"ABA AB"}, {"VJS VJ"}, {"WJ0 WJ"}}, .federalCodes = {"AB", "VJ", "WJ"}},
    {.kanton = "AR",
     .pages = {"GHS GHA", "ARL ARA", "R01 ARA", "A00 AAA"},
     .reads = {{"ABA AB"}, {"KKA KK"}, {"WJ0 WJ"}},
     .federalCodes = {"AB", "KK", "WJ"}},
    {.kanton = "BE",
     .pages = {"GHS GHA", "VJS VJA", "E00 E0A", "EE1 E1A", "E20 E2A", "E21 E2A", "E30 E3A", "E42 E4A", "E50 E5A", "E53 E5A",
               "VVA VVA"},
     .caption = "Vertretungsvollmacht",
     .reads = {{"WJ0 WJ"}, {"L00 LA"}, {"DA2 D2"}, {"BLA BL"}},
     .federalCodes = {"WJ", "LA", "D2", "BL"}},
    {.kanton = "BL",
     .pages = {"GHS GHA", "VJA VJA", "V10 V1A", "E20 E2A", "E30 E3A", "EE0 EEA", "E40 E4A", "V40 V4A", "WJ0 WJA", "E6A E6A",
               "SA0 SAA", "BE1 BEA", "BLA BLA", "BLA BLB", "SRA SRA", "VVA VVA", "FRA FRA"},
     .caption = "Blatt &1",
     .federalCatalogueWhileRegistering = true,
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
     .pages = {"GHS GHA", "ANA ANA", "AEA AEA", "AVA AVA", "BLA BLA", "AWA AWA", "VFA VFA", "GL0 GLA", "HJA HJA", "WGA WGA",
               "VV0 VVA", "LQA LQA", "ABA ABA"},
     .reads = {{"RVA RV", "AB--"}, {"ZIA ZI", "AB--"}, {"DA2 D2", "AB--"}, {"L00 LA", "AB--"}, {"HJA HJ", "AB--"},
               {"WGA WG", "AB--"}, {"BSA BS", "AB--"}, {"SJ0 SJ", "AB--"}, {"FRA FR", "AB--"}},
     .federalCodes = {"RV", "ZI", "D2", "LA"}},
    {.kanton = "GL",
     .pages = {"GHS GHA", "SRA SRA"},
     .reads = {{"N00 NA"}, {"ABA AB"}, {"L00 LA"}, {"KKA KK"}, {"VJS VJ"}},
     .federalCodes = {"NA", "AB", "LA", "KK", "VJ"}},
    {.kanton = "NE",
     .pages = {"GHS GHA", "VJS VJA", "ARS ARA", "CPA CPA", "WJ0 WJA"},
     .reads = {{"WJ0 WJ"}, {"WJ3 WJ"}, {"ABA AB"}, {"L00 LA"}, {"RVA RV"}, {"ZIA ZI"}},
     .federalCodes = {"WJ", "WJ", "AB", "LA", "RV", "ZI"}},
    {.kanton = "OW",
     .pages = {"GHS GHA", "VJS VJA", "WJ0 WJA", "BT0 BTA", "BL1 BLA", "SRA SRA", "VKL VKA", "FRA FRA", "BCA BCA"},
     .caption = "Blatt &1",
     .federalCatalogueWhileRegistering = true,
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
    {.kanton = "SZ",
     .pages = {"GHS GHA", "VJS VJA", "AAA AAA", "AK2 AKA", "SRA SRA", "WJ0 WJA", "WJ2 WJA", "SJ1 SJA"},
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
                joined({cells(kA, {0}), cells(kB, {1, 41, 46}), cells(kC, {28}), cells(kD, {0})})}}},
    {.kanton = "TG",
     .pages = {"GHS GHA", "GAS GAA", "HJ0 HJA", "SAA SAA", "HVA HVA", "AA0 AAA", "ABA ABA", "NS0 NSA", "ND3 NDA", "BVA BVA"},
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
               {"BVA BV", "A---", span(kA, 0, 4), {{kA, 5}}}}},
    {.kanton = "TI",
     .pages = {"GHS GHA", "GMS GMA", "VJS VJA", "COA COA", "WJV WJA", "A00 AMA", "A03 AMA", "B00 B2A", "B04 B2A", "SA3 SAA",
               "DSL DSA", "BLA BLA", "BLA BLB"},
     .caption = "Annesso &1",
     .federalCatalogueWhileRegistering = true,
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
     .pages = {"GHS GHA", "AA1 AAA", "AS2 ASA", "ABA ABA", "AB3 ABA", "N04 NGA", "SRA SRA", "BJS BJA"},
     .forms = {{"AA1 AA", "A---", {{kA, 0}}, {{kA, 1}}},
               {"AS2 AS", "A---", {{kA, 0}}, {{kA, 1}}},
               {"ABA AB", "A---", {{kA, 0}, {kA, 1}, {kA, 4}, {kA, 5}}, {{kA, 6}}},
               {"AB3 AB", "A---", {{kA, 0}, {kA, 3}, {kA, 5}}, {}},
               {"N04 NG", "A---", {{kA, 0}}, {{kA, 1}}},
               {"SRA SR", "AB--", {{kA, 0}}, {{kA, 1}, {kB, 0}}},
               {"BJS BJ", "AB--", {{kA, 0}, {kB, 0}, {kB, 1}}, {{kA, 1}, {kB, 2}}}}},
    {.kanton = "VS",
     .pages = {"GHS GHA", "VJS VJA", "AAA AAA", "ISA ISA", "SAA SAA"},
     .forms = {{"GHS GH", "ABCD",
                joined({cells(kA, {1, 2, 100, 125}), cells(kB, {23, 25, 26, 27, 28}), cells(kC, {1, 4, 6, 11, 12}), span(kD, 0, 8)}),
                {{kA, 0}, {kA, 3}, {kB, 24}, {kC, 2}, {kC, 7}, {kB, 22}}},
               {"VJS VJ", "ABCD", joined({cells(kA, {0, 1, 2, 3}), cells(kB, {1, 2, 26}), cells(kC, {12, 14}), span(kD, 0, 8)}),
                {{kA, 4}, {kB, 0}, {kC, 13}, {kD, 9}}},
               {"AAA AA", "AB--", {{kA, 100}, {kB, 100}}, {{kA, 0}, {kB, 0}}},
               {"ISA IS", "A---", span(kA, 0, 9), {{kA, 10}}},
               {"SAA SA", "A---", span(kA, 0, 9), {{kA, 10}}}}},
    {.kanton = "ZG",
     .pages = {"GHS GHA", "VJS VJA", "WJV WJA", "BLA BLA", "AB2 ABA", "BCA BCA"},
     .caption = "Datenblatt",
     .felder = {"BeginnGJahr", "01.01.2015", "EndeGJahr", "31.12.2015", "UID", "CHE-123.456.789"},
     .forms = {{"GHS GH", "ABCD", {{kA, 105}, {kA, 126}, {kA, 32}, {kB, 0}, {kB, 3}, {kB, 53}, {kC, 0}, {kC, 5}, {kC, 36}}, {{kC, 6}}},
               {"VJS VJ", "ABCD", {{kB, 0}, {kB, 40}, {kA, 105}, {kA, 126}, {kA, 32}}, {{kB, 41}}},
               {"WJV WJ", "ABCD", {{kA, 0}, {kC, 0}}, {{kB, 0}}},
               {"BLA BL", "ABCD", {{kA, 0}, {kB, 12}, {kC, 6}, {kC, 18}, {kC, 100}, {kD, 0}, {kD, 3}, {kD, 100}}, {{kC, 7}}},
               {"AB2 AB", "A---", {{kA, 0}, {kA, 3}, {kA, 100}}, {{kA, 4}}},
               {"BCA BC", "A---", {{kA, 0}, {kA, 1}}, {{kA, 2}}}},
     .reads = {{"L00 LA"}, {"KKA KK"}, {"VTA VT"}, {"DA2 D2"}},
     .federalCodes = {"LA", "KK", "VT", "D2"}},
    {.kanton = "ZH",
     .pages = {"GHS GHA", "SAA SAA", "DA2 D2A", "D3A D3A", "VJA VJA", "HJ0 HJA", "EAA EAA", "AEA AEA", "AI0 AIA", "BJA BJA",
               "NAA NAA", "BEA BEA", "EJA EJA", "FRA FRA", "SL0 SLA", "VVA VVA"},
     .reads = {{"E20 E2"}, {"WJ0 WJ"}, {"SJ0 SJ"}, {"RVA RV"}, {"BLA BL"}, {"ABA AB"}, {"DXA DX"}, {"DAA DA"}},
     .federalCodes = {"WJ", "SJ", "RV", "BL", "AB", "DX", "DA"}},
};

}  // namespace canton_testing
