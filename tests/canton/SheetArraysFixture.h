#pragma once

#include "canton/common/FormFields.h"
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

// One open sheet's arrays in memory beside a main return, with the hand-over records of other
// sheets by "<group> <page letter>" and the master data a routine reads. Fields are named by
// page, "V", kind and index ("BVN012").
class SheetArraysFixture : public testing_support::CoreFixture {
 protected:
  using FieldValues = std::vector<std::pair<const char*, const char*>>;

  void open(const char* group, const char* formCode) {
    sheet = core::ValueStore().pages;
    group_ = QLatin1String(group);
    formCode_ = QLatin1String(formCode);
  }

  virtual QString& at(const char* code) { return canton::FormFields(sheet, group_ + formCode_)[code]; }
  void set(const FieldValues& values) {
    for (const auto& [code, text] : values) at(code) = QString::fromUtf8(text);
  }
  void expect(const FieldValues& values, const std::string& name = std::string()) {
    for (const auto& [code, text] : values) EXPECT_EQ(at(code), QString::fromUtf8(text)) << name << " " << code;
  }
  void record(const char* groupAndPage, const QStringList& items) { records[QLatin1String(groupAndPage)] = handOverRecord(items); }
  // Every link flag and switch of every page "1", as the reader leaves a new sheet.
  void linkAll() {
    for (int page = 0; page < core::kPageRows; ++page)
      for (int i = 0; i <= sheet.VD.lastIndex(); ++i) sheet.VD(page, i) = QStringLiteral("1");
  }

  core::ValueArrays sheet = core::ValueStore().pages;
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records;
  std::map<std::string, std::string> master;
  QString group_;
  QString formCode_;
};

}  // namespace canton_testing
