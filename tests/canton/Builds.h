#pragma once

// The table of canton builds: one row per build, read by the checks every build must pass
// (`EveryBuild/…` suites). A new build adds its row here with its demo data; what a build
// cannot pass yet, or does differently on purpose, is stated in its row, never as a test on
// the canton code.

#include "canton/be/BeCantonLayer.h"
#include "canton/be/BeFirmenBerechnung.h"
#include "canton/bl/BlCantonLayer.h"
#include "canton/bl/BlFirmenBerechnung.h"
#include "canton/bs/BsCantonLayer.h"
#include "canton/bs/BsFirmenBerechnung.h"
#include "canton/common/BuildIdentity.h"
#include "canton/common/FirmenBerechnung.h"
#include "canton/fl/FlCantonLayer.h"
#include "canton/fr/FrCantonLayer.h"
#include "canton/fr/FrFirmenBerechnung.h"
#include "canton/fl/FlEtaxXml.h"
#include "canton/ge/GeBarcodeXml.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/gl/GlCantonLayer.h"
#include "canton/gl/GlFirmenBerechnung.h"
#include "canton/tg/TgCantonLayer.h"
#include "canton/tg/TgFirmenBerechnung.h"
#include "canton/ar/ArCantonLayer.h"
#include "canton/ar/ArFirmenBerechnung.h"
#include "canton/sz/SzCantonLayer.h"
#include "canton/sz/SzFirmenBerechnung.h"
#include "canton/ne/NeCantonLayer.h"
#include "canton/ne/NeFirmenBerechnung.h"
#include "canton/nw/NwCantonLayer.h"
#include "canton/nw/NwFirmenBerechnung.h"
#include "canton/vs/VsCantonLayer.h"
#include "canton/vs/VsFirmenBerechnung.h"
#include "canton/ai/AiCantonLayer.h"
#include "canton/ai/AiFirmenBerechnung.h"
#include "canton/gr/GrBarcodeXml.h"
#include "canton/gr/GrCantonLayer.h"
#include "canton/gr/GrFirmenBerechnung.h"
#include "canton/ju/JuCantonLayer.h"
#include "canton/ju/JuFirmenBerechnung.h"
#include "canton/lu/LuBarcodeRecords.h"
#include "canton/lu/LuBarcodeXml.h"
#include "canton/lu/LuCantonLayer.h"
#include "canton/lu/LuFirmenBerechnung.h"
#include "canton/ow/OwAztec.h"
#include "canton/ow/OwCantonLayer.h"
#include "canton/ow/OwFirmenBerechnung.h"
#include "canton/sh/ShBarcodeXml.h"
#include "canton/sh/ShCantonLayer.h"
#include "canton/sh/ShFirmenBerechnung.h"
#include "canton/so/SoBarcodeRecords.h"
#include "canton/so/SoBarcodeXml.h"
#include "canton/so/SoCantonLayer.h"
#include "canton/ti/TiCantonLayer.h"
#include "canton/ti/TiFirmenBerechnung.h"
#include "canton/ur/UrCantonLayer.h"
#include "canton/ur/UrFirmenBerechnung.h"
#include "canton/so/SoFirmenBerechnung.h"
#include "canton/zg/ZgBarcode.h"
#include "canton/zg/ZgCantonLayer.h"
#include "canton/zg/ZgFirmenBerechnung.h"
#include "canton/zh/ZhCantonLayer.h"
#include "canton/zh/ZhFirmenBerechnung.h"
#include "core/CantonLayer.h"
#include "core/Speichern.h"
#include "exchange/BarcodeMap.h"
#include "exchange/Compression.h"
#include "exchange/MapXml.h"
#include "forms/PageGlobals.h"
#include "tools/demodata/DemoBaselLandAssociation.h"
#include "tools/demodata/DemoBaselLandPreviousYear.h"
#include "tools/demodata/DemoBaselLandReturn.h"
#include "tools/demodata/DemoBernPreviousYear.h"
#include "tools/demodata/DemoBernReturn.h"
#include "tools/demodata/DemoGlarusPreviousYear.h"
#include "tools/demodata/DemoGlarusReturn.h"
#include "tools/demodata/DemoThurgauPreviousYear.h"
#include "tools/demodata/DemoThurgauReturn.h"
#include "tools/demodata/DemoAppenzellPreviousYear.h"
#include "tools/demodata/DemoAppenzellReturn.h"
#include "tools/demodata/DemoSchwyzPreviousYear.h"
#include "tools/demodata/DemoSchwyzReturn.h"
#include "tools/demodata/DemoNeuchatelReturn.h"
#include "tools/demodata/DemoNeuchatelPreviousYear.h"
#include "tools/demodata/DemoValaisPreviousYear.h"
#include "tools/demodata/DemoValaisReturn.h"
#include "tools/demodata/DemoNidwaldenPreviousYear.h"
#include "tools/demodata/DemoNidwaldenReturn.h"
#include "tools/demodata/DemoInnerrhodenPreviousYear.h"
#include "tools/demodata/DemoInnerrhodenReturn.h"
#include "tools/demodata/DemoBaselPreviousYear.h"
#include "tools/demodata/DemoBaselAssociation.h"
#include "tools/demodata/DemoBaselReturn.h"
#include "tools/demodata/DemoFribourgPreviousYear.h"
#include "tools/demodata/DemoFribourgReturn.h"
#include "tools/demodata/DemoGrisonsAssociation.h"
#include "tools/demodata/DemoGrisonsPartnership.h"
#include "tools/demodata/DemoGrisonsPreviousYear.h"
#include "tools/demodata/DemoGrisonsReturn.h"
#include "tools/demodata/DemoJuraPreviousYear.h"
#include "tools/demodata/DemoJuraReturn.h"
#include "tools/demodata/DemoLiechtensteinReturn.h"
#include "tools/demodata/DemoLucerneForms.h"
#include "tools/demodata/DemoLucernePreviousYear.h"
#include "tools/demodata/DemoLucerneReturn.h"
#include "tools/demodata/DemoObwaldenPreviousYear.h"
#include "tools/demodata/DemoObwaldenReturn.h"
#include "tools/demodata/DemoPreviousYear.h"
#include "tools/demodata/DemoSchaffhausenPreviousYear.h"
#include "tools/demodata/DemoSchaffhausenReturn.h"
#include "tools/demodata/DemoSchaffhausenSheets.h"
#include "tools/demodata/DemoSolothurnPreviousYear.h"
#include "tools/demodata/DemoSolothurnReturn.h"
#include "tools/demodata/DemoSolothurnSheets.h"
#include "tools/demodata/DemoTicinoPreviousYear.h"
#include "tools/demodata/DemoTicinoReturn.h"
#include "tools/demodata/DemoUriPreviousYear.h"
#include "tools/demodata/DemoUriReturn.h"
#include "tools/demodata/DemoZugAssociation.h"
#include "tools/demodata/DemoZugPreviousYear.h"
#include "tools/demodata/DemoZugReturn.h"
#include "tools/demodata/DemoZurichAllocation.h"
#include "tools/demodata/DemoZurichPreviousYear.h"
#include "tools/demodata/DemoZurichReturn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace canton_testing {

