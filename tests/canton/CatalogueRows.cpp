/*
 * Supplies the expected values for the tests of the cantonal form catalogues: page records, menu
 * contents for each kind of return, field counts, first and last fields, and field regions.
 * File-local functions build these tables canton by canton, and catalogueRows() gathers them into
 * a list with one row per canton code, built on the first call and kept for the whole run. The
 * menu functions take the flags of a kind and put the expected rows together from conditional
 * blocks; the functions that list the kinds call them with the same flags. catalogueRow() picks
 * one row by its code and throws when there is none.
 */
#include "tests/canton/CatalogueRows.h"

#include "canton/ai/AiCantonLayer.h"
#include "canton/ar/ArCantonLayer.h"
#include "canton/gl/GlCantonLayer.h"
#include "canton/ne/NeCantonLayer.h"
#include "canton/nw/NwCantonLayer.h"
#include "canton/sz/SzCantonLayer.h"
#include "canton/tg/TgCantonLayer.h"
#include "canton/ur/UrCantonLayer.h"
#include "canton/vs/VsCantonLayer.h"

#include <QStringList>

#include <array>
#include <initializer_list>
#include <stdexcept>

namespace canton_testing {

namespace {

// The address fields of the federal page VSA, the same in every build that prints it.
constexpr const char* kVsaTexts = "000 001 002 003 004 005 006 007 008 015 016 018 019 021 022 024 025 ";
// Goes with kVsaTexts in the address expectations of the AI, AR and BE rows, as the third value
// for page VSA VSA. Each number has three digits and a blank behind it, the last one included, so
// a further number has to bring its own blank. A page for which no such fields are expected has ""
// in both places, as GHS GHB does.
constexpr const char* kVsaNumbers = "000 002 004 006 ";

// An entry is filled by position: page key, caption, second caption, the form's page letters with
// dashes up to four, paper width, three numbers, next sheet, count trio, and in some tables
// further values behind that. Only the position tells the three numbers apart, so dropping one
// shifts the rest. A key is the sheet, a blank and the page code: "GHS GHC" is page GHC on sheet
// GHS.
std::vector<PageRecord> aiRecords() {
  // The trios repeat what the AI row expects under .counts for the page code alone. GHC has {13,
  // 46, 6} in both places, so a change of a page's counts has to be made twice.
  return {
      {"GHS GHA", "Steuererklärung", "(S. 1)", "ABCD", 210, 0, 1, 160, "", Counts{43, -1, -1}},
      {"GHS GHB", "Steuererklärung", "(S. 2)", "ABCD", 210, 0, 0, 160, "", Counts{9, 53, 7}},
      {"GHS GHC", "Steuererklärung", "(S. 3)", "ABCD", 210, 0, 0, 160, "", Counts{13, 46, 6}},
      {"GHS GHD", "Steuererklärung", "(S. 4)", "ABCD", 210, 0, 0, 160, "", Counts{24, 23, 3}},
  };
}

// Long series are checked at their ends and not sheet by sheet. R01 to R17 follow ARL, which is
// sheet 1, so the number in the caption is one above that in the key: R16 reads Blatt 17 and R17
// reads Blatt 18. A00 is itself Blatt 1, so A11 reads Blatt 12.
std::vector<PageRecord> arRecords() {
  const char* gh = "Steuererklärung";
  const char* aa = "Angaben über Leistungen an Aktionäre";
  // The next sheet is written as its sheet code and the first two letters of the page code,
  // without the page letter: A00 AAA names "A01 AA". The last sheet of a series names none, which
  // is why R17 and A11 stand beside R16 and A10: each pair shows the link and the place where it
  // stops. A00 AAB names none either, although its sheet has a successor.
  return {
      {"GHS GHA", gh, "(S. 1)", "ABCD", 210, 0, 1, 160, "", Counts{39, -1, -1}},
      {"GHS GHD", gh, "(S. 4)", "ABCD", 210, 0, 0, 160, "", Counts{32, 23, 3}},
      {"ARL ARA", "Angaben über Abschreibungen Blatt 1", "(S. 1)", "AB--", 297, 0, 1, 0, "", Counts{21, 55, 20}},
      {"ARL ARB", "Angaben über Abschreibungen Blatt 1", "(S. 2)", "AB--", 297, 0, 0, -1, "", Counts{11, 15, 5}},
      {"R01 ARA", "Angaben über Abschreibungen Blatt 2", nullptr, "A---", 297, 0, 0, 0, "R02 AR", Counts{21, 55, 20}},
      {"R16 ARA", "Angaben über Abschreibungen Blatt 17", nullptr, "A---", 297, 0, 0, 0, "R17 AR", Counts{21, 55, 20}},
      {"R17 ARA", "Angaben über Abschreibungen Blatt 18", nullptr, "A---", 297, 0, 0, 0, "", Counts{21, 55, 20}},
      {"A00 AAA", aa, "Blatt 1", "AB--", 210, 0, 1, 160, "A01 AA", Counts{48, 77, 3}},
      {"A00 AAB", aa, "Blatt 1", "AB--", 210, 0, 0, 160, "", Counts{0, -1, -1}},
      {"A10 AAA", aa, "Blatt 11", "AB--", 210, 0, 0, 160, "A11 AA", Counts{48, 77, 3}},
      {"A11 AAA", aa, "Blatt 12", "AB--", 210, 0, 0, 160, "", Counts{48, 77, 3}},
  };
}

// The sheets form six series: E0, E3 and E4 with ten sheets each, E2 and E5 with five, EE with
// four. With two returns of four pages and the page VVA that makes 44 + 8 + 1 = 53, the
// .catalogueSize of the BE row. A further sheet changes that sum, the series in beKinds() and the
// entry that now ends its series.
std::vector<PageRecord> beRecords() {
  // The second captions of the sheets keep three blanks before the number whether it has one digit
  // or two, as in "Blatt   8" and "Blatt   10", so the blanks are text and not an alignment. Keys
  // count from 0 and captions from 1: E07 is Blatt 8 and names E08 as the next sheet.
  return {
      {"GHS GHA", "Steuererklärung", "(S. 1)", "ABCD", 210, 0, 1, 160, "", Counts{71, -1, -1}},
      {"GHS GHC", "Steuererklärung", "(S. 3)", "ABCD", 210, 0, 0, 160, "", Counts{13, 39, 6}},
      {"VJS VJA", "Steuererklärung für Vereine und Stiftungen", "(S. 1)", "ABCD", 210, 0, 1, 160, "", Counts{71, -1, -1}},
      {"VJS VJD", "Steuererklärung für Vereine und Stiftungen", "(S. 4)", "ABCD", 210, 0, 0, 160, "", Counts{48, 5, -1}},
      {"E00 E0A", "Einlageblatt 10", "Blatt   1", "A---", 210, 0, 1, 160, "E01 E0", Counts{21, 73, 20}},
      {"E01 E0A", "Einlageblatt 10", "Blatt   2", "A---", 210, 0, 0, 160, "E02 E0", Counts{21, 73, 20}},
      {"E07 E0A", "Einlageblatt 10", "Blatt   8", "A---", 210, 0, 0, 160, "E08 E0", Counts{21, 73, 20}},
      {"E09 E0A", "Einlageblatt 10", "Blatt   10", "A---", 210, 0, 0, 160, "", Counts{21, 73, 20}},
      {"EE0 E1A", "Einlageblatt 11", "Blatt   1", "A---", 210, 0, 1, 160, "EE1 E1", Counts{26, 44, 16}},
      {"EE3 E1A", "Einlageblatt 11", "Blatt   4", "A---", 210, 0, 0, 160, "", Counts{26, 44, 16}},
      {"E20 E2A", "Einlageblatt 12", "Blatt   1", "A---", 210, 0, 1, 3, "E21 E2", Counts{14, 115, 71}},
      {"E23 E2A", "Einlageblatt 12", "Blatt   4", "A---", 210, 0, 0, 3, "E24 E2", Counts{14, 115, 71}},
      {"E24 E2A", "Einlageblatt 12", "Blatt   5", "A---", 210, 0, 0, 3, "", Counts{14, 115, 71}},
      {"E30 E3A", "Einlageblatt 13", "Blatt   1", "A---", 210, 0, 1, 160, "E31 E3", Counts{24, 66, 16}},
      {"E39 E3A", "Einlageblatt 13", "Blatt   10", "A---", 210, 0, 0, 160, "", Counts{24, 66, 16}},
      {"E40 E4A", "Einlageblatt 14", "Blatt   1", "A---", 210, 0, 1, 160, "E41 E4", Counts{54, 65, 2}},
      {"E49 E4A", "Einlageblatt 14", "Blatt   10", "A---", 210, 0, 0, 160, "", Counts{54, 65, 2}},
      {"E50 E5A", "Einlageblatt 15", "Blatt   1", "A---", 210, 0, 1, 3, "E51 E5", Counts{14, 120, 72}},
      {"E54 E5A", "Einlageblatt 15", "Blatt   5", "A---", 210, 0, 0, 3, "", Counts{14, 120, 72}},
      {"VVA VVA", "Vertretungsvollmacht", "", "A---", 210, 0, 0, 1, "", Counts{12, -1, -1}},
  };
}

// The 65 pages of the BL row's .catalogueSize are 8 of the two returns, 8 of EB 01 and EB 01.1, 2
// of EB 02 and EB 02.1, 12 of EB 03a and EB 03b, 2 of EB 04, 8 of EB 05, 2 of EB 06, 12 of EB 07,
// 8 of EB 08, and SRA, VVA and FRA. The federal form BLA is not in that sum, although blKinds()
// lists its pages as shown.
std::vector<PageRecord> blRecords() {
  const char* eb01 = "EB 01 Abschreibungen und Aufwertungen auf Anlagevermögen";
  // The blank at the end belongs to the caption; eb05 and the captions of EE4 EEA and E40 E4A end
  // the same way. Trimming it would change the expected value, because a string comparison counts
  // trailing blanks.
  const char* eb03a = "EB 03a Leistungen an Verwaltungsräte, Aktionäre/Gesellschafter und ";
  const char* eb05 = "EB 05 Verzeichnis der Wertschriften und Kapitalanlagen ";
  // Whether page B names the next sheet depends on the form: SA4 SAB names SA5 as page A does,
  // while WJ0 WJB and BE2 BEB name none though their sheets have successors. The second caption
  // varies as well: EB 07 numbers the page, "(S. 2)", where EB 05 and EB 08 number the sheet, and
  // EB 08 does so without a blank, "Blatt3".
  return {
      {"GHS GHA", "Steuererklärung", "(S. 1)", "ABCD", 210, 0, 1, 160, "", Counts{55, -1, -1}},
      {"GHS GHD", "Steuererklärung", "(S. 4)", "ABCD", 210, 0, 0, 10, "", Counts{39, 34, 3}},
      {"VJA VJB", "Steuererklärung für Vereine", "(S. 2)", "ABCD", 210, 0, 0, 24, "", Counts{4, 36, 10}},
      {"E10 E1A", eb01, "Blatt 1", "A---", 210, -1, 1, 8, "E11 E1", Counts{14, 79, 25}},
      {"E13 E1A", eb01, "Blatt 4", "A---", 210, -1, 0, 8, "", Counts{14, 79, 25}},
      {"V12 V1A", "EB 01.1 Abschreibungen und Aufwertungen auf Anlagevermögen", "Blatt 3", "A---", 210, -1, 0, 8, "V13 V1", Counts{14, 79, 25}},
      {"E20 E2A", "EB 02 Rückstellungen und Wertberichtigungen", "", "A---", 210, -1, 1, 9, "", Counts{20, 107, 3}},
      {"V20 V2A", "EB 02.1 Rückstellungen und Wertberichtigungen", "", "A---", 210, -1, 0, 9, "", Counts{20, 107, 3}},
      {"E30 E3A", eb03a, "Blatt 1", "A---", 210, 0, 1, 2, "E31 E3", Counts{65, 65, 2}},
      {"E35 E3A", eb03a, "Blatt 6", "A---", 210, 0, 0, 2, "", Counts{65, 65, 2}},
      {"EE4 EEA", "EB 03b Leistungen an/von Mutter-, Tochter-, Schwester- und ", "Blatt 5", "A---", 210, 0, 0, 2, "EE5 EE", Counts{14, 62, -1}},
      {"E40 E4A", "EB 04 Angaben über transistorischen Passive, verbuchte Steuern, ", "", "A---", 210, -1, 1, 3, "", Counts{31, 48, 8}},
      {"WJ0 WJA", eb05, "Blatt 1", "AB--", 210, -1, 1, 3, "WJ1 WJ", Counts{60, 59, 5}},
      {"WJ0 WJB", eb05, "Blatt 1", "AB--", 210, -1, 0, 3, "", Counts{59, 62, 8}},
      {"WJ3 WJA", eb05, "Blatt 4", "AB--", 210, -1, 0, 3, "", Counts{60, 59, 5}},
      {"E6A E6A", "EB 06 Berechnung des verdeckten EK", "(S. 1)", "AB--", 210, 0, 0, 5, "", Counts{9, 47, 2}},
      {"E6A E6B", "EB 06 Berechnung des verdeckten EK", "(S. 2)", "AB--", 210, 0, 0, 3, "", Counts{42, 43, 15}},
      {"SA0 SAA", "EB 07 Steuerausscheidung", "(S. 1)", "AB--", 210, 0, 1, 5, "SA1 SA", Counts{30, 70, 79}},
      {"SA4 SAB", "EB 07 Steuerausscheidung", "(S. 2)", "AB--", 210, 0, 0, 9, "SA5 SA", Counts{49, 98, 78}},
      {"SA5 SAB", "EB 07 Steuerausscheidung", "(S. 2)", "AB--", 210, 0, 0, 9, "", Counts{49, 98, 78}},
      {"BE0 BEA", "EB 08 Beteiligungsabzug", "Blatt1", "AB--", 210, 0, 1, 130, "BE1 BE", Counts{52, 72, 6}},
      {"BE2 BEB", "EB 08 Beteiligungsabzug", "Blatt3", "AB--", 210, 0, 0, 4, "", Counts{30, 33, 13}},
      {"SRA SRA", "EB SR Spartenrechnung", "", "A---", 210, 0, 0, 6, "", Counts{6, 71, 37}},
      {"VVA VVA", "Vertretungsvollmacht", "", "A---", 210, 0, 0, 6, "", Counts{19, -1, -1}},
      {"FRA FRA", "Gesuch um Fristenerstreckung", "", "A---", 210, 0, 0, 0, "", Counts{31, -1, -1}},
  };
}

// No entry here carries page letters or counts; their places hold nullptr and std::nullopt. The BS
// row lists counts by page key for GHS GHC and GGS GGB under .pageCounts, and by page code for a
// selection under .counts.
std::vector<PageRecord> bsRecords() {
  const char* gh = "Steuererklärung";
  const char* gl = "Grundstücke und Liegenschaften (Nur Liegenschaftsbesitz im BS)";
  // The four sheets are keyed ABA, AB1, AB2 and AB3, so the first has a letter where the others
  // count, and AB2 reads Blatt 3. The paper changes within one sheet: AB2 has page A at 210,
  // upright, and pages B and D at 297, landscape. Among the pages listed only page A names the
  // next sheet.
  const char* ab = "Angaben über Beteiligungen";
  const char* an = "Angaben über Leistungen an nahestehende Personen";
  // The forms for associations carry one more text behind the counts, the takeover's caption,
  // which is the form's caption with "Vereine" added: VV0 VVA, SS0 SSA, VFA VFA and the HV sheets.
  // HV2 repeats it although it is a later sheet, whereas VV0 VVB goes without.
  const char* hv = "Grundstücke und Liegenschaften";
  const char* wg = "Wohngenossenschaften Bewertung von Grundstücken nach § 95a StV";
  return {
      {"GHS GHA", gh, "(S. 1)", nullptr, 210, 0, 1, 2, "", std::nullopt},
      {"GHS GHB", gh, "(S. 2)", nullptr, 210, 0, 0, 152, "", std::nullopt},
      {"GHS GHC", gh, "(S. 3)", nullptr, 210, 0, 0, 130, "", std::nullopt},
      {"WJ0 WJA", "Wertschriftenverzeichnis ", "Seite 1", nullptr, 210, -1, 1, 6, "", std::nullopt},
      {"WJ0 WJB", "Wertschriftenverzeichnis ", "Seite 1", nullptr, 210, -1, 0, 6, "", std::nullopt},
      {"SJ0 SJB", "Schuldenverz. ", "Seite 1", nullptr, 210, -1, 0, 5, "", std::nullopt},
      {"AWA AWA", "Angaben über Warenhandel, Fabrikation ", "(S. 1)", nullptr, 210, 0, 1, 8, "", std::nullopt},
      {"GL0 GLA", gl, "Blatt 1", nullptr, 210, 0, 1, 6, "GL1 GL", std::nullopt},
      {"GL2 GLA", gl, "Blatt 3", nullptr, 210, 0, 0, 6, "GL3 GL", std::nullopt},
      {"GL3 GLA", gl, "Blatt 4", nullptr, 210, 0, 0, 6, "", std::nullopt},
      {"GW1 GWA", "Angaben über Grundstückgewinne", "Blatt 2", nullptr, 210, 0, 0, 4, "GW2 GW", std::nullopt},
      {"ABA ABA", ab, "Blatt 1", nullptr, 210, 0, 1, 2, "AB1 AB", std::nullopt},
      {"AB2 ABA", ab, "Blatt 3", nullptr, 210, 0, 0, 2, "AB3 AB", std::nullopt},
      {"AB2 ABB", ab, "Blatt 3", nullptr, 297, 0, 0, 4, "", std::nullopt},
      {"AB2 ABD", ab, "Blatt 3", nullptr, 297, 0, 0, 3, "", std::nullopt},
      {"AB3 ABA", ab, "Blatt 4", nullptr, 210, 0, 0, 2, "", std::nullopt},
      {"AN1 ANA", an, "Blatt 2", nullptr, 210, 0, 0, 3, "AN2 AN", std::nullopt},
      {"AN1 ANB", an, "Blatt 2", nullptr, 210, 0, 0, 3, "AN2 AN", std::nullopt},
      {"AN3 ANB", an, "Blatt 4", nullptr, 210, 0, 0, 3, "", std::nullopt},
      {"WGA WGA", wg, " ", nullptr, 210, 0, 0, 1, "", std::nullopt},
      {"AEA AEA", "Angaben zur Erfolgsrechnung", " ", nullptr, 210, 0, 1, 28, "", std::nullopt},
      {"LQA LQB", "Angaben zur Liquidation", "(S. 2)", nullptr, 210, 0, 0, 4, "", std::nullopt},
      {"VV0 VVA", "Wertschriftenverzeichnis", "Seite 1", nullptr, 210, -1, 1, 5, "", std::nullopt, "Wertschriftenverzeichnis Vereine"},
      {"VV0 VVB", "Wertschriftenverzeichnis", "Seite 1", nullptr, 210, -1, 0, 7, "", std::nullopt},
      {"SS0 SSA", "Schuldenverzeichnis", "Seite 1", nullptr, 210, -1, 1, 5, "", std::nullopt, "Schuldenverzeichnis Vereine"},
      {"VFA VFA", "Einlageblatt für wirtschaftl. aktive Institutionen", " ", nullptr, 210, 0, 1, 8, "", std::nullopt, "Einlageblatt für wirtschaftl. aktive Institutionen Vereine"},
      {"VAA VAA", "Angaben über Zuwendungen und Unterstützungen usw.", " ", nullptr, 210, 0, 0, 2, "", std::nullopt},
      {"HV0 HVA", hv, "Blatt 1", nullptr, 210, 0, 1, 20, "HV1 HV", std::nullopt, "Grundstücke und Liegenschaften Vereine"},
      {"HV2 HVA", hv, "Blatt 3", nullptr, 210, 0, 0, 20, "HV3 HV", std::nullopt, "Grundstücke und Liegenschaften Vereine"},
      {"HJA HJB", "Verzeichnis der Grundstücke/Liegenschaften", "(S. 2)", nullptr, 210, 0, 0, 2, "", std::nullopt},
      {"BLA BLA", "Formular 12a", "", nullptr, 210, 0, 1, 14, "", std::nullopt},
      {"FRA FRA", "Gesuch um Erstreckung der Abgabefrist", "(S. 1)", nullptr, 210, 0, 0, 1, "", std::nullopt},
      {"FRA FRB", "Gesuch um Erstreckung der Abgabefrist", "(S. 2)", nullptr, 210, 0, 0, -1, "", std::nullopt},
  };
}

// The 39 pages of the FR row's .catalogueSize are 8 of the two returns, 4 G3 sheets, 6 allocation
// sheets, WJA, 8 pages on the four AA sheets, 2 of ABA, ZEA, 4 G0 sheets, and HJA with its four H0
// sheets. The groups are the ones frKinds() adds up, but there a two-page sheet such as AA0 counts
// only with its page A.
std::vector<PageRecord> frRecords() {
  // How key and caption numbers relate depends on where a series starts. IJA is Blatt 1 and I01
  // follows it, so I04 reads Blatt 5. G00 is itself Blatt 1, so G03 reads Blatt 4. H00 already
  // reads Blatt 2; it comes after HJA in frKinds(). The G0 and H0 sheets differ in page code, GXA
  // and VXA, but share caption, paper and counts.
  return {
      {"GHS GHA", "Steuererklärung", "(S. 1)", "ABCD", 210, 0, 1, 2, "", Counts{49, -1, -1}},
      {"GHS GHB", "Steuererklärung", "(S. 2)", "ABCD", 210, 0, 0, -1, "", Counts{79, 79, -1}},
      {"GHS GHC", "Steuererklärung", "(S. 3)", "ABCD", 210, 0, 0, 28, "", Counts{7, 77, -1}},
      {"VEA VEA", "Steuererklärung für Vereine und Stiftungen", "(S. 1)", "ABCD", 210, 0, 1, 1, "", Counts{47, -1, -1}},
      {"VEA VEB", "Steuererklärung für Vereine und Stiftungen", "(S. 2)", "ABCD", 210, -1, 0, 6, "", Counts{69, 82, -1}},
      {"VEA VED", "Steuererklärung für Vereine und Stiftungen", "(S. 4)", "ABCD", 210, 0, 0, 4, "", Counts{10, 45, 7}},
      {"G31 G3A", "Ergänzende Angaben zur Erfolgsrechnung", "", "A---", 210, 0, 0, -1, "", Counts{79, 79, -1}},
      {"ABA ABA", "Angaben über Beteiligungen", "(S. 1)", "AB--", 297, -1, 1, 99, "", Counts{46, 99, -1}},
      {"ABA ABB", "Angaben über Beteiligungen", "(S. 2)", "AB--", 297, -1, 0, 98, "", Counts{1, 98, 3}},
      {"AA0 AAA", "Angaben über Abschreibungen", "Blatt 1", "AB--", 297, 0, 1, 1, "AA1 AA", Counts{31, 95, 20}},
      {"AA0 AAB", "Angaben über Abschreibungen", "Blatt 1", "AB--", 297, 0, 0, 1, "", Counts{19, 41, 20}},
      {"AA2 AAA", "Angaben über Abschreibungen", "Blatt 3", "AB--", 297, 0, 0, 1, "AA3 AA", Counts{31, 95, 20}},
      {"AA3 AAA", "Angaben über Abschreibungen", "Blatt 4", "AB--", 297, 0, 0, 1, "", Counts{31, 95, 20}},
      {"HJA HJA", "Steuererklärung für Liegenschaften", " ", "A---", 210, 0, 1, 1, "", Counts{53, 89, -1}},
      {"ZEA ZEA", "Zusätzliche Angaben", " ", "A---", 210, 0, 1, 0, "", Counts{33, 42, -1}},
      {"WJA WJA", "Verzeichnis der Wertschriften und der Schulden", " ", "A---", 210, -1, 1, 6, "", Counts{150, 116, -1}},
      {"IJA IJA", "Interkantonale Steuerausscheidung", "Blatt 1", "A---", 210, 0, 1, 10, "I01 IJ", Counts{21, 120, 34}},
      {"I04 IJA", "Interkantonale Steuerausscheidung", "Blatt 5", "A---", 210, 0, 0, 10, "I05 IJ", Counts{21, 120, 34}},
      {"I05 IJA", "Interkantonale Steuerausscheidung", "Blatt 6", "A---", 210, 0, 0, 10, "", Counts{21, 120, 34}},
      {"G00 GXA", "Weitere Liegenschaften", "Blatt 1", "A---", 297, 0, 0, 1, "G01 GX", Counts{103, 143, -1}},
      {"G03 GXA", "Weitere Liegenschaften", "Blatt 4", "A---", 297, 0, 0, 1, "", Counts{103, 143, -1}},
      {"H00 VXA", "Weitere Liegenschaften", "Blatt 2", "A---", 297, 0, 0, 1, "H01 VX", Counts{103, 143, -1}},
  };
}

// The N sheets end here with N09, Blatt 10, which names no successor. The GL row marks the same
// limit from the other side: it lists N10 NAA with 0 under .federal, and its .maxBeiblatt is 9. A
// longer series would move all three.
std::vector<PageRecord> glRecords() {
  const char* gh = "Steuererklärung";
  const char* na = "Veränderung der Gestehungskosten von Beteiligungen";
  // N00, N05 and N09 stand for the ten sheets: the first, one from the middle and the last. Their
  // trio {12, 84, 4} is also what the GL and OW rows expect for the page code NAA.
  return {
      {"GHS GHA", gh, "(S. 1)", "ABCD", 210, 0, 1, 160, "", Counts{36, -1, -1}},
      {"GHS GHB", gh, "(S. 2)", "ABCD", 210, 0, 0, 160, "", Counts{8, 54, 13}},
      {"GHS GHC", gh, "(S. 3)", "ABCD", 210, 0, 0, 160, "", Counts{13, 59, 12}},
      {"GHS GHD", gh, "(S. 4)", "ABCD", 210, 0, 0, 160, "", Counts{21, 31, 3}},
      {"SRA SRA", "Spartenrechnung", "(S. 1)", "AB--", 210, 0, 0, 160, "", Counts{3, 23, 9}},
      {"SRA SRB", "Spartenrechnung", "(S. 2)", "AB--", 210, 0, 0, 160, "", Counts{0, -1, -1}},
      {"N00 NAA", na, "Blatt 1", "A---", 297, 0, 0, 4, "N01 NA", Counts{12, 84, 4}},
      {"N05 NAA", na, "Blatt 6", "A---", 297, 0, 0, 4, "N06 NA", Counts{12, 84, 4}},
      {"N09 NAA", na, "Blatt 10", "A---", 297, 0, 0, 4, "", Counts{12, 84, 4}},
  };
}

// The page's caption drops a trailing "..."; the takeover's keeps it.
std::vector<PageRecord> neRecords() {
  const char* gh = "Déclaration d'impôt";
  const char* vj = "Déclaration d'impôt des associations";
  const char* ar = "Renseignements complàmentaires relatifs ...";
  // This is ar without its three dots; the blank in front of them stays, so the caption ends in a
  // blank. The entries pass arShown as the caption and ar behind the counts, and a change of
  // wording has to go into both.
  const char* arShown = "Renseignements complàmentaires relatifs ";
  const char* wj = "Etat des titres";
  // Sheets WJ0 to WJ3 name the next sheet on page B as well as on page A. The securities list of
  // the same code in szRecords() does not: there WJ0 WJB names none. The second caption counts
  // from 1 behind two blanks, so WJ3 reads "Page  4".
  return {
      {"GHS GHA", gh, "(P. 1)", "ABCD", 210, 0, 1, 160, "", Counts{48, 12, -1}},
      {"GHS GHD", gh, "(P. 4)", "ABCD", 210, 0, 0, 160, "", Counts{13, 21, 3}},
      {"VJS VJA", vj, "(P. 1)", "ABCD", 210, 0, 1, 160, "", Counts{46, 12, -1}},
      {"VJS VJB", vj, "(P. 2)", "ABCD", 210, 0, 0, 160, "", Counts{4, 49, 9}},
      {"ARS ARA", arShown, "(P. 1)", "ABCD", 210, 0, 1, 6, "", Counts{18, 37, 3}, ar},
      {"ARS ARB", arShown, "(P. 2)", "ABCD", 210, 0, 0, 2, "", Counts{33, 26, 4}, ar},
      {"ARS ARC", arShown, "(P. 3)", "ABCD", 210, 0, 0, 0, "", Counts{51, 34, 21}, ar},
      {"ARS ARD", arShown, "(P. 4)", "ABCD", 210, 0, 0, 1, "", Counts{44, 29, 15}, ar},
      {"CPA CPA", "Capital propre dissimulé", "", "A---", 210, 0, 0, 3, "", Counts{0, 40, 4}},
      {"WJ0 WJA", wj, "Page  1", "AB--", 297, -1, 1, 160, "WJ1 WJ", Counts{40, 82, 2}},
      {"WJ0 WJB", wj, "Page  1", "AB--", 297, -1, 0, 160, "WJ1 WJ", Counts{42, 85, 2}},
      {"WJ1 WJA", wj, "Page  2", "AB--", 297, -1, 0, 160, "WJ2 WJ", Counts{40, 82, 2}},
      {"WJ2 WJB", wj, "Page  3", "AB--", 297, -1, 0, 160, "WJ3 WJ", Counts{42, 85, 2}},
      {"WJ3 WJA", wj, "Page  4", "AB--", 297, -1, 0, 160, "", Counts{40, 82, 2}},
  };
}

// The counts are those in force, not the ones registered.
std::vector<PageRecord> nwRecords() {
  // Every form here fits on one sheet, so no entry names a next sheet, and the second captions are
  // nullptr throughout. GHS GHB with {9, 41, 9} and SRA SRA with {9, 83, 17} are the two pages
  // whose registered counts are replaced; the NW row repeats both trios under .counts.
  const char* gh = "Steuererklärung";
  const char* kj = "Steuererklärung für Korporationen";
  const char* wj = "Formular 6K";
  return {
      {"GHS GHA", gh, nullptr, "ABCD", 210, 0, 1, 160, "", Counts{28, -1, -1}},
      {"GHS GHB", gh, nullptr, "ABCD", 210, 0, 0, 160, "", Counts{9, 41, 9}},
      {"GHS GHD", gh, nullptr, "ABCD", 210, 0, 0, 160, "", Counts{15, 15, 3}},
      {"VJS VJA", "Steuererklärung für Vereine", nullptr, "ABCD", 210, 0, 1, 160, "", Counts{26, -1, -1}},
      {"VJS VJD", "Steuererklärung für Vereine", nullptr, "ABCD", 210, 0, 0, 160, "", Counts{56, 56, 4}},
      {"KJS KJA", kj, nullptr, "ABCD", 210, 0, 1, 160, "", Counts{24, -1, -1}},
      {"KJS KJC", kj, nullptr, "ABCD", 210, 0, 0, 160, "", Counts{20, 25, 2}},
      {"WJV WJA", wj, nullptr, "ABCD", 210, -1, 1, 160, "", Counts{72, 71, 2}},
      {"WJV WJB", wj, nullptr, "ABCD", 210, 0, 0, 160, "", Counts{59, 49, 1}},
      {"WJV WJD", wj, nullptr, "ABCD", 210, 0, 0, 160, "", Counts{53, 132, 2}},
      {"SRA SRA", "Spartenrechnung für Verwaltungsgesellschaften", nullptr, "A---", 210, 0, 0, 100, "", Counts{9, 83, 17}},
      {"LXA LXA", "Spartenrechnung für Lizenzboxgesellschaften", nullptr, "A---", 210, 0, 0, 100, "", Counts{9, 41, 12}},
  };
}

// The supplementary sheets are listed together in the takeover.
std::vector<PageRecord> owRecords() {
  // The 36 pages of the OW row's .catalogueSize are 8 of the two returns, 2 of WJ0, 16 on the four
  // BT sheets with four pages each, VKL VKA, 2 of SRA, 5 BL sheets, FRA and BCA. The two ABA pages
  // are not in it: the entry under .recordsAfter registers them, so their records hold only once
  // that entry has been handed on.
  return {
      {"GHS GHA", "Steuererklärung", "(S. 1)", "ABCD", 210, 0, 1, 2, "", Counts{46, -1, -1}},
      {"GHS GHD", "Steuererklärung", "(S. 4)", "ABCD", 210, 0, 0, 9, "", Counts{22, 30, 3}},
      {"VJS VJA", "Steuererklärung für Vereine", "(S. 1)", "ABCD", 210, 0, 1, 4, "", Counts{49, -1, -1}},
      {"VJS VJB", "Steuererklärung für Vereine", "(S. 2)", "ABCD", 210, 0, 0, 160, "", Counts{2, 47, 11}},
      {"WJ0 WJA", "Wertschriften- und Schuldenverzeichnis", "Wertschriftenverzeichnis", "AB--", 210, -1, 1, 2, "", Counts{53, 101, 2}},
      {"WJ0 WJB", "Wertschriften- und Schuldenverzeichnis", "Wertschriftenverzeichnis", "AB--", 210, -1, 0, 3, "", Counts{88, 31, 3}},
      {"BT0 BTA", "Beilagebogen 1", "Wertschriftenverzeichnis", "ABCD", 210, -1, 1, 1, "BT1 BT", Counts{53, 101, 2}, "Beilagebögen"},
      {"BT0 BTB", "Beilagebogen 1", "Schuldenverzeichnis", "ABCD", 210, 0, 0, 3, "", Counts{63, 48, 3}, "Beilagebögen"},
      {"BT2 BTC", "Beilagebogen 3", "Bilanzpositionen", "ABCD", 210, 0, 0, 0, "", Counts{14, 30, 8}, "Beilagebögen"},
      {"BT2 BTA", "Beilagebogen 3", "Wertschriftenverzeichnis", "ABCD", 210, -1, 0, 1, "BT3 BT", Counts{53, 101, 2}, "Beilagebögen"},
      {"BT3 BTA", "Beilagebogen 4", "Wertschriftenverzeichnis", "ABCD", 210, -1, 0, 1, "", Counts{53, 101, 2}, "Beilagebögen"},
      {"BT3 BTD", "Beilagebogen 4", "Abschreibungen", "ABCD", 210, 0, 0, -1, "", Counts{21, 112, 35}, "Beilagebögen"},
      {"SRA SRB", "Spartenrechnung", "(S. 2)", "AB--", 210, 0, 0, 1, "", Counts{0, -1, -1}},
      {"VKL VKA", "Verdecktes Eigenkapital", " ", "A---", 210, 0, 0, 1, "", Counts{0, 88, 3}},
      {"FRA FRA", "Fristenersteckungsgesuch", " ", "A---", 210, 0, 0, 2, "", Counts{15, -1, -1}},
      {"BL0 BLA", "Formular 12", "Blatt 1", "A---", 210, 0, 1, 3, "BL1 BL", Counts{74, 77, 2}},
      {"BL3 BLA", "Formular 12", "Blatt 4", "A---", 210, 0, 0, 3, "BL4 BL", Counts{74, 77, 2}},
      {"BL4 BLA", "Formular 12", "Blatt 5", "A---", 210, 0, 0, 3, "", Counts{74, 77, 2}},
      {"ABA ABA", "Angaben über Beteiligungen", "(S. 1)", "AB--", 210, 0, 1, 160, "", Counts{6, -1, -1}},
      {"ABA ABB", "Angaben über Beteiligungen", "(S. 2)", "AB--", 297, 0, 0, 160, "", Counts{22, 62, 3}},
      {"BCA BCA", "Datenblatt für die kantonale Steuerverwaltung", "", "A---", 210, 0, 0, 0, "", Counts{10, -1, 2}},
  };
}

// Sheets AK1 to AK3 repeat the layout of AAA AAA, landscape with {31, 65, 23}, but have one page
// where AAA has two. They count from 1 in key and caption alike, so AK3 reads Beiblatt 3, while
// WJ3, counted from 0, reads Blatt 4.
std::vector<PageRecord> szRecords() {
  const char* gh = "Steuererklärung";
  const char* vj = "Steuererklärung für Vereine";
  const char* aa = "Angaben über Abschreibungen und Verlustverrechnung";
  const char* ak = "Beiblätter zu Angaben über Abschreibungen";
  const char* wj = "Wertschriftenverzeichnis";
  const char* sj = "Schuldenverzeichnis";
  // A -1 can stand in each place of a trio, the first included: AAA AAB has {-1, 21, 7} and GHS
  // GHD {24, 1, -1}. It concerns that one place only. A page the table does not know is written {}
  // in the rows' .counts, so code reading these values must not take a leading -1 for an unknown
  // page.
  return {
      {"GHS GHA", gh, "(S. 1)", "ABCD", 210, 0, 1, 160, "", Counts{31, -1, -1}},
      {"GHS GHB", gh, "(S. 2)", "ABCD", 210, 0, 0, 160, "", Counts{5, 53, 9}},
      {"GHS GHD", gh, "(S. 4)", "ABCD", 210, 0, 0, 160, "", Counts{24, 1, -1}},
      {"VJS VJA", vj, "(S. 1)", "ABCD", 210, 0, 1, 160, "", Counts{29, -1, -1}},
      {"VJS VJC", vj, "(S. 3)", "ABCD", 210, 0, 0, 160, "", Counts{12, 51, 7}},
      {"CGA CGA", "Checkliste für Kapitalgesellschaften", "", "A---", 210, 0, 0, 160, "", Counts{12, -1, -1}},
      {"CSA CSA", "Checkliste für Sekundär Steuerpflichtige", "", "A---", 210, 0, 0, 160, "", Counts{4, -1, -1}},
      {"CVA CVA", "Checkliste für Vereine, Stiftungen und übrige jur. Personen", "", "A---", 210, 0, 0, 160, "", Counts{6, -1, -1}},
      {"AAA AAA", aa, "(S. 1)", "AB--", 297, 0, 1, 160, "", Counts{31, 65, 23}},
      {"AAA AAB", aa, "(S. 2)", "AB--", 297, 0, 0, 160, "", Counts{-1, 21, 7}},
      {"AK1 AKA", ak, "Beiblatt 1", "A---", 297, 0, 0, 160, "AK2 AK", Counts{31, 65, 23}},
      {"AK2 AKA", ak, "Beiblatt 2", "A---", 297, 0, 0, 160, "AK3 AK", Counts{31, 65, 23}},
      {"AK3 AKA", ak, "Beiblatt 3", "A---", 297, 0, 0, 160, "", Counts{31, 65, 23}},
      {"SRA SRA", "Spartenrechnung", "(S. 1)", "AB--", 210, 0, 0, 0, "", Counts{37, 33, 26}},
      {"SRA SRB", "Spartenrechnung", "(S. 2)", "AB--", 210, 0, 0, 1, "", Counts{6, 109, 14}},
      {"WJ0 WJA", wj, "Blatt 1", "AB--", 297, -1, 1, 160, "WJ1 WJ", Counts{81, 62, 2}},
      {"WJ0 WJB", wj, "Blatt 1", "AB--", 297, -1, 0, 160, "", Counts{89, 59, 2}},
      {"WJ2 WJA", wj, "Blatt 3", "AB--", 297, -1, 0, 160, "WJ3 WJ", Counts{81, 62, 2}},
      {"WJ3 WJA", wj, "Blatt 4", "AB--", 297, -1, 0, 160, "", Counts{81, 62, 2}},
      {"SJ0 SJA", sj, "Blatt 1", "AB--", 210, 0, 1, 160, "SJ1 SJ", Counts{51, 19, 3}},
      {"SJ1 SJB", sj, "Blatt 2", "AB--", 210, 0, 0, 160, "", Counts{39, 34, 3}},
      {"SJ3 SJA", sj, "Blatt 4", "AB--", 210, 0, 0, 160, "", Counts{51, 19, 3}},
  };
}

// The proof series NS and ND have the same nine sheets, paper and counts. They differ in the
// caption, (Staat) against (Bund), and in who sees them: tgRows() shows NS to both kinds of
// company and ND to the capital company alone. NS8 and ND8 end their series; the TG row lists NS9
// NSA with 0 under .federal.
std::vector<PageRecord> tgRecords() {
  const char* gh = "Steuererklärung Kapitallgesellschaften";
  const char* ga = "Steuererklärung ausserkantonale Kapitalgesellschaften";
  const char* hj = "EB bei Liegenschaftenbesitz Thurgau";
  const char* aa = "Angaben über Abschreibungen und Rückstellungen";
  const char* ab = "Angaben über Beteiligungen Formular 53";
  const char* ns = "Nachweis für Veränderung der Gestehungskosten (Staat)";
  const char* nd = "Nachweis für Veränderung der Gestehungskosten (Bund)";
  // HJ and AA name the next sheet on page B too, as HJ0 HJB and AA2 AAB show. The second caption
  // of AA numbers the page and not the sheet, so AA0 AAA and AA3 AAA both read "(S. 1)": the key
  // tells them apart, not the captions.
  return {
      {"GHS GHA", gh, "(S. 1)", "ABCD", 210, 0, 1, 160, "", Counts{50, -1, -1}},
      {"GHS GHD", gh, "(S. 4)", "ABCD", 210, 0, 0, 160, "", Counts{35, 24, 3}},
      {"GAS GAA", ga, "(S. 1)", "ABCD", 210, 0, 1, 160, "", Counts{49, -1, -1}},
      {"GAS GAC", ga, "(S. 3)", "ABCD", 210, 0, 0, 160, "", Counts{10, 39, 8}},
      {"HJ0 HJA", hj, "Blatt 1", "AB--", 210, 0, 1, 160, "HJ1 HJ", Counts{12, 6, -1}},
      {"HJ0 HJB", hj, "Blatt 1", "AB--", 210, 0, 0, 160, "HJ1 HJ", Counts{1, 20, 5}},
      {"HJ3 HJA", hj, "Blatt 4", "AB--", 210, 0, 0, 160, "", Counts{12, 6, -1}},
      {"SAA SAA", "EB bei Betriebsstätten", "", "A---", 210, 0, 1, 160, "", Counts{10, 26, 1}},
      {"HVA HVA", "Hilfsblatt für Verwaltungs- und gem. Gesellschaften", "(S. 1)", "ABCD", 210, 0, 1, 160, "", Counts{0, -1, -1}},
      {"AA0 AAA", aa, "(S. 1)", "AB--", 297, 0, 1, 160, "AA1 AA", Counts{29, 79, 31}},
      {"AA2 AAB", aa, "(S. 2)", "AB--", 297, 0, 0, 160, "AA3 AA", Counts{20, 35, 5}},
      {"AA3 AAA", aa, "(S. 1)", "AB--", 297, 0, 0, 160, "", Counts{29, 79, 31}},
      {"ABA ABA", ab, "(S. 1)", "ABCD", 210, 0, 1, 160, "", Counts{2, -1, -1}},
      {"ABA ABB", ab, "(S. 2)", "ABCD", 297, 0, 0, 160, "", Counts{44, 109, 17}},
      {"ABA ABC", ab, "(S. 3)", "ABCD", 297, 0, 0, 160, "", Counts{1, 45, 20}},
      {"ABA ABD", ab, "(S. 4)", "ABCD", 210, 0, 0, 160, "", Counts{0, -1, -1}},
      {"NS0 NSA", ns, "Blatt 1", "A---", 297, 0, 1, 160, "NS1 NS", Counts{9, 89, -1}},
      {"NS8 NSA", ns, "Blatt 9", "A---", 297, 0, 0, 160, "", Counts{9, 89, -1}},
      {"ND0 NDA", nd, "Blatt 1", "A---", 297, 0, 1, 160, "ND1 ND", Counts{9, 89, -1}},
      {"ND7 NDA", nd, "Blatt 8", "A---", 297, 0, 0, 160, "ND8 ND", Counts{9, 89, -1}},
      {"ND8 NDA", nd, "Blatt 9", "A---", 297, 0, 0, 160, "", Counts{9, 89, -1}},
      {"BVA BVA", "Berechnung des verdeckten Eigenkapitals", "", "A---", 210, 0, 0, 4, "", Counts{0, 48, 0}},
  };
}

// The 62 pages of the TI row's .catalogueSize are 16 of the four returns, 2 of WJV, 2 of A00, 7
// sheets A01 to A07 with one page each, 20 on the ten B sheets, 14 on the seven SA sheets, and DSL
// DSA. Allegato 5, a federal form, is not counted.
std::vector<PageRecord> tiRecords() {
  const char* moduloA = "Dichiarazione d'imposta - Sociéta di capitali ecc.";
  const char* allegato1 = "Allegato 1 Elenco dei titoli";
  const char* allegato3 = "Allegato 3 Ammortamenti";
  const char* allegato6 = "Allegato 6 Riduzione per partecipazioni ";
  const char* allegato8 = "Allegato 8 Riparto intercantonale";
  const char* allegato9 = "Allegato 9 Devoluzioni secondo gli scopi statuari";
  // One sheet can hold two enclosures: A00 has Allegato 3 on page AMA and Allegato 4 on AMB, and
  // B00 has Allegato 6 on B2A, landscape, and Allegato 7 on B2B, upright. The further A sheets
  // repeat page A alone, hence "A---" on A01 against "AB--" on A00. A01 is Annesso 2, so A07 reads
  // Annesso 8.
  return {
      {"GHS GHA", moduloA, "(P. 1)", "ABCD", 210, 0, 1, 2, "", Counts{36, -1, -1}},
      {"GHS GHD", moduloA, "(P. 4)", "ABCD", 210, 0, 0, 10, "", Counts{23, 29, 3}},
      {"GMS GMA", "Dichiarazione d'imposta - Succursali di sociéta", "(P. 1)", "ABCD", 210, 0, 1, 2, "", Counts{36, -1, -1}},
      {"GMS GMB", "Dichiarazione d'imposta - Succursali di sociéta", "(P. 2)", "ABCD", 210, 0, 0, 6, "", Counts{3, 25, 5}},
      {"VJS VJC", "Dichiarazione d'imposta - Associauioni, fondazioni ecc.", "(P. 3)", "ABCD", 210, 0, 0, 24, "", Counts{13, 42, 6}},
      {"COA COA", "Q. per le società in nome colletivo", "(P. 1)", "ABCD", 210, 0, 1, 1, "", Counts{45, -1, -1}},
      {"COA COD", "Q. per le società in nome colletivo", "(P. 4)", "ABCD", 210, 0, 0, 3, "", Counts{22, 19, 5}},
      {"WJV WJA", allegato1, "(P. 1)", "AB--", 210, -1, 1, 3, "", Counts{40, 74, 2}, "Allegato 1 Elenco dei titoli / Allegato 2 Elenco dei debiti"},
      {"WJV WJB", allegato1, "(P. 2)", "AB--", 210, -1, 0, 4, "", Counts{44, 61, 1}},
      {"A00 AMA", allegato3, "(P. 1)", "AB--", 210, -1, 1, 1, "", Counts{11, 64, 29}},
      {"A00 AMB", "Allegato 4 Accantonamenti", "(P. 2)", "AB--", 210, 0, 0, 0, "", Counts{8, 40, 8}},
      {"A01 AMA", allegato3, "Annesso 2", "A---", 210, -1, 0, 1, "A02 AM", Counts{11, 64, 29}},
      {"A06 AMA", allegato3, "Annesso 7", "A---", 210, -1, 0, 1, "A07 AM", Counts{11, 64, 29}},
      {"A07 AMA", allegato3, "Annesso 8", "A---", 210, -1, 0, 1, "", Counts{11, 64, 29}},
      {"B00 B2A", allegato6, "Annesso 1", "AB--", 297, 0, 1, 5, "B01 B2", Counts{14, 68, 5}},
      {"B00 B2B", "Allegato 7 ", "Annesso 1", "AB--", 210, -1, 0, 2, "", Counts{72, 17, 1}},
      {"B08 B2A", allegato6, "Annesso 9", "AB--", 297, 0, 0, 5, "B09 B2", Counts{14, 68, 5}},
      {"B09 B2A", allegato6, "Annesso 10", "AB--", 297, 0, 0, 5, "", Counts{14, 68, 5}},
      {"SA0 SAA", allegato8, "Annesso 1", "AB--", 210, 0, 1, 5, "SA1 SA", Counts{55, 64, 24}},
      {"SA3 SAA", allegato8, "Annesso 4", "AB--", 210, 0, 0, 5, "SA4 SA", Counts{55, 64, 24}},
      {"SA3 SAB", allegato8, "Annesso 4", "AB--", 210, 0, 0, 9, "", Counts{11, 106, 36}},
      {"SA6 SAA", allegato8, "Annesso 7", "AB--", 210, 0, 0, 5, "", Counts{55, 64, 24}},
      {"DSL DSA", allegato9, allegato9, "A---", 210, -1, 0, 2, "", Counts{50, 22, 1}},
  };
}

// Three numberings meet here. The N captions run two ahead of their keys: N00 is Blatt 2, N09
// Blatt 11, N19 Blatt 21. The participations start with ABA ABA as Blatt 1 and go on with AB1 as
// Blatt 2, so AB9 is the tenth sheet. AA and AS begin with sheet 0 as Blatt 1.
std::vector<PageRecord> urRecords() {
  const char* gh = "Steuererklärung";
  const char* aa = "Angaben über Abschreibungen";
  const char* as = "Angaben über die Steuerausscheidung";
  const char* ab = "Angaben über Beteiligungen";
  const char* ng = "Nachweis Gestehungskosten";
  // EGA and EVA share one caption, so key and counts tell them apart: {12, -1, -1} and {3, -1,
  // -1}. urRows() puts EGA with the company's return and EVA with the association's.
  return {
      {"GHS GHA", gh, "(S. 1)", "ABCD", 210, 0, 1, 160, "", Counts{43, -1, -1}},
      {"GHS GHB", gh, "(S. 2)", "ABCD", 210, 0, 0, 160, "", Counts{9, 53, 7}},
      {"GHS GHD", gh, "(S. 4)", "ABCD", 210, 0, 0, 160, "", Counts{24, 23, 3}},
      {"EGA EGA", "Ergänzugen zur Steuererklärung", "", "A---", 210, 0, 0, 0, "", Counts{12, -1, -1}},
      {"EVA EVA", "Ergänzugen zur Steuererklärung", "", "A---", 210, 0, 0, 0, "", Counts{3, -1, -1}},
      {"BJS BJA", "", "(S. 1)", "AB--", 210, 0, 0, 0, "", Counts{22, -1, -1}},
      {"BJS BJB", "", "(S. 2)", "AB--", 210, 0, 0, 1, "", Counts{10, 9, 1}},
      {"AA0 AAA", aa, "Blatt 1", "A---", 297, 0, 1, 160, "AA1 AA", Counts{18, 55, 20}},
      {"AA2 AAA", aa, "Blatt 3", "A---", 297, 0, 0, 160, "AA3 AA", Counts{18, 55, 20}},
      {"AA3 AAA", aa, "Blatt 4", "A---", 297, 0, 0, 160, "", Counts{18, 55, 20}},
      {"AS0 ASA", as, "Blatt 1", "A---", 297, 0, 1, 160, "AS1 AS", Counts{23, 91, 20}},
      {"AS3 ASA", as, "Blatt 4", "A---", 297, 0, 0, 160, "", Counts{23, 91, 20}},
      {"ABA ABA", ab, "Blatt 1", "A---", 297, 0, 1, 5, "AB1 AB", Counts{22, 66, 4}},
      {"AB1 ABA", ab, "Blatt 2", "A---", 297, 0, 0, 5, "AB2 AB", Counts{22, 66, 4}},
      {"AB9 ABA", ab, "Blatt 10", "A---", 297, 0, 0, 5, "", Counts{22, 66, 4}},
      {"N00 NGA", ng, "Blatt 2", "A---", 297, 0, 1, 160, "N01 NG", Counts{9, 99, 4}},
      {"N09 NGA", ng, "Blatt 11", "A---", 297, 0, 0, 160, "N10 NG", Counts{9, 99, 4}},
      {"N19 NGA", ng, "Blatt 21", "A---", 297, 0, 0, 160, "", Counts{9, 99, 4}},
      {"SRA SRA", "Spartenrechnung", "(S. 1)", "AB--", 210, 0, 1, 0, "", Counts{37, 33, 26}},
      {"SRA SRB", "Spartenrechnung", "(S. 2)", "AB--", 210, 0, 0, 0, "", Counts{6, 109, 14}},
  };
}

std::vector<PageRecord> vsRecords() {
  const char* gh = "Déclaration d'impôt";
  const char* vj = "Déclaration d'impôt des associations et fondations";
  const char* a1 = "Formulaire A1";
  const char* ab = "Indications sur les participations";
  // ISA and SAA, the two allocations, agree in all but caption, key and the first number of the
  // trio: {5, 118, 44} against {10, 118, 44}. The VS row also expects the same first and last
  // fields for both, N025 and N112. ABA ABA and ABA ABB have the trios that owRecords() lists for
  // its participations form.
  return {
      {"GHS GHA", gh, "(P. 1)", "ABCD", 210, 0, 1, 160, "", Counts{34, -1, -1}},
      {"GHS GHB", gh, "(P. 2)", "ABCD", 210, 0, 0, 160, "", Counts{9, 28, 3}},
      // The page tables' counts replace the registered ones (4, 14, 1).
      {"GHS GHC", gh, "(P. 3)", "ABCD", 210, 0, 0, 160, "", Counts{4, 16, 1}},
      {"GHS GHD", gh, "(P. 4)", "ABCD", 210, 0, 0, 8, "", Counts{8, 27, 5}},
      {"VJS VJA", vj, "(P. 1)", "ABCD", 210, 0, 1, 160, "", Counts{35, -1, -1}},
      {"VJS VJD", vj, "(P. 4)", "ABCD", 210, 0, 0, 8, "", Counts{13, 21, 3}},
      {"AAA AAA", a1, "Page 1", "AB--", 210, 0, 1, 160, "", Counts{27, 75, 11}},
      {"AAA AAB", a1, "Page 2", "AB--", 210, 0, 0, 160, "", Counts{36, 37, 7}},
      {"ABA ABA", ab, "(P. 1)", "AB--", 210, 0, 1, 160, "", Counts{6, -1, -1}},
      {"ABA ABB", ab, "(P. 2)", "AB--", 297, 0, 0, 160, "", Counts{22, 62, 3}},
      {"ISA ISA", "Répartition intercommunale de l'impôt", "", "A---", 210, 0, 1, 9, "", Counts{5, 118, 44}},
      {"SAA SAA", "Répartition intercantonale de l'impôt", "", "A---", 210, 0, 1, 9, "", Counts{10, 118, 44}},
  };
}

// The 20 pages of the ZG row's .catalogueSize are 8 of the two returns, 4 of WJV, 4 of BLA, the
// sheets AB1 to AB3, and BCA. The AB sheets begin with Blatt 2 and repeat page BLA BLD: both are
// landscape, with {25, 48, 18}. DA2 is a federal form and not counted.
std::vector<PageRecord> zgRecords() {
  const char* wj = "Forderungen/Verbindlichkeiten/Angaben über einzelne Bilanzpositionen";
  const char* bl = "Begleitschreiben/Spartenrechnung/Beteiligungen";
  const char* ab = "Angaben über Beteiligungen";
  // Values behind the counts are reached by position. BCA has to spell out its takeover text,
  // equal to its caption, and a 0 in order to set the true in the last place. WJA and WJC each
  // give a takeover text and a 1: WJA a shorter text than the caption, WJC the caption itself.
  return {
      {"GHS GHA", "Steuererklärung", "(S. 1)", "ABCD", 210, 0, 1, 171, "", Counts{39, -1, -1}},
      {"GHS GHB", "Steuererklärung", "(S. 2)", "ABCD", 210, 0, 0, 221, "", Counts{15, 48, 7}},
      {"VJS VJA", "Steuererklärung für Vereine", "(S. 1)", "ABCD", 210, 0, 1, 170, "", Counts{40, -1, -1}},
      {"WJV WJA", wj, "Forderungen", "ABCD", 210, -1, 1, 300, "", Counts{39, 35, 2}, "Forderungen/Verbindlichkeiten/Rückstellungen", 1},
      {"WJV WJB", wj, "Leere Seite", "ABCD", 210, 0, 0, -1, "", Counts{0, -1, -1}},
      {"WJV WJC", wj, "Verbindlichkeiten", "ABCD", 210, -1, 0, 2, "", Counts{39, 35, 2}, wj, 1},
      {"WJV WJD", wj, "Bilanzpositionen", "ABCD", 210, 0, 0, 4, "", Counts{45, 76, 10}},
      {"BLA BLA", bl, "Begleitschreiben", "ABCD", 210, 0, 1, 0, "", Counts{1, -1, -1}, "Begleitschreiben/Beteiligungen"},
      {"BLA BLD", bl, "Angaben über Beteiligungen", "ABCD", 297, 0, 0, 170, "", Counts{25, 48, 18}},
      {"AB1 ABA", ab, "Blatt 2", "A---", 297, 0, 0, 170, "", Counts{25, 48, 18}},
      {"AB3 ABA", ab, "Blatt 4", "A---", 297, 0, 0, 170, "", Counts{25, 48, 18}},
      {"BCA BCA", "Datenblatt für die kantonale Steuerverwaltung", " ", "A---", 210, 0, 0, 1, "", Counts{10, -1, 4}, "Datenblatt für die kantonale Steuerverwaltung", 0, true},
  };
}

// The 113 pages of the SH row's .catalogueSize are mostly the K series: 39 sheets with two pages
// make 78. The rest are 8 of the two returns, 8 AA and AR sheets, MVA, 6 S sheets, WJV WJA, 2 of
// SJV, 8 on the four AB sheets, and BCA.
std::vector<PageRecord> shRecords() {
  const char* ab = "Formular 19 Angaben über Beteiligungen";
  const char* kb = "Formular 19.1 Kapitalgewinn aus Beteiligungen";
  // The six S sheets do not point at one another: S00 names no next sheet although S01 follows. In
  // the AB and K series page A names it, and page B does so for AB0 but not for K37. K37 and K38
  // are listed together to show the last link and the end, Blatt 39. Counts are left open here;
  // the SH row has them under .counts and .pageCounts.
  return {
      {"GHS GHA", "Steuererklärung", "(S. 1)", "ABCD", 210, 0, 1, 160, "", std::nullopt},
      {"GHS GHD", "Steuererklärung", "(S. 4)", "ABCD", 210, 0, 0, 160, "", std::nullopt},
      {"AA0 AAA", "Abschreibungen", "Blatt 1", "A---", 210, -1, 1, 160, "AA1 AA", std::nullopt},
      {"AA3 AAA", "Abschreibungen", "Blatt 4", "A---", 210, -1, 0, 160, "", std::nullopt},
      {"AR0 ARA", "Wertberichtigungen / Rückstellungen\"", "Blatt 1", "A---", 210, 0, 1, 160, "AR1 AR", std::nullopt},
      {"AR3 ARA", "Wertberichtigungen / Rückstellungen\"", "Blatt 4", "A---", 210, 0, 0, 160, "", std::nullopt},
      {"MVA MVA", "Spartenrechnung Verwaltungsgesellschaften", "", "A---", 210, 0, 1, 160, "", std::nullopt},
      {"S00 SSA", "Steuerausscheidung", "Blatt 1", "A---", 210, 0, 1, 11, "", std::nullopt},
      {"S05 SSA", "Steuerausscheidung", "Blatt 6", "A---", 210, 0, 0, 11, "", std::nullopt},
      {"WJV WJA", "Formular 13 Wertschriften- und Guthabenverzeichnis", "", "A---", 210, -1, 1, 160, "", std::nullopt},
      {"SJV SJA", "Formular 14a Schuldenverezichnis", "(S. 1)", "AB--", 210, -1, 1, 1, "", std::nullopt},
      {"SJV SJB", "Formular 14a Schuldenverezichnis", "(S. 2)", "AB--", 210, -1, 0, 1, "", std::nullopt},
      {"AB0 ABA", ab, "Blatt 1", "AB--", 210, -1, 1, 1, "AB1 AB", std::nullopt},
      {"AB0 ABB", ab, "Blatt 1", "AB--", 210, -1, 0, 13, "AB1 AB", std::nullopt},
      {"AB3 ABA", ab, "Blatt 4", "AB--", 210, -1, 0, 1, "", std::nullopt},
      {"K00 KBA", kb, "Blatt 1", "AB--", 210, 0, 0, 6, "K01 KB", std::nullopt},
      {"K10 KBA", kb, "Blatt 11", "AB--", 210, 0, 0, 6, "K11 KB", std::nullopt},
      {"K37 KBA", kb, "Blatt 38", "AB--", 210, 0, 0, 6, "K38 KB", std::nullopt},
      {"K37 KBB", kb, "Blatt 38", "AB--", 210, 0, 0, -1, "", std::nullopt},
      {"K38 KBA", kb, "Blatt 39", "AB--", 210, 0, 0, 6, "", std::nullopt},
      {"BCA BCA", "Datenblatt für die kantonale Steuerverwaltung", "", "A---", 210, 0, 0, 0, "", std::nullopt},
  };
}

// The 139 pages of the ZH row's .catalogueSize are 8 of the two returns, 8 of DA2 and D3A with
// their fourth pages, DAA, DXA, 72 on the 36 depreciation sheets, 4 HJ sheets, EJA, 2 of EAA, AEA,
// BLA, 20 sheets of BE and NA, 2 of BJA, 4 of SAA, 12 on the six SL sheets, FRA and VVA.
std::vector<PageRecord> zhRecords() {
  // A sheet code has three characters, so the series changes its prefix after ten sheets: AI9
  // names "A10 AI" as the next one. The caption goes on counting across the change: AI9 is Blatt
  // 10, A34 Blatt 35, and A35, the last, Blatt 36.
  const char* ai = "Aufstellungen über Abschreibungen";
  const char* da2 = "Steueranrechnung DA-2";
  const char* be = "Angaben über Beteiligungen (Kanton)";
  // This series runs from NAA, Blatt 1, to NA0, Blatt 2, and ends with NA8 as Blatt 10. The
  // participations go from BEA straight to BE1, so there BE9 is Blatt 10. Both have ten sheets,
  // but the same digit in the key means a different sheet number.
  const char* na = "Nachweis Gestehungskosten";
  // The flags at the end of an entry are reached by position. DAA and DXA need nullptr, 0 and
  // false before their true; DA2 D2D needs one false more to set the place behind it. DA2 D2D also
  // has the letters ABCD, while the other three pages of its form have "ABC-".
  return {
      {"GHS GHA", "Steuererklärung", "(S. 1)", "ABCD", 210, 0, 1, 160, "", std::nullopt},
      {"DA2 D2A", da2, "(S. 1)", "ABC-", 210, 0, 1, 3, "", std::nullopt},
      {"DA2 D2B", da2, "(S. 2)", "ABC-", 297, -1, 0, 2, "", std::nullopt},
      {"DA2 D2C", da2, "(S. 3)", "ABC-", 210, 0, 0, -1, "", std::nullopt},
      {"DA2 D2D", da2, "(S. 4)", "ABCD", 210, 0, 0, -1, "", std::nullopt, nullptr, 0, false, false, true},
      {"D3A D3A", "Steueranrechnung DA-3", "(S. 1)", "ABC-", 210, 0, 1, 3, "", std::nullopt},
      {"DAA DAA", "Beiblatt zu Formular DA-2", "", "A---", 297, 0, 0, -1, "", std::nullopt, nullptr, 0, false, true},
      {"DXA DXA", "Beiblatt zu Formular DA-3", "", "A---", 297, 0, 0, -1, "", std::nullopt, nullptr, 0, false, true},
      {"AI0 AIA", ai, "Blatt 1", "AB--", 210, 0, 1, 160, "AI1 AI", std::nullopt},
      {"AI0 AIB", ai, "Blatt 1", "AB--", 210, 0, 0, 160, "", std::nullopt},
      {"AI9 AIA", ai, "Blatt 10", "AB--", 210, 0, 0, 160, "A10 AI", std::nullopt},
      {"A34 AIA", ai, "Blatt 35", "AB--", 210, 0, 0, 160, "A35 AI", std::nullopt},
      {"A35 AIA", ai, "Blatt 36", "AB--", 210, 0, 0, 160, "", std::nullopt},
      {"HJ0 HJA", "Verzeichnis der Liegenschaften", "Blatt 1", "A---", 297, -1, 1, 160, "HJ1 HJ", std::nullopt},
      {"HJ3 HJA", "Verzeichnis der Liegenschaften", "Blatt 4", "A---", 297, -1, 0, 160, "", std::nullopt},
      {"BLA BLA", "Formular 12", "", "A---", 210, 0, 1, 160, "", std::nullopt},
      {"BEA BEA", be, "Blatt 1", "A---", 297, 0, 1, 160, "BE1 BE", std::nullopt},
      {"BE9 BEA", be, "Blatt 10", "A---", 297, 0, 0, 160, "", std::nullopt},
      {"NAA NAA", na, "Blatt 1", "A---", 297, 0, 1, 160, "NA0 NA", std::nullopt},
      {"NA0 NAA", na, "Blatt 2", "A---", 297, 0, 0, 160, "NA1 NA", std::nullopt},
      {"NA8 NAA", na, "Blatt 10", "A---", 297, 0, 0, 160, "", std::nullopt},
      {"BJA BJB", "Bezugsjahr 2015", "(S. 2)", "AB--", 210, 0, 0, 160, "", std::nullopt},
      {"SL0 SLA", "Zusatzblatt zur Steuerausscheidung", "Blatt 1", "AB--", 210, 0, 0, 160, "SL1 SL", std::nullopt},
      {"SL5 SLB", "Zusatzblatt zur Steuerausscheidung", "Blatt 6", "AB--", 210, 0, 0, 160, "", std::nullopt},
      {"FRA FRA", "Fristenerstreckungsgesuch", "", "A---", 210, 0, 0, 1, "", std::nullopt},
      {"VVA VVA", "Vertretungsvollmacht", "", "A---", 210, 0, 0, 1, "", std::nullopt},
  };
}

// The keys "<prefix><n> <page>" of a series of sheets, n from `first` on, `digits` wide.
QStringList series(const char* prefix, const char* page, int first, int count, int digits = 1) {
  // Runs from first to first + count - 1, so series("NA", "NAA", 0, 9) ends with "NA8 NAA", and a
  // count of 0 gives an empty list. digits is a least width, filled with zeros: ("R", "ARA", 1,
  // 17, 2) gives R01 to R17. A longer number is not cut, so ("AI", "AIA", 0, 11) would end in
  // "AI10 AIA" with a four-character sheet code; zhKinds() therefore makes two calls with
  // different prefixes.
  QStringList keys;
  for (int n = first; n < first + count; ++n)
    keys << QLatin1String(prefix) + QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0')) + QLatin1Char(' ') + QLatin1String(page);
  return keys;
}

// The three shared kinds set one flag each and leave the others at their defaults. Kinds that only
// some cantons test, such as Korporation, Ausser or no flag at all, are spelled out in the
// functions that use them.
constexpr CaseFlags kCompany{.Kapital = true};
constexpr CaseFlags kAssociation{.Verein = true};
constexpr CaseFlags kPartnership{.Kollektiv = true};

// A partnership sees none of the entries from the securities list to the allocation.
QStringList aiRows(const CaseFlags& f) {
  // The list has the form menuRows() writes: a plain entry by its key, a federal group by its
  // code, a separator as "-". The blocks are appended in menu order, so the order of these
  // statements is part of the expectation.
  QStringList r{"Forms"};
  if (f.Kapital) r << QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "-"};
  // The association's return is a federal group in this menu, so the single code VJ stands for it
  // where the company's return lists its four pages. aiKinds() still expects the page VJS VJA as
  // the start, and the AI row names that page under .federal.
  if (f.Verein) r << QStringList{"VJ", "-"};
  if (f.Kollektiv) r << QStringList{"KK", "-", "BU", "WK", "SK", "MA", "-"};
  // The condition is the absence of the partnership flag and not the presence of another one, so
  // flags with no kind set would get this block as well.
  if (!f.Kollektiv) r << QStringList{"WJ", "-", "SJ", "-", "AB", "-", "BLA", "LA", "-", "AW", "-"};
  r << QStringList{"RVA", "VL", "DA2", "D3L", "-", "G2", "VSA", "VTA", "PGA", "M8A", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

// The main return's pages of the other kinds stay registered, invisible.
std::vector<ReturnKind> aiKinds() {
  // One list serves all three kinds, since registration does not depend on the kind. The first and
  // the last page stand for the whole return.
  const std::vector<const char*> registered{"GHS GHA", "GHS GHD"};
  // Each kind hands aiRows() the same constant it gives as .flags. With two different constants
  // the menu expected for one kind would be held against the build of another.
  return {
      {.kind = "capital company",
       .flags = kCompany,
       .startPage = "GHS GHA",
       .rows = aiRows(kCompany),
       .registered = registered,
       .visible = {"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"}},
      {.kind = "association",
       .flags = kAssociation,
       .startPage = "VJS VJA",
       .rows = aiRows(kAssociation),
       .registered = registered,
       .invisible = {"GHS GHA", "GHS GHD"}},
      {.kind = "partnership",
       .flags = kPartnership,
       .startPage = "KKA KKA",
       .rows = aiRows(kPartnership),
       .registered = registered,
       .invisible = {"GHS GHA", "GHS GHC"}},
  };
}

QStringList arRows(const CaseFlags& f) {
  // A company is here whatever is neither an association nor a partnership. A corporation
  // therefore gets the participations, AW and the benefits sheets, but not the main return, which
  // asks for Kapital.
  const bool company = !f.Verein && !f.Kollektiv;
  // Menu rows name page A only: ARL ARB has no row, yet arKinds() expects it to be registered. The
  // numbers 1 to 17 need two digits to give R01 to R17. The separator belongs to the block, so it
  // appears and disappears with the sheets.
  const QStringList depreciation = QStringList{"ARL", "ARL ARA"} + series("R", "ARA", 1, 17, 2) + QStringList{"-"};
  // Twelve sheets numbered from 0 give A00 to A11, the last of which is Blatt 12 in arRecords().
  const QStringList benefits = QStringList{"AA"} + series("A", "AAA", 0, 12, 2) + QStringList{"-"};
  QStringList r{"Forms"};
  if (f.Kapital) r << QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "-"};
  if (f.Verein) r << QStringList{"VJ", "-"};
  if (f.Kollektiv) r << QStringList{"KK", "-", "BU", "WK", "SK", "MA", "-"};
  // Associations see the depreciation sheets as companies do. DA2 and D3L stand in this block, so
  // a partnership does not get them here; in aiRows() they belong to the tail that every kind
  // shares.
  if (!f.Kollektiv) r << depreciation << QStringList{"WJ", "DA2", "D3L", "-", "SJ", "-"};
  if (company) r << QStringList{"AB", "-"};
  if (!f.Kollektiv) r << QStringList{"BLA", "LA", "-"};
  if (company) r << QStringList{"AW", "-"} << benefits;
  r << QStringList{"RVA", "VL", "-", "G2", "VSA", "VTA", "PGA", "M8A", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

// Without a company kind the main return's pages exist, invisible; a partnership sees neither
// the depreciation nor the benefits sheets.
std::vector<ReturnKind> arKinds() {
  // Holds the ends of the canton's own series, R17 ARA and A11 AAB, and two pages without a menu
  // row, ARL ARB and A11 AAB. A series that came out one sheet short would fail here even for a
  // kind that shows none of it.
  const std::vector<const char*> registered{"GHS GHA", "GHS GHD", "ARL ARB", "R01 ARA", "R17 ARA", "A00 AAA", "A11 AAB"};
  // arRows() does not read Korporation, so this kind counts as a company by exclusion only. It
  // keeps GHS GHA as its start page although that very page is expected to be invisible: start
  // page and visibility are separate expectations.
  constexpr CaseFlags none{.Korporation = true};
  return {
      {.kind = "company",
       .flags = kCompany,
       .startPage = "GHS GHA",
       .rows = arRows(kCompany),
       .registered = registered,
       .visible = {"GHS GHA", "ARL ARA", "R17 ARA", "A00 AAA"}},
      {.kind = "association", .flags = kAssociation, .startPage = "VJS VJA", .rows = arRows(kAssociation), .registered = registered},
      {.kind = "partnership",
       .flags = kPartnership,
       .startPage = "KKA KKA",
       .rows = arRows(kPartnership),
       .registered = registered,
       .invisible = {"ARL ARA", "R05 ARA", "A00 AAA", "A11 AAA"}},
      {.kind = "none of the three",
       .flags = none,
       .startPage = "GHS GHA",
       .rows = arRows(none),
       .registered = registered,
       .invisible = {"GHS GHA", "GHS GHD"}},
  };
}

QStringList glRows(const CaseFlags& f) {
  // The same rule as in arRows(): with neither flag set the company blocks appear, while the main
  // return still needs Kapital.
  const bool company = !f.Verein && !f.Kollektiv;
  QStringList r{"Forms"};
  if (f.Kapital) r << QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "-"};
  if (f.Verein) r << QStringList{"VJ", "-"};
  if (f.Kollektiv) r << QStringList{"KK", "-", "BU", "WK", "SK", "MA", "-"};
  if (company) r << QStringList{"SRA", "SRA SRA", "SRA SRB", "-"};
  if (!f.Kollektiv) r << QStringList{"WJ", "DA2", "D3L", "-", "SJ", "-"};
  // The sheets for changes of cost appear under the group code NA alone, without rows of their
  // own. glRecords() describes ten of them, and glKinds() expects N00 NAA to be visible for the
  // company and invisible for the association.
  if (company) r << QStringList{"AB", "-", "NA", "-"};
  if (!f.Kollektiv) r << QStringList{"BLA", "LA", "-"};
  // PGA stands before VTA here, the other way round than in arRows(). The list is ordered, so
  // bringing the two functions into line would change what is expected of this menu.
  r << QStringList{"RVA", "VL", "-", "G2", "VSA", "PGA", "VTA", "M8A", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

// Every Glarus page is registered whatever the kind; without a company the main return's pages
// exist, invisible; associations and partnerships have no divisional accounts.
std::vector<ReturnKind> glKinds() {
  const std::vector<const char*> registered{"GHS GHA", "GHS GHD", "SRA SRB", "N00 NAA", "N09 NAA", "ABA ABA"};
  // Ausser is a flag glRows() does not read. The expected menu is therefore the company's without
  // the main return: SRA, AB and NA stay, and the six rows from GHS to its separator go.
  constexpr CaseFlags none{.Ausser = true};
  return {
      {.kind = "company",
       .flags = kCompany,
       .startPage = "GHS GHA",
       .rows = glRows(kCompany),
       .registered = registered,
       .visible = {"GHS GHA", "SRA SRA", "N00 NAA", "ABA ABA"}},
      {.kind = "association",
       .flags = kAssociation,
       .startPage = "VJS VJA",
       .rows = glRows(kAssociation),
       .registered = registered,
       .invisible = {"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "SRA SRA", "N00 NAA"}},
      {.kind = "partnership",
       .flags = kPartnership,
       .startPage = "KKA KKA",
       .rows = glRows(kPartnership),
       .registered = registered,
       .invisible = {"GHS GHA", "SRA SRB", "ABA ABA"}},
      {.kind = "none of the three", .flags = none, .startPage = "GHS GHA", .rows = glRows(none), .registered = registered},
  };
}

// Every entry of the menu in order, those of the main return, of the association return and of
// the company's forms hidden unless the kind has them.
QStringList neRows(const CaseFlags& f) {
  // The lambda takes the rows by value, so it can append to its own copy and return it; the range
  // loop needs a reference to change the strings in place. The suffix goes on every row of a
  // hidden block, separators included, which gives "- hidden", just as menuRows() writes a hidden
  // separator.
  const auto mark = [](QStringList rows, bool shown) {
    if (!shown)
      for (QString& row : rows) row += QStringLiteral(" hidden");
    return rows;
  };
  // Nothing is left out in this menu: the list has the same entries for every kind and only the
  // suffix changes. That fits menuRows() called with hidden set, and the NE row carries
  // .menuListsHidden for it.
  QStringList r{"Forms"};
  r << mark(QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "-"}, f.Kapital);
  r << mark(QStringList{"VJS", "VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD", "-"}, f.Verein);
  r << QStringList{"WJ", "-", "ARS", "ARS ARA", "ARS ARB", "ARS ARC", "ARS ARD", "-"};
  // CPA and AB depend on Kapital and so are hidden from associations too. No block here looks at
  // Kollektiv, so the partnership and the kind without flags have identical menus.
  r << mark(QStringList{"CPA CPA", "-", "AB", "-"}, f.Kapital);
  r << QStringList{"BLA", "LA", "-", "RVA", "DA2", "D3L", "-", "G2", "VSA", "VTA", "PGA", "M8A", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

// Without a main return of its own the return keeps the shared start page.
std::vector<ReturnKind> neKinds() {
  const std::vector<const char*> registered{"GHS GHD", "VJS VJD", "ARS ARD", "CPA CPA", "WJ0 WJB", "WJ3 WJA"};
  // No flag at all is a kind of its own. It is expected to behave as the partnership does: both
  // returns and CPA invisible, ARS visible, and GHS GHA as the start page although it cannot be
  // seen.
  constexpr CaseFlags none{};
  return {
      {.kind = "company",
       .flags = kCompany,
       .startPage = "GHS GHA",
       .rows = neRows(kCompany),
       .registered = registered,
       .invisible = {"VJS VJC"},
       .visible = {"GHS GHA", "CPA CPA", "ARS ARB"}},
      {.kind = "association",
       .flags = kAssociation,
       .startPage = "VJS VJA",
       .rows = neRows(kAssociation),
       .registered = registered,
       .invisible = {"GHS GHA", "CPA CPA"},
       .visible = {"VJS VJC", "ARS ARB"}},
      {.kind = "partnership",
       .flags = kPartnership,
       .startPage = "GHS GHA",
       .rows = neRows(kPartnership),
       .registered = registered,
       .invisible = {"GHS GHA", "VJS VJC", "CPA CPA"},
       .visible = {"ARS ARB"}},
      {.kind = "none",
       .flags = none,
       .startPage = "GHS GHA",
       .rows = neRows(none),
       .registered = registered,
       .invisible = {"GHS GHA", "VJS VJC", "CPA CPA"},
       .visible = {"ARS ARB"}},
  };
}

QStringList nwRows(const CaseFlags& f) {
  QStringList r{"Forms"};
  if (f.Kapital) r << QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "-"};
  if (f.Verein) r << QStringList{"VJS", "VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD", "-"};
  // The corporation has a return with its own pages in this canton. Each of the four kinds opens
  // its own block by its own flag, so with no flag set none of these returns appears.
  if (f.Korporation) r << QStringList{"KJS", "KJS KJA", "KJS KJB", "KJS KJC", "KJS KJD", "-"};
  if (f.Kollektiv) r << QStringList{"KK", "-", "BU", "WK", "SK", "MA", "-"};
  // Asks for Kapital and not for the absence of the other kinds, so a corporation, an association
  // and a return without a kind all go without these forms. arRows() decides its company blocks
  // the other way round, and the two conditions cannot be swapped.
  if (f.Kapital)
    r << QStringList{"WJV", "WJV WJA", "WJV WJB", "WJV WJC", "WJV WJD", "AB", "-", "SRA SRA", "-", "LXA LXA", "-"};
  if (!f.Kollektiv) r << QStringList{"BLA", "LA", "-"};
  // DA2 and D3L stand between separators of their own, where aiRows() has them directly behind VL.
  // A separator is a row like any other, so one too many or too few is a difference.
  r << QStringList{"RVA", "VL", "-", "DA2", "-", "D3L", "-", "G2", "VSA", "VTA", "PGA", "M8A", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

// Every Nidwalden page is registered whatever the kind; those of hidden entries invisible.
std::vector<ReturnKind> nwKinds() {
  // Takes the last pages of the canton's own forms, such as VJS VJD and WJV WJD, for every kind.
  // KJS KJC stands for the corporation's return.
  const std::vector<const char*> registered{"GHS GHD", "VJS VJD", "KJS KJC", "WJV WJA", "WJV WJD", "SRA SRA", "LXA LXA"};
  constexpr CaseFlags corporation{.Korporation = true};
  constexpr CaseFlags none{};
  // The visible pages go beyond the canton's own forms: ABA ABA, BLA BLA and L00 LAA are pages of
  // the groups the rows name AB, BLA and LA. Rows and pages thus check one decision from two
  // sides: the partnership has no BLA or LA row, and BLA BLA and L00 LAA are expected invisible.
  return {
      {.kind = "capital company",
       .flags = kCompany,
       .startPage = "GHS GHA",
       .rows = nwRows(kCompany),
       .registered = registered,
       .invisible = {"VJS VJA", "KJS KJD", "KKA KKA"},
       .visible = {"GHS GHA", "WJV WJB", "ABA ABA", "SRA SRA", "LXA LXA", "BLA BLA", "L00 LAA"}},
      {.kind = "association",
       .flags = kAssociation,
       .startPage = "VJS VJA",
       .rows = nwRows(kAssociation),
       .registered = registered,
       .invisible = {"GHS GHA", "GHS GHD", "WJV WJA", "WJV WJD", "ABA ABA", "SRA SRA", "LXA LXA", "KJS KJA"},
       .visible = {"VJS VJA", "VJS VJD", "BLA BLA"}},
      {.kind = "corporation", .flags = corporation, .startPage = "KJS KJA", .rows = nwRows(corporation), .registered = registered},
      {.kind = "partnership",
       .flags = kPartnership,
       .startPage = "KKA KKA",
       .rows = nwRows(kPartnership),
       .registered = registered,
       .invisible = {"BLA BLA", "L00 LAA", "GHS GHA"},
       .visible = {"KKA KKA", "MA0 MAA", "RVA RVA"}},
      {.kind = "none of them", .flags = none, .startPage = "GHS GHA", .rows = nwRows(none), .registered = registered},
  };
}

// A partnership sees none of the entries from the allocation to the salary certificates.
QStringList szRows(const CaseFlags& f) {
  QStringList r{"Forms"};
  // The checklists stand inside the block of the return, before its separator, and so come and go
  // with it: CGA and CSA with the company, CVA with the association. szKinds() tests both
  // directions, with CVA invisible for the company and CGA invisible for the association.
  if (f.Kapital) r << QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "CGA CGA", "CSA CSA", "-"};
  if (f.Verein) r << QStringList{"VJS", "VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD", "CVA CVA", "-"};
  if (f.Kollektiv) r << QStringList{"KK", "-", "BU", "WK", "SK", "MA", "-"};
  // AA and AK are rows of their own ahead of the pages they group, and no separator stands between
  // the two groups. AAA lists both of its pages, while the WJ and SJ lists appear by their codes
  // alone, though szRecords() describes their sheets.
  if (!f.Kollektiv)
    r << QStringList{"SS", "-", "WJ", "-", "SJ", "-", "AB", "-", "AA", "AAA AAA", "AAA AAB", "AK", "AK1 AKA", "AK2 AKA",
                     "AK3 AKA", "-", "SRA", "SRA SRA", "SRA SRB", "-", "BLA", "LA", "-"};
  r << QStringList{"RVA", "VL", "DA2", "D3L", "-", "G2", "VSA", "VTA", "PGA", "M8A", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

// Every Schwyz page is registered whatever the kind; those of hidden entries invisible.
std::vector<ReturnKind> szKinds() {
  // Picks the last page of each form and series, for instance WJ3 WJB, SJ3 SJB and AK3 AKA. These
  // keys are the first to disappear when a series becomes shorter or a form registers fewer pages.
  const std::vector<const char*> registered{"GHS GHD", "VJS VJD", "CGA CGA", "CSA CSA", "CVA CVA",
                                            "AAA AAB", "AK3 AKA", "SRA SRB", "WJ3 WJB", "SJ3 SJB"};
  // Without a flag szRows() still adds the block for all but partnerships. This kind therefore has
  // the lists, the allocation and the salary certificates, but no return, and GHS GHA stays its
  // start page.
  constexpr CaseFlags none{};
  return {
      {.kind = "capital company",
       .flags = kCompany,
       .startPage = "GHS GHA",
       .rows = szRows(kCompany),
       .registered = registered,
       .invisible = {"VJS VJA", "VJS VJD", "CVA CVA", "KKA KKA"},
       .visible = {"GHS GHA", "GHS GHD", "CGA CGA", "CSA CSA", "AAA AAB", "AK2 AKA", "SRA SRB", "WJ1 WJA", "SJ0 SJB"}},
      {.kind = "association",
       .flags = kAssociation,
       .startPage = "VJS VJA",
       .rows = szRows(kAssociation),
       .registered = registered,
       .invisible = {"GHS GHA", "GHS GHC", "CGA CGA", "CSA CSA"},
       .visible = {"VJS VJA", "VJS VJD", "CVA CVA", "AAA AAA"}},
      {.kind = "partnership",
       .flags = kPartnership,
       .startPage = "KKA KKA",
       .rows = szRows(kPartnership),
       .registered = registered,
       .invisible = {"GHS GHA", "VJS VJB", "AAA AAA", "AK1 AKA", "SRA SRA", "WJ0 WJA", "SJ2 SJB"},
       .visible = {"KKA KKA", "RVA RVA", "ZIA ZIA"}},
      {.kind = "none of them", .flags = none, .startPage = "GHS GHA", .rows = szRows(none), .registered = registered},
  };
}

QStringList tgRows(const CaseFlags& f) {
  // A company is here a return with Kapital or with Ausser, asked for directly. Flags with neither
  // get no company block, unlike in arRows() and glRows(), where such a return would count as a
  // company.
  const bool company = f.Kapital || f.Ausser;
  QStringList r{"Forms"};
  if (f.Kapital) r << QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "-"};
  if (f.Ausser) r << QStringList{"GAS", "GAS GAA", "GAS GAB", "GAS GAC", "GAS GAD", "-"};
  if (f.Verein) r << QStringList{"VJ", "-"};
  if (f.Kollektiv) r << QStringList{"KK", "-", "BU", "WK", "SK", "MA", "-"};
  // HJA heads the four sheets HJ0 to HJ3, each listed with its page A only. The page B of a sheet
  // has no row, but tgKinds() expects HJ3 HJB to be visible for the capital company.
  if (!f.Kollektiv) r << QStringList{"WJ", "-", "HJA"} << series("HJ", "HJA", 0, 4) << QStringList{"SAA SAA", "-"};
  if (company) r << QStringList{"HVA", "HVA HVA", "HVA HVB", "HVA HVC", "HVA HVD", "-"};
  // This block has no condition, so the depreciation sheets are the canton's own pages that a
  // partnership sees too; tgKinds() expects AA0 AAA to be visible for it.
  r << "AA" << series("AA", "AAA", 0, 4) << "-";
  if (company) r << QStringList{"ABA", "ABA ABA", "ABA ABB", "ABA ABC", "ABA ABD"};
  // A2A and AB1 are two sheets with the same page code, A2A. The TG row lists them under .federal,
  // with 1 for the first sheet and 0 for the second. They follow the ABA pages without a
  // separator.
  if (f.Kapital) r << QStringList{"A2", "A2A A2A", "AB1 A2A"};
  // No separator follows the NS sheets here. For the capital company the ND block comes next and
  // brings one; for a company outside the canton NS8 NSA is followed directly by BLA. Adding a "-"
  // to this statement would be wrong for both.
  if (company) r << "NS" << series("NS", "NSA", 0, 9);
  if (f.Kapital) r << "ND" << series("ND", "NDA", 0, 9) << "-";
  if (!f.Kollektiv) r << QStringList{"BLA", "LA", "-"};
  if (f.Kapital) r << QStringList{"BVA BVA", "-"};
  // M8A stands before PGA in this menu, another order than in szRows() or urRows(), where PGA
  // comes first.
  r << QStringList{"RVA", "VL", "DA2", "D3L", "-", "G2", "VSA", "VTA", "M8A", "PGA", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

// Every Thurgau page is registered whatever the kind; those of hidden entries invisible.
std::vector<ReturnKind> tgKinds() {
  // Besides the canton's own forms the list holds A2A A2B and AB1 A2B, second pages of the federal
  // participation sheets. They have no menu row, so only this list and the visibility samples
  // notice whether they were registered.
  const std::vector<const char*> registered{"GHS GHD", "GAS GAD", "HJ3 HJB", "SAA SAA", "HVA HVD", "AA3 AAB",
                                            "ABA ABD", "NS8 NSA", "ND8 NDA", "BVA BVA", "A2A A2B", "AB1 A2B"};
  // A company outside the canton has a return of its own, GAS, and shares the company forms except
  // for those tied to Kapital: A2, ND and BVA.
  constexpr CaseFlags outOfCanton{.Ausser = true};
  // The samples for the company outside the canton trace the conditions of tgRows(): NS4 NSA
  // visible and ND0 NDA invisible, ABA ABC visible and A2A A2A invisible. AB1 A2B shows that a
  // second page is hidden together with its first one.
  return {
      {.kind = "capital company",
       .flags = kCompany,
       .startPage = "GHS GHA",
       .rows = tgRows(kCompany),
       .registered = registered,
       .invisible = {"GAS GAA", "GAS GAB"},
       .visible = {"GHS GHA", "GHS GHC", "BVA BVA", "ND8 NDA", "A2A A2A", "AB1 A2A", "HJ3 HJB"}},
      {.kind = "company outside the canton",
       .flags = outOfCanton,
       .startPage = "GAS GAA",
       .rows = tgRows(outOfCanton),
       .registered = registered,
       .invisible = {"GHS GHA", "GHS GHD", "A2A A2A", "AB1 A2B", "ND0 NDA", "BVA BVA"},
       .visible = {"GAS GAA", "GAS GAD", "HVA HVB", "ABA ABC", "NS4 NSA", "AA2 AAB", "HJ1 HJA"}},
      {.kind = "association", .flags = kAssociation, .startPage = "VJS VJA", .rows = tgRows(kAssociation), .registered = registered},
      {.kind = "partnership",
       .flags = kPartnership,
       .startPage = "KKA KKA",
       .rows = tgRows(kPartnership),
       .registered = registered,
       .invisible = {"GHS GHA", "GAS GAA", "HJ0 HJA", "SAA SAA", "HVA HVA", "ABA ABA", "NS0 NSA"},
       .visible = {"AA0 AAA", "KKA KKA"}},
  };
}

QStringList urRows(const CaseFlags& f) {
  QStringList r{"Forms"};
  if (f.Kapital) r << QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "EGA EGA", "-"};
  // VJ is the federal group of the association's return, and EVA EVA is the canton's own
  // supplement to it. Both stand in one block, so the supplement is never shown without the return
  // it belongs to.
  if (f.Verein) r << QStringList{"VJ", "EVA EVA", "-"};
  if (!f.Kollektiv) r << QStringList{"BJS", "BJS BJA", "BJS BJB", "-"};
  if (f.Kollektiv) r << QStringList{"KK", "-", "BU", "WK", "SK", "MA", "-"};
  if (!f.Kollektiv) {
    r << "AA" << series("AA", "AAA", 0, 4) << "-" << "AS" << series("AS", "ASA", 0, 4) << "-";
    // Twenty sheets with two digits give N00 to N19. No separator closes the series here, because
    // whether one follows depends on the kind, as the next statement decides.
    r << QStringList{"WJ", "-", "SJ", "-", "SRA", "SRA SRA", "SRA SRB", "AB", "-", "NGA"} << series("N", "NGA", 0, 20, 2);
  }
  // Only the capital company has a separator behind the N sheets. For an association, or with no
  // kind set, N19 NGA is followed directly by SS.
  if (f.Kapital) r << "-";
  if (!f.Kollektiv) r << QStringList{"SS", "-", "BLA", "LA", "-", "AW", "-"};
  r << QStringList{"RVA", "VL", "DA2", "D3L", "-", "G2", "VSA", "VTA", "PGA", "M8A", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

// Every Uri page is registered whatever the kind; those of hidden entries invisible.
std::vector<ReturnKind> urKinds() {
  // Contains both supplements, EGA EGA and EVA EVA, although no kind shows the two together, and
  // the ends of the long series, N19 NGA and AB9 ABA.
  const std::vector<const char*> registered{"GHS GHA", "GHS GHD", "EGA EGA", "EVA EVA", "BJS BJB", "AA3 AAA",
                                            "AS0 ASA", "N19 NGA", "SRA SRB", "ABA ABA", "AB9 ABA"};
  // urRows() does not read Ausser, so this kind gets what every return but a partnership gets:
  // BJS, the AA, AS and N sheets and the lists. It has neither a return nor the separator that
  // goes with Kapital.
  constexpr CaseFlags none{.Ausser = true};
  return {
      {.kind = "company", .flags = kCompany, .startPage = "GHS GHA", .rows = urRows(kCompany), .registered = registered},
      {.kind = "association",
       .flags = kAssociation,
       .startPage = "VJS VJA",
       .rows = urRows(kAssociation),
       .registered = registered,
       .invisible = {"GHS GHA", "EGA EGA"},
       .visible = {"EVA EVA", "AA0 AAA"}},
      {.kind = "partnership",
       .flags = kPartnership,
       .startPage = "KKA KKA",
       .rows = urRows(kPartnership),
       .registered = registered,
       .invisible = {"GHS GHA", "EGA EGA", "BJS BJA", "AA0 AAA", "N00 NGA", "SRA SRA", "ABA ABA"}},
      {.kind = "none of the three", .flags = none, .startPage = "GHS GHA", .rows = urRows(none), .registered = registered},
  };
}

QStringList vsRows(const CaseFlags& f) {
  QStringList r{"Forms"};
  if (f.Kapital) r << QStringList{"GHS", "GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD", "-"};
  if (f.Verein) r << QStringList{"VJS", "VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD", "-"};
  if (f.Kollektiv) r << QStringList{"KK", "-", "BU", "WK", "SK", "MA", "-"};
  if (!f.Kollektiv) r << QStringList{"WJ", "-", "AAA", "AAA AAA", "AAA AAB", "-", "ISA ISA", "-", "SAA SAA", "-"};
  // The participations are withheld from associations as well as partnerships, whereas szRows()
  // withholds them from partnerships alone. A return without a kind still has them, since the
  // condition only excludes.
  if (!f.Kollektiv && !f.Verein) r << QStringList{"AB", "-"};
  if (!f.Kollektiv) r << QStringList{"BLA", "LA", "-"};
  r << QStringList{"RVA", "VL", "DA2", "D3L", "-", "G2", "VSA", "VTA", "PGA", "M8A", "-", "EP", "-", "ZIA", "-", "HFO"};
  return r;
}

// Every Valais page is registered whatever the kind; those of hidden entries invisible.
std::vector<ReturnKind> vsKinds() {
  // ABA ABB is here because the participations form has a landscape second page without a row of
  // its own. vsKinds() expects that page visible for the company and invisible for the
  // association, always together with ABA ABA.
  const std::vector<const char*> registered{"GHS GHA", "GHS GHD", "VJS VJD", "AAA AAB", "ISA ISA", "SAA SAA", "ABA ABB"};
  // Without a flag all conditions that only exclude a kind are met. vsRows() then gives the
  // company's menu without the rows of the main return.
  constexpr CaseFlags none{};
  return {
      {.kind = "capital company",
       .flags = kCompany,
       .startPage = "GHS GHA",
       .rows = vsRows(kCompany),
       .registered = registered,
       .invisible = {"VJS VJA", "VJS VJC"},
       .visible = {"GHS GHA", "GHS GHD", "ABA ABB", "AAA AAA"}},
      {.kind = "association",
       .flags = kAssociation,
       .startPage = "VJS VJA",
       .rows = vsRows(kAssociation),
       .registered = registered,
       .invisible = {"GHS GHA", "GHS GHD", "ABA ABA", "ABA ABB"},
       .visible = {"VJS VJA", "VJS VJD", "AAA AAB", "ISA ISA", "SAA SAA"}},
      {.kind = "partnership",
       .flags = kPartnership,
       .startPage = "KKA KKA",
       .rows = vsRows(kPartnership),
       .registered = registered,
       .invisible = {"GHS GHA", "VJS VJA", "AAA AAA", "ISA ISA", "SAA SAA", "ABA ABA"},
       .visible = {"KKA KKA"}},
      {.kind = "none of them", .flags = none, .startPage = "GHS GHA", .rows = vsRows(none), .registered = registered},
  };
}

// Both returns are registered whatever the kind, the hidden one invisible.
std::vector<ReturnKind> beKinds() {
  // From here on a kind is described by .shown and .federal and not by .rows. .shown holds the
  // page keys the menu shows, in order; .federal holds the federal groups as FederalGroupsRecorder
  // writes them, the code with " hidden" or " start" behind it.
  const QStringList main{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"};
  const QStringList association{"VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD"};
  // The series give 10 + 4 + 5 + 10 + 10 + 5 = 44 sheets, and VVA makes 45 entries. The second
  // series has the prefix EE and the page E1A, so its sheet code does not follow the pattern of
  // the others.
  const QStringList sheets = series("E0", "E0A", 0, 10) + series("EE", "E1A", 0, 4) + series("E2", "E2A", 0, 5) +
                             series("E3", "E3A", 0, 10) + series("E4", "E4A", 0, 10) + series("E5", "E5A", 0, 5) +
                             QStringList{"VVA VVA"};
  const QStringList federal{"RVA", "VL", "WJ", "DA2", "D3L", "G2", "VSA", "PGA", "VTA", "M8A", "BLA", "LA", "EP", "ZIA", "HFO"};
  // All kinds have the same sheets and the same federal groups; only the return in front differs.
  // The kind without a flag shows no return, yet its start page is GHS GHA: expectKind() sets that
  // key before it builds the catalogue, so a build that opens no page of its own leaves it there.
  return {
      {.kind = "company", .flags = kCompany, .startPage = "GHS GHA", .shown = main + sheets, .federal = federal},
      {.kind = "association", .flags = kAssociation, .startPage = "VJS VJA", .shown = association + sheets, .federal = federal},
      {.kind = "neither", .flags = CaseFlags{}, .startPage = "GHS GHA", .shown = sheets, .federal = federal},
  };
}

// Every Basel-Landschaft page is registered whatever the kind, the hidden ones invisible (a
// second page with the entry of its first); EB 12 is a federal form.
std::vector<ReturnKind> blKinds() {
  const QStringList main{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"};
  const QStringList association{"VJA VJA", "VJA VJB", "VJA VJC", "VJA VJD"};
  // These groups are asked for with no flag whatever the kind. DA2 comes first, before RVA, as in
  // no other canton's list here; the order is part of the expectation.
  const QStringList always{"DA2", "RVA", "D3L", "G2", "VSA", "VTA", "PGA", "M8A", "EP", "ZIA", "HFO"};
  // A hidden group is still handed to the federal forms, with its hide flag set, so it appears in
  // the recorder's list with " hidden" behind the code and is not left out. This is why the
  // expected lists have these five entries for every kind, plain or marked.
  const QStringList partnershipHidden{"KK hidden", "BU hidden", "WK hidden", "SK hidden", "MA hidden"};
  // Kept apart from the lists before and after it because the company and the association have
  // different forms around it: E20 E2A and E40 E4A for the one, V20 V2A and V40 V4A for the other.
  const QStringList shared = series("E3", "E3A", 0, 6) + series("EE", "EEA", 0, 6);
  // WJ, SA and BE appear with page A only, while E6A and BLA name both pages. The second pages of
  // the first three are visible all the same: expectOnlyShownPagesVisible() looks for the key of
  // page A too, so WJ0 WJB counts as shown when WJ0 WJA is in the list.
  const QStringList later = series("WJ", "WJA", 0, 4) + QStringList{"E6A E6A", "E6A E6B"} + series("SA", "SAA", 0, 6) +
                            series("BE", "BEA", 0, 4) + QStringList{"BLA BLA", "BLA BLB"};
  // The sums follow the menu order, and the V sheets take the places of the E sheets for an
  // association, which has no SRA. For the partnership "KK start" stands beside the start page GHS
  // GHA: the recorder changes the start page only when startOpensGroup is set, and among the rows
  // only SH sets it.
  return {
      {.kind = "company",
       .flags = kCompany,
       .startPage = "GHS GHA",
       .shown = main + series("E1", "E1A", 0, 4) + QStringList{"E20 E2A"} + shared + QStringList{"E40 E4A"} + later +
                QStringList{"SRA SRA", "VVA VVA", "FRA FRA"},
       .federal = partnershipHidden + QStringList{"LA"} + always},
      {.kind = "association",
       .flags = kAssociation,
       .startPage = "VJA VJA",
       .shown = association + series("V1", "V1A", 0, 4) + QStringList{"V20 V2A"} + shared + QStringList{"V40 V4A"} + later +
                QStringList{"VVA VVA", "FRA FRA"},
       .federal = partnershipHidden + QStringList{"LA"} + always},
      {.kind = "partnership",
       .flags = kPartnership,
       .startPage = "GHS GHA",
       .shown = QStringList{"VVA VVA", "FRA FRA"},
       .federal = QStringList{"KK start", "BU", "WK", "SK", "MA", "LA hidden"} + always},
  };
}

// Every Fribourg page is registered whatever the kind, the hidden ones invisible.
std::vector<ReturnKind> frKinds() {
  const QStringList main{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"};
  const QStringList association{"VEA VEA", "VEA VEB", "VEA VEC", "VEA VED"};
  // The first sheet has a letter in its code and the others count from 1, so the series is joined
  // from IJA and I01 to I05, six sheets in all. The zero comes from the prefix "I0", not from the
  // digits argument.
  const QStringList allocation = QStringList{"IJA IJA"} + series("I0", "IJA", 1, 5);
  const QStringList depreciation = series("AA", "AAA", 0, 4);
  const QStringList supplements = series("G3", "G3A", 0, 4);
  // The association's property forms: HJA HJA and then H00 to H03 with page VXA. The company's
  // further property sheets are the G0 series with page GXA, listed separately as further, so each
  // kind has its own four sheets of the same layout.
  const QStringList properties = QStringList{"HJA HJA"} + series("H0", "VXA", 0, 4);
  const QStringList companyLists{"WJA WJA"};
  const QStringList participations{"ABA ABA", "ABA ABB", "ZEA ZEA"};
  const QStringList further = series("G0", "GXA", 0, 4);
  const QStringList always{"RVA", "VL", "DA2", "D3L", "G2", "VSA", "VTA", "PGA", "M8A", "EP", "ZIA", "HFO"};
  const QStringList partnershipHidden{"KK hidden", "BU hidden", "WK hidden", "SK hidden", "MA hidden"};
  // The depreciation sheets are the one group common to all four kinds, and all that a partnership
  // sees of the canton's own pages. The corporation adds the allocation. Neither of them has a
  // return here, so both keep GHS GHA as the start page without showing it.
  return {
      {.kind = "company",
       .flags = kCompany,
       .startPage = "GHS GHA",
       .shown = main + supplements + allocation + companyLists + depreciation + participations + further,
       .federal = partnershipHidden + always},
      {.kind = "association",
       .flags = kAssociation,
       .startPage = "VEA VEA",
       .shown = association + properties + allocation + depreciation,
       .federal = partnershipHidden + always},
      {.kind = "partnership",
       .flags = kPartnership,
       .startPage = "GHS GHA",
       .shown = depreciation,
       .federal = QStringList{"KK start", "BU", "WK", "SK", "MA"} + always},
      {.kind = "corporation",
       .flags = CaseFlags{.Korporation = true},
       .startPage = "GHS GHA",
       .shown = allocation + depreciation,
       .federal = partnershipHidden + always},
  };
}

// Every Obwalden page is registered whatever the kind, the hidden ones invisible; the
// participations form is registered by its federal entries.
std::vector<ReturnKind> owKinds() {
  const QStringList main{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"};
  // The securities list WJ0 stands with the association's return because no other kind shows it. A
  // company has the BT sheets instead, whose pages A and B have the same second captions and cover
  // securities and debts.
  const QStringList association{"VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD", "WJ0 WJA", "WJ0 WJB"};
  // Each BT sheet has four pages, but only its page A is a menu entry; pages B to D follow it by
  // the key of page A. The SRA form is listed with both of its pages.
  const QStringList companyForms = series("BT", "BTA", 0, 4) + QStringList{"VKL VKA", "SRA SRA", "SRA SRB"};
  const QStringList everyKind = series("BL", "BLA", 0, 5) + QStringList{"FRA FRA", "BCA BCA"};
  const QStringList always{"LA", "RVA", "VL", "DA2", "D3L", "G2", "VSA", "VTA", "PGA", "M8A", "EP", "ZIA", "HFO"};
  const QStringList partnershipHidden{"KK hidden", "BU hidden", "WK hidden", "SK hidden", "MA hidden"};
  // AB and NA are hidden for all but the company. They are written out for each kind, since they
  // stand between the partnership groups and the groups in always. The partnership's list begins
  // with the same five codes, unmarked except for the start of KK.
  return {
      {.kind = "company",
       .flags = kCompany,
       .startPage = "GHS GHA",
       .shown = main + companyForms + everyKind,
       .federal = partnershipHidden + QStringList{"AB", "NA"} + always},
      {.kind = "association",
       .flags = kAssociation,
       .startPage = "VJS VJA",
       .shown = association + everyKind,
       .federal = partnershipHidden + QStringList{"AB hidden", "NA hidden"} + always},
      {.kind = "partnership",
       .flags = kPartnership,
       .startPage = "GHS GHA",
       .shown = everyKind,
       .federal = QStringList{"KK start", "BU", "WK", "SK", "MA", "AB hidden", "NA hidden"} + always},
  };
}

// Every Ticino page is registered whatever the kind, the hidden ones invisible (a later page
// with the entry of its form's first page); Allegato 5 is a federal form.
std::vector<ReturnKind> tiKinds() {
  // Takes a page key without its last letter and adds A to D, so fourPages("GHS GH") gives "GHS
  // GHA" to "GHS GHD". A full key passed in would get a second letter and match no page.
  const auto fourPages = [](const char* key) {
    QStringList keys;
    for (const char letter : {'A', 'B', 'C', 'D'}) keys << QLatin1String(key) + QLatin1Char(letter);
    return keys;
  };
  const QStringList always{"RVA", "DA2", "D3L", "G2", "VSA", "VTA", "PGA", "M8A", "EP", "ZIA", "HFO"};
  // Four codes and not five: KK is absent because the partnership has a return of the canton's
  // own, COA. Its start page is therefore COA COA, and its groups carry no " start".
  const QStringList partnershipHidden{"BU hidden", "WK hidden", "SK hidden", "MA hidden"};
  const QStringList lists{"WJV WJA", "WJV WJB"};
  // Both pages belong to a federal form, but they are among the pages the menu shows. They
  // therefore appear in .shown and do not count towards the TI row's .catalogueSize.
  const QStringList allegato5{"BLA BLA", "BLA BLB"};
  // LA and AW are decided separately, so each kind spells them out: the company has both, the
  // association LA alone, the others neither. The branch sees its four return pages and nothing
  // else of the canton's. With no kind set the list of shown pages is empty, while the groups in
  // always are still asked for.
  return {
      {.kind = "company",
       .flags = kCompany,
       .startPage = "GHS GHA",
       .shown = fourPages("GHS GH") + lists + QStringList{"A00 AMA", "A00 AMB"} + series("A", "AMA", 1, 7, 2) + allegato5 +
                series("B", "B2A", 0, 10, 2) + series("SA", "SAA", 0, 7),
       .federal = partnershipHidden + QStringList{"LA", "AW"} + always},
      {.kind = "branch",
       .flags = CaseFlags{.Ausser = true},
       .startPage = "GMS GMA",
       .shown = fourPages("GMS GM"),
       .federal = partnershipHidden + QStringList{"LA hidden", "AW hidden"} + always},
      {.kind = "association",
       .flags = kAssociation,
       .startPage = "VJS VJA",
       .shown = fourPages("VJS VJ") + lists + allegato5 + QStringList{"DSL DSA"},
       .federal = partnershipHidden + QStringList{"LA", "AW hidden"} + always},
      {.kind = "partnership",
       .flags = kPartnership,
       .startPage = "COA COA",
       .shown = fourPages("COA CO"),
       .federal = QStringList{"BU", "WK", "SK", "MA", "LA hidden", "AW hidden"} + always},
      {.kind = "no kind",
       .flags = CaseFlags{},
       .startPage = "GHS GHA",
       .shown = QStringList{},
       .federal = partnershipHidden + QStringList{"LA hidden", "AW hidden"} + always},
  };
}

// The federal groups of the Schaffhausen menu, those named hidden and the one asked to start.
QStringList shGroups(std::initializer_list<const char*> hiddenOnes, const char* start) {
  // Walks the codes in menu order and marks them, so each call gives the full list of twenty
  // groups whatever the arguments. A code passed in that is not in the list has no effect and
  // raises no error. shGroups({"AW"}, "KK") begins with "KK start" and has "AW hidden" in the
  // place of AW.
  QStringList result;
  for (const char* code : {"KK", "BU", "WK", "SK", "MA", "BLA", "LA", "AW", "RVA", "VL", "DA2", "D3L", "G2", "VSA", "VTA", "PGA",
                           "M8A", "EP", "ZIA", "HFO"}) {
    // The suffixes are added in the order the recorder uses, first " hidden" and then " start".
    // qstrcmp compares the characters; a comparison of the pointers would depend on whether equal
    // literals share storage.
    QString entry = QLatin1String(code);
    for (const char* hidden : hiddenOnes)
      if (qstrcmp(hidden, code) == 0) entry += QStringLiteral(" hidden");
    // An empty start matches no code, so the callers that expect no group to start pass "".
    if (qstrcmp(start, code) == 0) entry += QStringLiteral(" start");
    result << entry;
  }
  return result;
}

// Every Schaffhausen page is registered whatever the kind, the hidden ones invisible; the four
// main-return pages once, by their first entry.
std::vector<ReturnKind> shKinds() {
  const QStringList main{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"};
  const QStringList association{"VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD"};
  const QStringList depreciation = series("AA", "AAA", 0, 4) + series("AR", "ARA", 0, 4);
  // Two digits behind the prefix S give S00 to S05. shRecords() names no next sheet for them, so
  // this list is what shows that all six have an entry.
  const QStringList allocation = series("S", "SSA", 0, 6, 2);
  const QStringList lists{"WJV WJA", "SJV SJA", "SJV SJB"};
  // Four AB sheets and the K sheets K00 to K38, each with page A only. Their second pages have no
  // entry of their own and share the visibility of page A.
  const QStringList participations = series("AB", "ABA", 0, 4) + series("K", "KBA", 0, 39, 2);
  const QStringList dataSheet{"BCA BCA"};
  // Only here does a partnership start on a group: the SH row sets .startOpensGroup, so the
  // recorder makes the code KK the start page when that group is asked to start. None of the
  // canton's own pages is shown for it. The corporation stands for the returns without a return
  // form here; it keeps MVA, which the association does not have.
  return {
      {.kind = "company",
       .flags = kCompany,
       .startPage = "GHS GHA",
       .shown = main + depreciation + QStringList{"MVA MVA"} + allocation + lists + participations + dataSheet,
       .federal = shGroups({"KK", "BU", "WK", "SK", "MA"}, "")},
      {.kind = "association",
       .flags = kAssociation,
       .startPage = "VJS VJA",
       .shown = association + depreciation + allocation + lists + dataSheet,
       .federal = shGroups({"KK", "BU", "WK", "SK", "MA", "AW"}, "")},
      {.kind = "partnership", .flags = kPartnership, .startPage = "KK", .shown = QStringList{}, .federal = shGroups({"AW"}, "KK")},
      {.kind = "neither",
       .flags = CaseFlags{.Korporation = true},
       .startPage = "GHS GHA",
       .shown = depreciation + QStringList{"MVA MVA"} + allocation + lists + dataSheet,
       .federal = shGroups({"KK", "BU", "WK", "SK", "MA"}, "")},
  };
}

// Every Zug page is registered whatever the kind, the hidden ones invisible; DA-2 is a federal
// form.
std::vector<ReturnKind> zgKinds() {
  const QStringList main{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"};
  const QStringList association{"VJS VJA", "VJS VJB", "VJS VJC", "VJS VJD"};
  const QStringList receivables{"WJV WJA", "WJV WJB", "WJV WJC", "WJV WJD"};
  const QStringList coverLetter{"BLA BLA", "BLA BLB", "BLA BLC", "BLA BLD"};
  // Only the company has these sheets. They start with AB1, since the first sheet of the
  // participations is page BLA BLD of the cover letter form.
  const QStringList sheets{"AB1 ABA", "AB2 ABA", "AB3 ABA"};
  // Pages of the federal DA-2 form, so they count as shown but not towards the ZG row's
  // .catalogueSize of 20.
  const QStringList taxCredit{"DA2 D2A", "DA2 D2B"};
  const QStringList always{"LA", "D3L", "RVA", "VL", "G2", "VSA", "VTA", "PGA", "M8A", "EP", "ZIA", "HFO"};
  const QStringList partnershipHidden{"KK hidden", "BU hidden", "WK hidden", "SK hidden", "MA hidden"};
  // The partnership keeps BCA BCA as its one page, and the start page stays GHS GHA in spite of
  // "KK start", because this row does not set .startOpensGroup. The hidden groups are listed for
  // the other two kinds, as they are handed on with the hide flag.
  return {
      {.kind = "company",
       .flags = kCompany,
       .startPage = "GHS GHA",
       .shown = main + receivables + coverLetter + sheets + taxCredit + QStringList{"BCA BCA"},
       .federal = partnershipHidden + always},
      {.kind = "association",
       .flags = kAssociation,
       .startPage = "VJS VJA",
       .shown = association + receivables + coverLetter + taxCredit + QStringList{"BCA BCA"},
       .federal = partnershipHidden + always},
      {.kind = "partnership",
       .flags = kPartnership,
       .startPage = "GHS GHA",
       .shown = QStringList{"BCA BCA"},
       .federal = QStringList{"KK start", "BU", "WK", "SK", "MA"} + always},
  };
}

// Every page of the Zurich catalogue is registered whatever the kind, the hidden ones
// invisible; page 4 of the tax-credit forms has no menu entry but is registered with page 1.
std::vector<ReturnKind> zhKinds() {
  const QStringList main{"GHS GHA", "GHS GHB", "GHS GHC", "GHS GHD"};
  const QStringList association{"VJA VJA", "VJA VJB", "VJA VJC", "VJA VJD"};
  // Pages A to C of both tax-credit forms are menu entries. Page D is registered with page A and
  // follows its visibility, so DA2 D2D needs no entry here.
  const QStringList everyKind{"DA2 D2A", "DA2 D2B", "DA2 D2C", "D3A D3A", "D3A D3B", "D3A D3C"};
  // BLA BLA has to stay the first entry: the company's list takes everything behind it with
  // mid(1), because for a company BLA comes before the participations and must not appear twice.
  const QStringList everyKindLater = QStringList{"BLA BLA", "BJA BJA", "BJA BJB", "SAA SAA", "SAA SAB", "SAA SAC", "SAA SAD"} +
                                     series("SL", "SLA", 0, 6) + QStringList{"FRA FRA", "VVA VVA"};
  // The depreciation series needs two calls, AI0 to AI9 and A10 to A35, because a sheet code has
  // three characters. That makes 10 + 26 = 36 sheets.
  const QStringList companySheets = series("AI", "AIA", 0, 10) + series("A", "AIA", 10, 26) + series("HJ", "HJA", 0, 4) +
                                    QStringList{"EJA EJA", "EAA EAA", "EAA EAB", "AEA AEA"};
  // Both series have ten sheets and a first one with a letter, but the numbering goes on
  // differently: BE1 to BE9 after BEA, and NA0 to NA8 after NAA. Hence the different first numbers
  // with the same count of 9.
  const QStringList participations =
      QStringList{"BEA BEA"} + series("BE", "BEA", 1, 9) + QStringList{"NAA NAA"} + series("NA", "NAA", 0, 9);
  const QStringList federalCompany{"WJ", "SJ", "LA", "AB", "RVA", "G2", "VSA", "VTA", "PGA", "M8A", "EP", "ZIA", "HFO"};
  QStringList federalOther = federalCompany;
  // Replaces the fourth entry, AB, in the copy. The index counts from 0 and is tied to the order
  // of federalCompany: a group inserted before AB would make this line overwrite another code.
  federalOther[3] = QStringLiteral("AB hidden");
  // The kind that is neither uses the partnership flag. This menu has no groups for partnerships,
  // so the expected federal list is the association's, and only the pages for every kind are
  // shown.
  return {
      {.kind = "company",
       .flags = kCompany,
       .startPage = "GHS GHA",
       .shown = main + everyKind + companySheets + QStringList{"BLA BLA"} + participations + everyKindLater.mid(1),
       .federal = federalCompany},
      {.kind = "association",
       .flags = kAssociation,
       .startPage = "VJA VJA",
       .shown = association + everyKind + everyKindLater,
       .federal = federalOther},
      {.kind = "neither", .flags = kPartnership, .startPage = "GHS GHA", .shown = everyKind + everyKindLater, .federal = federalOther},
  };
}

// A case gives a page code, a kind of field, a field number and the five numbers expected for it.
// The second and third are the first and last VA field of the region, the fourth and fifth the
// first and last VN field. The first fits a number of lines, since it divides both ranges: taxes
// has 6, with VA 23 to 28, one a line, and VN 19 to 48, five a line.
std::vector<FieldRegionCase> blRegions() {
  // Eleven lines with one VA field, 4 to 14, and one VN field, 0 to 10. The next region goes on
  // with VA 15 and VN 11. The ranges stay within the page's trio in blRecords(), {31, 48, 8} for
  // E4A.
  const std::array<int, 5> accruals{11, 4, 14, 0, 10};
  const std::array<int, 5> further{6, 15, 20, 11, 16};
  const std::array<int, 5> taxes{6, 23, 28, 19, 48};
  const std::array<int, 5> none{0, 0, 0, 0, 0};
  // The cases sit on the edges: VA 14 still belongs to the first region and VA 15 to the second,
  // while VA 21 and 22 lie between two regions and give five zeros, as VN 17 and 18 do. V4A is
  // expected to answer like E4A. E1A, V2A, WJA and WJB give a region even without a kind of field.
  return {
      {"E4A", "VA", 14, accruals},
      {"E4A", "VA", 15, further},
      {"V4A", "VA", 20, further},
      {"E4A", "VA", 21, none},
      {"E4A", "VA", 22, none},
      {"E4A", "VA", 23, taxes},
      {"E4A", "VN", 10, accruals},
      {"E4A", "VN", 16, further},
      {"E4A", "VN", 17, none},
      {"E4A", "VN", 18, none},
      {"V4A", "VN", 19, taxes},
      {"E4A", "VR", 2, none},
      {"E4A", "", 0, none},
      {"E1A", "VA", 0, {8, 4, 11, 0, 79}},
      {"V2A", "", 0, {11, 4, 14, 0, 54}},
      {"WJA", "", 0, {19, 4, 60, 0, 56}},
      {"WJB", "", 0, {18, 0, 53, 0, 53}},
      // An empty code means the open page.
      {"E40 E4A", "", 0, none},
  };
}

// The ranges of WJB meet without a gap: first ends with VA 46 and VN 15, second starts with VA 47
// and VN 16. The second has eight lines with five VA and two VN fields each, 40 and 16 in all.
std::vector<FieldRegionCase> owRegions() {
  const std::array<int, 5> first{8, 0, 46, 0, 15};
  const std::array<int, 5> second{8, 47, 86, 16, 31};
  const std::array<int, 5> none{0, 0, 0, 0, 0};
  // Twenty-four lines with two VA and four VN fields each. WJA and BTA share it, and owRecords()
  // gives both pages the same trio, {53, 101, 2}, which covers the ranges.
  const std::array<int, 5> securities{24, 0, 47, 0, 95};
  // Both sides of each limit are tested: VA 86 finds the second region and VA 87 nothing, VN 31
  // finds it and VN 32 nothing. WJB needs a kind of field it knows, so VR and an empty kind give
  // zeros, while WJA and BTA have a single region and answer in any of the cases listed.
  return {
      {"WJB", "VA", 46, first},
      {"WJB", "VA", 47, second},
      {"WJB", "VA", 86, second},
      {"WJB", "VA", 87, none},
      {"WJB", "VN", 15, first},
      {"WJB", "VN", 16, second},
      {"WJB", "VN", 20, second},
      {"WJB", "VN", 31, second},
      {"WJB", "VN", 32, none},
      {"WJB", "VN", 40, none},
      {"WJB", "VR", 2, none},
      {"WJB", "", 0, none},
      {"WJA", "", 0, securities},
      {"BTA", "VN", 3, securities},
      // An empty code means the open page.
      {"BT1 BTA", "", 0, securities},
  };
}

// Five zeros mean that no region belongs to the field. Pages answer differently when the kind of
// field is empty: WJB gives zeros, AMA its one region.
std::vector<FieldRegionCase> tiRegions() {
  const std::array<int, 5> none{0, 0, 0, 0, 0};
  // WJB has four regions of five lines each, with two VA and three VN fields a line. Each starts
  // where the one before ends: VA 2, 12, 22 and 32, VN 0, 15, 30 and 45. The first two are written
  // out in their cases.
  const std::array<int, 5> wjb3{5, 22, 31, 30, 44};
  const std::array<int, 5> wjb4{5, 32, 41, 45, 59};
  const std::array<int, 5> wja3{10, 17, 36, 32, 71};
  // Four lines with four VA fields each, 6 to 21, and one VN field each, 2 to 5. The next region
  // has the same four and one on twelve lines, up to VA 69 and VN 17; 17 is also the second number
  // of B2B's trio in tiRecords().
  const std::array<int, 5> b2bLines{4, 6, 21, 2, 5};
  const std::array<int, 5> b2bMore{12, 22, 69, 6, 17};
  // The ranges of the two DSA regions meet at VA 27 and 28, but the cases do not simply follow
  // them: VA 27 is expected to give the second region, and VA 47 and VN 13, the last and first of
  // its ranges, to give none. The expectations come from the cases and cannot be worked out from
  // the ranges.
  const std::array<int, 5> dsa1{13, 2, 27, 0, 12};
  const std::array<int, 5> dsa2{10, 28, 47, 13, 22};
  const std::array<int, 5> ama{5, 7, 11, 0, 64};
  // Kinds other than VA and VN are handled page by page. On WJB a VR or VD field gets the last of
  // the four regions, and on WJA a VR field the last of three; on B2B and DSA they get none; on
  // AMA every case gets the one region.
  return {
      {"WJB", "VA", 25, wjb3},
      {"WJB", "VN", 50, wjb4},
      {"WJB", "VA", 11, {5, 2, 11, 0, 14}},
      {"WJB", "VN", 15, {5, 12, 21, 15, 29}},
      {"WJB", "VN", 44, wjb3},
      {"WJB", "VR", 0, wjb4},
      {"WJB", "VD", 1, wjb4},
      {"WJB", "", 0, none},
      {"WJA", "VA", 8, {4, 1, 8, 0, 15}},
      {"WJA", "VN", 16, {4, 9, 16, 16, 31}},
      {"WJA", "VA", 18, wja3},
      {"WJA", "VR", 1, wja3},
      {"B2B", "VA", 6, b2bLines},
      {"B2B", "VN", 5, b2bLines},
      {"B2B", "VA", 5, none},
      {"B2B", "VN", 1, none},
      {"B2B", "VN", 6, b2bMore},
      {"B2B", "VA", 69, b2bMore},
      {"B2B", "VA", 70, none},
      {"B2B", "VR", 0, none},
      {"DSA", "VA", 26, dsa1},
      {"DSA", "VN", 12, dsa1},
      {"DSA", "VA", 27, dsa2},
      {"DSA", "VN", 13, none},
      {"DSA", "VA", 47, none},
      {"DSA", "VD", 0, none},
      {"AMA", "VR", 3, ama},
      {"AMA", "", 0, ama},
      // An empty code means the open page.
      {"WJV WJB", "VA", 25, wjb3},
      {"B03 B2B", "VA", 25, b2bMore},
  };
}

// Both regions have six lines with three VA and three VN fields each, 18 and 18. The second takes
// up directly behind the first, with VA 20 after 19 and VN 18 after 17.
std::vector<FieldRegionCase> zgRegions() {
  const std::array<int, 5> first{6, 2, 19, 0, 17};
  const std::array<int, 5> second{6, 20, 37, 18, 35};
  // WJA and WJC, the receivables and the liabilities, share the two regions, as they share the
  // trio {39, 35, 2} in zgRecords(). A VR field belongs to the second region, and no kind of field
  // at all gives zeros.
  return {
      {"WJA", "VN", 18, second},
      {"WJA", "VA", 19, first},
      {"WJA", "VN", 17, first},
      {"WJA", "VA", 20, second},
      {"WJC", "VA", 2, first},
      {"WJC", "VR", 0, second},
      {"WJA", "", 0, {0, 0, 0, 0, 0}},
  };
}

// Pages of the association's debts list answer like those of the other one: SSA VN 10 gets the
// region that SJA VA 29 gets, and SSB VA 33 the region of SJB VN 35. A change to one pair concerns
// the other.
std::vector<FieldRegionCase> bsRegions() {
  const std::array<int, 5> kNoRegion{0, 0, 0, 0, 0};
  // The limits for choosing a region are wider than its ranges on some pages. WJB VA 57 gets the
  // region that ends with VA 55, VVA VN 52 the one that ends with VN 44, and VVB VA 64 and 67 the
  // one that begins with VA 68. WJA is strict at the start, where VA 6 finds nothing, and gives
  // the last region for VR.
  return {
      {"WJA", "VA", 6, kNoRegion},
      {"WJA", "VA", 7, {8, 7, 38, 0, 23}},
      {"WJA", "VA", 38, {8, 7, 38, 0, 23}},
      {"WJA", "VN", 23, {8, 7, 38, 0, 23}},
      {"WJA", "VA", 39, {5, 39, 58, 24, 38}},
      {"WJA", "VN", 38, {5, 39, 58, 24, 38}},
      {"WJA", "VA", 59, {5, 59, 78, 39, 53}},
      {"WJA", "VN", 39, {5, 59, 78, 39, 53}},
      {"WJA", "VR", 2, {5, 59, 78, 39, 53}},
      {"WJA", "", 0, kNoRegion},
      {"WJB", "VA", 57, {14, 0, 55, 0, 41}},
      {"WJB", "", 0, {14, 0, 55, 0, 41}},
      {"SJA", "VA", 8, kNoRegion},
      {"SJA", "VN", 1, kNoRegion},
      {"SJA", "VA", 9, {4, 9, 28, 2, 9}},
      {"SJA", "VA", 28, {4, 9, 28, 2, 9}},
      {"SJA", "VN", 2, {4, 9, 28, 2, 9}},
      {"SJA", "VN", 9, {4, 9, 28, 2, 9}},
      {"SJA", "VA", 29, {3, 29, 43, 10, 15}},
      {"SJA", "VR", 0, {3, 29, 43, 10, 15}},
      {"SSA", "VN", 10, {3, 29, 43, 10, 15}},
      {"SJB", "VA", 19, {4, 0, 19, 0, 7}},
      {"SJB", "VN", 8, {7, 20, 26, 8, 14}},
      {"SSB", "VA", 33, {7, 27, 33, 15, 35}},
      {"SJB", "VN", 35, {7, 27, 33, 15, 35}},
      {"SJB", "VA", 34, kNoRegion},
      {"SJB", "VR", 5, kNoRegion},
      {"VVA", "VN", 52, {15, 7, 66, 0, 44}},
      {"VVB", "VA", 63, {16, 0, 63, 0, 47}},
      {"VVB", "VN", 47, {16, 0, 63, 0, 47}},
      {"VVB", "VA", 64, {9, 68, 85, 51, 59}},
      {"VVB", "VA", 67, {9, 68, 85, 51, 59}},
      {"VVB", "VN", 48, {9, 68, 85, 51, 59}},
      {"VVB", "VN", 50, {9, 68, 85, 51, 59}},
      {"WGA", "VN", 20, {3, 3, 8, 0, 8}},
      // An empty code means the open page.
      {"WJ0 WJB", "", 0, {14, 0, 55, 0, 41}},
  };
}

}  // namespace

// The list is a function-local static: it is built on the first call, exactly once even with
// several threads, and lives to the end of the program. References to its rows stay valid for all
// tests. The functions called while building it take nothing from the tests, so the rows are the
// same whichever test asks first.
const std::vector<CatalogueRow>& catalogueRows() {
  // Designated initializers must follow the order in which the members are declared, and a member
  // left out keeps its default. AI, AR, GL, NE, NW, SZ, TG, UR and VS hand over the address of
  // their build's menu function, which is not called here. BE, BL, FR, OW, SH, TI, ZG and ZH give
  // a .catalogueSize, which has to match the number of pages in their series. FL, GE, GR, LU and
  // SO set .year to std::nullopt and bring neither records nor kinds.
  static const std::vector<CatalogueRow> rows{
      {.kanton = "AI",
       .laterPages = {"GHS GHB", "GHS GHC", "GHS GHD"},
       .federal = {{"RVA RVA", 1}, {"VJS VJA", 1}, {"VJS VJB", 0}, {"KKA KKA", 1}, {"WK0 WKA", 1}, {"AAA AAA", 0}, {"L00 LAA", 1}},
       .counts = {{"GHA", Counts{43, -1, -1}},
                  {"GHC", Counts{13, 46, 6}},
                  {"GHD", Counts{24, 23, 3}},
                  {"KKC", Counts{5, 159, 15}},
                  {"PGC", Counts{1, 0, -1}},
                  {"VJC", Counts{9, 44, 6}},
                  {"WJB", Counts{43, 85, 2}},
                  {"SJA", Counts{56, 19, 3}},
                  {"RVA", Counts{81, 26, 0}},
                  {"EPB", Counts{0, -1, -1}},
                  // A page the table does not know has no counts.
                  {"XYZ", {}},
                  {"", {}},
                  {"GHE", {}},
                  {"AAA", {}}},
       .firstLast = {{"GHA", "A007", "A035"}, {"GHB", "N000", "N051"}, {"GHC", "N000", "N045"}, {"GHD", "N000", "A023"}},
       .federalFirstLast = "VJA",
       .withoutOriginal = {"BBA", "VSC", "PGC"},
       .withOriginal = {"GHA", "VLB", "RVB", "VTA"},
       .address = {{"GHS GHA", "000 001 002 003 004 005 006 ", ""}, {"VSA VSA", kVsaTexts, kVsaNumbers}, {"GHS GHB", "", ""}},
       .federalCatalogue = true, .records = aiRecords(),
       .kinds = aiKinds(), .menuRows = canton::ai::aiMenuRows},
      {.kanton = "AR",
       .laterPages = {"GHS GHB", "GHS GHD", "ARL ARB"},
       .federal = {{"RVA RVA", 1}, {"ABA ABA", 1}, {"R18 ARA", 0}, {"A12 AAA", 0}, {"KKA KKA", 1}, {"WK0 WKA", 1}, {"AAA AAA", 0}},
       .counts = {{"ARA", Counts{21, 55, 20}},
                  {"AAA", Counts{48, 77, 3}},
                  {"GHB", Counts{9, 53, 7}},
                  {"ARB", Counts{11, 15, 5}},
                  {"KKC", Counts{5, 159, 15}},
                  {"PGC", Counts{1, 0, -1}},
                  {"ZIA", Counts{52, 45, 1}},
                  {"RVA", Counts{81, 26, 0}},
                  {"AWA", Counts{12, 17, 6}},
                  {"BUA", Counts{11, 17, 6}},
                  {"XYZ", {}},
                  {"", {}},
                  {"GHE", {}}},
       .firstLast = {{"GHA", "A007", "A035"},
                     {"GHB", "N000", "N051"},
                     {"GHC", "N000", "N045"},
                     {"GHD", "N000", "A023"},
                     {"AAA", "A004", "A048"},
                     {"AAB", "A000", "A000"},
                     {"ARA", "A003", "A021"},
                     {"ARB", "N000", "N015"}},
       .federalFirstLast = "KKA",
       .withoutOriginal = {"VLB", "RVB", "VTA", "VSC", "PGC"},
       .withOriginal = {"GHA", "ARA", "AAB", "G2C"},
       .address = {{"GHS GHA", "000 001 002 003 004 005 006 ", ""},
                   {"VSA VSA", kVsaTexts, kVsaNumbers},
                   {"GHS GHB", "", ""},
                   {"A00 AAA", "", ""}},
       .federalCatalogue = true, .records = arRecords(),
       .kinds = arKinds(), .menuRows = canton::ar::arMenuRows},
      {.kanton = "BE",
       // The main return and the associations' return register all four pages from the entry of
       // page A.
       .laterPages = {"GHS GHB", "GHS GHC", "GHS GHD", "VJS VJB", "VJS VJD"},
       .federal = {{"RVA RVA", 1},
                   {"RVA RVB", 0},
                   {"ZIA ZIA", 1},
                   {"VL0 VLA", 1},
                   {"VL1 VLA", 0},
                   {"WJ0 WJA", 1},
                   {"WJ0 WJB", 0},
                   {"L00 LAA", 1},
                   {"L01 LAA", 0},
                   {"BLA BLA", 1},
                   {"M8A M8A", 1},
                   {"G2A G2B", 0},
                   {"E60 E6A", 0},
                   {"Trenner", 0}},
       .counts = {{"GHB", Counts{19, 49, 4}},
                  {"GHD", Counts{29, 21, -1}},
                  {"VJB", Counts{19, 41, 4}},
                  {"VJC", Counts{6, 24, 5}},
                  {"E2A", Counts{14, 115, 71}},
                  {"E5A", Counts{14, 120, 72}},
                  {"D2A", Counts{86, 70, 4}},
                  {"WJB", Counts{43, 85, 2}},
                  {"G2C", Counts{1, 0, -1}},
                  {"EPC", Counts{0, -1, -1}},
                  {"BLA", Counts{22, 15, -1}},
                  {"ZIA", Counts{52, 45, 1}},
                  {"XYZ", {}},
                  {"", {}},
                  {"GHE", {}},
                  {"E6A", {}}},
       .firstLast = {{"GHA", "A005", "A018"},
                     {"GHC", "N029", "N020"},
                     {"VJA", "A008", "A018"},
                     {"VJD", "A000", "A027"},
                     {"E0A", "A017", "A010"},
                     {"E1A", "A026", "A025"},
                     {"E3A", "N000", "A020"},
                     {"E5A", "A003", "A014"},
                     {"VVA", "A000", "A012"}},
       .federalFirstLast = "WJA",
       .withoutOriginal = {"BBA", "VSC", "PGC", "G2C"},
       .withOriginal = {"G2B", "NOA", "VSA", "GHA", "E0A", "BCA"},
       .address = {{"GHS GHA",
                    "000 001 002 003 004 005 006 007 037 038 039 040 044 045 046 047 048 049 050 051 052 053 054 055 056 057 058 ",
                    ""},
                   {"VSA VSA", kVsaTexts, kVsaNumbers},
                   {"E30 E3A", "000 001 002 003 004 005 006 007 ", ""},
                   {"EE2 E1A", "000 001 002 003 004 005 006 007 ", ""},
                   {"E54 E5A", "000 001 002 003 004 005 006 007 ", ""},
                   {"GHS GHB", "", ""},
                   {"VJS VJA", "", ""}},
       .records = beRecords(),
       .kinds = beKinds(), .catalogueSize = 53, .onlyShownVisible = false},
      {.kanton = "BL",
       // A multi-page form with one entry registers from its page-A entry only; EB 12 is a
       // federal form.
       .laterPages = {"GHS GHB", "VJA VJD", "E6A E6B", "SA2 SAB", "BE1 BEB"},
       .federal = {{"BLA BLA", 1},
                   {"BLA BLB", 0},
                   {"L00 LAA", 1},
                   {"L01 LAA", 0},
                   {"KKA KKA", 1},
                   {"WK0 WKA", 1},
                   {"DA2 D2A", 1},
                   {"SJV SJA", 0},
                   {"Trenner", 0}},
       .counts = {{"SAB", Counts{49, 98, 78}},
                  {"KKC", Counts{5, 178, 18}},
                  {"BLB", Counts{30, 25, -1}},
                  {"RVB", Counts{0, -1, -1}},
                  {"XYZ", {}},
                  {"", {}},
                  {"GHE", {}},
                  {"E5A", {}}},
       .firstLast = {{"GHA", "A014", "A054"},
                     {"GHD", "N017", "A016"},
                     {"V2A", "A004", "N107"},
                     {"SAB", "N000", "A044"},
                     {"BLB", "A027", "A030"},
                     {"FRA", "A003", "A023"}},
       .federalFirstLast = "KKA",
       .withoutOriginal = {"BBA", "NOA", "VSC", "PGC"},
       .withOriginal = {"BCA", "G2C", "VSA", "PGB", "GHA", "BLA"},
       .records = blRecords(),
       .kinds = blKinds(), .catalogueSize = 65, .onlyShownVisible = true,
       .fieldRegions = blRegions(),
       .federalGrids = {{"DA2 D2A", "D2A", "D2A"}}},
      {.kanton = "BS",
       // Only a form's page-A key registers it.
       .laterPages = {"GHS GHB", "AB1 ABC", "FRA FRB", "LQA LQB"},
       .federal = {{"RVA RVA", 1}, {"RVA RVB", 0}, {"L05 LAA", 0}, {"L00 LAA", 1}, {"ZIA ZIA", 1}, {"Trenner", 0}},
       .counts = {{"GHB", Counts{14, 82, 9}}, {"GGB", Counts{-1, 33, 1}}, {"HJB", Counts{9, 4, 0}}, {"FRB", Counts{0, -1, -1}},
                  {"LAA", Counts{37, 19, 1}}, {"RVB", Counts{0, -1, -1}}, {"ZIA", Counts{52, 45, 1}}, {"VTA", Counts{30, 5, -1}},
                  {"XYZ", {}}},
       .firstLast = {{"GHA", "A007", "A029"}, {"GHC", "A000", "N171"}, {"VJD", "A000", "A032"}, {"GGB", "N000", "N033"},
                     {"WJA", "A007", "N067"}, {"WJB", "A000", "A060"}, {"SJA", "A007", "N017"}, {"SSA", "A005", "N017"},
                     {"SSB", "A000", "A029"}, {"ABA", "A005", "A005"}, {"LQB", "A001", "A000"}, {"FRB", "A000", "A000"}},
       // An unknown page goes to the federal routine, and the page still opens.
       .federalFirstLast = "D2A",
       .federalAnswers = {{0, -1}},
       .records = bsRecords(),
       .pageCounts = {{"GHS GHC", Counts{21, 171, 17}}, {"GGS GGB", Counts{-1, 33, 1}}},
       .fieldRegions = bsRegions(),
       // A page without regions gets the federal regions of the open page.
       .federalGrids = {{"RVA RVA", "", "RVA"}, {"RVA RVA", "GHB", "RVA"}}},
      {.kanton = "FL",
       .year = std::nullopt,
       // The coupon tax form registers its two pages when it is named; the enclosures go federal.
       .registering = {{"CSL CSA", 2, "Coupon"}},
       .federal = {{"HFO HFA", 0, "&Beilagen", 5}},
       .counts = {{"GHA", Counts{52, -1, -1}},  {"GHB", Counts{1, 23, 4}},     {"GHC", Counts{0, 20, 4}},    {"GHD", Counts{40, 59, -1}},
                  {"DFA", Counts{118, 77, 1}},  {"DFB", Counts{0, 50, 1}},     {"HBA", Counts{14, 84, 24}},  {"HDA", Counts{15, 77, 55}},
                  {"HDB", Counts{15, 63, 45}},  {"HHA", Counts{17, 65, 99}},   {"HHB", Counts{35, 35, 92}},  {"HIA", Counts{5, 134, 104}},
                  {"HIB", Counts{14, 35, 76}},  {"HAA", Counts{23, 129, 57}},  {"HCA", Counts{15, 127, 44}}, {"HEA", Counts{1, 44, 15}},
                  {"HFA", Counts{1, -1, 8}},    {"HGA", Counts{1, -1, 8}},     {"HUA", Counts{24, 48, -1}},  {"AEA", Counts{10, -1, -1}},
                  {"OPA", Counts{16, -1, -1}},  {"OPB", Counts{24, -1, -1}},   {"GPA", Counts{28, -1, -1}},  {"BGA", Counts{28, -1, -1}},
                  {"GPB", Counts{15, -1, -1}},  {"GPC", Counts{15, -1, -1}},   {"BGB", Counts{15, -1, -1}},  {"BGC", Counts{13, -1, -1}},
                  {"GPD", Counts{5, -1, -1}},   {"BGD", Counts{5, -1, -1}},    {"ASA", Counts{18, -1, -1}},  {"ASB", Counts{12, -1, -1}},
                  {"ALA", Counts{5, -1, -1}},   {"MMA", Counts{6, -1, -1}},    {"WRA", Counts{3, -1, -1}},   {"BCA", Counts{11, -1, -1}},
                  {"CSA", {}},                  {"RVA", {}}},
       .firstLast = {{"GHA", "A000", "A052"}, {"GHC", "A000", "N020"}, {"DFB", "A000", "N050"},
                     {"HFA", "A000", "A001"}, {"BCA", "A000", "A011"}, {"HAA", "A000", "N129"}},
       .withoutOriginal = {"BCA"},
       .withOriginal = {"bca", "HFO"}},
      {.kanton = "FR",
       // A two-page form registers from its page-A entry only.
       .laterPages = {"GHS GHB", "GHS GHD", "VEA VEB", "ABA ABB", "AA1 AAB"},
       .registering = {{"GHS GHA", 4}},
       .federal = {{"RVA RVA", 1}, {"VL0 VLA", 1}, {"KKA KKB", 0}, {"KKA KKA", 1}, {"Trenner", 0}, {"M80 M8A", 0}, {"D3L D3A", 1}},
       .counts = {{"WJA", Counts{150, 116, -1}},
                  {"VXA", Counts{103, 143, -1}},
                  {"KKC", Counts{5, 159, 15}},
                  {"ZIA", Counts{52, 45, 1}},
                  {"XYZ", {}},
                  {"", {}},
                  {"GHE", {}},
                  {"NAA", {}}},
       .firstLast = {{"GHA", "A006", "A047"},
                     {"VED", "N000", "A010"},
                     {"ABB", "N000", "A001"},
                     {"IJA", "N000", "N119"},
                     {"GXA", "A002", "A095"},
                     {"VXA", "A002", "A095"},
                     {"WJA", "A005", "A150"},
                     {"G3A", "A000", "A079"}},
       .federalFirstLast = "KKB",
       .withoutOriginal = {"BBA", "VSC", "PGC"},
       .withOriginal = {"NOA", "G2C", "VSA", "GHA", "IJA"},
       .records = frRecords(),
       .kinds = frKinds(), .catalogueSize = 39, .onlyShownVisible = true},
      {.kanton = "GE",
       .year = std::nullopt,
       .sprachwahl = 2,
       .counts = {{"TRA", Counts{10, 338, -1}}, {"AAA", Counts{35, 203, 8}}, {"IBA", Counts{12, 64, 17}}, {"IVA", Counts{12, 65, 17}},
                  {"VSA", Counts{46, 12, -1}}, {"G2A", Counts{36, 14, 1}}, {"EPC", Counts{0, -1, -1}}, {"TRD", {}}},
       .withoutOriginal = {"TRC", "TRD", "BCA", "B1A", "BVA", "V1A", "IFA", "VIA", "IBA", "IBB", "IBC", "IBD",
                           "IVA", "IVB", "IVC", "IVD", "IRA", "IRB", "VVA", "VVB", "VSC", "PGC"},
       .withOriginal = {"TRA", "VSA", "PGA", "BC1"}},
      {.kanton = "GL",
       .maxBeiblatt = 9,
       // The later change-of-cost sheets are federal ones.
       .laterPages = {"GHS GHB", "GHS GHC", "GHS GHD", "SRA SRB"},
       .federal = {{"RVA RVA", 1},
                   {"ABA ABA", 1},
                   {"ABA ABB", 0},
                   {"AB1 ABA", 0},
                   {"N10 NAA", 0},
                   {"KKA KKA", 1},
                   {"VJS VJA", 1},
                   {"M8A M8A", 1},
                   {"AAA AAA", 0}},
       .counts = {{"GHC", Counts{13, 59, 12}},
                  {"SRA", Counts{3, 23, 9}},
                  {"SRB", Counts{0, -1, -1}},
                  {"NAA", Counts{12, 84, 4}},
                  {"ABB", Counts{22, 62, 3}},
                  {"KKC", Counts{5, 159, 15}},
                  {"VSC", Counts{1, 0, -1}},
                  {"ZIA", Counts{52, 45, 1}},
                  {"XYZ", {}},
                  {"", {}},
                  {"GHE", {}},
                  {"SSA", {}},
                  {"AAA", {}}},
       .firstLast = {{"GHA", "A002", "A035"},
                     {"GHB", "N000", "N051"},
                     {"GHC", "N000", "N058"},
                     {"GHD", "N000", "A021"},
                     {"SRA", "N000", "A003"},
                     {"SRB", "A000", "A000"}},
       .federalFirstLast = "NAA",
       .withoutOriginal = {"NOA", "BBA", "VSC", "PGC"},
       .withOriginal = {"VLB", "RVB", "VTA", "G2C", "GHA", "SRB"},
       .federalCatalogue = true, .records = glRecords(),
       .kinds = glKinds(), .menuRows = canton::gl::glMenuRows},
      {.kanton = "GR",
       .year = std::nullopt,
       // A single-page sheet registers on its own call; a federal group's first page keeps its
       // takeover.
       .registering = {{"H03 HVA", 1, "Liegenschaft &4"}},
       .federal = {{"RVA RVA", 1, "&Bank"}},
       .counts = {{"GHB", Counts{17, 43, 8}}, {"BSB", Counts{0, -1, -1}}, {"RVA", Counts{81, 26, 0}}, {"WMA", Counts{184, 107, 2}},
                  {"KJD", Counts{3, 159, 18}}, {"EPC", Counts{0, -1, -1}}, {"G2C", Counts{1, 0, -1}}, {"BKA", Counts{14, 5, -1}},
                  {"VLA", {}}},
       .firstLast = {{"HBB", "N091", "N090"}, {"D2B", "A009", "A008"}, {"GHA", "A000", "A041"},
                     {"WMA", "A000", "N107"}, {"BVA", "A010", "A011"}, {"K5A", "A004", "A028"}},
       .withoutOriginal = {"VSC", "PGC", "G2C"},
       .withOriginal = {"g2c", "BCA", "TRC", "B1A"}},
      {.kanton = "LU",
       .year = std::nullopt,
       .counts = {{"GHA", Counts{46, -1, -1}}, {"GHB", Counts{17, 53, 7}}, {"KLC", Counts{16, 94, 14}}, {"D2B", Counts{155, 103, 2}},
                  {"D3B", Counts{101, 129, 2}}, {"BLA", Counts{2, -1, -1}}, {"BCA", Counts{9, -1, 2}}, {"B1A", Counts{1, -1, -1}},
                  {"RVA", Counts{81, 26, 0}}, {"BKA", Counts{15, 101, 14}}, {"SJB", Counts{52, 20, 3}}, {"G2C", Counts{1, 0, -1}}},
       .firstLast = {{"KGA", "A031", "A030"}, {"KLA", "A050", "A049"}, {"GHC", "N000", "A014"}, {"D3B", "A000", "N129"},
                     {"B1A", "A000", "A000"}},
       .withoutOriginal = {"BCA", "VSC", "PGC", "G2C"},
       .withOriginal = {"bca", "BKA", "B1A"}},
      {.kanton = "NE",
       .sprachwahl = 2,
       .laterPages = {"GHS GHB", "GHS GHD", "VJS VJC", "ARS ARB", "WJ1 WJB", "WJ3 WJB"},
       .registering = {{"GHS GHA", 4}, {"CPA CPA", 5}},
       .federal = {{"ABA ABA", 1},
                   {"ABA ABB", 0},
                   {"Trenner", 0},
                   {"RVA RVA", 1},
                   {"L00 LAA", 1},
                   {"WJ4 WJA", 0},
                   {"D3L D3A", 1},
                   {"HFO HFO", 0},
                   {"GAS GAA", 0}},
       .counts = {{"GHA", Counts{48, 12, -1}},
                  {"GHB", Counts{10, 44, 8}},
                  {"GHD", Counts{13, 21, 3}},
                  {"VJC", Counts{9, 46, 5}},
                  {"WJA", Counts{40, 82, 2}},
                  {"WJB", Counts{42, 85, 2}},
                  {"CPA", Counts{0, 40, 4}},
                  {"ARC", Counts{51, 34, 21}},
                  {"ABA", Counts{0, -1, -1}},
                  {"ABB", Counts{22, 62, 3}},
                  {"RVB", Counts{0, -1, -1}},
                  {"VSC", Counts{1, 0, -1}},
                  {"D3B", Counts{13, 4, -1}},
                  {"ZIA", Counts{52, 45, 1}},
                  {"XYZ", {}},
                  {"", {}},
                  {"GHE", {}},
                  {"WJC", {}},
                  {"gha", {}}},
       .firstLast = {{"GHA", "A006", "A035"},
                     {"GHD", "N000", "A010"},
                     {"VJA", "A006", "A033"},
                     {"VJD", "N000", "A016"},
                     {"WJA", "A000", "N082"},
                     {"ABA", "A000", "A000"},
                     {"ARA", "A001", "N037"},
                     {"ARD", "A000", "A044"},
                     {"CPA", "N000", "N039"}},
       .federalFirstLast = "WJB",
       .withoutOriginal = {"BBA", "NOA", "VSC", "PGC"},
       .withOriginal = {"VLB", "RVB", "VTA", "G2C", "GHA", "CPA"},
       .federalCatalogue = true, .records = neRecords(),
       .kinds = neKinds(), .menuRows = canton::ne::neMenuRows, .menuListsHidden = true, .startBefore = "unchanged"},
      {.kanton = "NW",
       .laterPages = {"GHS GHB", "GHS GHD", "VJS VJC", "KJS KJB", "WJV WJB", "WJV WJD"},
       .registering = {{"GHS GHA", 4}, {"LXA LXA", 5, "Spartenrechnung für Lizenzbo&xgesellschaften"}},
       .federal = {{"Trenner", 0},
                   {"KKA KKA", 1},
                   {"RVA RVA", 1},
                   {"BLA BLB", 0},
                   {"ABA ABA", 1},
                   {"WK0 WKA", 1},
                   {"L00 LAA", 1},
                   {"HFO HFO", 0},
                   {"MA0 MAA", 1}},
       // The counts in force differ from those the catalogue registers for GHB and SRA.
       .counts = {{"GHB", Counts{9, 41, 9}},
                  {"SRA", Counts{9, 83, 17}},
                  {"LXA", Counts{9, 41, 12}},
                  {"GHC", Counts{8, 41, 3}},
                  {"KJC", Counts{20, 25, 2}},
                  {"WJD", Counts{53, 132, 2}},
                  {"BKA", Counts{15, 101, 14}},
                  {"RVB", Counts{0, -1, -1}},
                  {"VSC", Counts{1, 0, -1}},
                  {"ZIA", Counts{52, 45, 1}},
                  {"XYZ", {}},
                  {"", {}},
                  {"GHE", {}},
                  {"SRB", {}},
                  {"CGA", {}},
                  {"NAA", {}}},
       .firstLast = {{"GHA", "A007", "A028"},
                     {"GHB", "N016", "N035"},
                     {"GHC", "N000", "N024"},
                     {"GHD", "N008", "A009"},
                     {"KJC", "A000", "N023"},
                     {"VJC", "N000", "N016"},
                     {"WJA", "A000", "N071"},
                     {"WJD", "A000", "A045"},
                     {"SRA", "A000", "A006"},
                     {"LXA", "A000", "A009"}},
       .federalFirstLast = "BLA",
       .withoutOriginal = {"BBA", "VSC", "PGC"},
       .withOriginal = {"NOA", "WJA", "G2C", "GHA", "SRA"},
       .federalCatalogue = true, .records = nwRecords(),
       .kinds = nwKinds(), .menuRows = canton::nw::nwMenuRows},
      {.kanton = "OW",
       .laterPages = {"GHS GHB", "VJS VJD", "WJ0 WJB", "SRA SRB", "ABA ABB"},
       .registering = {{"GHS GHA", 4}},
       .federal = {{"L00 LAA", 1},
                   {"L01 LAA", 0},
                   {"N00 NAA", 1},
                   {"N01 NAA", 0},
                   {"VL0 VLA", 1},
                   {"SJ0 SJA", 1},
                   {"AB1 ABA", 0},
                   {"KKA KKB", 0},
                   {"HFO BBA", 0}},
       .counts = {{"BTD", Counts{21, 112, 35}},
                  {"ABB", Counts{22, 62, 3}},
                  {"KKC", Counts{5, 159, 15}},
                  {"NAA", Counts{12, 84, 4}},
                  {"LAA", Counts{37, 19, 1}},
                  {"XYZ", {}},
                  {"", {}},
                  {"GHE", {}},
                  {"VKB", {}}},
       .firstLast = {{"GHA", "A023", "A037"},
                     {"GHD", "N001", "A011"},
                     {"VJA", "A022", "A021"},
                     {"WJB", "A007", "A088"},
                     {"BLA", "A004", "A071"},
                     {"SRB", "A000", "A000"},
                     {"FRA", "A009", "A015"},
                     {"BCA", "A008", "A010"}},
       .federalFirstLast = "KKA",
       .withoutOriginal = {"BBA", "NOA", "VSC", "PGC"},
       .withOriginal = {"BCA", "G2C", "VSA", "GHA", "BLA"},
       // The participations form comes with the federal menu; its first entry registers both pages.
       .recordsAfter = {{"ABA ABA", "Blatt &1"}}, .records = owRecords(),
       .kinds = owKinds(), .catalogueSize = 36, .onlyShownVisible = true,
       .fieldRegions = owRegions(),
       // Another page gets the federal regions of its code.
       .federalGrids = {{"BT1 BTA", "D2A", "D2A"}}},
      {.kanton = "SH",
       .laterPages = {"GHS GHB", "VJS VJD", "SJV SJB", "AB2 ABB", "K05 KBB"},
       .federal = {{"RVA RVA", 1}, {"RVA RVB", 0}, {"L00 LAA", 1}, {"L01 LAA", 0}, {"KKA KKA", 1}, {"BBA BBA", 0}, {"Trenner", 0}},
       .counts = {{"GHA", Counts{51, -1, -1}}, {"GHB", Counts{20, 65, 11}}, {"GHD", Counts{40, 24, 3}}, {"VJC", Counts{1, 22, 7}},
                  {"SSA", Counts{14, 110, 87}}, {"ABB", Counts{3, 60, 24}}, {"KBA", Counts{14, 39, 8}}, {"KBB", Counts{0, -1, -1}},
                  {"BCA", Counts{17, 5, -1}}, {"BUB", Counts{15, 101, 14}}, {"KKC", Counts{5, 159, 15}}, {"G2C", Counts{1, 0, -1}},
                  {"WKB", Counts{43, 85, 2}}, {"XYZ", {}}, {"GHE", {}}},
       // ARA's last field comes before its first in the page's order; the names stay as given.
       .firstLast = {{"GHA", "A005", "A033"}, {"GHD", "N000", "A014"}, {"ARA", "A008", "A006"}, {"BLB", "A000", "A000"},
                     {"KBA", "A005", "N039"}, {"BCA", "A015", "A017"}, {"VJC", "N004", "N022"}},
       .federalFirstLast = "RVA",
       .federalAnswers = {{0, 0}, {-1, -1}},
       // Only the enclosures and the federal supplements have no original form.
       .withoutOriginal = {"BBA", "VSC", "PGC"},
       .withOriginal = {"NOA", "G2C", "BCA", "GHA"},
       .records = shRecords(),
       .pageCounts = {{"S03 SSA", Counts{14, 110, 87}}},
       .kinds = shKinds(), .startOpensGroup = true, .catalogueSize = 113, .onlyShownVisible = true},
      {.kanton = "SO",
       .year = std::nullopt,
       // A single page registers alone; the federal groups keep their takeover.
       .registering = {{"HIA HIA", 1, "EB-2&0"}},
       .federal = {{"RVA RVA", 1, "Seite &1"}, {"DA2 D2A", 1, "Seite &1"}, {"DA2 D2B", 0, "Seite &2"}},
       .counts = {{"SAA", Counts{23, 104, 68}}, {"VSA", Counts{46, 12, -1}}, {"GHD", Counts{41, 0, -1}}, {"BKA", Counts{20, 98, 11}},
                  {"B1A", Counts{11, -1, 4}}, {"LAA", Counts{37, 19, 1}}, {"EPC", Counts{0, -1, -1}}, {"BLC", {}}, {"E5C", {}}},
       .firstLast = {{"GHA", "A066", "A020"}, {"K1A", "N100", "N099"}, {"BKA", "A000", "N097"}, {"MAA", "A007", "A017"}},
       .withoutOriginal = {"BKA", "BCA", "VSC", "PGC"},
       .withOriginal = {"bka", "G2C", "B1A"}},
      {.kanton = "SZ",
       .laterPages = {"GHS GHB", "GHS GHD", "VJS VJC", "AAA AAB", "SRA SRB", "WJ0 WJB", "SJ2 SJB"},
       .registering = {{"GHS GHA", 4}},
       .federal = {{"Trenner", 0},
                   {"KKA KKA", 1},
                   {"RVA RVA", 1},
                   {"BLA BLB", 0},
                   {"ABA ABA", 1},
                   {"WK0 WKA", 1},
                   {"WK1 WKA", 0},
                   {"L00 LAA", 1},
                   {"HFO HFO", 0}},
       .counts = {{"WJA", Counts{81, 62, 2}},
                  {"WJB", Counts{89, 59, 2}},
                  {"SRB", Counts{6, 109, 14}},
                  {"AAB", Counts{-1, 21, 7}},
                  {"GHC", Counts{5, 48, 7}},
                  {"VJD", Counts{18, 1, -1}},
                  {"BKA", Counts{15, 101, 14}},
                  {"KKC", Counts{5, 159, 15}},
                  {"EPC", Counts{0, -1, -1}},
                  {"SSA", Counts{21, 116, 93}},
                  {"RVB", Counts{0, -1, -1}},
                  {"VSC", Counts{1, 0, -1}},
                  {"ZIA", Counts{52, 45, 1}},
                  {"CVA", Counts{6, -1, -1}},
                  {"XYZ", {}},
                  {"", {}},
                  {"GHE", {}},
                  {"AKB", {}},
                  {"NAA", {}},
                  {"HJA", {}}},
       // The Schwyz pairs win over the federal ones; GHD starts after the field it ends on.
       .firstLast = {{"GHA", "A008", "A029"},
                     {"GHD", "A019", "A016"},
                     {"VJC", "A000", "N051"},
                     {"WJA", "A000", "N062"},
                     {"WJB", "A000", "N059"},
                     {"SJA", "A002", "N019"},
                     {"AKA", "A002", "N065"},
                     {"CGA", "A000", "A010"},
                     {"SRB", "N000", "A002"},
                     {"AAB", "N000", "N021"}},
       .federalFirstLast = "BLA",
       .withoutOriginal = {"BBA", "AKA", "VSC", "PGC"},
       .withOriginal = {"NOA", "AAA", "G2C", "GHA", "WJB"},
       .federalCatalogue = true, .records = szRecords(),
       .kinds = szKinds(), .menuRows = canton::sz::szMenuRows},
      {.kanton = "TG",
       .maxBeiblatt = 1,
       // The federal participation sheets are federal keys too.
       .laterPages = {"GHS GHB", "GHS GHC", "GAS GAD", "HJ1 HJB", "HVA HVC", "AA0 AAB", "ABA ABD"},
       .federal = {{"A2A A2A", 1},
                   {"AB1 A2A", 0},
                   {"Trenner", 0},
                   {"VJS VJA", 1},
                   {"RVA RVA", 1},
                   {"KKA KKA", 1},
                   {"WJ0 WJA", 1},
                   {"WJ1 WJA", 0},
                   {"NS9 NSA", 0}},
       .counts = {{"GHB", Counts{9, 42, 9}},
                  {"GAD", Counts{34, 24, 3}},
                  {"HVC", Counts{2, 50, 28}},
                  {"AAB", Counts{20, 35, 5}},
                  {"ABD", Counts{0, -1, -1}},
                  {"NDA", Counts{9, 89, -1}},
                  {"BVA", Counts{0, 48, 0}},
                  {"A2B", Counts{22, 62, 3}},
                  {"BKA", Counts{15, 101, 14}},
                  {"KKC", Counts{5, 159, 15}},
                  {"VSC", Counts{1, 0, -1}},
                  {"WKB", Counts{43, 85, 2}},
                  {"SKA", Counts{56, 19, 3}},
                  {"ZIA", Counts{52, 45, 1}},
                  {"XYZ", {}},
                  {"", {}},
                  {"GHE", {}},
                  {"HJC", {}},
                  {"NAA", {}}},
       .firstLast = {{"GHA", "A008", "A045"},
                     {"GHD", "N000", "A017"},
                     {"GAD", "N008", "A017"},
                     {"HJB", "N000", "A001"},
                     {"ABD", "A000", "A000"},
                     {"HVD", "A000", "A000"},
                     {"A2A", "A005", "A004"},
                     {"NSA", "A009", "A007"},
                     {"NDA", "A009", "A007"},
                     {"BVA", "A000", "N047"}},
       .federalFirstLast = "VJA",
       .withoutOriginal = {"NOA", "BBA", "VSC", "PGC"},
       .withOriginal = {"VLB", "RVB", "GHA", "BVA", "ABD"},
       .federalCatalogue = true, .records = tgRecords(),
       .kinds = tgKinds(), .menuRows = canton::tg::tgMenuRows},
      {.kanton = "TI",
       .sprachwahl = 3,
       .language = 2,
       .laterPages = {"GHS GHB", "GHS GHD", "WJV WJB", "A00 AMB", "COA COC", "B03 B2B", "SA2 SAB"},
       .registering = {{"DSL DSA", 1, "Allegato &9"}},
       .federal = {{"BLA BLA", 1},
                   {"BLA BLB", 0},
                   {"L00 LAA", 1},
                   {"L01 LAA", 0},
                   {"RVA RVA", 1},
                   {"AWA AWA", 1},
                   {"D3L D3A", 0},
                   {"KKA KKA", 0},
                   {"WK0 WKA", 1},
                   {"Trenner", 0}},
       .counts = {{"GMA", Counts{36, -1, -1}},
                  {"GHB", Counts{3, 50, 10}},
                  {"VJC", Counts{13, 42, 6}},
                  {"SAB", Counts{11, 106, 36}},
                  {"BLA", Counts{51, 22, -1}},
                  {"BLB", Counts{0, -1, -1}},
                  {"LAA", Counts{37, 19, 1}},
                  {"WKB", Counts{42, 85, 2}},
                  {"RVB", Counts{0, -1, -1}},
                  {"ZIA", Counts{52, 45, 1}},
                  {"XYZ", {}},
                  {"", {}},
                  {"GHE", {}},
                  {"E1A", {}}},
       .firstLast = {{"GHA", "A005", "A035"},
                     {"GHD", "N000", "A023"},
                     {"VJC", "A006", "N042"},
                     {"COB", "N010", "N033"},
                     {"SAB", "N001", "A011"},
                     {"B2B", "A002", "A072"},
                     {"BLB", "A000", "A000"},
                     {"DSA", "A003", "A050"}},
       .federalFirstLast = "RVA",
       .withoutOriginal = {"BBA", "NOA", "VSC", "PGC"},
       .withOriginal = {"BCA", "G2C", "VSA", "PGB", "GHA", "BLA", "B2A"},
       .records = tiRecords(),
       .kinds = tiKinds(), .catalogueSize = 62, .onlyShownVisible = true,
       .fieldRegions = tiRegions(),
       .federalGrids = {{"DA2 D2A", "D2A", "D2A"}}},
      {.kanton = "UR",
       .maxBeiblatt = 9,
       .laterPages = {"GHS GHB", "GHS GHC", "GHS GHD", "BJS BJB", "SRA SRB"},
       .federal = {{"RVA RVA", 1},
                   {"RVA RVB", 0},
                   {"VL0 VLA", 1},
                   {"WJ0 WJB", 0},
                   {"SJ0 SJA", 1},
                   {"L00 LAA", 1},
                   {"L01 LAA", 0},
                   {"BUA BUA", 1},
                   {"AWA AWA", 1},
                   {"SSA SSA", 0},
                   {"AB0 ABA", 0},
                   {"Trenner", 0}},
       .counts = {{"GHC", Counts{13, 46, 6}},
                  {"BJB", Counts{10, 9, 1}},
                  {"NGA", Counts{9, 99, 4}},
                  {"SRB", Counts{6, 109, 14}},
                  {"AWA", Counts{12, 17, 6}},
                  {"BUA", Counts{11, 17, 6}},
                  {"KKC", Counts{5, 159, 15}},
                  {"SSA", Counts{21, 116, 93}},
                  {"RVB", Counts{0, -1, -1}},
                  {"VSC", Counts{1, 0, -1}},
                  {"WKB", Counts{43, 85, 2}},
                  {"ZIA", Counts{52, 45, 1}},
                  {"XYZ", {}},
                  {"", {}},
                  {"GHE", {}},
                  {"AB1", {}},
                  {"NAA", {}}},
       .firstLast = {{"GHA", "A007", "A035"},
                     {"GHD", "N000", "A023"},
                     {"NGA", "A004", "N084"},
                     {"SRB", "N000", "A002"},
                     {"ABA", "A000", "A021"},
                     {"BJB", "N000", "A010"},
                     {"EVA", "A000", "A003"}},
       .federalFirstLast = "KKB",
       .withoutOriginal = {"VLB", "RVB", "VTA", "VSC", "PGC"},
       .withOriginal = {"VLA", "RVA", "BBA", "NOA", "G2C", "GHA", "ABA"},
       .federalCatalogue = true, .records = urRecords(),
       .kinds = urKinds(), .menuRows = canton::ur::urMenuRows},
      {.kanton = "VS",
       .sprachwahl = 2,
       .laterPages = {"GHS GHB", "GHS GHD", "VJS VJC", "AAA AAB", "ABA ABB"},
       .registering = {{"GHS GHA", 4}},
       .federal = {{"Trenner", 0},
                   {"RVA RVA", 1},
                   {"KKA KKA", 1},
                   {"KKA KKB", 0},
                   {"WJ0 WJA", 1},
                   {"WJ1 WJA", 0},
                   {"L00 LAA", 1},
                   {"HFO HFO", 0},
                   {"BBA BBA", 0}},
       .counts = {{"GHA", Counts{34, -1, -1}},
                  {"GHC", Counts{4, 16, 1}},
                  {"SAA", Counts{10, 118, 44}},
                  {"ISA", Counts{5, 118, 44}},
                  {"VJA", Counts{35, -1, -1}},
                  {"VJC", Counts{3, 15, 1}},
                  {"ABA", Counts{6, -1, -1}},
                  {"ABB", Counts{22, 62, 3}},
                  {"BKA", Counts{15, 101, 14}},
                  {"KKC", Counts{5, 159, 15}},
                  {"VSC", Counts{1, 0, -1}},
                  {"WKB", Counts{43, 85, 2}},
                  {"RVB", Counts{0, -1, -1}},
                  {"ZIA", Counts{52, 45, 1}},
                  {"XYZ", {}},
                  {"", {}},
                  {"GHE", {}},
                  {"ISB", {}},
                  {"AAC", {}},
                  {"VEA", {}}},
       .firstLast = {{"GHA", "A007", "A031"},
                     {"GHB", "N000", "N026"},
                     {"GHD", "N000", "A008"},
                     {"VJA", "A007", "A032"},
                     {"VJC", "A000", "N014"},
                     {"VJD", "N000", "A013"},
                     {"AAA", "A001", "N075"},
                     {"AAB", "A000", "A035"},
                     {"ISA", "N025", "N112"},
                     {"SAA", "N025", "N112"}},
       .federalFirstLast = "ABB",
       .withoutOriginal = {"NOA", "BBA", "VSC", "PGC"},
       .withOriginal = {"VLB", "RVB", "GHA", "SAA", "VSB"},
       .federalCatalogue = true, .records = vsRecords(),
       .kinds = vsKinds(), .menuRows = canton::vs::vsMenuRows},
      {.kanton = "ZG",
       .laterPages = {"GHS GHB", "VJS VJD", "WJV WJC", "BLA BLB"},
       .federal = {{"L00 LAA", 1},
                   {"L01 LAA", 0},
                   {"KKA KKA", 1},
                   {"KKA KKB", 0},
                   {"EPA EPA", 1},
                   {"SJV SJA", 1},
                   {"ABA ABA", 1},
                   {"D3L D3A", 0},
                   {"Trenner", 0}},
       .counts = {{"KKC", Counts{5, 159, 15}},
                  {"LAA", Counts{37, 19, 1}},
                  {"SKB", Counts{52, 20, 3}},
                  {"XYZ", {}},
                  {"", {}},
                  {"GHE", {}}},
       .firstLast = {{"GHA", "A039", "A036"},
                     {"GHD", "N000", "A024"},
                     {"VJC", "A011", "A014"},
                     {"WJA", "A002", "A039"},
                     {"BLB", "A026", "A025"},
                     {"BLD", "A023", "A017"},
                     {"BCA", "A008", "A009"}},
       .federalFirstLast = "ABA",
       .withoutOriginal = {"NOA", "BBA", "BCA", "VSC", "PGC"},
       .withOriginal = {"BLA", "GHA", "VSA", "PGB"},
       .records = zgRecords(),
       .kinds = zgKinds(), .catalogueSize = 20, .onlyShownVisible = false,
       .fieldRegions = zgRegions(),
       .federalGrids = {{"WJV WJD", "WJD", "WJD"}}},
      {.kanton = "ZH",
       // A sheet of the depreciation series registers alone, with its two pages.
       .laterPages = {"GHS GHB", "DA2 D2C", "SAA SAB", "AI3 AIB"},
       .registering = {{"A38 AIA", 2}},
       .federal = {{"WJ0 WJA", 1}, {"WJ0 WJB", 0}, {"L00 LAA", 1}, {"L01 LAA", 0}, {"ABA ABA", 1}, {"M01 M8A", 0}},
       .counts = {{"GHA", Counts{46, -1, -1}}, {"GHB", Counts{5, 53, 7}}, {"SAD", Counts{-1, 15, -1}}, {"D2B", Counts{255, 178, 2}},
                  {"D3D", Counts{28, -1, -1}}, {"DXA", Counts{155, 77, -1}}, {"HJA", Counts{158, 50, -1}}, {"SLA", Counts{8, 67, 22}},
                  {"VVA", Counts{17, -1, -1}}, {"LAA", Counts{37, 19, 1}}, {"WJB", Counts{43, 85, 2}}, {"EPC", Counts{0, -1, -1}},
                  {"M8A", Counts{22, 4, -1}}, {"ABB", Counts{22, 62, 3}}, {"XYZ", {}}, {"GHE", {}}},
       // GHD's first field comes after its last one in the page's order; the names stay as given.
       .firstLast = {{"GHA", "A002", "A039"}, {"GHD", "A021", "A020"}, {"VJD", "A000", "A025"}, {"D2B", "N000", "A155"},
                     {"DAA", "A000", "A000"}, {"EAB", "N000", "A001"}, {"SAD", "N000", "N015"}, {"D3C", "A000", "A028"},
                     {"BJB", "A000", "A004"}, {"DXA", "A000", "A000"}},
       // A federal page gets what the federal routine answers, whatever it is.
       .federalFirstLast = "LAA",
       .federalAnswers = {{0, 0}, {-1, -1}},
       .records = zhRecords(),
       .pageCounts = {{"SAA SAD", Counts{-1, 15, -1}}},
       .kinds = zhKinds(), .catalogueSize = 139, .onlyShownVisible = true},
  };
  return rows;
}

// Searches the list from the front and returns the first row whose code is equal, upper and lower
// case kept apart, so "zh" finds nothing. The result refers to the static list and must not
// outlive the program's static objects; it is not a copy.
const CatalogueRow& catalogueRow(const std::string& kanton) {
  for (const CatalogueRow& row : catalogueRows())
    if (kanton == row.kanton) return row;
  // An unknown code throws and names itself in the message, so a mistyped canton shows up as such.
  // Returning a reference leaves no way to report "not found" by value.
  throw std::runtime_error("no catalogue row " + kanton);
}

}  // namespace canton_testing
