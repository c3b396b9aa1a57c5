// The Windows-1252 text lists that fill the drop-downs: the country list CodeLand.txt, the
// municipality list CHGemeinden.txt and a form's title list; any bytes fill the lists.
#include "canton/ge/GeCantonLayer.h"
#include "core/CantonLayer.h"
#include "core/DropDownRows.h"
#include "forms/ListFillers.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::genevaProject();
  const QByteArray list = fuzz::bytes(data, size);
  fuzz::writeFile(QStringLiteral("GE/CodeLand.txt"), list);
  fuzz::writeFile(QStringLiteral("GE/CHGemeinden.txt"), list);
  fuzz::writeFile(QStringLiteral("GH_TitelArt0.txt"), list);
  core::DropDownRows rows;
  fuzz::answer([&] {
    forms::fillers::FillKantonLandList(rows, false);
    forms::fillers::FillKantonLandList(rows, true);
  });
  for (const bool municipalities : {false, true})
    for (const bool withCode : {false, true})
      fuzz::answer([&] { forms::fillers::FillListFromTextFile(rows, municipalities, withCode, withCode); });
  fuzz::answer([&] { forms::fillers::FillTitelArtList(rows, QStringLiteral("GH")); });
  return 0;
}
