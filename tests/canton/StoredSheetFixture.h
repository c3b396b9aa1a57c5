#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueStore.h"
#include "tests/core/ValueStoreFixture.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace canton_tests {

// A sheet routine on the value store's arrays, its inputs over test data: the master data by
// column, the stored items by "group/page/number", the address lines as "Adr" and their number.
class StoredSheetFixture : public testing_support::ValueStoreFixture {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    in_.master = [this](const QString& column) { return master_.value(column); };
    in_.address = [](int line) { return QStringLiteral("Adr%1").arg(line); };
    in_.item = [this](const QString& group, int page, int n) {
      return items_.value(QStringLiteral("%1/%2/%3").arg(group).arg(page).arg(n));
    };
    in_.year = 2015;
    pages().clear();
  }
  void open(const char* group, const char* formCode) {
    in_.group = QLatin1String(group);
    in_.formCode = QLatin1String(formCode);
  }
  core::ValueArrays& pages() { return core::valueStore().pages; }
  QString& a(int page, int i) { return pages().VA(page, i); }
  QString& n(int page, int i) { return pages().VN(page, i); }
  QString& r(int page, int i) { return pages().VR(page, i); }
  QString& d(int page, int i) { return pages().VD(page, i); }
  // The slot named as "B.N016": the page's letter, its array (N, R, A or D) and the index.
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

  QHash<QString, QString> master_;
  QHash<QString, QString> items_;
  canton::SheetInputs in_;
};

}  // namespace canton_tests
