#pragma once

// The catalogue of every build as rows of data: what each kind of return sees in the forms menu
// and where it starts, how a key registers its pages or reaches the federal catalogue, the page
// records, the counts of the page table, the keyboard's first and
// last fields, the pages without an original and the address fields printing leaves out. One row per build,
// keyed by the canton code; `EveryBuildCatalogueTest.cpp` holds the checks.

#include "tests/canton/CantonBuildFixture.h"
#include "tests/canton/CatalogueFixture.h"
#include "tests/canton/PageTableChecks.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <utility>
#include <ostream>
#include <vector>

namespace canton_testing {

// A key that registers pages of the build's own, with the catalogue's size after it.
struct RegisteringKey {
  const char* key;
  int count;
  const char* caption = "x";
};

// A key the build hands to the federal catalogue, with the takeover mark it passes on.
struct FederalKey {
  const char* key;
  int takeover;
  const char* caption = "Cap";
  std::int32_t menuIndex = 0;  // the index the menu gives; the federal catalogue gets none
};

// What printing without the address leaves out of the page of the key: the text and the
// number fields, each list as the print job holds it.
struct AddressCase {
  const char* key;
  const char* texts;
  const char* numbers;
};

// A page record of the catalogue: its captions, pages, paper (210 upright, 297 landscape), form
// style, takeover mark, highest hidden value, next sheet and value counts; a caption or pattern
// of nullptr is not looked at, nor are counts of none.
struct PageRecord {
  const char* key;
  const char* caption;
  const char* caption2;
  const char* pattern;
  int width;
  int style;
  int takeover;
  int highestHidden;
  const char* next;
  std::optional<Counts> counts;
  const char* takeoverCaption = nullptr;  // nullptr: the caption
  int menuIndex = 0;
  bool colored = false;
  bool onlyPrinted = false;
  bool onlyOriginalPrinted = false;
};

// What a kind of return sees: the rows its forms menu lists (a plain entry by its key, "-" for
// a separator, a federal group by its code), the pages the menu shows, the page it starts on,
// the federal groups as `FederalGroupsRecorder` writes them, and pages the catalogue holds,
// hides or shows; what is none is not looked at.
struct ReturnKind {
  const char* kind;
  CaseFlags flags;
  const char* startPage;
  std::optional<QStringList> rows = std::nullopt;
  std::optional<QStringList> shown = std::nullopt;
  std::optional<QStringList> federal = std::nullopt;
  std::vector<const char*> registered = {};
  std::vector<const char*> invisible = {};
  std::vector<const char*> visible = {};
};

// A page code asked for the grid regions with a sheet open, and the page code the federal routine
// is asked for.
struct FederalGrid {
  const char* sheet;
  const char* code;
  const char* asked;
};

struct CatalogueRow {
  const char* kanton;
  // The build's start: its program year (none: the build's fixture sets none), its language
  // and form language, and the shared count of continuation sheets it sets.
  std::optional<int> year = 2015;
  std::int16_t sprachwahl = 1;
  std::optional<std::int16_t> language = std::nullopt;
  std::optional<int> maxBeiblatt = std::nullopt;

  // Keys of later pages that register nothing and pass nothing on, with the caption given.
  std::vector<const char*> laterPages = {};
  const char* laterCaption = "x";
  // Keys that register the build's pages, in turn, then keys of other groups that reach the
  // federal catalogue and register nothing.
  std::vector<RegisteringKey> registering = {};
  std::vector<FederalKey> federal = {};

  // The value counts of pages, own and federal, and codes the table does not know.
  std::vector<CountCase> counts = {};
  // The keyboard's first and last fields of the build's own pages, and a page whose pair the
  // federal routine answers: what the build answers for each status of the routine, in turn.
  std::vector<FirstLastCase> firstLast = {};
  const char* federalFirstLast = nullptr;
  std::vector<std::pair<std::int16_t, std::int16_t>> federalAnswers = {{7, 7}};

  std::vector<const char*> withoutOriginal = {};
  std::vector<const char*> withOriginal = {};

  std::vector<AddressCase> address = {};

  // The page records of the catalogue built for a company, with the program's federal
  // catalogue or with a recorder in its place, after the keys given register.
  bool federalCatalogue = false;
  std::vector<std::pair<const char*, const char*>> recordsAfter = {};  // key and caption
  std::vector<PageRecord> records = {};
  // Value counts pages take from the page table.
  std::vector<std::pair<const char*, Counts>> pageCounts = {};

  // The kinds of return with what each sees; the build's table of menu rows, whose hidden rows
  // the kinds' rows list too when `menuListsHidden` (with " hidden" behind them); the start page
  // set before the menu is built; whether a federal group asked to start opens the return; the
  // size of the catalogue under every kind; whether only the pages the menu shows are visible,
  // a later page by its form's first page when `byFirstPage`.
  std::vector<ReturnKind> kinds = {};
  std::vector<canton::FormsMenuRow> (*menuRows)() = nullptr;
  bool menuListsHidden = false;
  const char* startBefore = "GHS GHA";
  bool startOpensGroup = false;
  std::optional<int> catalogueSize = std::nullopt;
  std::optional<bool> onlyShownVisible = std::nullopt;

  // The table region the field the cursor is in chooses on a page (a page code, or a sheet's key:
  // the sheet opened and the open page asked for), and pages whose regions are the federal ones.
  std::vector<FieldRegionCase> fieldRegions = {};
  std::vector<FederalGrid> federalGrids = {};
};

inline void PrintTo(const CatalogueRow& row, std::ostream* out) { *out << row.kanton; }

const std::vector<CatalogueRow>& catalogueRows();

// The row of the build of the canton code.
const CatalogueRow& catalogueRow(const std::string& kanton);

}  // namespace canton_testing
