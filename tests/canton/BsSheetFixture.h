#pragma once

#include "canton/bs/BsSheet.h"
#include "canton/common/FormFields.h"
#include "core/ValueStore.h"
#include "tests/support/CoreFixture.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// One Basel-Stadt form in memory: its arrays, the master data, the hand-over records of other
// forms by group and page ("ABA A"), and the main return's arrays. Fields are named by page,
// "V", kind and index ("BVN012"); a field of the main return by "GH" in front ("GHBVR003").
class BsSheetFixture : public testing_support::CoreFixture {
 protected:
  using FieldValues = std::vector<std::pair<const char*, const char*>>;

  void open(const char* group, const char* formCode) {
    sheet = core::ValueStore().pages;
    group_ = QLatin1String(group);
    formCode_ = QLatin1String(formCode);
  }

  canton::bs::BsInputs inputs() {
    canton::bs::BsInputs in;
    in.item = [this](const QString& group, int page, int n) {
      const QStringList items = records.value(group + QLatin1Char(' ') + QLatin1Char(char('A' + page))).split(QChar(0xFF));
      return n <= items.size() - 1 ? items.at(n - 1) : QString();
    };
    in.master = [this](const QString& column) {
      const auto found = master.find(column.toStdString());
      return found == master.end() ? QString() : QString::fromStdString(found->second);
    };
    in.masterIsTrue = [this](const QString& column) {
      const auto found = master.find(column.toStdString());
      return found != master.end() && found->second == "True";
    };
    in.address = [this](int line) { return address.value(line); };
    in.municipality = QStringLiteral("Rheinhalden");
    in.year = year;
    in.group = group_;
    in.formCode = formCode_;
    in.place = place;
    in.mainForm = &gh;
    in.kapital = kapital;
    in.verein = verein;
    return in;
  }

  // The routine on a copy of the sheet, as the layer runs it.
  void run(const std::function<void(canton::bs::BsSheet&)>& routine) {
    const canton::bs::BsInputs in = inputs();
    canton::bs::runOnCopy(sheet, in, routine);
  }

  QString& at(const char* code) {
    const std::string_view c(code);
    if (c.starts_with("GH")) return canton::FormFields(gh, QStringLiteral("GHSGH"))[c.substr(2)];
    return canton::FormFields(sheet, group_ + formCode_)[c];
  }
  void set(const FieldValues& values) {
    for (const auto& [code, text] : values) at(code) = QString::fromUtf8(text);
  }
  void expect(const FieldValues& values, const std::string& name = std::string()) {
    for (const auto& [code, text] : values) EXPECT_EQ(at(code), QString::fromUtf8(text)) << name << " " << code;
  }
  void record(const char* groupAndPage, const QStringList& items) {
    records[QLatin1String(groupAndPage)] = items.join(QChar(0xFF)) + QChar(0xFF);
  }
  // Every automatic flag of every page "1", as the reader leaves a new form.
  void linkAll() {
    for (int page = 0; page < core::kPageRows; ++page)
      for (int i = 0; i <= sheet.VD.lastIndex(); ++i) sheet.VD(page, i) = QStringLiteral("1");
  }

  core::ValueArrays sheet = core::ValueStore().pages;
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records;
  std::map<std::string, std::string> master{{"NameSt", "Rheinbord Apparatebau AG"},
                                            {"BeginnGJahr", "01.01.2014"},
                                            {"EndeGJahr", "31.12.2014"},
                                            {"PID", "CHE-111.222.333"},
                                            {"RegisterNr", "CH-270/3012345-6"}};
  QStringList address{QStringLiteral("Firma"), QStringLiteral("Rheinbord Apparatebau AG"), QStringLiteral("Uferstrasse 40"),
                      QStringLiteral("4059 Rheinhalden"), QString()};
  QString place = QStringLiteral("Rheinhalden");
  std::int16_t year = 2015;
  bool kapital = true;
  bool verein = false;

 private:
  QString group_;
  QString formCode_;
};
