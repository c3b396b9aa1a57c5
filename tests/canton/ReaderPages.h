#pragma once

#include <string_view>
#include <vector>

namespace canton_testing {

// What the reader tests of a build start with: the catalogue's pages the forms menu registers
// (the keys, under the caption, while the federal catalogue is in place where so marked) and
// the master-data values, given as column and value in turn.
struct ReaderPages {
  const char* kanton;
  std::vector<const char*> keys;
  const char* caption = "";
  bool federalCatalogueWhileRegistering = false;
  std::vector<const char*> felder = {};
};

// The row of the build.
const ReaderPages& readerPages(std::string_view kanton);

}  // namespace canton_testing
