/*
 * Runs runParentUpdate with recording steps in place of the real read, calculation and save, and
 * checks which steps a saved form sets off and in what order. The steps work on the same value
 * store and tax form globals as the open sheet, so the second test also checks that this state is
 * put back afterwards.
 */
#include "canton/gr/GrParentUpdate.h"
#include "core/Error.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/support/CoreFixture.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Records the steps of an update; a step may overwrite the open page as a real read does.
class GrParentUpdate : public testing_support::CoreFixture {
 protected:
  canton::gr::ParentUpdateSteps steps() {
    canton::gr::ParentUpdateSteps s;
    s.read = [this](const QString& key, const QString& mask) {
      calls << QStringLiteral("read %1 %2").arg(key, mask);
      core::valueStore().pages.VN(0, 0) = QStringLiteral("form 19");
      core::gTaxForm().curDBField = QStringLiteral("SSL");
      core::valueStore().gUebergabePages[0] = QStringLiteral("record of 19");
    };
    s.calculate = [this](const QString& code) {
      calls << QStringLiteral("calculate ") + code;
      // Thrown after the read has already overwritten the open page, so the state has to be
      // restored on the way out of an exception as well.
      if (failCalculation) throw core::Error(6, QStringLiteral("Overflow"));
    };
    s.save = [this](bool mainForm, const QString& code, const QString& group, const QString& mask) {
      calls << QStringLiteral("save %1 %2 %3 %4").arg(mainForm ? "main" : "form", code, group, mask);
      // Clearing the mark here makes the later check for true prove that it was restored.
      core::valueStore().gPageChanged = false;
    };
    return s;
  }
  void openSheetG03() {
    core::valueStore().pages.VN(0, 0) = QStringLiteral("1000");
    core::valueStore().gUebergabePages[0] = QStringLiteral("record of G03");
    core::valueStore().gPageChanged = true;
    core::gTaxForm().curDBField = QStringLiteral("G03");
    core::gTaxForm().curName = QStringLiteral("GZ");
  }
  void expectG03StillOpen() {
    EXPECT_EQ(core::valueStore().pages.VN(0, 0), "1000");
    EXPECT_EQ(core::valueStore().gUebergabePages[0], "record of G03");
    EXPECT_TRUE(core::valueStore().gPageChanged);
    EXPECT_EQ(core::gTaxForm().curDBField, "G03");
    EXPECT_EQ(core::gTaxForm().curName, "GZ");
  }

  QStringList calls;
  bool failCalculation = false;
};

// An update goes up one level only: GZ recalculates and saves SS but does not go on to GH, and SS
// itself sets off nothing.
TEST_F(GrParentUpdate, EachSavedFormUpdatesItsParentOnly) {
  const QStringList allocation{"read SSL SS AB--", "calculate SS", "save form SS SSL AB--"};
  const QStringList mainReturn{"save main GH GHS ABCD"};
  const std::vector<std::pair<const char*, QStringList>> cases{
      {"GZ", allocation}, {"VE", mainReturn}, {"KJ", mainReturn}, {"SS", {}}, {"GH", {}},
      {"AA", {}},         {"AR", {}},         {"HJ", {}},         {"K5", {}}};
  for (const auto& [code, expected] : cases) {
    calls.clear();
    canton::gr::runParentUpdate(QLatin1String(code), steps());
    EXPECT_EQ(calls, expected) << code;
  }
}

TEST_F(GrParentUpdate, TheOpenSheetKeepsItsStateAlsoWhenTheUpdateFails) {
  openSheetG03();
  canton::gr::runParentUpdate(QStringLiteral("GZ"), steps());
  expectG03StillOpen();

  failCalculation = true;
  calls.clear();
  // The error must still reach the caller, and the missing save entry shows that a failed
  // calculation is not stored.
  EXPECT_THROW(canton::gr::runParentUpdate(QStringLiteral("GZ"), steps()), core::Error);
  EXPECT_EQ(calls, (QStringList{"read SSL SS AB--", "calculate SS"}));
  expectG03StillOpen();
}

}  // namespace
