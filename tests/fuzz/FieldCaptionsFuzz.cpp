// The caption table of a canton's pages, whatever its bytes: it reads, or names the line that
// does not; what it reads gives every caption back under its page.
#include "forms/FieldCaptions.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const forms::FieldCaptions::Parsed parsed = forms::FieldCaptions::parse(fuzz::bytes(data, size));
  if (!parsed.error.isEmpty() && !parsed.captions.empty()) std::abort();
  for (const auto& [key, caption] : parsed.captions.entries()) {
    if (caption.isEmpty() || caption.contains(QLatin1Char('|'))) std::abort();
    if (parsed.captions.caption(key.left(3), key.mid(4)) != caption) std::abort();
    if (parsed.captions.page(key.left(3)).at(key.mid(4)) != caption) std::abort();
  }
  return 0;
}
