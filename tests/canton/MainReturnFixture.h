#pragma once

#include "canton/common/FormFields.h"
#include "core/ValueStore.h"
#include "tests/canton/SheetDoubles.h"
#include "tests/canton/SheetInputsFixture.h"
#include "tests/support/CoreFixture.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace canton_testing {

using FieldValues = std::vector<std::pair<const char*, const char*>>;

// Every value of the four kinds, page by page, for comparing two states of the arrays.
inline QStringList allValues(const core::ValueArrays& arrays) {
  QStringList values;
  for (const core::ValueArray* array : {&arrays.VA, &arrays.VN, &arrays.VR, &arrays.VD})
    for (int page = 0; page < core::kPageRows; ++page)
      for (const QString& value : array->row(page)) values << value;
  return values;
}

// The main return of a build in memory for its calculation routine: its four arrays, the
// client's master data by column and the hand-over records of the other forms by page ("S00 A").
// A build's fixture hands `recordItem` and `masterValue` to its routine's inputs.
class MainReturnFixture : public testing_support::CoreFixture {
 public:
  void SetUp() override {
    CoreFixture::SetUp();
    fresh();
  }

  // The arrays, master data and records of a new return; a build's fixture adds its own.
  virtual void fresh() {
    gh = core::ValueStore().mainForm;
    master.clear();
    records.clear();
  }

  // Line n of the letter address.
  static QString letterLine(int line) { return QStringLiteral("Zeile %1").arg(line); }

  // The result of the last of `passes` runs of the routine.
  template <class Routine>
  static auto runPasses(int passes, Routine routine) {
    decltype(routine()) result;
    for (int i = 0; i < passes; ++i) result = routine();
    return result;
  }

  // Item n (from 1) of the record of the group's page (0 = A); "" beyond its items.
  std::function<QString(const QString&, int, int)> recordItem() { return recordReader(records); }
  // The master data's value of the column; "" for a column it does not hold.
  std::function<QString(const QString&)> masterValue() { return masterReader(master); }

  // Every hidden value "1", as the reader leaves a new return.
  void switchEverythingOn() {
    for (int page = 0; page < core::kPageRows; ++page)
      for (int i = 0; i <= gh.VD.lastIndex(); ++i) gh.VD(page, i) = QStringLiteral("1");
  }

  QString& at(const char* code) { return canton::FormFields(gh, QStringLiteral("GHSGH"))[code]; }
  void set(const FieldValues& values) {
    for (const auto& [code, text] : values) at(code) = QString::fromUtf8(text);
  }
  void expect(const FieldValues& values, const std::string& name = {}) {
    for (const auto& [code, text] : values) EXPECT_EQ(at(code), QString::fromUtf8(text)) << name << " " << code;
  }
  void record(const char* page, const QStringList& items) { records[QLatin1String(page)] = handOverRecord(items); }

  core::ValueArrays gh = core::ValueStore().mainForm;
  std::map<std::string, std::string> master;
  QHash<QString, QString> records;
};

}  // namespace canton_testing
