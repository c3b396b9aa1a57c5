// The barcode map files: any bytes give form entries, schedule and sheet nodes read by
// position, or the message naming the file, never a fault; the entries' texts go through the
// value formats of the tagged stream.
#include "core/CantonLayer.h"
#include "exchange/BarcodeMap.h"
#include "exchange/BarcodeStream.h"
#include "platform/Dialogs.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

namespace {

// Reads every entry by position as a content writer does.
class ReadingLayer final : public core::CantonLayer {
 public:
  bool ClaimsFormEntries() const override { return true; }
  void WriteXmlTabelle(const core::BarcodeMapNode& entry) override {
    for (int k = 0; k < 8; ++k) (void)entry.headerValue(k);
    for (int k = 7; k < entry.childCount(); ++k) {
      const core::BarcodeMapNode& field = *entry.child(k);
      (void)exchange::FormatBarcodeValue(field.childText(4), field.childText(8), field.childText(2), false);
      (void)exchange::FormatBarcodeValue(field.childText(3), field.childText(11), field.childText(1), true);
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  core::setCantonLayer(std::make_unique<ReadingLayer>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::genevaProject();
  const QByteArray input = fuzz::bytes(data, size);
  fuzz::writeFile(QStringLiteral("GE/GE15J_map.xml"), input);
  fuzz::writeFile(QStringLiteral("CB15J.xml"), input);
  fuzz::answer([] {
    for (const bool capital : {true, false}) {
      core::gProjekt().Kapital = capital;
      (void)exchange::ReadBarcodeMap();
    }
    for (const char* key : {"GHSGHDVX000", "B2B0", "", "a"}) {
      for (const exchange::BarcodeMapLookup& found : {exchange::ReadBarcodeMapSchedules(QLatin1String(key)),
                                                      exchange::ReadBarcodeMapBeiblatt(QLatin1String(key))})
        if (found.node)
          for (int k = 0; k < 12; ++k) (void)found.node->childText(k);
    }
  });
  return 0;
}
