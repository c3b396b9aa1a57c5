// The associations' return VJ (group VJS, pages A to D): identity from the master data, the
// totals of the supplementary sheets, profit in a cantonal and a federal column, the profit
// of a short or long year converted to twelve months, and the capital.
#include "canton/so/SoSheets.h"

#include "core/Blanks.h"
#include "core/Dates.h"
#include "core/DayCounts.h"
#include "core/Numbers.h"

#include <QDate>

#include <array>

namespace canton::so {
namespace {

using core::Currency;

bool isDate(const QString& text) {
  // Is_Datum works on a copy, so the field that is being tested stays as typed. The text counts
  // only if QDate then accepts the result as a calendar day.
  QString entry = text;
  const QString date = core::Is_Datum(entry, true, QString(), QStringLiteral("DD.MM.YYYY"));
  return QDate::fromString(date, QStringLiteral("dd.MM.yyyy")).isValid();
}

// Trm of minus the absolute value: a line that is always a deduction.
void deduction(QString& field) { field = core::Trm(-absolute(amountIn(field))); }

// Computes one association return on the sheet it is given. The sheet totals pile up in members
// that start empty, so an object is good for a single run.
class AssociationReturn {
 public:
  explicit AssociationReturn(SoSheet& s) : s_(s) {}

  QString run() {
    const QString place = s_.a(kD, 23);
    identity();
    // The seven year labels run from the oldest to the newest, in both columns alike. For the year
    // 2020, B9 and B20 get 2018, and B3 and B14 get 2012.
    for (int i = 0; i <= 6; ++i) {
      const QString year = QString::number(s_.in().year - 2 - i);
      s_.a(kB, 9 - i) = year;
      s_.a(kB, 20 - i) = year;
    }
    // Has to come before profit() and capital(), which both read the totals gathered here.
    sheetTotals();
    profit();
    capital();
    s_.d(kD, 9) = s_.a(kD, 13) + QLatin1Char(' ') + s_.a(kD, 14);
    QString texts;
    for (int i = 3; i <= 11; ++i) texts += QLatin1Char(' ') + s_.a(kD, i);
    s_.d(kD, 10) = texts.trimmed();
    return place;
  }

 private:
  QString master(const char* column) const { return s_.master(column); }
  QString sheetItem(const char* series, int sheet, int page, int n) const {
    return s_.item(QLatin1String(series) + QString::number(sheet), page, n);
  }
  // FnAdd of item n of the page-B hand-over of the four manager sheets.
  QString managerItems(int n) const {
    QString sum;
    for (int sheet = 0; sheet <= 3; ++sheet) sum = core::FnAdd({sum, sheetItem("E8", sheet, kB, n)});
    return sum;
  }

  void identity() {
    s_.a(kA, 70) = master("UID");
    for (int line = 0; line <= 4; ++line) s_.a(kA, line) = s_.in().address(line);
    s_.a(kA, 5) = s_.in().municipality;
    s_.a(kA, 6) = master("PID");
    s_.a(kA, 7) = master("RegisterNr");
    const QString street = master("VerAdresse");
    const QString place = master("VerPLZ") + QLatin1Char(' ') + master("VerOrt");
    // Without the tick the four fields are cleared, so anything typed there is lost on the next
    // run.
    if (s_.a(kA, 69) == QStringLiteral("ü")) {
      s_.a(kA, 63) = master("VerName");
      s_.a(kA, 64) = master("VerVorname");
      s_.a(kA, 65) = street;
      s_.a(kA, 66) = place;
    } else {
      for (int i = 63; i <= 66; ++i) s_.a(kA, i).clear();
    }
    if (s_.on(kD, 1)) {
      s_.a(kD, 20) = master("VerName");
      s_.a(kD, 21) = street + QLatin1Char(' ') + place;
    }
    s_.a(kA, 22) = master("BeginnGJahr");
    s_.a(kA, 23) = master("EndeGJahr");
    // IBAN and bank are taken from the master data only into blank fields, so an entry of the
    // user's own stays. Formatting comes afterwards and therefore covers a filled-in number as
    // well as a typed one.
    if (core::isBlank(s_.a(kA, 20))) s_.a(kA, 20) = master("IBANNr");
    if (core::isBlank(s_.a(kA, 59))) s_.a(kA, 59) = master("Bank");
    if (s_.in().formatIban) s_.in().formatIban(s_.a(kA, 20));
    s_.d(kA, 70) = s_.a(kA, 36) + QLatin1Char(' ') + s_.a(kA, 37);
  }

