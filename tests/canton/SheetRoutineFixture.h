#pragma once

#include "canton/common/Sheet.h"
#include "core/Globals.h"
#include "core/ValueStore.h"
#include "tests/support/CoreFixture.h"

#include <QHash>
#include <QString>

namespace canton_tests {

// A sheet routine's inputs over test data: the master data by column, the stored sheets as
// records (each item followed by the separator) by group and page number, the address lines
// worded by the build, and the main return and the open sheet as arrays of their own.
class SheetRoutineFixture : public testing_support::CoreFixture {
 protected:
  SheetRoutineFixture(QString municipality, QString addressLine)
      : municipality_(std::move(municipality)), addressLine_(std::move(addressLine)) {}
  void SetUp() override {
    CoreFixture::SetUp();
    in.year = 2015;
    in.municipality = municipality_;
    in.master = [this](const QString& column) { return master.value(column); };
    in.item = [this](const QString& group, int page, int n) {
      return records.value(group + QString::number(page)).split(QChar(0xFF)).value(n - 1);
    };
    in.address = [this](int line) { return addressLine_.arg(line); };
    in.mainForm = &main;
    pages.clear();
    main.clear();
  }
  void open(const char* group, const char* code) {
    in.group = QLatin1String(group);
    in.formCode = QLatin1String(code);
  }
  // The open sheet's first page.
  QString& a(int i) { return pages.VA(0, i); }
  QString& n(int i) { return pages.VN(0, i); }
  QString& r(int i) { return pages.VR(0, i); }
  QString& d(int i) { return pages.VD(0, i); }

  canton::SheetInputs in;
  QHash<QString, QString> master;
  QHash<QString, QString> records;
  core::ValueArrays pages = core::ValueStore().pages;
  core::ValueArrays main = core::ValueStore().mainForm;

 private:
  QString municipality_;
  QString addressLine_;  // "%1" the line's number
};

}  // namespace canton_tests
