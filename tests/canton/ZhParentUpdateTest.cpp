// Leaving a salary certificate saves it and brings form 12 up to date in storage once: read,
// computed by the federal form-12 calculation and saved with its hand-over record, the open
// certificate put back. Leaving form 12 itself or another form does nothing more.
#include "Recorders.h"

#include "canton/zh/ZhCantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/FormHelpers.h"
#include "shell/PageLifecycle.h"
#include "tests/core/ValueStoreFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

// The layer, with the reads and the parent updates recorded.
class RecordingZurich final : public canton::zh::ZhCantonLayer {
 public:
  QStringList calls;
  void KantonLesen(const QString& key, const QString& mask) override {
    calls << QStringLiteral("read %1 %2").arg(key, mask);
    ZhCantonLayer::KantonLesen(key, mask);
  }
  void ParentFormUpdate(const QString& code, const QString& group) override {
    calls << QStringLiteral("ParentFormUpdate %1 %2").arg(code, group);
    ZhCantonLayer::ParentFormUpdate(code, group);
  }
};

class ZhParentUpdate : public testing_support::ValueStoreFixture {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    core::resetTaxForms();
    layer = &install<RecordingZurich>(core::setCantonLayer);
    federal = &install<RecordingFederalForms>(core::setFederalForms);
    core::gProjekt().setKanton(QStringLiteral("ZH"));
    for (const char* key : {"GHS GHA", "BLA BLA", "AEA AEA"}) layer->MakeTaxForms(QLatin1String(key), QStringLiteral("Formular 12"), 0);
    // Two salary certificates as the federal catalogue registers them.
    for (const char* group : {"L00", "L01"}) {
      forms::MakeFormArgs args;
      args.DBField = QLatin1String(group) + QLatin1Char(' ');
      args.formCode = QStringLiteral("LA");
      args.pageLetter = QStringLiteral("A");
      args.pages = QStringLiteral("A---");
      args.AnzVD = 2;
      args.caption = QStringLiteral("Lohnausweis");
      forms::MakeForm(args);
    }
    core::gProjekt().FB = true;
  }
  void TearDown() override {
    core::gProjekt().FB = false;
    ValueStoreFixture::TearDown();
  }

  // Leaves the page of the key after a change, as the page window does.
  void leave(const char* key) {
    core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(key));
    core::valueStore().pages.VA(0, 3) = QStringLiteral("4711");
    core::valueStore().gPageChanged = true;
    layer->calls.clear();
    federal->calls.clear();
    takeLog();
    shell::FormsQueryUnload();
  }
  // The page rows the log shows written for the group.
  static std::vector<std::string> rowsOf(const std::vector<std::string>& log, const char* group) {
    std::vector<std::string> rows;
    for (const std::string& entry : log)
      if (entry.starts_with("FORMULARE") && entry.ends_with(std::string(" ") + group)) rows.push_back(entry);
    return rows;
  }

  RecordingZurich* layer = nullptr;
  RecordingFederalForms* federal = nullptr;
};

TEST_F(ZhParentUpdate, LeavingASalaryCertificateSavesItAndBringsFormTwelveUpToDateOnce) {
  leave("L01 LAA");
  EXPECT_EQ(layer->calls, (QStringList{"ParentFormUpdate LA L01", "read BLA BL A---"}));
  // The certificate's own save computes it; form 12 is computed once and saved with its
  // hand-over record, a save that updates no further parent.
  EXPECT_EQ(federal->calls.filter(QRegularExpression(QStringLiteral("^(Calc|Write)FederalForm"))),
            (QStringList{"CalcFederalForm(LA)", "WriteFederalForm(LA)", "CalcFederalForm(BL)", "WriteFederalForm(BL)"}));
  const std::vector<std::string> log = takeLog();
  EXPECT_EQ(rowsOf(log, "L01"), std::vector<std::string>{"FORMULARE A1234 L01"});
  EXPECT_EQ(rowsOf(log, "BLA"), std::vector<std::string>{"FORMULARE A1234 BLA"});
  // The certificate that was left is what the arrays and the current page hold again.
  EXPECT_EQ(core::valueStore().pages.VA(0, 3), "4711");
  EXPECT_EQ(core::gTaxForm().curDBField, "L01");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(ZhParentUpdate, LeavingFormTwelveOrAnotherFormUpdatesNoParent) {
  for (const char* key : {"BLA BLA", "AEA AEA"}) {
    SCOPED_TRACE(key);
    leave(key);
    EXPECT_EQ(layer->calls.filter(QStringLiteral("read")), QStringList{});
    const std::vector<std::string> log = takeLog();
    const std::string group = QString::fromLatin1(key).left(3).toStdString();
    EXPECT_TRUE(std::all_of(log.begin(), log.end(), [&](const std::string& entry) {
      return !entry.starts_with("FORMULARE") || entry.ends_with(" " + group);
    }));
  }
}

}  // namespace
