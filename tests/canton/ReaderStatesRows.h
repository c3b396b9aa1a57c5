#pragma once

#include <utility>
#include <vector>

namespace canton_testing {

// A hidden value by its page row (0 = A) and index.
using Cell = std::pair<int, int>;

// A form a new return reads: the states its reader switches on ("1") and states beside them
// it leaves empty.
struct FormStates {
  const char* key;   // "GHS GH"
  const char* mask;  // "ABCD"
  std::vector<Cell> on;
  std::vector<Cell> off;
  // The form is stored and read back; false for a federal form whose pages the federal code
  // registers.
  bool stored = true;
};

// A form read with its page mask.
struct FormRead {
  const char* key;
  const char* mask = "A---";
};

// A build's reader: the catalogue's pages the forms menu registers, their caption, the
// master data the build holds (column and value in turn), the forms it reads itself, and
// forms read in turn of which those without a reader of their own reach the federal reader
// under the codes `federalCodes`.
struct ReaderStatesRow {
  const char* kanton;
  std::vector<const char*> pages;
  const char* caption = "";
  // The catalogue's pages are registered while the federal catalogue is in place.
  bool federalCatalogueWhileRegistering = false;
  std::vector<const char*> felder = {};
  std::vector<FormStates> forms = {};
  std::vector<FormRead> reads = {};
  std::vector<const char*> federalCodes = {};
};

extern const std::vector<ReaderStatesRow> kReaderStatesRows;

}  // namespace canton_testing
