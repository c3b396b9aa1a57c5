// The page message files: any bytes give lines that write their completed text into the
// hidden value they name, or nothing, never a fault.
#include "core/PageMessages.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::genevaProject();
  core::gProjekt().setMMFPfad(fuzz::folder());
  fuzz::writeFile(QStringLiteral("WJAerr.txt"), fuzz::bytes(data, size));
  fuzz::writeFile(QStringLiteral("WJCerr.txt"), fuzz::bytes(data, size / 2));
  fuzz::answer([] {
    core::ReadPageErrFile(QStringLiteral("WJ"));
    for (int page = 0; page < 4; ++page)
      for (int line = 0; line < 40; ++line)
        for (const bool mainForm : {false, true}) {
          core::SetPageMessage(true, line, page, mainForm, QStringLiteral("12345"), QStringLiteral("en ligne: 1"),
                               QStringLiteral("1.1"));
          core::SetPageMessage(false, line, page, mainForm);
        }
  });
  core::resetPageMessageReports();
  return 0;
}
