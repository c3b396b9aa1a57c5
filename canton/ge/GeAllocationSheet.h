#pragma once

#include "canton/ge/GeAllocationInputs.h"
#include "canton/ge/GeFormFields.h"

#include <QString>
#include <QStringList>

#include <array>

// The steps that the intercantonal and the intercommunal allocation share: the sheets of the
// form and their records, the business year's length, the periods of the ticks, time shares
// and the rounding rests that make shares add up to 100.
namespace canton::ge {

class AllocationSheet {
 protected:
  AllocationSheet(core::ValueArrays& pages, const core::ValueArrays& mainForm, const GeAllocationInputs& in,
                  const char* companies, const char* others);

  static constexpr int kA = 0;
  static constexpr int kB = 1;

  QString& a(char kind, int index) { return f_.at(kA, kind, index); }
  QString& b(char kind, int index) { return f_.at(kB, kind, index); }
  bool aFlag(int index) { return a('D', index) == QLatin1String("1"); }
  bool bFlag(int index) { return b('D', index) == QLatin1String("1"); }
  static bool tick(const QString& text) { return text == QStringLiteral("ü"); }
  static bool filled(const QString& text) { return !text.trimmed().isEmpty(); }
  const QString& main(int page, char kind, int index) const;

  // FN_Obj_Add over numeric or computed values of a page, each rounded.
  QString sum(int page, char kind, int from, int to, int step = 1);
  static QString plus(const QStringList& values);
  // a × p / 100 as a whole number, "" for a rate of 0.
  static QString percentOf(const QString& amount, const QString& rate);
  static QString share(const QString& part, const QString& whole);
  // round(x × y / z), "" for 0 or z = 0.
  static QString roundedQuotient(core::Currency x, core::Currency y, core::Currency z);

  bool kapital() const { return in_.calc.kapital; }
  bool firstSheet() const { return in_.sheet == 0; }
  // Item n of the first sheet's record of the page.
  QString firstItem(int page, int n) const;
  // Item n of the record of the page of each of the three other sheets (of the continuation
  // sheets only, with `continuationOnly`).
  QStringList otherItems(int page, int n, bool continuationOnly = false) const;
  QString schedule(const char* rest) const { return family_ + QStringLiteral("L") + family_ + QLatin1String(rest); }
  void readSchedule(const char* rest, bool skip, std::array<QString, 6>& others, std::array<QString, 6>& totals);

  void businessYearLength();
  void headers();
  void periods();
  // Days of column c's first period, 0 for an invalid date.
  int days(int c);
  // round(Days(c) × x / D) for a column ticked in AVA[7 + c], else "".
  QString timeShare(int c, const QString& x);

  // The first (or last) field of the five with a value above 0 (or not 0) takes what the
  // five lack of `total`.
  enum class Pick { First, Last };
  enum class When { NotZero, AboveZero };
  void takeRest(int page, char kind, int first, core::Currency total, Pick pick, When when,
                core::Currency extra = core::Currency());

  FormFields f_;
  const core::ValueArrays& gh_;
  const GeAllocationInputs& in_;
  QString family_;
  int yearLength_ = 360;
};

// Throws the overflow error naming the first field of the sheet's arrays whose text is too
// large for an amount.
void checkSheetAmounts(core::ValueArrays& pages, const GeAllocationInputs& in, const char* companies,
                       const char* others);

// Every value of the range made minus its magnitude, with its decimals.
void makeNegative(FormFields& f, int page, int from, int to);

}  // namespace canton::ge
