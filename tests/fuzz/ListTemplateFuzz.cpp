// The list template file: any bytes are read or refused without harm; what is read, written
// and read again gives the same columns. (The reason of a refusal is a language text, which
// the fuzzer does not load.)
#include "office/ListTemplate.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const office::ListTemplateRead read = office::ReadListTemplate(fuzz::bytes(data, size));
  if (!read.columns) return 0;
  if (read.columns->empty()) std::abort();
  const office::ListTemplateRead again = office::ReadListTemplate(office::WriteListTemplate(*read.columns));
  if (!again.columns || *again.columns != *read.columns) std::abort();
  return 0;
}
