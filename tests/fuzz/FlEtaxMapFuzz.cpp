// The Liechtenstein form map: any bytes give form records written from the rows by position,
// the message naming the file, or a documented error, never a fault; every document that is
// written is well-formed.
#include "canton/fl/FlEtaxXml.h"
#include "core/CantonLayer.h"
#include "core/ValueStore.h"
#include "exchange/BarcodeMap.h"
#include "exchange/MapXml.h"
#include "platform/Dialogs.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <libxml/parser.h>

#include <cstdlib>

namespace {

// Reads nothing; the arrays keep the values the run put there.
class RecordsLayer final : public core::CantonLayer {
 public:
  void KantonLesen(const QString&, const QString&) override {}
  void KantonKalk(bool, bool, bool&, const QString&) override {}
  bool ClaimsFormEntries() const override { return true; }
  void WriteXmlTabelle(const core::BarcodeMapNode& node) override {
    if (QString* document = canton::fl::currentEtaxDocument()) *document += canton::fl::EtaxFormRecord(*this, node);
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  core::setCantonLayer(std::make_unique<RecordsLayer>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::genevaProject();
  core::gProjekt().setKanton(QStringLiteral("FL"));
  core::valueStore().mainForm.VN(1, 0) = QStringLiteral("12.5");
  core::valueStore().pages.VA(0, 3) = QStringLiteral("A & <B>");
  fuzz::writeFile(QStringLiteral("FL/FL15J_map.xml"), fuzz::bytes(data, size));
  canton::fl::EtaxIdentity id;
  id.master = [](const QString& column) { return column; };
  id.year = 2015;
  fuzz::answer([&] {
    const QByteArray xml = exchange::latin1WithReferences(
        canton::fl::EtaxDocument(core::cantonLayer(), id, [] { return exchange::ReadBarcodeMap(); }));
    xmlDocPtr doc = xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!doc) std::abort();
    xmlFreeDoc(doc);
  });
  return 0;
}