// What the build prints on its barcode page.
enum class BarcodeKind {
  None,
  Pdf417Chunks,     // PDF417 symbols, each a numbered chunk of a zip archive of the XML document
  Pdf417Container,  // a PDF417 series of a tagged container of the zlib-compressed XML document
  Pdf417Zip,        // a PDF417 series of a header and a zip archive of the XML document
  TaggedText,       // a PDF417 series of the zlib-compressed tagged records of the pages as text
  Aztec,
  Code128PageCodes  // a Code 128 band per page
};

// Whether the barcode's content is packed with zlib before it is encoded.
constexpr bool packedWithZlib(BarcodeKind kind) { return kind == BarcodeKind::Pdf417Container || kind == BarcodeKind::TaggedText; }

// A value of the demo company's stored main return as a page of it shows it.
struct ShownValue {
  const char* page;   // "GHS GHB"
  const char* field;  // "N000"
  const char* text;   // "100'000.00"
};

// A value typed into a field of the main return and the text the field shows once the return
// is opened again.
struct TypedValue {
  const char* page;
  const char* field;
  const char* typed;
  const char* shown;
};

// A list page of the demo return whose table takes an inserted line: the field the line is
// inserted at, the page row of the line's cells, the index of its first text cell and the
// number of cells from one line to the next; no page where the build's demo has no such list.
struct TableLine {
  const char* page = nullptr;
  const char* field = nullptr;
  int row = 0;
  int cell = 0;
  int width = 0;
};

// How a build's ErsteLetzteFelder answers for a page of the federal forms.
enum class FederalFirstLast {
  Status,  // the status of the federal routine
  Handled  // -1, whatever the federal routine says
};

struct BuildRow {
  const char* kanton;  // the canton code, also the row's name in test names
  std::function<std::unique_ptr<core::CantonLayer>()> layer;
  std::function<canton::BuildIdentity()> identity;
  std::int16_t sprachwahl;  // the language the build starts in: 1 German, 2 French, 3 Italian
  std::int32_t demoReturn;  // the demo company's return
  std::int32_t associationReturn = 0;  // 0: the build has no such demo return
  std::int32_t partnershipReturn = 0;
  std::int32_t previousYearReturn = 0;
  const char* startPage = "GHS GHA";
  BarcodeKind barcode = BarcodeKind::None;

  // The start-up, the catalogue, the pages, their links and options, the readers and the
  // dispatcher (the checks that need no demo folder).
  // The identity's values that differ between builds; the others are the same for all.
  // The form language the build fixes; none: the settings decide.
  std::optional<std::int16_t> formLanguage = std::nullopt;
  // The build asks for its language at its first start when the settings hold none, and stores
  // the choice; the checks store the row's language before they start it.
  bool languageChoice = false;
  const char* barcodeVer = "1";
  // The build switches PDF417 on although none of its pages prints a symbol.
  bool pdf417WithoutSymbols = false;
  // The build prints symbols of its own but keeps PDF417 off.
  bool pdf417Off = false;
  bool noAssistent = true;        // guided input switched off
  bool markerFilesFirst = false;  // takes the program folder itself before the configuration step
  // Page codes the catalogue holds under the build's return kinds, federal ones among them:
  // the every-page checks see the whole catalogue.
  std::vector<const char*> somePages = {};
  FederalFirstLast federalFirstLast = FederalFirstLast::Status;
  // Pages whose first or last field, as the build's table names it, is not on the page.
  std::vector<const char*> firstLastOffPage = {};
  // The forms whose readers switch on hidden values beyond their pages, none of which is stored.
  std::vector<const char*> switchesBeyondPages = {};
  // The pages whose fields carry captions from the build's table beside their codes; none: the
  // build's captions are checked on its own pages.
  std::vector<const char*> captionPages = {};
  // Whether the main return computes yet; a build whose calculation comes with a later step
  // says so here, and that step sets it. Until then its demo return hands no figures to the
  // tax computation.
  bool mainReturnComputes = true;
  // Pages whose link rows record their state in hidden values beyond the page's count: set in
  // memory, never stored.
  std::vector<const char*> linkStatesBeyondPages = {};
  // The dispatcher raises a routine's error to a caller that takes errors (no redraw); false:
  // it shows the error and refreshes the page whatever the caller asked.
  bool errorsReachTheCaller = true;
  // With errors kept from the caller: the page is refreshed after an error also when the caller
  // asked for no redraw; false: then it is left as it is.
  bool errorRefreshesWithoutRedraw = true;
  // The dispatcher catches no routine's error: it reaches the caller also when the caller asked
  // for the page to be redrawn, and the page is then neither refreshed nor redrawn.
  bool errorsAlwaysReachTheCaller = false;
  // The notes page "NOA" has no pre-printed form.
  bool notesWithoutOriginal = true;
  // The enclosures page "BBA" has no pre-printed form.
  bool enclosuresWithoutOriginal = true;
  // A page the build's link table does not hold gets the federal links; false: only the pages of
  // the federal forms, any other page none.
  bool federalLinksForUnknownPages = true;
  // Pages whose link rows also name computed fields ("R003"), as the build's rules give them.
  std::vector<const char*> computedLinks = {};
  // Pages whose link rows take no tab over (IndexOfTab -1), as the build's rules give them.
  std::vector<const char*> linksWithoutTab = {};
  // Pages whose link rows take the master data's contact tab over (IndexOfTab 1).
  std::vector<const char*> linksOnContactTab = {};
  // The build has table pages of its own.
  bool tablePages = true;
  // The build has few forms of its own (a main return and divisional accounts, the rest federal):
  // the every-page checks expect some own pages and forms rather than more than ten.
  bool fewOwnForms = false;
  // The build's only own form is its main return of four pages (AI): the every-page checks
  // expect those rather than more.
  bool mainReturnOnly = false;
  // The build keeps the shared grid regions of core::CantonLayer, whose fresh table comes through
  // the canton services: the check installs them as the build's start does.
  bool sharedGrids = false;
  // The demo seeds the build's return types in every language; false: only German ones, while the
  // build reads its language from the settings and its types in that language (BE), so the
  // settings checks keep the build's language.
  bool typesInEveryLanguage = true;

