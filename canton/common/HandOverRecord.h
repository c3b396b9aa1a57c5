#pragma once

#include "core/Currency.h"
#include "core/Variant.h"
#include "core/ValueStore.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <utility>

// What the hand-over writers of the canton layers share: a record built item by item, each item followed by
// the separator, and short readers of the value arrays of the form being saved.
namespace canton::handover {

// Page rows of the value arrays.
inline constexpr int kA = 0;
inline constexpr int kB = 1;
inline constexpr int kC = 2;
inline constexpr int kD = 3;

class Record {
 public:
  Record& operator<<(const QString& item) {
    text_ += item;
    text_ += core::valueStore().gFieldSep;
    return *this;
  }
  const QString& text() const { return text_; }

 private:
  QString text_;
};

inline const QString& va(int page, int index) { return core::VA()(page, index); }
inline const QString& vn(int page, int index) { return core::VN()(page, index); }
inline const QString& vr(int page, int index) { return core::VR()(page, index); }
inline const QString& vd(int page, int index) { return core::VD()(page, index); }

// FN_Obj_Add in its rounded mode over numeric (vnSum) or computed (vrSum) values of a page.
QString vnSum(int page, int from, int to, int step = 1);
QString vrSum(int page, int from, int to, int step = 1);

// The running sum with the amount added, both rounded to whole units (FnAdd).
void addTo(QString& sum, const QString& amount);
// The larger of 0 and the amount's numeric value, as a number text (FnMax(0, x)).
QString notBelowZero(const QString& amount);
// The amount of a text as the comparisons read it; 0 for a text that is no number.
core::Currency amount(const QString& text);

// Stores the built records of the pages into the records of the form being saved, all at
// once, so that a writer failing half way leaves them empty.
void storeRecords(std::initializer_list<std::pair<int, const Record*>> records);
// Empties the records of those pages before a writer builds them.
void clearRecords(std::initializer_list<int> pages);

// Sets a master-data value of the open return in memory; the next master-data save stores
// it. Nothing while no return is open (the column is missing).
void setMasterValue(const QString& column, const core::Variant& value);

// The current form's code and sheet (TaxForm.curName, TaxForm.curDBField).
bool currentFormIs(std::initializer_list<const char*> codes);
bool currentSheetIs(std::initializer_list<const char*> groups);

}  // namespace canton::handover
