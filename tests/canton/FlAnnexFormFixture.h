#pragma once

#include "canton/common/FormFields.h"
#include "canton/fl/FlMainReturn.h"
#include "core/ValueStore.h"
#include "tests/canton/SheetDoubles.h"
#include "tests/support/CoreFixture.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace canton_testing {

using FieldValues = std::vector<std::pair<const char*, const char*>>;

// An annex form of a Liechtenstein return in memory with the hand-over records of the other
// forms; `prefix` is the form's group and code ("DFLDF").
class FlAnnexForm : public testing_support::CoreFixture {
 protected:
  explicit FlAnnexForm(const char* prefix) : prefix_(QLatin1String(prefix)) {}

  canton::fl::FlCalcInputs inputs() {
    canton::fl::FlCalcInputs in;
    in.item = recordReader(records);
    return in;
  }

  QString& at(const char* code) { return canton::FormFields(form, prefix_)[code]; }
  void set(const FieldValues& values) {
    for (const auto& [code, text] : values) at(code) = QString::fromUtf8(text);
  }
  void expect(const FieldValues& values, const std::string& name = {}) {
    for (const auto& [code, text] : values) EXPECT_EQ(at(code), QString::fromUtf8(text)) << name << " " << code;
  }
  // Items 1, 2, ... of the hand-over record of a page ("HCH A"); the others empty.
  void record(const char* page, const std::map<int, const char*>& items) {
    records[QLatin1String(page)] = sparseRecord(items);
  }

  core::ValueArrays form = core::ValueStore().pages;
  QHash<QString, QString> records;

 private:
  QString prefix_;
};

}  // namespace canton_testing
