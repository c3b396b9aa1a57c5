// Leaving a child sheet after a change saves it and brings its parent form up to date in storage
// once: read, computed and saved, the open child put back. Leaving the parent itself or another
// form saves only what was left and reads nothing. One row a build: Basel-Stadt's later
// participation sheets below the first one, Zurich's salary certificates below form 12.
#include "Recorders.h"

#include "canton/bs/BsCantonLayer.h"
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
#include <string>
#include <utility>
#include <vector>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

// The build's layer, with the reads and the parent updates recorded.
template <class Layer>
class RecordingLayer : public canton_testing::RecordingReads<Layer> {
 public:
  void ParentFormUpdate(const QString& code, const QString& group) override {
    this->calls << QStringLiteral("ParentFormUpdate %1 %2").arg(code, group);
    Layer::ParentFormUpdate(code, group);
  }
};

// Basel-Stadt's participations' routine recorded with the sheet it ran on.
class RecordingBasel final : public RecordingLayer<canton::bs::BsCantonLayer> {
 public:
  void KalkFormAB() override { calls << QStringLiteral("KalkFormAB on %1").arg(core::gTaxForm().curDBField); }
};

QStringList* installBasel() {
  RecordingBasel& layer = install<RecordingBasel>(core::setCantonLayer);
  for (const char* key : {"GHS GHA", "ABA ABA", "AB1 ABA", "AB2 ABA", "AB3 ABA", "AEA AEA"})
    layer.MakeTaxForms(QLatin1String(key), QString(), 0);
  return &layer.calls;
}

QStringList* installZurich() {
  auto& layer = install<RecordingLayer<canton::zh::ZhCantonLayer>>(core::setCantonLayer);
  for (const char* key : {"GHS GHA", "BLA BLA", "AEA AEA"}) layer.MakeTaxForms(QLatin1String(key), QStringLiteral("Formular 12"), 0);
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
  return &layer.calls;
}

QString& baselChanged() { return core::valueStore().pages.VN(1, 0); }
QString& zurichChanged() { return core::valueStore().pages.VA(0, 3); }

struct ParentUpdateRow {
  const char* kanton;
  QStringList* (*install)();  // installs the recording layer and registers the forms
  QString& (*changed)();      // the value the change puts "4711" into
  const char* child;          // the key of the child sheet left
  const char* childGroup;
  QStringList calls;         // what the layer records on leaving the child
  QStringList federalCalls;  // the federal calculations and writes on leaving it
  std::vector<std::pair<const char*, std::vector<std::string>>> rows;  // the page rows saved, by group
  std::vector<const char*> others;  // the parent's key and another form's
};

const ParentUpdateRow kRows[] = {
    {"BS", installBasel, baselChanged, "AB2 ABB", "AB2",
     // The sheet's own save computes it; the first sheet is read, computed and saved once.
     {"KalkFormAB on AB2", "ParentFormUpdate AB AB2", "read ABA AB AB--", "KalkFormAB on ABA"},
     {},
     {{"AB2", {"FORMULARE A1234 AB2", "FORMULARE B1234 AB2", "FORMULARE C1234 AB2", "FORMULARE D1234 AB2"}},
      {"ABA", {"FORMULARE A1234 ABA", "FORMULARE B1234 ABA"}}},
     {"ABA ABB", "AEA AEA"}},
    {"ZH", installZurich, zurichChanged, "L01 LAA", "L01",
     {"ParentFormUpdate LA L01", "read BLA BL A---"},
     // The certificate's own save computes it; form 12 is computed once and saved with its
     // hand-over record, a save that updates no further parent.
     {"CalcFederalForm(LA)", "WriteFederalForm(LA)", "CalcFederalForm(BL)", "WriteFederalForm(BL)"},
     {{"L01", {"FORMULARE A1234 L01"}}, {"BLA", {"FORMULARE A1234 BLA"}}},
     {"BLA BLA", "AEA AEA"}},
};

std::string rowName(const testing::TestParamInfo<ParentUpdateRow>& info) { return info.param.kanton; }

class ParentUpdate : public testing_support::ValueStoreFixture, public testing::WithParamInterface<ParentUpdateRow> {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    core::resetTaxForms();
    core::gProjekt().setKanton(QLatin1String(GetParam().kanton));
    calls = GetParam().install();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
    core::gProjekt().FB = true;
  }
  void TearDown() override {
    core::gProjekt().FB = false;
    ValueStoreFixture::TearDown();
  }

  // Leaves the page of the key after a change, as the page window does.
  void leave(const char* key) {
    core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(key));
    GetParam().changed() = QStringLiteral("4711");
    core::valueStore().gPageChanged = true;
    calls->clear();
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

  QStringList* calls = nullptr;
  RecordingFederalForms* federal = nullptr;
};

TEST_P(ParentUpdate, LeavingAChildSavesItAndBringsTheParentUpToDateOnce) {
  const ParentUpdateRow& row = GetParam();
  leave(row.child);
  EXPECT_EQ(*calls, row.calls);
  EXPECT_EQ(federal->calls.filter(QRegularExpression(QStringLiteral("^(Calc|Write)FederalForm"))), row.federalCalls);
  const std::vector<std::string> log = takeLog();
  for (const auto& [group, rows] : row.rows) EXPECT_EQ(rowsOf(log, group), rows) << group;
  // The child that was left is what the arrays and the current page hold again.
  EXPECT_EQ(row.changed(), "4711");
  EXPECT_EQ(core::gTaxForm().curDBField, row.childGroup);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_P(ParentUpdate, LeavingTheParentOrAnotherFormUpdatesNoParent) {
  for (const char* key : GetParam().others) {
    SCOPED_TRACE(key);
    leave(key);
    ASSERT_FALSE(calls->isEmpty());
    EXPECT_TRUE(calls->back().startsWith(QLatin1String("ParentFormUpdate")));
    EXPECT_EQ(calls->filter(QStringLiteral("read")), QStringList{});
    const std::vector<std::string> log = takeLog();
    const std::string group = QString::fromLatin1(key).left(3).toStdString();
    EXPECT_TRUE(std::all_of(log.begin(), log.end(), [&](const std::string& entry) {
      return !entry.starts_with("FORMULARE") || entry.ends_with(" " + group);
    }));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, ParentUpdate, testing::ValuesIn(kRows), rowName);

}  // namespace
