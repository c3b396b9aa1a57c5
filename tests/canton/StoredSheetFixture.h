#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueStore.h"
#include "tests/core/ValueStoreFixture.h"

#include <QHash>
#include <QString>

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

  QHash<QString, QString> master_;
  QHash<QString, QString> items_;
  canton::SheetInputs in_;
};

}  // namespace canton_tests
