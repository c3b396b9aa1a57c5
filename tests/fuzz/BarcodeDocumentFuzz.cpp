// A decoded barcode document of arbitrary bytes read back: nothing may crash, a refusal
// names the file, and an accepted document has its identity element as the root's second.
#include "canton/ge/GeBarcodeDocument.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto read = canton::ge::barcode::ReadBarcodeDocument(fuzz::bytes(data, size), QStringLiteral("fuzz.xml"));
  if (const auto* refused = std::get_if<QString>(&read)) {
    if (!refused->endsWith(QStringLiteral("fuzz.xml"))) std::abort();
    return 0;
  }
  const auto& doc = std::get<canton::ge::barcode::BarcodeDocumentContent>(read);
  if (doc.elements.size() < 2 || doc.identity.name != doc.elements[1].name) std::abort();
  for (const auto* form : doc.forms())
    if (form->name != QLatin1String("fh")) std::abort();
  return 0;
}
