// The value records of the Geneva barcode document and its country file: whatever bytes a
// client's value or GE\CodeLand.txt holds, every record keeps the document well formed and in
// ISO-8859-1, and every country code is at most four characters.
#include "canton/ge/GeBarcodeValues.h"
#include "canton/ge/GeBarcodeWriter.h"
#include "canton/ge/GeCantonLayer.h"
#include "exchange/Compression.h"
#include "platform/Win1252.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <libxml/parser.h>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace canton::ge::barcode;
  fuzz::genevaProject();
  const QByteArray input = fuzz::bytes(data, size);
  fuzz::writeFile(QStringLiteral("GE/CodeLand.txt"), input);
  const QString value = platform::win1252::decode(input);
  fuzz::answer([&] {
    CountryCodes countries;
    for (const QString& line : value.split(QLatin1Char('\n')))
      if (countries.LandCode(line.mid(5)).size() > 4) std::abort();
    canton::ge::GeCantonLayer layer;
    BarcodeWriter writer(layer, {}, {});
    for (const char* type : {"M", "N", "P", "B", "D", "F3", ""})
      for (const char* conversion : {"", "-2"})
        writer.WriteXmlWert(QStringLiteral("F"), QStringLiteral("C"), QLatin1String(type), value, QLatin1String(conversion), QStringLiteral(">0"),
                            value.left(8));
    for (const QChar ch : writer.text())
      if (ch.unicode() > 0xFF) std::abort();
    const QByteArray document = "<?xml version=\"1.0\" encoding =\"ISO-8859-1\"?><doc>" + exchange::ansiBytes(writer.text()) + "</doc>";
    xmlDoc* doc = xmlReadMemory(document.constData(), static_cast<int>(document.size()), nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) std::abort();
    xmlFreeDoc(doc);
  });
  return 0;
}
