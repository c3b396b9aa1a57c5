#pragma once

#include "canton/common/FormFields.h"
#include "canton/gr/GrSheetForms.h"
#include "core/ValueStore.h"
#include "tests/support/CoreFixture.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// One Graubünden sub-form page in memory: the common arrays with every switch on, the
// master data of a company in Chur, hand-over records of other forms and a property schedule.
class GrSheetForms : public testing_support::CoreFixture {
 protected:
  using FieldValues = std::vector<std::pair<const char*, const char*>>;

  void SetUp() override {
    CoreFixture::SetUp();
    for (int page = 0; page < core::kPageRows; ++page)
      for (int i = 0; i <= form.VD.lastIndex(); ++i) form.VD(page, i) = QStringLiteral("1");
    cx.windowOpen = true;
    cx.property = [this](int line, int cell) {
      return properties.value(line - 1).split(QLatin1Char('\t')).value(cell - 1);
    };
    cx.message = [this](const QString& text) { messages << text; };
  }

  canton::gr::GrCalcInputs inputs() {
    canton::gr::GrCalcInputs in;
    in.item = [this](const QString& group, int page, int n) {
      return records.value(group + QLatin1Char(' ') + QLatin1Char(char('A' + page))).split(QChar(0xFF)).value(n - 1);
    };
    in.master = [this](const QString& column) {
      const auto found = master.find(column.toStdString());
      return found == master.end() ? QString() : QString::fromStdString(found->second);
    };
    in.setMaster = [](const QString&, const QString&) {};
    in.address = [](int) { return QString(); };
    in.street = [] { return QStringLiteral("Bahnhofstrasse 8"); };
    in.municipality = QStringLiteral("Chur");
    in.year = 2015;
    return in;
  }

  // The form of the code and sheet, as the dispatcher names it.
  void sheet(const char* code, const char* key) {
    cx.formCode = QString::fromLatin1(code);
    cx.sheetKey = QString::fromLatin1(key);
  }

  canton::FormFields fields() { return {form, cx.sheetKey + cx.formCode}; }
  QString& at(const char* code) { return fields()[code]; }
  void set(const FieldValues& values) {
    for (const auto& [code, text] : values) at(code) = QString::fromUtf8(text);
  }
  void expect(const FieldValues& values) {
    for (const auto& [code, text] : values) EXPECT_EQ(at(code), QString::fromUtf8(text)) << code;
  }
  static QString record(const QStringList& items) { return items.join(QChar(0xFF)) + QChar(0xFF); }

  core::ValueArrays form = core::ValueStore().pages;
  canton::gr::GrSheetContext cx;
  std::map<std::string, std::string> master{{"RegisterNr", "CH-350.3.012.345-6"},
                                            {"NameSt", "Alpina Holz AG"},
                                            {"PLZ", "7000"},
                                            {"Ort", "Chur"},
                                            {"BeginnGJahr", "01.01.2014"},
                                            {"EndeGJahr", "31.12.2014"}};
  QHash<QString, QString> records;
  QStringList properties;
  QStringList messages;
};
