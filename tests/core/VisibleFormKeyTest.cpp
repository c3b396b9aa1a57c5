/*
 * Checks which form key is opened when the requested page is hidden, unknown or tied to a canton.
 * SetUp fills the global form catalogue, and the tests then change only the run state's main form
 * key or the project's canton before asking GetVisibleFormKey again.
 */
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/VisibleFormKey.h"
#include "tests/support/CoreFixture.h"

namespace {

using core::GetVisibleFormKey;
using core::gProjekt;

class VisibleFormKeyTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    core::TaxForms& forms = core::gTaxForms();
    forms.Add("GHS GHA");
    forms.Add("GHS GHB");
    // Add hands back the new entry by reference, so the flag lands in the catalogue. Each
    // reference is finished with before the next Add, so none has to outlive a growing catalogue.
    forms.Add("WSL WSA").Invisible = true;
    core::TaxForm& printed = forms.Add("WSL WSB");
    printed.Invisible = true;
    printed.OnlyDruck = true;
    core::TaxForm& hidden = forms.Add("WSL WSC");
    hidden.Invisible = true;
    hidden.HiddenDruck = true;
    forms.Add("B1A B1A").Invisible = true;
  }
};

TEST_F(VisibleFormKeyTest, HiddenAndUnknownPagesOpenTheMainForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"GHS GHB", "GHS GHB"},  // visible
      {"ghs ghb", "ghs ghb"},  // found without case, kept as asked
      {"WSL WSB", "WSL WSB"},  // invisible, printed only
      {"WSL WSC", "WSL WSC"},  // invisible, printed hidden
      {"WSL WSA", "GHS GHA"},  // invisible
      {"XYZ XYA", "GHS GHA"},  // not in the catalogue
      {"B1A B1A", "B1A B1A"},  // kept in GE
      {"V1A V1A", "V1A V1A"},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(GetVisibleFormKey(key), expected) << key;

  // Until here the fallback was "GHS GHA". The key set now wins, although "WSL WSD" was never
  // added to the catalogue.
  core::runState().gMainFormKey = QStringLiteral("WSL WSD");
  EXPECT_EQ(GetVisibleFormKey("WSL WSA"), "WSL WSD");
}

TEST_F(VisibleFormKeyTest, TheTwoKeysAreKeptOnlyInGenevaAndSolothurn) {
  for (const char* kanton : {"SO", "ZH"}) {
    gProjekt().setKanton(kanton);
    // The comparison goes through std::string so that the text is compared and not two pointers.
    const bool kept = kanton == std::string("SO");
    EXPECT_EQ(GetVisibleFormKey("B1A B1A"), kept ? "B1A B1A" : "GHS GHA") << kanton;
    EXPECT_EQ(GetVisibleFormKey("V1A V1A"), kept ? "V1A V1A" : "GHS GHA") << kanton;
  }
}

}  // namespace
