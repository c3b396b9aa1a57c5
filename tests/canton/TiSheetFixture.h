#pragma once

#include "canton/common/Sheet.h"
#include "tests/canton/SheetInputsFixture.h"
#include "tests/support/CoreFixture.h"

#include <QString>

#include <functional>

namespace canton_testing {

// A Ticino form's inputs in the municipality Pontevecchio, which is also the default place,
// with the letter address "Riga 0" to "Riga 4".
class TiSheetFixture : public SheetInputsFixture<testing_support::CoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    addressLine = QStringLiteral("Riga %1");
    in.municipality = QStringLiteral("Pontevecchio");
    in.place = in.municipality;
  }
  // Flags 0 to `last` of the open form's four pages set to the value; all "1" as a new form reads.
  void setFlags(const char* value, int last = 40) {
    for (const int page : {page_rows::kA, page_rows::kB, page_rows::kC, page_rows::kD})
      for (int i = 0; i <= last; ++i) d(page, i) = QLatin1String(value);
  }
  // The open form's routine on a copy of its arrays, as the layer runs it.
  void run(const std::function<void(canton::Sheet&)>& routine) { canton::runOnCopy(arrays(), in, routine); }
};

}  // namespace canton_testing
