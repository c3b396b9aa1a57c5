// The Neuchâtel forms menu and helper dialogs: the menu captions and the helper dialogs the
// field icons open.
#include "NeuchatelFixture.h"
#include "tests/canton/CatalogueFixture.h"
#include "Recorders.h"

#include "core/FederalForms.h"
#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

// The menu with the federal forms' own entries, as the build's start installs them.
using NeCatalogue = canton_testing::MenuRowsFixture<canton_testing::NeuchatelFixture>;

// The second build runs in the same test, so the association's caption is read from a catalogue
// built after the company's.
TEST_F(NeCatalogue, TheMenuCaptions) {
  buildCatalogue(canton_testing::kNeCompany);
  EXPECT_EQ(menuCaption("GHS"), QString::fromUtf8("&Formulaire principal sociétés"));
  EXPECT_EQ(menuCaption("ARS"), QString::fromUtf8("&Renseignements complémentaires relatifs ..."));
  EXPECT_EQ(menuCaption("CPA CPA"), QString::fromUtf8("&Capital propre dissimulé"));
  EXPECT_EQ(menuCaption("GHS GHC"), QStringLiteral("Page &3"));
  buildCatalogue(canton_testing::kNeAssociation);
  EXPECT_EQ(menuCaption("VJS"), QString::fromUtf8("Formulaire &principal associations"));
}

class NeCatalogueRouting : public canton_testing::NeuchatelFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up first, then the recorder takes the place of the federal forms, so
    // calls the canton passes on are noted in `federal->calls`.
    NeuchatelFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  RecordingFederalForms* federal = nullptr;
};

// Records which helper dialog the dispatcher opened.
class RecordingDialogs final : public canton::ne::NeHelperDialogs {
 public:
  // Keeps a reference, not a copy: the layer takes ownership of this object, and the test still
  // reads the names from its own list, which must outlive each Show call.
  explicit RecordingDialogs(QStringList& shown) : shown_(shown) {}
  void ShowDLGGJVR003_1() override { shown_ << QStringLiteral("DLGGJVR003_1"); }
  void ShowDLGGJVR004_1() override { shown_ << QStringLiteral("DLGGJVR004_1"); }

 private:
  QStringList& shown_;
};

TEST_F(NeCatalogueRouting, TheFieldIconsOpenTheHelperDialogsOrTheFederalOnes) {
  // A cast to a reference throws std::bad_cast if another canton's layer is installed, so the test
  // stops here.
  auto& layer = dynamic_cast<canton::ne::NeCantonLayer&>(core::cantonLayer());
  QStringList shown;
  layer.setHelperDialogs(std::make_unique<RecordingDialogs>(shown));
  // The first five names lead to the canton's own dialogs, two of them in other letter case;
  // DLGGJVN029_2 shares the dialog of DLGGHVR003_1, and DlgGjVr008_1 that of DLGGHVR004_1.
  for (const char* name : {"DLGGHVR003_1", "dlgghvr003_1", "DLGGJVN029_2", "DLGGHVR004_1", "DlgGjVr008_1", "DLGGHVR008_1",
                           "dlgwjavn005_1", "DLGGJVR003_1"})
    layer.ShowFieldDialog(QLatin1String(name));
  EXPECT_EQ(shown, (QStringList{"DLGGJVR003_1", "DLGGJVR003_1", "DLGGJVR003_1", "DLGGJVR004_1", "DLGGJVR004_1"}));
  // The last three names are passed on in upper case. DLGGJVR003_1 goes to the federal forms
  // although an own dialog bears that name, which DLGGHVR003_1 opens.
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGGHVR008_1)", "OpenDialogSchedule(DLGWJAVN005_1)",
                                         "OpenDialogSchedule(DLGGJVR003_1)"}));
}

}  // namespace
