// The language file SprachWahl.xml: any bytes give the texts of its well-formed elements or
// none, never a fault.
#include "core/Texts.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::genevaProject();
  fuzz::writeFile(QStringLiteral("SprachWahl.xml"), fuzz::bytes(data, size));
  core::resetSprachTexts();
  for (const std::int16_t language : {0, 1, 2, 3, 4})
    for (const char* key : {"", "Titel", "MsgNoDB", "a"}) (void)core::GetSprachText(QString::fromLatin1(key), language);
  core::resetSprachTexts();
  return 0;
}
