#pragma once

#include "tests/canton/RecordItems.h"

#include "canton/common/Sheet.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "tests/core/ValueStoreFixture.h"
#include "tests/support/CoreFixture.h"

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace canton_testing {

// A build's form routine on the value store's arrays, its inputs over test data: the master
// data by column (`master`), the hand-over records of the other forms by group and page
// ("ABA1" for page B of ABA, `records`) and single items by "group/page/n" (`items`, ahead of
// the records), the letter address worded by `addressLine`, the program year 2015 and the main
// return's arrays. The main form "GHS GH" is open until `open` names another; the arrays start
// empty. `Base` sets up the rest of the program (a build, a form-data database).
template <class Base>
class SheetInputsFixture : public Base {
 protected:
  using Base::Base;

  void SetUp() override {
    Base::SetUp();
    core::gProjekt().setYear(2015);
    in.year = 2015;
    in.master = [this](const QString& column) { return master.value(column); };
    in.item = [this](const QString& group, int page, int n) {
      const auto single = items.constFind(QStringLiteral("%1/%2/%3").arg(group).arg(page).arg(n));
      if (single != items.cend()) return *single;
      return records.value(group + QString::number(page)).split(page_rows::kSep).value(n - 1);
    };
    in.address = [this](int line) { return addressLine.arg(line); };
    in.mainForm = &main();
    open("GHS", "GH");
    main().clear();
    pages().clear();
  }

  void open(const char* group, const char* formCode) {
    in.group = QLatin1String(group);
    in.formCode = QLatin1String(formCode);
  }
  static core::ValueArrays& main() { return core::valueStore().mainForm; }
  static core::ValueArrays& pages() { return core::valueStore().pages; }
  // The arrays of the open form: the main return's for its group "GHS", else the sheet's.
  core::ValueArrays& arrays() { return core::valueArrays(in.group == QLatin1String("GHS")); }

  // The open form's values by page and index; with the index alone, of page A.
  QString& a(int page, int i) { return arrays().VA(page, i); }
  QString& n(int page, int i) { return arrays().VN(page, i); }
  QString& r(int page, int i) { return arrays().VR(page, i); }
  QString& d(int page, int i) { return arrays().VD(page, i); }
  QString& a(int i) { return a(page_rows::kA, i); }
  QString& n(int i) { return n(page_rows::kA, i); }
  QString& r(int i) { return r(page_rows::kA, i); }
  QString& d(int i) { return d(page_rows::kA, i); }
  // The value named as "B.N016": the page's letter, its array (N, R, A or D) and the index.
  QString& slot(const char* name) {
    const int page = name[0] - 'A';
    const int i = QByteArray(name + 3).toInt();
    switch (name[2]) {
      case 'N': return n(page, i);
      case 'R': return r(page, i);
      case 'A': return a(page, i);
      case 'D': return d(page, i);
      default:
        ADD_FAILURE() << "no array in " << name;
        return d(page, i);
    }
  }
  // Types each value into its slot.
  void fill(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) slot(name) = QString::fromUtf8(value);
  }
  // The hidden values 0 to `last` of each page "1", as a new form reads them.
  void switchOn(std::initializer_list<std::pair<int, int>> lastOfPage) {
    for (const auto& [page, last] : lastOfPage)
      for (int i = 0; i <= last; ++i) d(page, i) = QStringLiteral("1");
  }
  // The record of a group's page ("DA20") with these items.
  void record(const char* key, const QStringList& itemsOfRecord) {
    records.insert(QLatin1String(key), handOverRecord(itemsOfRecord));
  }

  canton::SheetInputs in;
  QHash<QString, QString> master;
  QHash<QString, QString> records;
  QHash<QString, QString> items;
  QString addressLine = QStringLiteral("Adr%1");  // "%1" the line's number
};

}  // namespace canton_testing
