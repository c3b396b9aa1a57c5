#pragma once

#include "canton/common/HandOverRecord.h"
#include "canton/common/SheetValues.h"
#include "core/Currency.h"
#include "core/ValueArrays.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>

// The open form of a canton's form routine: its value arrays addressed by page and index, its
// group, and what the routines read besides (master data, hand-over records of other forms,
// the main return's arrays), handed in by the canton layer (SheetInputs.h) or by a test.
namespace canton {

struct SheetInputs {
  // Item n (from 1) of the hand-over record of page index `page` of group `group`; "" when
  // the record or the item is missing.
  std::function<QString(const QString& group, int page, int n)> item;
  // A master-data value by its column name; "" for a column the master data lack.
  std::function<QString(const QString& column)> master;
  // Whether a master-data flag (a Yes/No column such as "Vollmacht") is set; false when unset
  // or for a column the master data lack.
  std::function<bool(const QString& column)> masterIsTrue;
  // Line 0 (salutation) to 4 of the client's letter address; "" without address columns.
  std::function<QString(int line)> address;
  QString municipality;  // the return's municipality name
  std::int16_t year = 0;  // the program year
  QString group;     // the open form's group ("GHS", "AB1", "GL0")
  QString formCode;  // its two-letter code ("GH")
  QString place;     // the default place of empty place fields
  core::ValueArrays* mainForm = nullptr;  // the main return's arrays, kept in memory
  bool kapital = false;  // the return is a company's or cooperative's
  bool verein = false;   // the return is an association's or foundation's
  // Whether the client is a married couple; asked only by the routines that need it.
  std::function<bool()> married;
};

// The number of a sheet of its series counted from 0: the group's third character, a letter
// as 0 ("ABA" and "GL0" 0, "AB2" 2).
int sheetOf(const QString& group);

// The page rows, the same as the hand-over records'.
using handover::kA;
using handover::kB;
using handover::kC;
using handover::kD;

class Sheet : public SheetValues {
 public:
  Sheet(core::ValueArrays& arrays, const SheetInputs& in) : SheetValues(arrays, in.group + in.formCode), in_(in) {}

  // An automatic flag tested after trimming.
  bool onTrimmed(int page, int i) { return d(page, i).trimmed() == QLatin1String("1"); }

  QString master(const char* column) const { return in_.master(QLatin1String(column)); }
  bool masterIsTrue(const char* column) const { return in_.masterIsTrue && in_.masterIsTrue(QLatin1String(column)); }
  QString item(const QString& group, int page, int n) const { return in_.item(group, page, n); }
  const SheetInputs& in() const { return in_; }

  // The open sheet is the first of its series (sheetOf its group is 0).
  bool firstSheet() const;

 private:
  const SheetInputs& in_;
};

// The arithmetic of the routines on amount texts ("" counts as 0 and is written for 0).
// The rounded sum of the texts, each rounded to whole units first.
QString sum(const QStringList& values);
// x − y unrounded, cut to its whole part towards minus infinity.
QString diff(const QString& x, const QString& y);
// x − y, each rounded to whole units first.
QString rdiff(const QString& x, const QString& y);
// The whole part towards minus infinity.
QString whole(core::Currency amount);
// The larger or smaller of 0 and the amount, as its whole part.
QString max0(const QString& amount);
QString min0(const QString& amount);
// The plain number (decimals kept); and its negative magnitude.
QString plain(core::Currency amount);
QString neg(const QString& amount);
// The absolute value of an amount text as a plain number (decimals kept), and cut to whole
// units.
QString magnitude(const QString& amount);
QString wholeMagnitude(const QString& amount);
// The amount of a text as the routines read it: 0 for a text that is no number.
core::Currency amountIn(const QString& text);
// The number is not 0 (an empty text is 0).
bool notZero(const QString& text);
// Whether a text holds the amount 1 (a switch tested as a number: "1", " 1", "1.00").
bool isOne(const QString& text);

// Runs a routine on a copy of the form's arrays, amounts checked first (error 6 naming the
// field), and stores the copy at its end, so that an error leaves the form as it was.
void runOnCopy(core::ValueArrays& arrays, const SheetInputs& in, const std::function<void(Sheet&)>& routine);

}  // namespace canton
