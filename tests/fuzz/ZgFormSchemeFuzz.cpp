// The Zug form records' reading of the barcode map's entries: any bytes give passes and groups
// bounded by the entry's own texts, never a fault.
#include "canton/zg/ZgBarcode.h"
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "exchange/BarcodeMap.h"
#include "platform/Dialogs.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

namespace {

class SchemeLayer final : public core::CantonLayer {
 public:
  bool ClaimsFormEntries() const override { return true; }
  void WriteXmlTabelle(const core::BarcodeMapNode& entry) override {
    const canton::zg::ZgFormScheme scheme = canton::zg::zgFormScheme(entry);
    for (const QString& key : scheme.keys) (void)key.left(3);
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  core::setCantonLayer(std::make_unique<SchemeLayer>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::genevaProject();
  core::gProjekt().setKanton(QStringLiteral("ZG"));
  fuzz::writeFile(QStringLiteral("CB15J.xml"), fuzz::bytes(data, size));
  fuzz::answer([] { (void)exchange::ReadBarcodeMap(); });
  return 0;
}