  // What the checks on the demo folder need.
  // The canton's definitions file, below the program folder.
  const char* definitionsFile = nullptr;
  // Without it the build reads its definitions in its other language, so only a malformed file
  // is reported.
  bool definitionsInEveryLanguage = false;
  // More pages than this in the demo return's catalogue.
  int pagesAtLeast = 0;
  // A stored value of the main return on a page other than GHC and GHD.
  ShownValue stored{};
  // A value of the master data in the main return once it is opened through the master data.
  ShownValue masterData{};
  TypedValue typed{};
  TableLine tableLine{};
  // What the barcode carries unpacked, as the build makes it for the open return; the symbols
  // on a full barcode sheet; the schema its document validates against, below the program
  // folder.
  std::function<QByteArray()> barcodeContent{};
  int symbolsPerSheet = 0;
  const char* barcodeSchema = nullptr;
  // The barcode sheets open the printed return; false: they end it, after the forms whose
  // content they carry.
  bool barcodeSheetsFirst = true;
  // The foot line that numbers the printed pages ("n" of "m"), where the build prints one.
  const char* footLine = nullptr;
  // What the tax computation command opens: the company window with the build's computation
  // as its main installs it, or else the build's page that answers it; with neither the
  // command says that the return has no tax computation.
  std::function<std::unique_ptr<canton::FirmenBerechnung>()> firmenBerechnung{};
  const char* taxPage = nullptr;
  // The main return's pages whose hand-over record a save of the demo return fills.
  const char* handOverPages = "A";
  // The company type of this year that the carry-over gives last year's demo return.
  int carriedType = 0;
  // The pages pictured for the developer beside the main return's first page.
  std::vector<const char*> screenshotPages{};
  // The pages are laid out from the build's page tables with the captions of its table beside
  // their fields; Geneva's are drawn after the official forms, their texts on the page.
  bool captionedPages = true;
};

// Whether the code is one of a row's list.
inline bool listed(const std::vector<const char*>& list, const QString& code) {
  return std::any_of(list.begin(), list.end(), [&](const char* entry) { return code == QLatin1String(entry); });
}

inline void PrintTo(const BuildRow& row, std::ostream* out) { *out << row.kanton; }

// The test-name suffix of a row: its canton code, so that `ctest -R GR` runs the build's checks.
inline std::string buildName(const testing::TestParamInfo<BuildRow>& info) { return info.param.kanton; }

template <class Layer>
std::unique_ptr<core::CantonLayer> makeLayer() {
  return std::make_unique<Layer>();
}

template <class Berechnung>
std::unique_ptr<canton::FirmenBerechnung> makeBerechnung() {
  return std::make_unique<Berechnung>();
}

// The content of each build's barcode for the open return, as the build makes it.
namespace barcode_content {

inline QByteArray geneva() {
  return exchange::ansiBytes(canton::ge::barcode::BarcodeDocument(
      core::cantonLayer(), canton::ge::barcode::shippedMaps(),
      [](const QString& code, const QString& group, const QString& pages, bool noParent) {
        core::Speichern(false, code, group, pages, false, noParent, false, false);
      }));
}

// The XML as the check builds it; the run builds it again.
inline QByteArray grisons() {
  bool writeFile = false;
  canton::gr::CheckBarcodeData(false, writeFile, -1);
  forms::PageGlobals& g = forms::pageGlobals();
  const QByteArray xml = g.gBarcodeData;
  g.gBarcodeData.clear();
  g.gBarcodeMeldung.clear();
  return xml;
}

// The e-filing XML as the check builds it; the run builds it again.
inline QByteArray schaffhausen() {
  bool writeFile = false;
  canton::sh::CheckBarcodeData(false, writeFile, true);
  forms::PageGlobals& g = forms::pageGlobals();
  const QByteArray xml = g.gBarcodeData;
  g.gBarcodeData.clear();
  g.gBarcodeMeldung.clear();
  return xml;
}

inline QByteArray solothurn() {
  QStringList unreadablePages;
  return exchange::ansiBytes(canton::so::SoBarcodeText(canton::so::SoBarcodeSourceOfReturn(unreadablePages)));
}

inline QByteArray lucerne() {
  QStringList unreadable;
  QStringList unreadablePages;
  return exchange::ansiBytes(canton::lu::LuBarcodeText(canton::lu::LuBarcodeSourceOfReturn(unreadable, unreadablePages)));
}

// The text before packing; the run builds it again.
inline QByteArray zug() {
  QStringList unreadablePages;
  const QByteArray text = exchange::ansiBytes(canton::zg::ZgBarcodeText(unreadablePages));
  forms::pageGlobals().gBarcodeData.clear();
  return text;
}

// The working text before it is compressed; the run builds it again.
inline QByteArray obwalden() { return exchange::ansiBytes(canton::ow::OwAztecText()); }

inline QByteArray liechtenstein() {
  return exchange::latin1WithReferences(
      canton::fl::EtaxDocument(core::cantonLayer(), canton::fl::openReturnIdentity(), [] { return exchange::ReadBarcodeMap(); }));
}

}  // namespace barcode_content

