// Leaving a later sheet of the Basel-Stadt participations saves it and brings the first sheet
// up to date in storage once: read, computed by the participations' routine and saved, the
// open sheet put back. Leaving the first sheet or another form does nothing more.
#include "Recorders.h"

#include "canton/bs/BsCantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/PageLifecycle.h"
#include "tests/core/ValueStoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

// The layer, with the reads and the participations' routine recorded.
class RecordingBasel final : public canton::bs::BsCantonLayer {
 public:
  QStringList calls;
  void KantonLesen(const QString& key, const QString& mask) override {
    calls << QStringLiteral("read %1 %2").arg(key, mask);
    BsCantonLayer::KantonLesen(key, mask);
  }
  void KalkFormAB() override { calls << QStringLiteral("KalkFormAB on %1").arg(core::gTaxForm().curDBField); }
  void ParentFormUpdate(const QString& code, const QString& group) override {
    calls << QStringLiteral("ParentFormUpdate %1 %2").arg(code, group);
    BsCantonLayer::ParentFormUpdate(code, group);
  }
};

class BsParentUpdate : public testing_support::ValueStoreFixture {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    core::resetTaxForms();
    layer = &install<RecordingBasel>(core::setCantonLayer);
    install<RecordingFederalForms>(core::setFederalForms);
    core::gProjekt().setKanton(QStringLiteral("BS"));
    for (const char* key : {"GHS GHA", "ABA ABA", "AB1 ABA", "AB2 ABA", "AB3 ABA", "AEA AEA"})
      layer->MakeTaxForms(QLatin1String(key), QString(), 0);
    core::gProjekt().FB = true;
  }
  void TearDown() override {
    core::gProjekt().FB = false;
    ValueStoreFixture::TearDown();
  }

  // Leaves the page of the key after a change, as the page window does.
  void leave(const char* key) {
    core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(key));
    core::valueStore().pages.VN(1, 0) = QStringLiteral("4711");
    core::valueStore().gPageChanged = true;
    layer->calls.clear();
    takeLog();
    shell::FormsQueryUnload();
  }
  // The page rows the log shows written for the group.
  std::vector<std::string> rowsOf(const std::vector<std::string>& log, const char* group) {
    std::vector<std::string> rows;
    for (const std::string& entry : log)
      if (entry.starts_with("FORMULARE") && entry.ends_with(std::string(" ") + group)) rows.push_back(entry);
    return rows;
  }

  RecordingBasel* layer = nullptr;
};

TEST_F(BsParentUpdate, LeavingALaterSheetSavesItAndBringsTheFirstSheetUpToDateOnce) {
  leave("AB2 ABB");
  // The sheet's own save computes it; the first sheet is read, computed and saved once.
  EXPECT_EQ(layer->calls,
            (QStringList{"KalkFormAB on AB2", "ParentFormUpdate AB AB2", "read ABA AB AB--", "KalkFormAB on ABA"}));
  const std::vector<std::string> log = takeLog();
  EXPECT_EQ(rowsOf(log, "AB2"), (std::vector<std::string>{"FORMULARE A1234 AB2", "FORMULARE B1234 AB2", "FORMULARE C1234 AB2",
                                                          "FORMULARE D1234 AB2"}));
  EXPECT_EQ(rowsOf(log, "ABA"), (std::vector<std::string>{"FORMULARE A1234 ABA", "FORMULARE B1234 ABA"}));
  // The sheet that was left is what the arrays and the current page hold again.
  EXPECT_EQ(core::valueStore().pages.VN(1, 0), "4711");
  EXPECT_EQ(core::gTaxForm().curDBField, "AB2");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(BsParentUpdate, LeavingTheFirstSheetOrAnotherFormUpdatesNoParent) {
  for (const char* key : {"ABA ABB", "AEA AEA"}) {
    SCOPED_TRACE(key);
    leave(key);
    ASSERT_FALSE(layer->calls.isEmpty());
    EXPECT_TRUE(layer->calls.back().startsWith(QLatin1String("ParentFormUpdate")));
    EXPECT_TRUE(layer->calls.filter(QStringLiteral("read")).isEmpty());
    const std::vector<std::string> log = takeLog();
    const std::string group = QString::fromLatin1(key).left(3).toStdString();
    EXPECT_TRUE(std::all_of(log.begin(), log.end(), [&](const std::string& entry) {
      return !entry.starts_with("FORMULARE") || entry.ends_with(" " + group);
    }));
  }
}

}  // namespace
