/*
 * Lets a test run a Lucerne sheet routine on field arrays in memory and compare the fields by
 * their codes. A test fills the form, the records and the plain members first; run() then gathers
 * them through inputs() and calls the routine, which works directly on `form`. Values set after
 * run() have no effect until the next run.
 */
#pragma once

#include "canton/common/FormFields.h"
#include "canton/lu/LuSheetRoutines.h"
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

// One Lucerne form's arrays in memory beside a main return, with the hand-over records,
// master data and letter address a routine reads, as a test sets them.
class LuSheetFixture : public testing_support::CoreFixture {
 protected:
  // Returns a reference into `form`, so the same call serves for setting and for reading.
  QString& at(const char* code) { return canton::FormFields(form, QString())[code]; }
  QString& main(const char* code) { return canton::FormFields(mainForm, QString())[code]; }
  void set(const FieldValues& values) {
    for (const auto& [code, text] : values) at(code) = QString::fromUtf8(text);
  }
  void expect(const FieldValues& values, const std::string& name = std::string()) {
    for (const auto& [code, text] : values) EXPECT_EQ(at(code), QString::fromUtf8(text)) << name << " " << code;
  }
  // The record of page index `page` of the group, its items each followed by the separator.
  void record(const QString& group, const QStringList& items, int page = 0) {
    // The page index becomes a letter after the group: page 1 of "GHS" is stored under "GHS B". A
    // second record for the same page replaces the first.
    records[group + QLatin1Char(' ') + QLatin1Char(char('A' + page))] = handOverRecord(items);
  }

  canton::lu::LuSheetInputs inputs() {
    canton::lu::LuSheetInputs in;
    in.item = canton_testing::recordReader(records);
    in.master = canton_testing::masterReader(master);
    in.setMitarbeit = [](bool) {};
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    // Notes the entry as it arrived, before changing it. Only "1.2.14" is rewritten, which is
    // enough to show that a routine takes over the corrected date; other entries stay as they are.
    in.date = [this](const QString& key, QString& entry, const QString& pattern) {
      dates << key + QLatin1Char('|') + entry + QLatin1Char('|') + pattern;
      if (entry == QLatin1String("1.2.14")) entry = QStringLiteral("01.02.2014");
    };
    in.municipality = QStringLiteral("Unterbach-Seeweil");
    in.group = group;
    in.defaultPlace = QStringLiteral("Unterbach");
    in.defaultDate = defaultDate;
    in.mainProfit = mainProfit;
    in.steuerfussTotal = steuerfuss;
    in.year = 2015;
    in.verein = verein;
    in.korporation = korporation;
    in.kollektiv = kollektiv;
    // Points at the fixture's own arrays, and the date function holds `this`, so the inputs must
    // not outlive the test.
    in.mainForm = &mainForm;
    return in;
  }

  using Routine = canton::lu::LuSheetResult (*)(core::ValueArrays&, const canton::lu::LuSheetInputs&);
  // More than one pass feeds the routine its own output, which shows whether a repeated run
  // changes the fields again. The result is that of the last pass.
  canton::lu::LuSheetResult run(Routine routine, int passes = 1) {
    canton::lu::LuSheetResult result;
    for (int i = 0; i < passes; ++i) result = routine(form, inputs());
    return result;
  }

  core::ValueArrays form = core::ValueStore().pages;
  core::ValueArrays mainForm = core::ValueStore().mainForm;
  std::map<std::string, std::string> master = {{"PID", "6"},
                                               {"RegisterNr", "CH-100.3.000.666-1"},
                                               {"BeginnGJahr", "01.01.2014"},
                                               {"EndeGJahr", "31.12.2014"},
                                               {"NameSt", "Seeblick"}};
  QHash<QString, QString> records;
  QStringList dates;
  QString group;
  QString defaultDate;
  QString mainProfit;
  QString steuerfuss = QStringLiteral(" 3.6");
  bool verein = false;
  bool korporation = false;
  bool kollektiv = false;
};

}  // namespace canton_testing
