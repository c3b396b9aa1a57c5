#pragma once

// The link tables and option directives of every build as rows of data: the link rows of the
// fields that matter, the fields without a row, the tables of pages built afresh, the pages left
// to the federal table, and the directives of the option check with the kinds left to the
// federal attributes. One row per build, keyed by the canton code;
// `EveryBuildLinksOptionsTest.cpp` holds the checks.

#include "tests/canton/OptionChecks.h"

#include <QStringList>

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace canton_testing {

// The link row of a field of a sheet: its hidden state's index, the pages it takes its value
// from ("KUNDEN", "DIALOG", page keys joined by "¦", or none), the master data's caption, whether
// it starts linked (none: not looked at), whether a value carried over overwrites the field, and
// the master data's tab.
struct FieldLink {
  const char* sheet;
  const char* field;
  int vd;
  const char* source;
  const char* caption;
  std::optional<bool> linked;
  bool overwrite;
  int tab;
};

// A run of the keys of a sheet's table in the table's order, from the row `from` (0 the first).
struct KeyRun {
  const char* sheet;
  int from;
  QStringList keys;
};

// The fields of a sheet whose rows keep their state in the hidden value `vd`, in the table's
// order: all of them, or the first ones when not `whole`.
struct SharedFlag {
  const char* sheet;
  int vd;
  QStringList fields;
  bool whole = true;
};

// A sheet opened after another: whether its table holds the field.
struct Rebuilt {
  const char* before;
  const char* sheet;
  const char* field;
  bool held;
};

struct LinksOptionsRow {
  const char* kanton;
  std::vector<FieldLink> links = {};
  std::vector<std::pair<const char*, const char*>> withoutRow = {};  // sheet and field
  std::vector<const char*> uniqueKeys = {};                          // sheets whose keys occur once each
  std::vector<KeyRun> keyRuns = {};
  std::vector<std::pair<const char*, int>> rowCounts = {};  // sheet and the rows of its table, in turn
  std::vector<SharedFlag> sharedFlags = {};
  std::vector<Rebuilt> rebuilt = {};
  // Sheets whose table is the federal one, and the page codes the federal table is asked for
  // (none: those of the sheets).
  std::vector<const char*> federalSheets = {};
  std::optional<std::vector<const char*>> federalCodes = std::nullopt;
  // The directives the option check gives fields of a sheet (a key: the sheet is opened first) or
  // of a page code as it stands; those of no directive the federal attributes answer, as do the
  // fields of `federalOptions`.
  std::vector<OptionCase> options = {};
  std::vector<OptionCase> federalOptions = {};
};

inline void PrintTo(const LinksOptionsRow& row, std::ostream* out) { *out << row.kanton; }

const std::vector<LinksOptionsRow>& linksOptionsRows();

}  // namespace canton_testing