inline const BuildRow kBuilds[] = {
    {.kanton = "GE",
     .layer = makeLayer<canton::ge::GeCantonLayer>,
     .identity = canton::ge::genevaIdentity,
     .sprachwahl = 2,
     .demoReturn = 1,
     .previousYearReturn = demodata::kPreviousYearReturn,
     .barcode = BarcodeKind::Pdf417Chunks,
     .barcodeVer = "1.1",
     .markerFilesFirst = true,
     .somePages = {"GHA", "GHD", "VEA", "IBA", "IVD", "TRC", "EAB", "B3A", "HHA", "BCA", "B1A", "RVA", "G2A"},
     // The tax simulation's readers switch its values on anew at every read, more than its
     // pages hold; TR's sixth switch of page C is read by nothing.
     .switchesBeyondPages = {"IB", "IV", "IR", "VV", "TR"},
     .definitionsFile = "GE/GE15J1.xml",
     .pagesAtLeast = 100,
     .stored = {"GHS GHB", "N000", "500'000"},
     .masterData = {"GHS GHA", "A051", "20-150-042"},
     .typed = {"GHS GHB", "N030", "15000", "15'000"},
     .barcodeContent = barcode_content::geneva,
     .symbolsPerSheet = 2,
     .footLine = "Page (\\d+)/(\\d+)",
     .taxPage = "IBS IBA",
     .carriedType = 21,
     .captionedPages = false},
    {.kanton = "GR",
     .layer = makeLayer<canton::gr::GrCantonLayer>,
     .identity = canton::gr::grisonsIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kAlpinaReturn,
     .associationReturn = demodata::kGrAssociationReturn,
     .partnershipReturn = demodata::kGrPartnershipReturn,
     .previousYearReturn = demodata::kGrPreviousYearReturn,
     .barcode = BarcodeKind::Pdf417Container,
     .formLanguage = 0,
     .somePages = {"GHA", "WJB", "WMA", "D3A", "ABA", "KJD", "BCA", "BKA", "BVA", "RVA", "G2C", "EPA"},
     // The last fields of ABA (A102) and KJD (A023) lie beyond the pages' text values: End
     // stays where it is there, as on any page whose target field is missing.
     .firstLastOffPage = {"ABA", "KJD"},
     // The supplementary depreciation sheets share form 17's reader, which also switches on
     // its page B; the sheets have none.
     .switchesBeyondPages = {"AR"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD", "VEA", "VEB", "VEC", "VED"},
     .definitionsFile = "GR/GR15J.xml",
     .pagesAtLeast = 140,
     .stored = {"GHS GHB", "N000", "100'000.00"},
     .masterData = {"GHS GHA", "A000", "Alpina Holz AG"},
     .typed = {"GHS GHB", "N025", "50000", "50'000.00"},
     .tableLine = {"WJV WJA", "A000", 0, 0, 5},
     .barcodeContent = barcode_content::grisons,
     .symbolsPerSheet = 4,
     .barcodeSchema = "GR/2014DeklarationGRjur.xsd",
     .firmenBerechnung = makeBerechnung<canton::gr::GrFirmenBerechnung>,
     .carriedType = 71,
     .screenshotPages = {"WJV WJA", "GHS GHB", "GHS GHD"}},
    {.kanton = "SO",
     .layer = makeLayer<canton::so::SoCantonLayer>,
     .identity = canton::so::solothurnIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kAarefeldReturn,
     .associationReturn = demodata::kSoAssociationReturn,
     .partnershipReturn = demodata::kSoPartnershipReturn,
     .previousYearReturn = demodata::kSoPreviousYearReturn,
     .barcode = BarcodeKind::TaggedText,
     .formLanguage = 0,
     .somePages = {"GHA", "VJD", "E3B", "E5B", "SAB", "KKD", "BKA", "WKA", "WKB", "NGA", "HIA", "B1A", "RVA"},
     // Solothurn answers -1 for the federal pages too, whatever their routine says.
     .federalFirstLast = FederalFirstLast::Handled,
     .captionPages = {"GHA", "GHB", "GHC", "GHD", "VJA", "VJB", "VJC", "VJD"},
     .definitionsFile = "SO/SO15J.xml",
     .pagesAtLeast = 100,
     .stored = {"GHS GHB", "N000", "200'000.00"},
     .masterData = {"GHS GHA", "A069", "CHE-000.000.505"},
     .typed = {"GHS GHB", "N001", "4321", "4'321.00"},
     .tableLine = {"E30 E3B", "A002", 1, 2, 3},
     .barcodeContent = barcode_content::solothurn,
     .symbolsPerSheet = 2,
     .barcodeSheetsFirst = false,
     .firmenBerechnung = makeBerechnung<canton::so::SoFirmenBerechnung>,
     .carriedType = 91,
     .screenshotPages = {"S00 SAA"}},
    {.kanton = "LU",
     .layer = makeLayer<canton::lu::LuCantonLayer>,
     .identity = canton::lu::luzernIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kReusstalReturn,
     .associationReturn = demodata::kLuAssociationReturn,
     .partnershipReturn = demodata::kLuPartnershipReturn,
     .previousYearReturn = demodata::kLuPreviousYearReturn,
     .barcode = BarcodeKind::TaggedText,
     .formLanguage = 0,
     // Lucerne keeps guided input.
     .noAssistent = false,
     .somePages = {"GHA", "VJD", "KGD", "KLB", "AAA", "ASA", "ABA", "D2B", "D3B", "B6A", "B1A", "BKA", "SJB", "LAA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD", "VJA", "VJB", "VJC", "VJD"},
     .definitionsFile = "LU/LU15J.xml",
     .pagesAtLeast = 100,
     .stored = {"GHS GHB", "N000", "200'000.00"},
     .masterData = {"GHS GHA", "A001", "Reusstal Präzision AG"},
     .typed = {"GHS GHB", "N001", "4321", "4'321.00"},
     .tableLine = {"D3L D3B", "A000", 1, 0, 4},
     .barcodeContent = barcode_content::lucerne,
     .symbolsPerSheet = 2,
     .firmenBerechnung = makeBerechnung<canton::lu::LuFirmenBerechnung>,
     .carriedType = 101,
     .screenshotPages = {"GHS GHB", "D3L D3A"}},
    {.kanton = "FL",
     .layer = makeLayer<canton::fl::FlCantonLayer>,
     .identity = canton::fl::liechtensteinIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kRheinbogenReturn,
     .barcode = BarcodeKind::Pdf417Zip,
     .formLanguage = 0,
     .barcodeVer = "1.0",
     .somePages = {"GHA", "DFA", "HAA", "HCA", "HIA", "BCA", "BGD"},
     // The tax allocation's reader switches on A15 too, which nothing reads.
     .switchesBeyondPages = {"HD"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD"},
     .definitionsFile = "FL/FL15J.xml",
     .pagesAtLeast = 38,
     .stored = {"GHS GHB", "N000", "482'600.00"},
     .masterData = {"GHS GHA", "A052", "Rheinbogen Handels AG"},
     .typed = {"GHS GHC", "N002", "4321", "4'321.00"},
     .barcodeContent = barcode_content::liechtenstein,
     .symbolsPerSheet = 2,
     .barcodeSchema = "FL/FL15J_etax.xsd",
     .barcodeSheetsFirst = false,
     .screenshotPages = {"GHS GHB", "HAS HAA", "BCA BCA"}},
    // No barcode: the build prints no PDF417 symbols.
    {.kanton = "BS",
     .layer = makeLayer<canton::bs::BsCantonLayer>,
     .identity = canton::bs::baselIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kRheinbordReturn,
     .associationReturn = demodata::kBsAssociationReturn,
     .previousYearReturn = demodata::kBsPreviousYearReturn,
     .formLanguage = 0,
     .somePages = {"GHA", "GHD", "WJA", "WJB", "SJA", "SSA", "GLA", "ABA", "VJA", "HVA", "RVA"},
     // Its table answers for the federal pages too.
     .federalFirstLast = FederalFirstLast::Handled,
     // The last fields its table names for WJA (N067), WJB (A060), SJA and SSA (N017) are not on
     // the pages: End goes to the last field of the page's order that is.
     .firstLastOffPage = {"WJA", "WJB", "SJA", "SSA"},
     // The readers of GH (C.D150) and VA switch on hidden values beyond their pages: set in
     // memory for the calculations, never stored.
     .switchesBeyondPages = {"GH", "VA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD"},
     .definitionsFile = "BS/BS15J.xml",
     .pagesAtLeast = 60,
     .stored = {"GHS GHB", "N000", "600'000.00"},
     .masterData = {"GHS GHA", "A001", "Rheinbord Apparatebau AG"},
     .typed = {"GHS GHB", "N001", "4321", "4'321.00"},
     .firmenBerechnung = makeBerechnung<canton::bs::BsFirmenBerechnung>,
     .carriedType = 125,
     .screenshotPages = {"GHS GHB", "GHS GHD", "ABA ABB", "GL0 GLA", "AWA AWA", "HJA HJA", "BLA BLA"}},
    // Its pages carry Code 128 page codes.
    {.kanton = "ZH",
     .layer = makeLayer<canton::zh::ZhCantonLayer>,
     .identity = canton::zh::zurichIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kSeeweidReturn,
     .associationReturn = demodata::kZhAssociationReturn,
     .previousYearReturn = demodata::kZhPreviousYearReturn,
     .barcode = BarcodeKind::Code128PageCodes,
     // Zurich keeps guided input.
     .noAssistent = false,
     .somePages = {"GHA", "GHD", "VJA", "VJD", "D2B", "D2D", "DAA", "D3B", "AIA", "HJA", "BEA", "NAA", "SAD", "SLB", "VVA", "LAA", "WJA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD"},
     .definitionsFile = "ZH/ZH15J.xml",
     .pagesAtLeast = 200,
     .stored = {"GHS GHB", "N000", "123'456.00"},
     .masterData = {"GHS GHA", "A007", "Seeweid Maschinenbau AG"},
     .typed = {"GHS GHB", "N001", "4321", "4'321.00"},
     .firmenBerechnung = makeBerechnung<canton::zh::ZhFirmenBerechnung>,
     .carriedType = 133,
     .screenshotPages = {"GHS GHB", "BEA BEA", "AI0 AIA", "HJ0 HJA"}},
    // The data sheet carries the e-filing XML in a PDF417 series of the tagged container.
    {.kanton = "SH",
     .layer = makeLayer<canton::sh::ShCantonLayer>,
     .identity = canton::sh::schaffhausenIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kRandenblickReturn,
     .associationReturn = demodata::kShAssociationReturn,
     .previousYearReturn = demodata::kShPreviousYearReturn,
     .barcode = BarcodeKind::Pdf417Container,
     .formLanguage = 0,
     .somePages = {"GHA", "GHD", "VJA", "VJD", "AAA", "ARA", "MVA", "SSA", "WJA", "SJB", "ABA", "ABB", "KBA", "KBB", "BCA", "KKD"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD"},
     // The participation sheets' page A keeps one hidden value; its master-data rows record
     // their fixed state in hidden value 100: set in memory, never stored.
     .linkStatesBeyondPages = {"ABA"},
     // Its dispatcher shows a routine's error and refreshes the page also when the caller asked
     // for no redraw; the notes page has an official form.
     .errorsReachTheCaller = false,
     .notesWithoutOriginal = false,
     .definitionsFile = "SH/SH15J.xml",
     .pagesAtLeast = 100,
     .stored = {"GHS GHB", "N000", "123'456.00"},
     .masterData = {"GHS GHA", "A041", "928"},
     .typed = {"GHS GHB", "N001", "4321", "4'321.00"},
     .barcodeContent = barcode_content::schaffhausen,
     .symbolsPerSheet = 2,
     .barcodeSchema = "SH/2014DeklarationSHjur.xsd",
     .barcodeSheetsFirst = false,
     .firmenBerechnung = makeBerechnung<canton::sh::ShFirmenBerechnung>,
     .carriedType = 141,
     .screenshotPages = {"GHS GHB", "BCA BCA"}},
    {.kanton = "ZG",
     .layer = makeLayer<canton::zg::ZgCantonLayer>,
     .identity = canton::zg::zugIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kLorzenauReturn,
     .associationReturn = demodata::kZgAssociationReturn,
     .previousYearReturn = demodata::kZgPreviousYearReturn,
     .barcode = BarcodeKind::TaggedText,
     .formLanguage = 0,
     // Zug keeps guided input.
     .noAssistent = false,
     .somePages = {"GHA", "GHD", "VJA", "VJD", "WJA", "WJD", "BLB", "BLD", "ABA", "BCA", "KKA", "LAA", "D2A", "RVA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD"},
     // Its dispatcher shows a routine's error and refreshes the page also when the caller asked
     // for no redraw.
     .errorsReachTheCaller = false,
     .definitionsFile = "ZG/ZG15J.xml",
     .pagesAtLeast = 30,
     .stored = {"GHS GHB", "N000", "360'000.00"},
     .masterData = {"GHS GHA", "A039", "CHE-000.000.929"},
     // The federal column follows the canton's: the typed value goes into the canton's.
     .typed = {"GHS GHB", "N025", "4321", "4'321.00"},
     .barcodeContent = barcode_content::zug,
     .symbolsPerSheet = 4,
     .firmenBerechnung = makeBerechnung<canton::zg::ZgFirmenBerechnung>,
     .carriedType = 147,
     .screenshotPages = {"GHS GHD", "WJV WJA"}},
    // No barcode: the build writes none. Its dispatcher lets a routine's error reach every
    // caller, which shows it.
    {.kanton = "BL",
     .layer = makeLayer<canton::bl::BlCantonLayer>,
     .identity = canton::bl::baselLandIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kBirsmattReturn,
     .associationReturn = demodata::kBlAssociationReturn,
     .previousYearReturn = demodata::kBlPreviousYearReturn,
     .formLanguage = 0,
     .somePages = {"GHA", "GHD", "VJA", "VJD", "E1A", "E2A", "E4A", "WJA", "WJB", "E6B", "SAB", "BEA", "BEB", "SRA", "VVA",
                   "FRA", "BLB", "KKD", "LAA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD"},
     // The later EB 05 sheets keep the state of their master-data rows in hidden value 100,
     // beyond their pages: set in memory, never stored.
     .linkStatesBeyondPages = {"WJA", "WJB"},
     .errorsAlwaysReachTheCaller = true,
     .definitionsFile = "BL/BL15J.xml",
     .pagesAtLeast = 80,
     .stored = {"GHS GHB", "N024", "150'000.00"},
     .masterData = {"GHS GHA", "A042", "CH-280.3.033.033-3"},
     .typed = {"GHS GHB", "N027", "4321", "4'321.00"},
     .firmenBerechnung = makeBerechnung<canton::bl::BlFirmenBerechnung>,
     .carriedType = 157,
     .screenshotPages = {"GHS GHB", "E40 E4A"}},
    // The build prints Aztec symbols, PDF417 is off: the data sheet carries the tagged records
    // of the return, compressed behind their prefix, nine symbols to a sheet.
    {.kanton = "OW",
     .layer = makeLayer<canton::ow::OwCantonLayer>,
     .identity = canton::ow::obwaldenIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kSarnaheimReturn,
     .previousYearReturn = demodata::kOwPreviousYearReturn,
     .barcode = BarcodeKind::Aztec,
     .formLanguage = 0,
     .somePages = {"GHA", "GHD", "VJA", "VJD", "WJA", "WJB", "BTA", "BTD", "VKA", "SRA", "SRB", "FRA", "BLA", "ABB", "BCA",
                   "KKD", "NAA", "LAA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD", "BCA"},
     .definitionsFile = "OW/OW15J.xml",
     .pagesAtLeast = 60,
     .stored = {"GHS GHB", "N000", "180'000.00"},
     .masterData = {"GHS GHA", "A001", "941"},
     .typed = {"GHS GHB", "N001", "4321", "4'321.00"},
     .tableLine = {"BT0 BTA", "A000", 0, 0, 2},
     .barcodeContent = barcode_content::obwalden,
     .symbolsPerSheet = 9,
     .firmenBerechnung = makeBerechnung<canton::ow::OwFirmenBerechnung>,
     .carriedType = 181,
     .screenshotPages = {"GHS GHB"}},
    // Italian forms; PDF417 is switched on but no Ticino page carries a canton symbol.
    {.kanton = "TI",
     .layer = makeLayer<canton::ti::TiCantonLayer>,
     .identity = canton::ti::ticinoIdentity,
     .sprachwahl = 3,
     .demoReturn = demodata::kCastagnetoReturn,
     .previousYearReturn = demodata::kTiPreviousYearReturn,
     .formLanguage = 2,
     .pdf417WithoutSymbols = true,
     // Ticino keeps guided input.
     .noAssistent = false,
     .somePages = {"GHA", "GHD", "GMA", "GMD", "VJA", "VJC", "COA", "COD", "WJA", "WJB", "AMA", "AMB", "B2A", "B2B", "SAA",
                   "SAB", "DSA", "BLA", "BLB", "LAA", "AWA", "RVA"},
     // Allegato 3's reader switches on Allegato 4's first flag on every sheet; the sheets A01 to
     // A07 have no page B, so it is set in memory and never stored.
     .switchesBeyondPages = {"AM"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD", "GMA", "GMB", "GMC", "GMD", "VJA", "VJB", "VJC", "VJD"},
     // Its dispatcher shows a routine's error and refreshes the page also when the caller asked
     // for no redraw.
     .errorsReachTheCaller = false,
     .definitionsFile = "TI/TI15J2.xml",
     .pagesAtLeast = 60,
     .stored = {"GHS GHB", "N000", "180'000.00"},
     .masterData = {"GHS GHA", "A011", "937"},
     .typed = {"GHS GHB", "N003", "4321", "4'321.00"},
     .firmenBerechnung = makeBerechnung<canton::ti::TiFirmenBerechnung>,
     .carriedType = 165,
     .screenshotPages = {"B00 B2A", "WJV WJB"}},
    // No barcode: the build writes none.
    {.kanton = "BE",
     .layer = makeLayer<canton::be::BeCantonLayer>,
     .identity = canton::be::bernIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kAarmattReturn,
     .previousYearReturn = demodata::kBePreviousYearReturn,
     .formLanguage = 0,
     .languageChoice = true,
     .somePages = {"GHA", "GHD", "VJA", "VJD", "E0A", "E1A", "E2A", "E3A", "E4A", "E5A", "VVA", "WJA", "D2A", "BLA", "LAA",
                   "G2C", "VSA", "ZIA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD", "VJA", "VJB", "VJC", "VJD"},
     // The read-only rows of the E2 and E5 sheets keep their fixed state in hidden value 100,
     // beyond the sheets' three: set in memory, never stored.
     .linkStatesBeyondPages = {"E2A", "E5A"},
     // Its dispatcher shows a routine's error and refreshes the page also when the caller asked
     // for no redraw.
     .errorsReachTheCaller = false,
     // Its pages without an original are the enclosures and the federal supplements only.
     .notesWithoutOriginal = false,
     // The first E3 sheet's total of its later sheets opens no master-data tab.
     .linksWithoutTab = {"E3A"},
     .tablePages = false,
     .sharedGrids = true,
     .typesInEveryLanguage = false,
     .definitionsFile = "BE/BE15J.xml",
     .pagesAtLeast = 60,
     .stored = {"GHS GHB", "N000", "100'000.00"},
     .masterData = {"GHS GHA", "A006", "CH-035.3.039.039-9"},
     .typed = {"GHS GHB", "N002", "4321", "4'321.00"},
     .firmenBerechnung = makeBerechnung<canton::be::BeFirmenBerechnung>,
     .carriedType = 175,
     .screenshotPages = {"GHS GHB", "E20 E2A", "E30 E3A"}},
    {.kanton = "UR",
     .layer = makeLayer<canton::ur::UrCantonLayer>,
     .identity = canton::ur::uriIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kReussfeldReturn,
     .previousYearReturn = demodata::kUrPreviousYearReturn,
     .formLanguage = 0,
     .somePages = {"GHA", "GHB", "GHD", "EGA", "EVA", "BJA", "BJB", "AAA", "ASA", "ABA", "NGA", "SRA", "SRB", "VJA",
                   "KKA", "SSA", "WJA", "LAA", "VTA", "ZIA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD"},
     // The participation sheets' rows filled by the program keep their fixed state in hidden
     // value 100, beyond the sheets' five: set in memory, never stored.
     .linkStatesBeyondPages = {"ABA"},
     // Its pages without an original are the supplements of the federal lists and forms, neither
     // the notes nor the enclosures.
     .notesWithoutOriginal = false,
     .enclosuresWithoutOriginal = false,
     .tablePages = false,
     .sharedGrids = true,
     .definitionsFile = "UR/UR15J.xml",
     .pagesAtLeast = 60,
     .stored = {"GHS GHB", "N000", "320'000.00"},
     .masterData = {"GHS GHA", "A001", "945"},
     // Page 2's federal values follow their cantonal ones while linked: the typed value goes to
     // an input of page 3.
     .typed = {"GHS GHC", "N003", "4321", "4'321.00"},
     .firmenBerechnung = makeBerechnung<canton::ur::UrFirmenBerechnung>,
     .carriedType = 197,
     .screenshotPages = {"GHS GHB"}},
    // French forms; PDF417 off and no canton barcode.
    {.kanton = "JU",
     .layer = makeLayer<canton::ju::JuCantonLayer>,
     .identity = canton::ju::juraIdentity,
     .sprachwahl = 2,
     .demoReturn = demodata::kVorbourgReturn,
     .previousYearReturn = demodata::kJuPreviousYearReturn,
     .formLanguage = 1,
     .somePages = {"GHA", "GHD", "GCA", "GCD", "GAA", "GAD", "HJA", "F6B", "CAB", "ABB", "INA", "ACB", "DDB", "BRB", "FNB",
                   "PAB", "P2A", "RLB", "LRA", "AAA", "BLA", "LAA", "VSA", "ZIA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD"},
     // Its dispatcher shows a routine's error and refreshes the page also when the caller asked
     // for no redraw.
     .errorsReachTheCaller = false,
     .tablePages = false,
     .definitionsFile = "JU/JU15J1.xml",
     .pagesAtLeast = 60,
     .stored = {"GHS GHB", "N000", "168'000.00"},
     .masterData = {"GHS GHA", "A000", "CH-670.3.043.043-3"},
     .typed = {"GHS GHB", "N002", "4321", "4'321.00"},
     .firmenBerechnung = makeBerechnung<canton::ju::JuFirmenBerechnung>,
     .handOverPages = "",
     .carriedType = 187,
     .screenshotPages = {"GHS GHB", "GHS GHC", "ABA ABB"}},
    // German or French as the user chose: the checks start it in German. No barcode.
    {.kanton = "FR",
     .layer = makeLayer<canton::fr::FrCantonLayer>,
     .identity = canton::fr::fribourgIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kSarinemontReturn,
     .associationReturn = demodata::kFrAssociationReturn,
     .previousYearReturn = demodata::kFrPreviousYearReturn,
     .languageChoice = true,
     .somePages = {"GHA", "GHB", "GHC", "GHD", "VEA", "VEB", "VEC", "VED", "G3A", "HJA", "VXA", "IJA", "WJA", "AAA", "AAB",
                   "ABA", "ABB", "ZEA", "GXA", "RVA", "ZIA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD", "VEA", "VEB", "VEC", "VED"},
     // Its dispatcher shows a routine's error and refreshes the page also when the caller asked
     // for no redraw.
     .errorsReachTheCaller = false,
     // The notes page has a pre-printed form.
     .notesWithoutOriginal = false,
     .definitionsFile = "FR/FR15J.xml",
     .definitionsInEveryLanguage = true,
     .pagesAtLeast = 60,
     .stored = {"GHS GHB", "N000", "250'000.00"},
     .masterData = {"GHS GHA", "A000", "CH-217.3.048.048-8"},
     .typed = {"GHS GHB", "N002", "4321", "4'321.00"},
     .firmenBerechnung = makeBerechnung<canton::fr::FrFirmenBerechnung>,
     .carriedType = 207,
     .screenshotPages = {"GHS GHC", "I01 IJA"}},
    // German forms; PDF417 is switched on but the build writes no barcode document, so no page
    // carries a symbol.
    {.kanton = "GL",
     .layer = makeLayer<canton::gl::GlCantonLayer>,
     .identity = canton::gl::glarusIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kLinthbodenReturn,
     .previousYearReturn = demodata::kGlPreviousYearReturn,
     .formLanguage = 0,
     .pdf417WithoutSymbols = true,
     // Glarus keeps guided input.
     .noAssistent = false,
     .somePages = {"GHA", "GHB", "GHC", "GHD", "SRA", "SRB", "NAA", "ABA", "ABB", "VJA", "KKA", "WJA", "BLA", "LAA", "VTA",
                   "ZIA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD"},
     // Its dispatcher shows a routine's error and refreshes the page also when the caller asked
     // for no redraw.
     .errorsReachTheCaller = false,
     .tablePages = false,
     .fewOwnForms = true,
     .sharedGrids = true,
     .definitionsFile = "GL/GL15J.xml",
     .pagesAtLeast = 60,
     .stored = {"GHS GHB", "N000", "410'000.00"},
     .masterData = {"GHS GHA", "A001", "CH-160.3.055.055-5"},
     .typed = {"GHS GHC", "N003", "4321", "4'321.00"},
     .firmenBerechnung = makeBerechnung<canton::gl::GlFirmenBerechnung>,
     .carriedType = 237,
     .screenshotPages = {"GHS GHB"}},
    // German forms; PDF417 is switched on but the build writes no barcode document, so no page
    // carries a symbol.
    {.kanton = "TG",
     .layer = makeLayer<canton::tg::TgCantonLayer>,
     .identity = canton::tg::thurgauIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kThurauReturn,
     .previousYearReturn = demodata::kTgPreviousYearReturn,
     .formLanguage = 0,
     .pdf417WithoutSymbols = true,
     // Thurgau keeps guided input.
     .noAssistent = false,
     .somePages = {"GHA", "GHD", "GAA", "GAD", "HJA", "HJB", "SAA", "HVC", "AAA", "AAB", "ABB", "ABD", "NSA", "NDA", "BVA",
                   "A2A", "A2B", "VJA", "KKA", "WJA", "BLA", "LAA", "ZIA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD", "GAA", "GAB", "GAC", "GAD"},
     // The fields the program fills record their state in hidden value 100, beyond the four of
     // the hidden equity.
     .linkStatesBeyondPages = {"BVA"},
     // Its dispatcher shows a routine's error and refreshes the page also when the caller asked
     // for no redraw.
     .errorsReachTheCaller = false,
     .federalLinksForUnknownPages = false,
     .tablePages = false,
     .definitionsFile = "TG/TG15J.xml",
     .pagesAtLeast = 80,
     .stored = {"GHS GHB", "N000", "4'800'000.00"},
     .masterData = {"GHS GHA", "A001", "Thurau Präzisionsmechanik AG"},
     .typed = {"GHS GHB", "N005", "4321", "4'321.00"},
     .firmenBerechnung = makeBerechnung<canton::tg::TgFirmenBerechnung>,
     .carriedType = 259,
     .screenshotPages = {"GHS GHB", "GHS GHD", "ABA ABB", "ABA ABC", "BVA BVA"}},
    // German forms without guided input and without a barcode.
    {.kanton = "AR",
     .layer = makeLayer<canton::ar::ArCantonLayer>,
     .identity = canton::ar::appenzellIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kSaentisblickReturn,
     .previousYearReturn = demodata::kArPreviousYearReturn,
     .formLanguage = 0,
     .somePages = {"GHA", "GHB", "GHC", "GHD", "ARA", "ARB", "AAA", "AAB", "ABA", "ABB", "VJA", "KKA", "WJA", "BLA", "LAA",
                   "AWA", "VTA", "ZIA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD"},
     // Its dispatcher shows a routine's error and refreshes the page also when the caller asked
     // for no redraw.
     .errorsReachTheCaller = false,
     // Only the federal lists' supplements have no pre-printed form.
     .notesWithoutOriginal = false,
     .enclosuresWithoutOriginal = false,
     // The contact person and e-mail of the main return.
     .linksOnContactTab = {"GHA"},
     .tablePages = false,
     .definitionsFile = "AR/AR15J.xml",
     .pagesAtLeast = 60,
     .stored = {"GHS GHB", "N000", "450'000.00"},
     .masterData = {"GHS GHA", "A001", "CH-300.3.066.066-6"},
     .typed = {"GHS GHB", "N002", "4321", "4'321.00"},
     .firmenBerechnung = makeBerechnung<canton::ar::ArFirmenBerechnung>,
     .carriedType = 287,
     .screenshotPages = {"GHS GHD", "ARL ARA", "A00 AAA"}},
    // German forms; every page carries its Code 128 form number.
    {.kanton = "SZ",
     .layer = makeLayer<canton::sz::SzCantonLayer>,
     .identity = canton::sz::schwyzIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kMythenblickReturn,
     .associationReturn = demodata::kSzAssociationReturn,
     .previousYearReturn = demodata::kSzPreviousYearReturn,
     .barcode = BarcodeKind::Code128PageCodes,
     .formLanguage = 0,
     // Its pages carry Code 128 form numbers; it has no PDF417 symbol.
     .pdf417Off = true,
     .somePages = {"GHA", "GHD", "VJA", "VJD", "CGA", "CSA", "CVA", "AAA", "AAB", "AKA", "SRA", "SRB", "WJA", "WJB", "SJA",
                   "SJB", "KKA", "ABA", "BLA", "LAA", "ZIA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD"},
     // Its dispatcher shows a routine's error also when the caller asked for no redraw, and then
     // leaves the page as it is.
     .errorsReachTheCaller = false,
     .errorRefreshesWithoutRedraw = false,
     // The notes page has a pre-printed form.
     .notesWithoutOriginal = false,
     .definitionsFile = "SZ/SZ15J.xml",
     .pagesAtLeast = 60,
     .stored = {"GHS GHB", "N000", "850'000.00"},
     .masterData = {"GHS GHA", "A001", "Mythenblick Apparatebau AG"},
     .typed = {"GHS GHB", "N005", "4321", "4'321.00"},
     .firmenBerechnung = makeBerechnung<canton::sz::SzFirmenBerechnung>,
     .carriedType = 275,
     .screenshotPages = {"GHS GHD", "WJ0 WJA", "WJ2 WJA", "AAA AAB", "SRA SRB"}},
    // French forms; PDF417 off and no barcode.
    {.kanton = "NE",
     .layer = makeLayer<canton::ne::NeCantonLayer>,
     .identity = canton::ne::neuchatelIdentity,
     .sprachwahl = 2,
     .demoReturn = demodata::kPouillerelReturn,
     .associationReturn = demodata::kNeAssociationReturn,
     .previousYearReturn = demodata::kNePreviousYearReturn,
     .formLanguage = 1,
     .somePages = {"GHA", "GHB", "GHC", "GHD", "VJA", "VJD", "ARA", "ARB", "ARC", "ARD", "CPA", "WJA", "WJB", "ABA", "ABB",
                   "BLA", "LAA", "VSA", "ZIA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD"},
     .errorsReachTheCaller = false,
     // The two computed profit fields of page 2 are linked to their own states.
     .computedLinks = {"GHB"},
     .tablePages = false,
     .definitionsFile = "NE/NE15J.xml",
     .pagesAtLeast = 60,
     .stored = {"GHS GHB", "N000", "860'000.00"},
     .masterData = {"GHS GHA", "A002", "Horlogerie Pouillerel SA"},
     .typed = {"GHS GHB", "N003", "4321", "4'321.00"},
     .firmenBerechnung = makeBerechnung<canton::ne::NeFirmenBerechnung>,
     .carriedType = 299,
     .screenshotPages = {"GHS GHA", "GHS GHB", "CPA CPA"}},
    // French forms; PDF417 is switched on but the build writes no barcode document, so no page
    // carries a symbol.
    {.kanton = "VS",
     .layer = makeLayer<canton::vs::VsCantonLayer>,
     .identity = canton::vs::valaisIdentity,
     .sprachwahl = 2,
     .demoReturn = demodata::kRhonemontReturn,
     .associationReturn = demodata::kVsAssociationReturn,
     .previousYearReturn = demodata::kVsPreviousYearReturn,
     .formLanguage = 1,
     .languageChoice = true,
     .pdf417WithoutSymbols = true,
     // Valais offers guided input.
     .noAssistent = false,
     .somePages = {"GHA", "GHB", "GHC", "GHD", "VJA", "VJB", "VJC", "VJD", "AAA", "AAB", "ISA", "SAA", "ABA", "ABB", "KKA",
                   "KKC", "WJA", "BLA", "LAA", "RVA", "ZIA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD"},
     // The protected fields of page 4 name hidden value 100, beyond the page's nine.
     .linkStatesBeyondPages = {"GHD"},
     .tablePages = false,
     .definitionsFile = "VS/VS15J.xml",
     .pagesAtLeast = 60,
     .stored = {"GHS GHB", "N001", "3'200'000.00"},
     .masterData = {"GHS GHA", "A000", "621.003.000072.140"},
     .typed = {"GHS GHB", "N003", "4321", "4'321.00"},
     .firmenBerechnung = makeBerechnung<canton::vs::VsFirmenBerechnung>,
     .handOverPages = "",
     .carriedType = 311,
     .screenshotPages = {"GHS GHD", "SAA SAA"}},
    // German forms; PDF417 off and no barcode.
    {.kanton = "NW",
     .layer = makeLayer<canton::nw::NwCantonLayer>,
     .identity = canton::nw::nidwaldenIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kStanserhornReturn,
     .associationReturn = demodata::kNwAssociationReturn,
     .previousYearReturn = demodata::kNwPreviousYearReturn,
     .formLanguage = 0,
     .somePages = {"GHA", "GHB", "GHC", "GHD", "VJA", "VJD", "KJA", "KJC", "KJD", "WJA", "WJB", "WJC", "WJD", "SRA", "LXA",
                   "ABA", "BLA", "LAA", "ZIA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD"},
     .errorsReachTheCaller = false,
     // The notes page has a pre-printed form.
     .notesWithoutOriginal = false,
     .definitionsFile = "NW/NW15J.xml",
     .pagesAtLeast = 60,
     .stored = {"GHS GHB", "N000", "420'000.00"},
     .masterData = {"GHS GHA", "A000", "CH-150.3.075.075-5"},
     .typed = {"GHS GHB", "N003", "4321", "4'321.00"},
     .firmenBerechnung = makeBerechnung<canton::nw::NwFirmenBerechnung>,
     .carriedType = 323,
     .screenshotPages = {"GHS GHB", "GHS GHD", "WJV WJA", "WJV WJB", "LXA LXA"}},
    // German forms; PDF417 off and no barcode. Its only own form is the main return.
    {.kanton = "AI",
     .layer = makeLayer<canton::ai::AiCantonLayer>,
     .identity = canton::ai::appenzellInnerrhodenIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kEbenalpReturn,
     .previousYearReturn = demodata::kAiPreviousYearReturn,
     .formLanguage = 0,
     .somePages = {"GHA", "GHB", "GHC", "GHD", "VJA", "KKA", "WJA", "SJA", "ABA", "ABB", "BLA", "LAA", "AWA", "VTA", "ZIA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD"},
     // Its dispatcher shows a routine's error and refreshes the page also when the caller asked
     // for no redraw.
     .errorsReachTheCaller = false,
     // Its pages without an original are the enclosures and the federal supplements only.
     .notesWithoutOriginal = false,
     .tablePages = false,
     .fewOwnForms = true,
     .mainReturnOnly = true,
     .sharedGrids = true,
     .definitionsFile = "AI/AI15J.xml",
     .pagesAtLeast = 60,
     .stored = {"GHS GHB", "N001", "420'000.00"},
     .masterData = {"GHS GHA", "A001", "CH-320.3.078.078-8"},
     .typed = {"GHS GHB", "N003", "4321", "4'321.00"},
     .firmenBerechnung = makeBerechnung<canton::ai::AiFirmenBerechnung>,
     .carriedType = 337,
     .screenshotPages = {"GHS GHA", "GHS GHD"}},
};

// The rows for which the predicate holds, in table order.
inline std::vector<BuildRow> buildsWhere(const std::function<bool(const BuildRow&)>& holds) {
  std::vector<BuildRow> rows;
  for (const BuildRow& row : kBuilds)
    if (holds(row)) rows.push_back(row);
  return rows;
}

// The row of the build with the canton code.
inline const BuildRow& buildRow(std::string_view kanton) {
  for (const BuildRow& row : kBuilds)
    if (kanton == row.kanton) return row;
  throw std::invalid_argument("no build " + std::string(kanton) + " in the table of builds");
}

}  // namespace canton_testing
