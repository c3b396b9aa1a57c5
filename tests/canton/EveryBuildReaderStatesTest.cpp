// The readers of the builds on the stored pages of a return: each form a new return reads
// switches its listed states on and leaves those beside them empty, and a state the user
// switched off is stored and stays off at the next load while the others stay on; a form's
// reader on the loaded arrays takes a blank state as empty only where the form says so; a form
// without a reader of its own reaches the federal reader under its code. One row of forms per
// build (ReaderStatesRows.cpp).
#include "ReaderStatesRows.h"

#include "tests/canton/Builds.h"
#include "tests/canton/ReaderBuildSetUp.h"
#include "tests/canton/Recorders.h"

#include "core/CantonLayer.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "federal/FederalCatalogue.h"
#include "tests/core/ValueStoreFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using canton_testing::Cell;
using canton_testing::FormStates;
using canton_testing::ReaderStatesRow;

std::string rowName(const testing::TestParamInfo<ReaderStatesRow>& info) { return info.param.kanton; }

// Return 1234 on the stored pages, read by the build's canton layer in its program year 2015,
// its reader pages registered, a recorder in place of the federal forms.
class ReaderStates : public testing_support::ValueStoreFixture, public testing::WithParamInterface<ReaderStatesRow> {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    federal = &canton_testing::startReaderBuild(GetParam().kanton);
  }

  static core::ValueArrays& arraysOf(const FormStates& form) {
    return QLatin1String(form.key).startsWith(QLatin1String("GHS")) ? core::valueStore().mainForm : core::valueStore().pages;
  }
  // Reads the form anew from what is stored.
  static void reread(const FormStates& form) {
    arraysOf(form).clear();
    core::cantonLayer().KantonLesen(QLatin1String(form.key), QLatin1String(form.mask));
  }
  // Stores the form's arrays as the page's save does, without its calculation.
  static void save(const FormStates& form) {
    const QString key = QLatin1String(form.key);
    const QString code = key.mid(4, 2);
    core::Speichern(code == QLatin1String("GH"), code, key.left(3), QLatin1String(form.mask), true, true, true, true);
  }
  static void expectStates(const FormStates& form, const std::vector<Cell>& cells, const char* state) {
    for (const auto& [page, index] : cells) EXPECT_EQ(arraysOf(form).VD(page, index), QLatin1String(state)) << page << " " << index;
  }

  canton_testing::RecordingFederalForms* federal = nullptr;
};

TEST_P(ReaderStates, ANewFormStartsWithItsStatesOnAndAStoredZeroStaysOff) {
  for (const FormStates& form : GetParam().forms) {
    SCOPED_TRACE(form.key);
    reread(form);
    expectStates(form, form.on, "1");
    expectStates(form, form.off, "");
    if (!form.stored) continue;

    // One state switched off stays off; the others stay on.
    const auto [page, index] = form.on.back();
    arraysOf(form).VD(page, index) = QStringLiteral("0");
    save(form);
    reread(form);
    EXPECT_EQ(arraysOf(form).VD(page, index), "0");
    expectStates(form, std::vector<Cell>(form.on.begin(), form.on.end() - 1), "1");

    // Every state switched off stays off.
    for (const auto& [p, i] : form.on) arraysOf(form).VD(p, i) = QStringLiteral("0");
    save(form);
    reread(form);
    expectStates(form, form.on, "0");
  }
  EXPECT_TRUE(federal->calls.isEmpty()) << federal->calls.join(' ').toStdString();
}

class ReaderLoaded : public ReaderStates {};

TEST_P(ReaderLoaded, OnTheLoadedArraysABlankCountsAsEmptyOnlyWhereTheFormSaysSo) {
  for (const canton_testing::LoadedRead& form : GetParam().loaded) {
    SCOPED_TRACE(form.form);
    core::ValueArrays& arrays = core::valueStore().pages;
    arrays.clear();
    for (const auto& [cell, put, left] : form.states) arrays.VD(cell.first, cell.second) = QLatin1String(put);
    form.reader();
    for (const auto& [cell, put, left] : form.states)
      EXPECT_EQ(arrays.VD(cell.first, cell.second), QLatin1String(left)) << cell.first << " " << cell.second << " '" << put << "'";
  }
  EXPECT_TRUE(federal->calls.isEmpty()) << federal->calls.join(' ').toStdString();
}

class ReaderRouting : public ReaderStates {};

TEST_P(ReaderRouting, OnlyTheFormsWithoutAReaderOfTheirOwnReachTheFederalReader) {
  const ReaderStatesRow& row = GetParam();
  for (const canton_testing::FormRead& form : row.reads) core::cantonLayer().KantonLesen(QLatin1String(form.key), QLatin1String(form.mask));
  QStringList expected;
  for (const char* code : row.federalCodes) expected << QStringLiteral("ReadFederalForm(%1)").arg(QLatin1String(code));
  EXPECT_EQ(federal->calls, expected);
}

std::vector<ReaderStatesRow> rowsWith(bool (*has)(const ReaderStatesRow&)) {
  std::vector<ReaderStatesRow> rows;
  for (const ReaderStatesRow& row : canton_testing::kReaderStatesRows)
    if (has(row)) rows.push_back(row);
  return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, ReaderStates,
                         testing::ValuesIn(rowsWith([](const ReaderStatesRow& row) { return !row.forms.empty(); })), rowName);
INSTANTIATE_TEST_SUITE_P(EveryBuild, ReaderLoaded,
                         testing::ValuesIn(rowsWith([](const ReaderStatesRow& row) { return !row.loaded.empty(); })), rowName);
INSTANTIATE_TEST_SUITE_P(EveryBuild, ReaderRouting,
                         testing::ValuesIn(rowsWith([](const ReaderStatesRow& row) { return !row.reads.empty(); })), rowName);

}  // namespace
