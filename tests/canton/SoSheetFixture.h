#pragma once

#include "canton/common/FormFields.h"
#include "canton/so/SoSheets.h"
#include "core/ValueStore.h"
#include "tests/canton/SheetDoubles.h"
#include "tests/support/CoreFixture.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// One Solothurn sheet in memory: its arrays, the master data, the hand-over records of other
// sheets by group and page ("E31 B"), and the globals the routines read. Fields are named by
// page, "V", kind and index ("BVN012").
class SoSheetFixture : public testing_support::CoreFixture {
 protected:
  using FieldValues = std::vector<std::pair<const char*, const char*>>;

  void open(const char* group, const char* formCode) {
    sheet = core::ValueStore().pages;
    group_ = QLatin1String(group);
    formCode_ = QLatin1String(formCode);
  }

  canton::so::SoSheetInputs inputs() {
    canton::so::SoSheetInputs in;
    in.item = canton_testing::recordReader(records);
    in.master = canton_testing::masterReader(master);
    in.markMitarbeit = [this] { mitarbeit = true; };
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.formatIban = [](QString&) {};
    in.municipality = QStringLiteral("Aarstetten");
    in.year = 2015;
    in.group = group_;
    in.formCode = formCode_;
    in.place = QStringLiteral("Aarstetten");
    in.mainProfit = mainProfit;
    in.mainProfitDBSt = mainProfitDBSt;
    in.pageB = pageB;
    in.inGrid = inGrid;
    in.rebuildGrid = [this] { ++gridRebuilds; };
    in.markPageChanged = [this] { pageChanged = true; };
    in.nameVorname = [] { return QStringLiteral("Muster Hans"); };
    in.street = [] { return QStringLiteral("Aareweg 3"); };
    in.mainForm = &gh;
    in.verein = verein;
    in.kapital = kapital;
    in.choices = &choices;
    return in;
  }

  void run(const std::function<void(core::ValueArrays&, const canton::so::SoSheetInputs&)>& routine) {
    routine(sheet, inputs());
  }

  QString& at(const char* code) { return canton::FormFields(sheet, group_ + formCode_)[code]; }
  void set(const FieldValues& values) {
    for (const auto& [code, text] : values) at(code) = QString::fromUtf8(text);
  }
  void expect(const FieldValues& values, const std::string& name = std::string()) {
    for (const auto& [code, text] : values) EXPECT_EQ(at(code), QString::fromUtf8(text)) << name << " " << code;
  }
  void record(const char* groupAndPage, const QStringList& items) {
    records[QLatin1String(groupAndPage)] = canton_testing::recordText(items);
  }
  // Every link flag and switch of every page "1", as the reader leaves a new sheet.
  void linkAll() {
    for (int page = 0; page < core::kPageRows; ++page)
      for (int i = 0; i <= sheet.VD.lastIndex(); ++i) sheet.VD(page, i) = QStringLiteral("1");
  }

  core::ValueArrays sheet = core::ValueStore().pages;
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records;
  std::map<std::string, std::string> master{
      {"UID", "CHE-123.456.789"}, {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}};
  QString mainProfit;
  QString mainProfitDBSt;
  bool pageB = false;
  bool inGrid = false;
  bool verein = false;
  bool kapital = false;
  QHash<QString, int> choices;
  bool mitarbeit = false;
  bool pageChanged = false;
  int gridRebuilds = 0;

 private:
  QString group_;
  QString formCode_;
};
