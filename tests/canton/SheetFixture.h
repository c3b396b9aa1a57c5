#pragma once

#include "canton/common/Sheet.h"
#include "canton/common/FormFields.h"
#include "tests/canton/SheetArraysFixture.h"

#include <QStringList>

#include <functional>
#include <string_view>

// One form of a canton's form routine in memory: its arrays, the master data, the hand-over
// records of other forms by group and page ("ABA A"), and the main return's arrays. Fields are
// named by page, "V", kind and index ("BVN012"); a field of the main return by "GH" in front
// ("GHBVR003"). A canton's fixture sets the master data, address and municipality it needs.
class SheetFixture : public canton_testing::SheetArraysFixture {
 protected:
  canton::SheetInputs inputs() {
    canton::SheetInputs in;
    in.item = canton_testing::recordReader(records);
    in.master = canton_testing::masterReader(master);
    in.address = [this](int line) { return address.value(line); };
    in.municipality = municipality;
    in.year = year;
    in.group = group_;
    in.formCode = formCode_;
    in.place = place;
    in.mainForm = &gh;
    in.kapital = kapital;
    in.verein = verein;
    in.married = married;
    in.masterIsTrue = [this](const QString& column) {
      const auto found = master.find(column.toStdString());
      return yes.contains(column) || (found != master.end() && found->second == "True");
    };
    return in;
  }

  // The routine on a copy of the sheet, as the layer runs it.
  void run(const std::function<void(canton::Sheet&)>& routine) {
    const canton::SheetInputs in = inputs();
    canton::runOnCopy(sheet, in, routine);
  }

  QString& at(const char* code) override {
    const std::string_view c(code);
    if (c.starts_with("GH")) return canton::FormFields(gh, QStringLiteral("GHSGH"))[c.substr(2)];
    return canton::FormFields(sheet, group_ + formCode_)[c];
  }

  QStringList address;
  QString municipality;
  QString place;
  std::int16_t year = 2015;
  bool kapital = true;
  bool verein = false;
  bool married = false;
  QStringList yes;  // the master data's yes/no columns that hold yes
};
