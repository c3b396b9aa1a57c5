#pragma once

#include "tests/canton/ReaderCells.h"

#include <vector>

namespace canton_testing {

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

// A value put into a state of the loaded arrays and what the form's reader leaves of it.
struct StatePut {
  Cell cell;
  const char* put;
  const char* left;
};

// A form's reader run on the loaded arrays alone, as the page window calls it.
struct LoadedRead {
  const char* form;
  void (*reader)();
  std::vector<StatePut> states;
};

// A form read with its page mask.
struct FormRead {
  const char* key;
  const char* mask = "A---";
};

// A build's reader on its reader pages (readerPages()): the forms it reads itself, its readers
// on the loaded arrays, and forms read in turn of which those without a reader of their own
// reach the federal reader under the codes `federalCodes`.
struct ReaderStatesRow {
  const char* kanton;
  std::vector<FormStates> forms = {};
  std::vector<LoadedRead> loaded = {};
  std::vector<FormRead> reads = {};
  std::vector<const char*> federalCodes = {};
};

extern const std::vector<ReaderStatesRow> kReaderStatesRows;

}  // namespace canton_testing