  // The totals of the depreciation and provision sheets, as the main return gathers them.
  void sheetTotals() {
    // Goes through groups E00 to E03 and E10 to E13. Of the E1 totals, k1_[1] and k1_[3] go into
    // the profit, k1_[0] and k1_[2] into the capital.
    for (int sheet = 0; sheet <= 3; ++sheet) {
      const auto e0 = [&](int page, int n) { return amountIn(sheetItem("E0", sheet, page, n)); };
      p0_ += e0(kA, 1) + e0(kB, 1) + e0(kB, 3);
      c0_ = core::FnAdd({c0_, sheetItem("E0", sheet, kA, 2), sheetItem("E0", sheet, kB, 2), sheetItem("E0", sheet, kB, 4)});
      for (int n = 0; n < 4; ++n) k1_[n] += amountIn(sheetItem("E1", sheet, kA, n + 1));
    }
  }

  void profit() {
    if (s_.linked(kB, 1)) s_.n(kB, 1) = core::Trm(p0_);
    if (s_.linked(kB, 2)) s_.n(kB, 3) = core::Trm(k1_[1]);
    if (s_.linked(kB, 3)) s_.n(kB, 4) = core::Trm(k1_[3]);
    if (s_.on(kB, 4)) s_.n(kB, 8) = managerItems(5);
    // deduction() gives the same result when repeated: 200 becomes -200, and -200 stays -200. With
    // 500 in N20 the balance is 300, which N9 takes over and which is turned into -300 below. A
    // balance of 0 or less leaves nothing to carry into N9.
    deduction(s_.n(kB, 21));
    s_.r(kB, 4) = s_.sumN(kB, 20, 21);
    s_.n(kB, 9) = s_.rnum(kB, 4) > Currency() ? s_.r(kB, 4) : QString();
    deduction(s_.n(kB, 8));
    deduction(s_.n(kB, 9));
    // The signs of N8 and N9 must be set by now, or the sum would add the deductions instead of
    // taking them off.
    s_.r(kB, 0) = s_.sumN(kB, 0, 9);
    for (int i = 22; i <= 28; ++i) deduction(s_.n(kB, i));
    s_.n(kB, 10) = s_.sumN(kB, 22, 28);
    s_.r(kB, 1) = core::FnAdd({s_.r(kB, 0), s_.n(kB, 10)});
    if (s_.linked(kB, 5)) {
      // 1 takes this page's own result, 2 the figure handed over by the first allocation sheet;
      // with another value N11 keeps what it holds.
      const Currency source = amountIn(s_.d(kB, 150));
      if (source == Currency::fromInt(1)) s_.n(kB, 11) = s_.r(kB, 1);
      else if (source == Currency::fromInt(2)) s_.n(kB, 11) = s_.item(QStringLiteral("S00"), kA, 2);
    }
    // Two valid dates are needed; otherwise the days already in the field stay and serve the
    // conversion below.
    if (s_.on(kB, 6) && isDate(s_.a(kB, 10)) && isDate(s_.a(kB, 11)))
      s_.a(kB, 12) = QString::number(core::FnAnzahlTage(s_.a(kB, 10), s_.a(kB, 11), Currency::fromInt(360)));
    if (s_.on(kB, 7)) {
      const Currency days = amountIn(s_.a(kB, 12));
      // A profit of 90000 over 270 days becomes 90000 * 360 / 270 = 120000. The test for positive
      // days also keeps the division from meeting 0.
      s_.n(kB, 12) = days > Currency() ? core::Trm(s_.num(kB, 11) * 360 / days) : QString();
    }

    // The texts are tested, not the amounts, so a typed 0 is enough to open the federal column.
    const bool federal = !joined(14, 18).trimmed().isEmpty();
    if (s_.on(kB, 8)) s_.n(kB, 13) = federal ? s_.r(kB, 0) : QString();
    s_.r(kB, 2) = s_.sumN(kB, 13, 17);
    const bool federalAmounts = !joined(14, 17).trimmed().isEmpty();
    for (int i = 0; i <= 6; ++i) {
      s_.a(kB, 14 + i) = s_.a(kB, 3 + i);
      // Only blank federal fields take the cantonal amount of the same year, already negative at
      // this point; a different federal amount typed by the user is kept.
      if (federalAmounts && core::isBlank(s_.n(kB, 29 + i))) s_.n(kB, 29 + i) = s_.n(kB, 22 + i);
    }
    for (int i = 29; i <= 35; ++i) deduction(s_.n(kB, i));
    s_.n(kB, 18) = s_.sumN(kB, 29, 35);
    s_.r(kB, 3) = core::FnAdd({s_.r(kB, 2), s_.n(kB, 18)});
    if (s_.linked(kB, 9)) {
      const Currency source = amountIn(s_.d(kB, 154));
      if (source == Currency::fromInt(1)) s_.n(kB, 19) = s_.r(kB, 3);
      else if (source == Currency::fromInt(2)) s_.n(kB, 19) = s_.item(QStringLiteral("S00"), kA, 2);
    }
  }

