#pragma once

// What the tax computation command shows for each build's demo returns: the window's texts in
// the order a row reads them, and what the printed return carries once the computation is
// ticked in the schedule list. One row per return, named after its build.

#include "tests/canton/Builds.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <vector>

namespace canton_testing::computation {

enum class Widget {
  Title,
  Municipality,    // the municipality list's current entry
  Txt,             // txt[index]; TxtTrimmed without blanks around it
  TxtTrimmed,
  VN,
  VR,
  VR11,
  Label,           // Label1[index]
  Hint,            // the note beside the simple tax while it shows; empty otherwise
  RateProfit,      // the window's profit and capital rates
  RateCapital,
  Holding,         // "1" with the holding box ticked, else "0"
  Domicile,        // the same for the domicile box
  HoldingCaption   // the holding box's caption
};

struct Read {
  Widget widget;
  int index = 0;
};

inline std::vector<Read> reads(Widget widget, std::initializer_list<int> indexes) {
  std::vector<Read> all;
  for (const int index : indexes) all.push_back({widget, index});
  return all;
}
inline std::vector<Read> readsOf(std::initializer_list<std::vector<Read>> parts) {
  std::vector<Read> all;
  for (const std::vector<Read>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct Window {
  const char* name;  // the test-name suffix, the canton code first
  const char* kanton;
  std::int32_t returnId = 0;  // 0: the build's demo company
  std::optional<int> language = std::nullopt;  // the language chosen at an earlier start
  const char* page = "GHS GHA";  // the page the command is given on
  bool association = false;      // the association's window rather than the company's
  std::vector<Read> read = {};
  std::vector<const char*> shown = {};
  // The municipality list's rows, their cells joined by "|"; none: not looked at.
  std::vector<const char*> municipalities = {};
  // Pictures for the developer: the window, its municipality list open, its address tab.
  const char* picture = nullptr;
  const char* listPicture = nullptr;
  const char* addressPicture = nullptr;
};

inline void PrintTo(const Window& row, std::ostream* out) { *out << row.name; }

inline const std::vector<Read> kFederalAndCanton = reads(Widget::VR, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10});

inline const Window kWindows[] = {
    // The profit and capital of the worked example; the participations of Einlageblatt 13 (net
    // incomes of 11'400 and 2'850 of a profit of 100'000) give a deduction of 14.25 % on both
    // profit taxes: 3'240.00 less 14.25 % is 2'778.30, the larger of it and the capital tax of
    // 300.00, so the total is 20'580.15, not the 24'000.15 of the example without participations.
    {.name = "BE",
     .kanton = "BE",
     .page = "GHS GHB",
     .read = readsOf({{{Widget::Municipality}, {Widget::Txt, 0}}, reads(Widget::VN, {0, 1, 2, 3, 4}), kFederalAndCanton, {{Widget::Hint}}}),
     .shown = {"Aarmatt", "360", "100'000", "100'000", "1'000'000", "14.250", "14.250", "2'778.30", "7'288.75", "300.00",
               "2'778.30", "8'501.60", "4'278.60", "511.20", "13'291.40", "7'288.75", "20'580.15",
               "höhere von Gewinn- und Kapitalsteuer"},
     .picture = "be-demo-company-window.png"},
    // Birsmatt: profit 5 %, capital 2 per mille. The profit of 165'280 of which 148'752 is
    // Basel-Landschaft's, at (6'000 + 12 % of 65'280) / 165'280 less the participations'
    // 22.084 %; the capital of 1'260'000 of which 1'071'000 is Basel-Landschaft's at 1 per mille,
    // which the profit tax exceeds; the federal tax 8.5 % of 165'280 less 21.690 %; the
    // municipality 5 % of the profit less 22.084 % and 2 per mille of the capital.
    {.name = "BL",
     .kanton = "BL",
     .read = readsOf({{{Widget::Title}, {Widget::Municipality}, {Widget::Txt, 0}}, reads(Widget::VN, {0, 1, 2, 6}), kFederalAndCanton,
                      {{Widget::Label, 10}, {Widget::Label, 11}, {Widget::Hint}}}),
     .shown = {"Steuerberechnung", "Birsmatt", "365", "148'752", "165'280", "1'071'000", "165'280", "9'700.75", "11'001.60",
               "1'071.00", "9'700.75", "9'700.75", "7'937.10", "485.05", "18'122.90", "11'001.60", "29'124.50",
               "Gemeindesteuer (Kap. à 0.20%, Ert. à 5.00%)", "Kirchensteuer (5.0%)", "höhere von Gewinn- und Kapitalsteuer"},
     .picture = "bl-company-window-values.png",
     .listPicture = "bl-company-window-municipalities.png",
     .addressPicture = "bl-company-window-addresses.png"},
    {.name = "BL_Verein",
     .kanton = "BL",
     .returnId = demodata::kBlAssociationReturn,
     .page = "VJA VJA",
     .association = true,
     .read = readsOf({{{Widget::Municipality}}, reads(Widget::VN, {0, 1, 2})}),
     .shown = {"Ergolzau", "36'000", "36'000", "95'000"},
     .picture = "bl-association-window.png"},
    // The demo's main return: the Fribourg share of the profit 187'067, the federal and the
    // rate-determining profit 240'000 with a participation reduction of 6.125 %, the capital
    // 594'670 and other gross receipts whose minimum tax of 90.00 stays below the ordinary tax;
    // Sarinemont's sample multiplier 80 %, no church multiplier. In either language.
    {.name = "FR",
     .kanton = "FR",
     .language = 1,
     .read = readsOf({{{Widget::Title}, {Widget::Label, 9}, {Widget::Label, 10}, {Widget::HoldingCaption}, {Widget::Municipality}, {Widget::Txt, 0}},
                      reads(Widget::VN, {0, 1, 6, 2}), reads(Widget::VR, {0, 1, 2, 4, 5, 6, 3}), {{Widget::VR11}},
                      reads(Widget::VR, {8, 9, 10})}),
     .shown = {"Steuerberechnung", "Staatssteuer (100.0%)", "Gemeindesteuer, Sarinemont (80.0%)", "Holdinggesellschaft",
               "Sarinemont", "360", "187'067", "240'000", "240'000", "594'670", "14'926.78", "19'150.50", "950.40", "15'877.18",
               "15'877.20", "12'701.75", "28'578.95", "90.00", "28'578.95", "19'150.50", "47'729.45"},
     .picture = "fr-demo-company-window-de.png"},
    {.name = "FR_fr",
     .kanton = "FR",
     .language = 2,
     .read = readsOf({{{Widget::Title}, {Widget::Label, 9}, {Widget::Label, 10}, {Widget::HoldingCaption}, {Widget::Municipality}, {Widget::Txt, 0}},
                      reads(Widget::VN, {0, 1, 6, 2}), reads(Widget::VR, {0, 1, 2, 4, 5, 6, 3}), {{Widget::VR11}},
                      reads(Widget::VR, {8, 9, 10})}),
     .shown = {"Calcul de l'impôt", "Impôt cantonal (100.0%)", "Impôt communal, Sarinemont (80.0%)", "Société holding",
               "Sarinemont", "360", "187'067", "240'000", "240'000", "594'670", "14'926.78", "19'150.50", "950.40", "15'877.18",
               "15'877.20", "12'701.75", "28'578.95", "90.00", "28'578.95", "19'150.50", "47'729.45"},
     .picture = "fr-demo-company-window-fr.png"},
    // The demo association's return: a taxable profit of 5'520 (just above the limit, at
    // 4.2 %), no taxable capital; the canton's sample multiplier 100 % and Broyeval's 75 %.
    {.name = "FR_Verein",
     .kanton = "FR",
     .returnId = demodata::kFrAssociationReturn,
     .language = 1,
     .page = "VEA VEA",
     .association = true,
     .read = readsOf({{{Widget::Title}, {Widget::Municipality}, {Widget::Txt, 0}}, reads(Widget::VN, {0, 1, 2, 5}),
                      reads(Widget::VR, {0, 1, 2, 4, 5, 6, 8, 10})}),
     .shown = {"Steuerberechnung für Vereine und Stiftungen", "Broyeval", "360", "5'520", "5'500", "", "5'520", "231.85", "233.75",
               "0.00", "231.85", "231.85", "173.90", "405.75", "639.50"},
     .picture = "fr-demo-association-window.png"},
    // A profit of 180'000 in both columns after last year's open loss of 40'000, a taxable
    // equity of 2'150'000 (page C with the year's closing equity); the sample multipliers of the
    // canton (54) and of Näfels (52 of kind 4 and 0.60 of kind 8); no holding.
    {.name = "GL",
     .kanton = "GL",
     .read = readsOf({{{Widget::Title}, {Widget::Municipality}, {Widget::Txt, 0}}, reads(Widget::VN, {0, 1, 2, 3, 4}),
                      reads(Widget::VR, {0, 1, 2, 4, 5, 6, 8, 10}), {{Widget::Label, 9}, {Widget::Label, 10}, {Widget::Holding}}}),
     .shown = {"Steuerberechnung", "Näfels", "360", "180'000", "180'000", "2'150'000", "0.000", "10.075", "14'400.00", "13'758.53",
               "4'300.00", "18'700.00", "10'098.00", "9'836.20", "19'934.20", "33'692.73", "Staatssteuer (54.0%)",
               "Gemeindesteuer, Näfels (52.6%)", "0"},
     .picture = "gl-demo-company-window.png"},
    // The main return after the company's sheets: 182'500 of profit with 19.967 % of
    // participation deduction (2'737.50 less 546.60), 1'330'000 of capital with 15 % (665.00
    // less 99.75).
    {.name = "LU",
     .kanton = "LU",
     .read = readsOf({{{Widget::Title}, {Widget::Municipality}, {Widget::Txt, 0}, {Widget::Txt, 11}}, reads(Widget::VN, {0, 1, 2}),
                      reads(Widget::VR, {0, 1, 2, 4, 5, 6, 7, 8, 10}), reads(Widget::Label, {9, 10, 11})}),
     .shown = {"Steuerberechnung", "Unterbach-Seeweiler", "360", "Reusstal Präzision AG", "182'500", "182'500", "1'330'000",
               "2'190.90", "12'415.12", "565.25", "2'756.15", "4'409.85", "4'823.25", "689.05", "9'922.15", "22'337.27",
               "Staatssteuer (160.0%)", "Gemeindesteuer, Unterbach-Seeweil... (175.0%)", "Kirchensteuer (25.0%)"},
     .picture = "lu-demo-company-window.png",
     .addressPicture = "lu-demo-company-window-address.png"},
    // A profit of 180'000 in both columns and a capital of 480'000, an ordinary company for the
    // whole year.
    {.name = "OW",
     .kanton = "OW",
     .read = readsOf({{{Widget::Title}, {Widget::Txt, 0}}, reads(Widget::VN, {0, 1, 2, 3, 4}), reads(Widget::VR, {0, 1, 2, 8, 9, 10}),
                      {{Widget::RateProfit}, {Widget::RateCapital}, {Widget::Holding}}}),
     .shown = {"Steuerberechnung", "360", "180'000", "180'000", "480'000", "0.000", "0.000", "10'800.00", "15'300.00", "960.00",
               "11'760.00", "15'300.00", "27'060.00", "6.0", "2.0", "0"},
     .picture = "ow-demo-company-window.png"},
    {.name = "SO",
     .kanton = "SO",
     .read = readsOf({{{Widget::Title}, {Widget::Municipality}, {Widget::Txt, 0}}, kFederalAndCanton, reads(Widget::Label, {9, 10, 11})}),
     .shown = {"Steuerberechnung", "Aarstetten", "360", "13'500.00", "17'000.00", "800.00", "13'500.00", "14'040.00", "15'930.00",
               "1'350.00", "31'320.00", "17'000.00", "48'320.00", "Staatssteuer (104.0%)", "Gemeindesteuer, Aarstetten (118.0%)",
               "Finanzausgleich (10.0%)"},
     .picture = "so-company-window.png"},
    // The capital company: 2.25 % of 835'000 is 18'787.50, above the capital tax of 0.4 per
    // mille of 4'100'000 (1'640.00), so the simple tax, as the hint beside it says; 120 % for
    // the canton (22'545.00) and Schwyz's 165 % (30'999.375, rounded to the 5 rappen
    // 30'999.40); the federal 8.5 % of 835'000 is 70'975.00.
    {.name = "SZ",
     .kanton = "SZ",
     .read = readsOf({{{Widget::Municipality}, {Widget::TxtTrimmed, 0}}, reads(Widget::VN, {0, 1, 2, 3, 4}),
                      reads(Widget::VR, {0, 1, 2, 4, 5, 6, 8, 10}),
                      {{Widget::Label, 9}, {Widget::Label, 10}, {Widget::Holding}, {Widget::Domicile}, {Widget::RateCapital}, {Widget::Hint}}}),
     .shown = {"Schwyz", "360", "835'000", "835'000", "4'100'000", "0.000", "0.000", "18'787.50", "70'975.00", "1'640.00",
               "18'787.50", "22'545.00", "30'999.40", "53'544.40", "124'519.40", "Staatssteuer (120.0%)",
               "Gemeinde- und Kirchensteuer, Schwyz (165.0%)", "0", "0", "0.4", "höhere von Gewinn- und Kapitalsteuer"},
     .picture = "sz-demo-window-company-1.png",
     .addressPicture = "sz-demo-window-company-2.png"},
    // The holding: its main return sets the holding flag from page D and its master data has
    // the box ticked; no profit tax, the whole profit deducted (100 %), the capital of 7'880'000
    // plus the profit of 120'000 taxed at the reduced 0.025 per mille (200.00, above the minimum
    // of 100); 120 % and Freienbach's 110 % of it; the federal 8.5 % of 120'000 is 10'200.00.
    {.name = "SZ_Holding",
     .kanton = "SZ",
     .returnId = demodata::kSzHoldingReturn,
     .page = "GHS GHB",
     .read = readsOf({{{Widget::Municipality}, {Widget::TxtTrimmed, 0}}, reads(Widget::VN, {0, 1, 2, 3, 4}),
                      reads(Widget::VR, {0, 1, 2, 4, 5, 6, 8, 10}),
                      {{Widget::Label, 9}, {Widget::Label, 10}, {Widget::Holding}, {Widget::Domicile}, {Widget::RateCapital}, {Widget::Hint}}}),
     .shown = {"Freienbach", "360", "120'000", "120'000", "8'000'000", "100.000", "0.000", "0.00", "10'200.00", "200.00", "200.00",
               "240.00", "220.00", "460.00", "10'660.00", "Staatssteuer (120.0%)", "Gemeinde- und Kirchensteuer, Freienbach (110.0%)",
               "1", "0", "0.03", "höhere von Gewinn- und Kapitalsteuer"},
     .picture = "sz-demo-window-holding-1.png",
     .addressPicture = "sz-demo-window-holding-2.png"},
    // A profit of 445'000 in both columns after the open loss of 50'000, the participation
    // sheet's deduction of 7.685 %, a taxable capital of 7'960'000; the sample multipliers of
    // the canton (117) and of Frauenfeld (267 of type 8, so 150.0, and 11 of type 2).
    {.name = "TG",
     .kanton = "TG",
     .read = readsOf({{{Widget::Municipality}, {Widget::TxtTrimmed, 0}}, reads(Widget::VN, {0, 1, 2, 3, 4}),
                      reads(Widget::VR, {0, 1, 2, 4, 5, 6, 8, 10}), {{Widget::Label, 9}, {Widget::Label, 10}, {Widget::Domicile}}}),
     .shown = {"Frauenfeld", "360", "445'000", "445'000", "7'960'000", "7.685", "0.000", "16'432.07", "37'825.00", "2'388.00",
               "16'432.07", "19'225.50", "24'648.10", "43'873.60", "81'698.60", "Staatssteuer (117.0%)",
               "Gemeindesteuer, Frauenfeld (150.0%)", "0"},
     .municipalities = {"Frauenfeld|117|150.0|11|3641", "Kreuzlingen|117|155.0|12|3643", "Weinfelden|117|145.0|13|3642"},
     .picture = "tg-demo-window-company-1.png",
     .listPicture = "tg-demo-window-company-list.png",
     .addressPicture = "tg-demo-window-company-2.png"},
    // The company seated outside the canton: its own return's profit of 137'000, no federal
    // amounts, the capital of 2'100'000; its status box ticked in the master data, so the
    // capital tax is the minimum of 300; Kreuzlingen's sample multiplier 272 of type 8 gives
    // 155.0.
    {.name = "TG_Ausser",
     .kanton = "TG",
     .returnId = demodata::kSeerheinReturn,
     .page = "GAS GAA",
     .read = readsOf({{{Widget::Municipality}, {Widget::TxtTrimmed, 0}}, reads(Widget::VN, {0, 1, 2, 3, 4}),
                      reads(Widget::VR, {0, 1, 2, 4, 5, 6, 8, 10}), {{Widget::Label, 9}, {Widget::Label, 10}, {Widget::Domicile}}}),
     .shown = {"Kreuzlingen", "360", "137'000", "", "2'100'000", "6.241", "0.000", "5'137.99", "0.00", "300.00", "5'137.99",
               "6'011.45", "7'963.90", "13'975.35", "13'975.35", "Staatssteuer (117.0%)", "Gemeindesteuer, Kreuzlingen (155.0%)",
               "1"},
     .picture = "tg-demo-window-outside-1.png",
     .listPicture = "tg-demo-window-outside-list.png",
     .addressPicture = "tg-demo-window-outside-2.png"},
    // Modulo A: a profit of 233'000, of which 139'800 (60 %) stays in Ticino by Allegato 8, the
    // federal column keeping all of it; the reduction of 24.678 % by Allegato 6; a capital of
    // 1'234'000 less the 560'915 Allegato 8 gives the other cantons; a net real estate of
    // 800'000; an ordinary company for the whole year in Pontevecchio (75 %). 9 % of 139'800
    // less 24.678 % is 9'477.01, 8.5 % of 233'000 less the same 14'917.52, 1.5 per mille of
    // 673'000 is 1'009.50; the canton's 100 % of the simple tax of 10'486.51 with 2 per mille of
    // the real estate, the municipality's 75 % with 1 per mille, each to 5 centimes.
    {.name = "TI",
     .kanton = "TI",
     .read = readsOf({{{Widget::Title}, {Widget::Municipality}, {Widget::Txt, 0}}, reads(Widget::VN, {0, 1, 2, 6}),
                      reads(Widget::VR, {0, 1, 2, 4, 5, 6, 8, 9, 10})}),
     .shown = {"Calcolo imposta", "Pontevecchio", "360", "139'800", "233'000", "673'085", "800'000", "9'477.01", "14'917.52",
               "1'009.50", "10'486.51", "12'086.50", "8'664.90", "20'751.40", "14'917.52", "35'668.92"},
     .picture = "ti-demo-company-window.png"},
    // A profit of 255'000 in both columns after last year's open loss of 20'000, a taxable equity
    // of 1'320'000 (the closing equity with the year's profit); Reussfeld's sample multipliers
    // 1.95 (profit) and 0.10 (capital); no holding.
    {.name = "UR",
     .kanton = "UR",
     .read = readsOf({{{Widget::Title}, {Widget::Municipality}, {Widget::Txt, 0}}, reads(Widget::VN, {0, 1, 2, 3, 4, 6}),
                      reads(Widget::VR, {0, 1, 2, 4, 5, 6, 8, 10}), {{Widget::Holding}}}),
     .shown = {"Steuerberechnung", "Reussfeld", "360", "255'000", "255'000", "1'320'000", "0.000", "0.000", "255'000", "10'710.00",
               "21'675.00", "0.00", "10'710.00", "10'710.00", "6'292.50", "17'002.50", "38'677.50", "0"},
     .picture = "ur-demo-company-window.png"},
    // A profit of 360'000 in both columns and a capital of 610'000; an ordinary company of
    // Lorzenau (canton 82 %, municipality 60 %, churches 2.5 % + 8 %).
    {.name = "ZG",
     .kanton = "ZG",
     .read = readsOf({{{Widget::Title}, {Widget::Municipality}, {Widget::Txt, 0}}, reads(Widget::VN, {0, 1, 2, 6}), kFederalAndCanton,
                      {{Widget::RateProfit}}}),
     .shown = {"Steuerberechnung", "Lorzenau", "360", "360'000", "360'000", "610'000", "360'000", "17'950.00", "30'600.00",
               "305.00", "18'255.00", "14'969.10", "10'953.00", "1'916.80", "27'838.90", "30'600.00", "58'438.90", "4.99"},
     .picture = "zg-demo-company-window.png"},
    // The demo company's two participation sheets give a canton deduction of 91.126 % of the
    // profit tax.
    {.name = "ZH",
     .kanton = "ZH",
     .read = readsOf({{{Widget::Title}, {Widget::Municipality}, {Widget::Txt, 0}}, reads(Widget::VN, {0, 1, 2}), kFederalAndCanton}),
     .shown = {"Steuerberechnung", "Seeweid", "360", "123'400", "123'400", "1'000'000", "876.04", "10'489.00", "750.00", "1'626.04",
               "1'626.05", "1'935.00", "162.60", "3'723.00", "10'489.00", "14'212.00"},
     .picture = "zh-demo-company-window.png"},
};

// The demo return printed with the computation ticked in the schedule list: the computation's
// page of the one document carries these texts.
struct Printed {
  const char* kanton;
  std::vector<const char*> texts;
  bool withoutBarcodeSheet = false;  // the document has no barcode sheet
  const char* copy = nullptr;  // the document's copy for the developer
};

inline void PrintTo(const Printed& row, std::ostream* out) { *out << row.kanton; }

inline const Printed kPrinted[] = {
    {.kanton = "GL",
     .texts = {"Gemeindesteuer, Näfels (52.6%)", "33'692.73", "Provisorische Rechnung unter Vorbehalt"},
     .withoutBarcodeSheet = true,
     .copy = "gl-demo-print-with-computation.pdf"},
    {.kanton = "SZ",
     .texts = {"Kapitalgesellschaften und Genossenschaften", "Gemeinde- und Kirchensteuer, Schwyz", "30'999.40",
               "Kirchensteuer (0.0%)", "124'519.40", "Provisorische Rechnung unter Vorbehalt"},
     .copy = "sz-demo-print-with-computation.pdf"},
    {.kanton = "TG",
     .texts = {"Gemeindesteuer, Frauenfeld (150.0%)", "81'698.60", "Kapitalgesellschaften und Genossenschaften",
               "Provisorische Rechnung unter Vorbehalt"},
     .copy = "tg-demo-print-with-computation.pdf"},
};

}  // namespace canton_testing::computation
