#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueStore.h"
#include "tests/canton/SheetDoubles.h"
#include "tests/support/CoreFixture.h"

#include <QHash>
#include <QStringList>

namespace canton_testing {

// What a Ticino routine reads besides its arrays, as a test keeps it: the hand-over records by
// "<group> <page index>" ("WJV 0"), the master data by column and the letter address "Riga 0"
// to "Riga 4", with 0xFF as the field separator. `Inputs` is the routine's inputs, `a` its arrays.
template <class Inputs>
class TiInputsFixture : public testing_support::CoreFixture {
 protected:
  explicit TiInputsFixture(const core::ValueArrays& arrays) : a(arrays) {}

  void SetUp() override {
    CoreFixture::SetUp();
    core::valueStore().gFieldSep = QString(QChar(0xFF));
    in.item = [this](const QString& group, int page, int n) {
      return records.value(QStringLiteral("%1 %2").arg(group).arg(page)).split(QChar(0xFF)).value(n - 1);
    };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) { return QStringLiteral("Riga %1").arg(line); };
  }
  static QString record(const QStringList& items) { return recordText(items); }
  // Flags 0 to `last` of the four pages set to the value; all "1" as a new form reads.
  void setFlags(const char* value, int last = 40) {
    for (int page = 0; page < 4; ++page)
      for (int i = 0; i <= last; ++i) a.VD(page, i) = QLatin1String(value);
  }

  core::ValueArrays a;
  Inputs in;
  QHash<QString, QString> records;
  QHash<QString, QString> master;
};

// A Ticino form's arrays beside Modulo A's, in the municipality Pontevecchio, which is also the
// default place; its routine runs on a copy of the arrays as the layer runs it.
class TiSheetFixture : public TiInputsFixture<canton::SheetInputs> {
 protected:
  TiSheetFixture() : TiInputsFixture(core::valueStore().pages) {}

  void SetUp() override {
    TiInputsFixture::SetUp();
    in.municipality = QStringLiteral("Pontevecchio");
    in.place = in.municipality;
    in.mainForm = &main;
  }
  template <class Routine>
  void run(const char* group, const char* code, Routine routine) {
    in.group = QLatin1String(group);
    in.formCode = QLatin1String(code);
    canton::runOnCopy(a, in, [&routine](canton::Sheet& s) { routine(s); });
  }

  core::ValueArrays main = core::valueStore().pages;
};

}  // namespace canton_testing
