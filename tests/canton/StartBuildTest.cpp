/*
 * Runs the common start routine with scripted steps in place of the real ones and checks what each
 * step finds in the global project when it is called. The steps append text to a list, so one
 * comparison covers both their order and the state at that moment. One test follows the full
 * Geneva identity, the other an altered copy that skips the marker file step and starts with a
 * form left in the catalogue.
 */
#include "canton/common/StartBuild.h"
#include "canton/ge/GeCantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

namespace {

class StartBuild : public testing_support::CoreFixture {};

// What a step sees of the identity.
QString seen(const char* step) {
  // Read at the moment of the call, so each line freezes the state between two steps.
  const core::Projekt& p = core::gProjekt();
  return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 zj=%10 hz=%11 %12")
      .arg(QLatin1String(step), p.NatJur, p.Kanton())
      .arg(p.WHEingabe)
      .arg(p.NoAssistent)
      .arg(p.PDF417)
      .arg(p.BarcodeVer)
      .arg(p.Year())
      .arg(p.NoOfVideos)
      .arg(p.Zwischen_Jahr)
      .arg(p.HasZwischTax)
      .arg(p.ApplicationName());
}

TEST_F(StartBuild, TheGenevaIdentityIsSetBeforeTheSharedSteps) {
  core::gTaxForms().Add(QStringLiteral("GHS GHA"));
  core::gProjekt().Language = 3;
  QStringList steps;
  const canton::StartSteps scripted{[&] { steps << seen("CheckMarkerFiles"); }, [&] { steps << seen("ReadReg1"); },
                                    [&] { steps << seen("SubMain"); }};
  canton::Main(canton::ge::genevaIdentity(), scripted);

  // The name as Projekt derives it from the kind, the canton and the year.
  core::resetProjekt();
  // Built after the reset, so nothing from the run remains in it; the recorded steps are finished
  // strings and unaffected.
  core::Projekt& reference = core::gProjekt();
  reference.NatJur = QStringLiteral("J");
  reference.setKanton(QStringLiteral("GE"));
  reference.setYear(2015);
  const QString name = reference.ApplicationName();
  // The scripted steps change nothing themselves, so zj going from 0 to 1 shows that Main sets it
  // between ReadReg1 and SubMain.
  EXPECT_EQ(steps, (QStringList{QStringLiteral("CheckMarkerFiles J GE 1 1 1 1.1 2015 0 zj=0 hz=0 ") + name,
                                QStringLiteral("ReadReg1 J GE 1 1 1 1.1 2015 0 zj=0 hz=0 ") + name,
                                QStringLiteral("SubMain J GE 1 1 1 1.1 2015 0 zj=1 hz=0 ") + name}));
  // Two empty names would also compare equal above, so the name must be shown to hold something.
  EXPECT_FALSE(name.isEmpty());
}

TEST_F(StartBuild, AFreshCatalogueAndABuildThatLeavesTheProgramFolderToTheConfiguration) {
  // A leftover form: ReadReg1 must already count 0, which proves that the catalogue is emptied
  // before that step.
  core::gTaxForms().Add(QStringLiteral("GHS GHA"));
  canton::BuildIdentity identity = canton::ge::genevaIdentity();
  identity.Kanton = QStringLiteral("GR");
  identity.Language = 0;
  identity.BarcodeVer = QStringLiteral("1");
  // With this off, Main does not call the marker step at all, so just two entries are expected.
  identity.CheckMarkerFilesFirst = false;
  QStringList steps;
  canton::Main(identity, {[&] { steps << QStringLiteral("CheckMarkerFiles"); },
                          [&] {
                            steps << QStringLiteral("ReadReg1 forms %1 language %2")
                                         .arg(core::gTaxForms().Count())
                                         .arg(core::gProjekt().Language);
                          },
                          [&] { steps << QStringLiteral("SubMain"); }});
  EXPECT_EQ(steps, (QStringList{"ReadReg1 forms 0 language 0", "SubMain"}));
  EXPECT_EQ(core::gProjekt().BarcodeVer, QStringLiteral("1"));
}

}  // namespace
