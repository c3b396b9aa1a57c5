#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueStore.h"

#include <QChar>
#include <QHash>
#include <QString>

#include <utility>

namespace canton_testing {

// The page rows of a form's arrays and the separator of a hand-over record's items.
namespace page_rows {
inline constexpr int kA = 0;
inline constexpr int kB = 1;
inline constexpr int kC = 2;
inline constexpr int kD = 3;
inline const QChar kSep(0xFF);
}  // namespace page_rows

// A build's form routines on arrays of the test, with inputs the test sets: the master data and
// the hand-over records ("ABA1" for page B of ABA) as the test fills them, the letter address
// "Ligne 0" to "Ligne 4", the program year 2015 and the return's municipality.
template <class Fixture>
class FormInputsFixture : public Fixture {
 protected:
  template <class... Args>
  explicit FormInputsFixture(const char* municipality, Args&&... args)
      : Fixture(std::forward<Args>(args)...), municipality_(municipality) {}

  void SetUp() override {
    Fixture::SetUp();
    in.year = 2015;
    in.municipality = QString::fromUtf8(municipality_);
    in.master = [this](const QString& column) { return master.value(column); };
    in.item = [this](const QString& group, int page, int n) {
      return records.value(group + QString::number(page)).split(page_rows::kSep).value(n - 1);
    };
    in.address = [](int line) { return QStringLiteral("Ligne %1").arg(line); };
    arrays = core::valueStore().pages;
    arrays.clear();
    main = arrays;
  }
  void form(const char* group, const char* code) {
    in.group = QLatin1String(group);
    in.formCode = QLatin1String(code);
  }

  canton::SheetInputs in;
  QHash<QString, QString> master;
  QHash<QString, QString> records;
  core::ValueArrays arrays = core::ValueStore().pages;
  core::ValueArrays main = core::ValueStore().pages;

 private:
  const char* municipality_;
};

}  // namespace canton_testing
