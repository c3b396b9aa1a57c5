#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueStore.h"
#include "tests/core/ValueStoreFixture.h"

#include <QHash>
#include <QStringList>

namespace canton_testing {

// The items of a hand-over record, without the empty text after its last separator.
inline QStringList recordItems(const QString& record) {
  QStringList all = record.split(QChar(0xFF));
  if (!all.isEmpty() && all.last().isEmpty()) all.removeLast();
  return all;
}

// A build's main return headless on the main form's arrays, with the inputs its routine reads:
// the master data by column (`master_`), the hand-over records' items by "group/page/n"
// (`items_`) and the letter address as "Adr0" to "Adr4". The main form starts empty.
class SheetInputsFixture : public testing_support::ValueStoreFixture {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    in_.master = [this](const QString& column) { return master_.value(column); };
    in_.address = [](int line) { return QStringLiteral("Adr%1").arg(line); };
    in_.item = [this](const QString& group, int page, int n) {
      return items_.value(QStringLiteral("%1/%2/%3").arg(group).arg(page).arg(n));
    };
    in_.group = QStringLiteral("GHS");
    in_.formCode = QStringLiteral("GH");
    arrays().clear();
  }
  static core::ValueArrays& arrays() { return core::valueStore().mainForm; }

  QHash<QString, QString> master_;
  QHash<QString, QString> items_;
  canton::SheetInputs in_;
};

}  // namespace canton_testing