  void capital() {
    if (s_.on(kC, 1)) s_.n(kC, 2) = managerItems(2);
    if (s_.on(kC, 2)) s_.n(kC, 3) = managerItems(1);
    if (s_.linked(kC, 5)) s_.n(kC, 6) = c0_;
    if (s_.linked(kC, 6)) s_.n(kC, 7) = core::Trm(k1_[0]);
    if (s_.linked(kC, 7)) s_.n(kC, 9) = core::Trm(k1_[2]);
    // The sign must be set before the sum below and before N14, which reverses this field.
    deduction(s_.n(kC, 3));
    s_.r(kC, 0) = s_.sumN(kC, 0, 9);
    if (s_.linked(kC, 8)) {
      const Currency source = amountIn(s_.d(kC, 150));
      if (source == Currency::fromInt(1)) s_.n(kC, 10) = s_.r(kC, 0);
      else if (source == Currency::fromInt(2)) s_.n(kC, 10) = s_.item(QStringLiteral("S00"), kA, 3);
    }
    if (s_.on(kC, 12)) s_.n(kC, 12) = s_.sumN(kB, 14, 17);
    if (s_.on(kC, 13)) s_.n(kC, 13) = core::FNDiff(QStringLiteral("0"), s_.n(kC, 2));
    // N3 is negative by now, so -500 there comes back as 500 and cancels the deduction for the
    // federal capital.
    if (s_.on(kC, 14)) s_.n(kC, 14) = core::FNDiff(QStringLiteral("0"), s_.n(kC, 3));
    const Currency corrections = s_.total(kC, {12, 13, 14});
    // The cantonal capital is carried over only if the corrections do not add up to 0. With a
    // capital of 10000 and corrections of 300 and 500, the result below is 10800.
    if (s_.on(kC, 9)) s_.n(kC, 11) = corrections == Currency() ? QString() : s_.r(kC, 0);
    s_.r(kC, 1) = core::FnAdd({s_.n(kC, 11), plain(corrections)});
  }

  QString joined(int from, int to) {
    QString text;
    for (int i = from; i <= to; ++i) text += s_.n(kB, i);
    return text;
  }

  SoSheet& s_;
  Currency p0_;
  QString c0_;
  std::array<Currency, 4> k1_{};
};

}  // namespace

// The place is the text of field D23 as it stood before the run; it comes out through the captured
// variable.
QString KalkVJOn(core::ValueArrays& sheet, const SoSheetInputs& in) {
  QString place;
  runOnCopy(sheet, in, [&place](SoSheet& s) { place = AssociationReturn(s).run(); });
  return place;
}

}  // namespace canton::so
