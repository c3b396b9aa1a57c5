// The cover letter BL: page A, the list of the salary certificates of the return (page B),
// the divisional accounts (page C), whose result is the main return's taxable profit of the
// canton, and the first participations page (page D).
#include "canton/zg/ZgSheets.h"

#include "canton/common/FormFields.h"
#include "canton/common/HandOverRecord.h"
#include "core/Currency.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"

#include <algorithm>

namespace canton::zg {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

using core::Currency;

Currency amountOf(const QString& text) { return handover::amount(text); }

// Works page C in one pass over the form's arrays. Later steps read back what earlier ones wrote,
// so the order of the statements in run() is the order of the calculation. The main return is only
// read here, and in.mainForm must be set before construction because it is dereferenced there.
class Divisions {
 public:
  Divisions(core::ValueArrays& arrays, const ZgCalcInputs& in)
      : f_(arrays, QStringLiteral("BLABL")), gh_(*in.mainForm, QStringLiteral("GHSGH")), in_(in) {}

  void run() {
    QString& place = f_["CVA004"];
    if (place.trimmed().isEmpty()) place = in_.place;
    f_["CVA000"] = master("RegisterNr");
    f_["CVA001"] = master("NameSt") + QLatin1Char(' ') + master("VornameSt");
    f_["CVD010"] = QStringLiteral("5");
    // The difference never goes below zero: 100 less 130 gives 0. With both amounts of the main
    // return blank the field stays blank instead of showing a zero.
    if (f_.num("CVD000") != Currency())
      f_["CVN000"] = gh_.blank("BVN045") && gh_.blank("BVN046")
                         ? QString()
                         : std::max(Currency(), gh_.num("BVN045") - gh_.num("BVN046")).toString();
    if (f_.flag("CVD002")) f_["CVN022"] = staffShare();
    // The default rates must stand before C.VN18 and C.VN12 are worked out from them. At 5 percent
    // an amount of 1250 gives 62.5, rounded down to 62.
    if (f_.blank("CVN031")) f_["CVN031"] = QStringLiteral("5");
    if (f_.blank("CVN026")) f_["CVN026"] = QStringLiteral("25");
    if (f_.flag("CVD018")) f_["CVN018"] = core::Trm(percentOf(n(16) + n(17), n(31)).floor());
    if (f_["CVD005"].trimmed() == QLatin1String("1")) f_["CVN019"] = allocated(28);
    if (f_["CVD006"].trimmed() == QLatin1String("1")) f_["CVN003"] = allocated(29);
    f_["CVR011"] = core::Trm(n(16) + n(17) - n(18) - n(19) - n(20));
    f_["CVR000"] = negative(f_["CVR011"]);
    f_["CVR005"] = core::Trm(n(1) - n(2) - n(3));
    f_["CVR006"] = core::Trm(amountOf(core::FnGHAdd(f_.arrays().VN.row(kC), 5, 9, 1, false)) - n(10) + n(11));
    f_["CVR012"] = core::Trm(std::max(Currency(), r(5) + r(6)));
    if (f_.flag("CVD004")) f_["CVN012"] = core::Trm(percentOf(r(12), n(26)).floor());
    f_["CVR007"] = core::Trm(r(12) - n(12));
    f_["CVR001"] = r(7) > Currency() ? (-r(7)).toString() : QString();
    // C.VR0 and C.VR1 carry the two divisional results with the sign turned, so adding them
    // subtracts: a profit of 10000 with results of 2000 and 3000 leaves 5000. A negative C.VR7
    // leaves C.VR1 blank and so does not raise the remainder.
    f_["CVR002"] = core::Trm(std::max(Currency(), n(0) + r(0) + r(1)));
    f_["CVR008"] = f_.blank("CVN021") && f_.blank("CVR002") ? QString() : percentOf(r(2), n(21)).floor().toString();
    f_["CVR003"] = negative(f_["CVR008"]);
    f_["CVN014"] = core::Trm(r(2) - r(8));
    f_["CVR004"] = negative(f_["CVN014"]);
    f_["CVR009"] = f_.blank("CVN022") && f_.blank("CVN014") ? QString() : percentOf(n(14), n(22)).floor().toString();
    f_["CVN015"] = negative(f_["CVR009"]);
    if (f_.flag("CVD003")) f_["CVN025"] = taxableResult();
    QString entered;
    // The loops leave out the fields 0, 14, 15, 22, 25, 26 and 31, which this routine fills
    // itself, so the default rates are not part of the text handed to markFilled.
    for (int i = 1; i <= 12; ++i) entered += f_.at(kC, 'N', i);
    for (int i = 16; i <= 20; ++i) entered += f_.at(kC, 'N', i);
    in_.markFilled(entered, QLatin1Char('C'));
  }

 private:
  QString master(const char* column) const { return in_.master(QLatin1String(column)); }
  Currency n(int i) { return f_.numAt(kC, 'N', i); }
  Currency r(int i) { return f_.numAt(kC, 'R', i); }
  static Currency percentOf(Currency amount, Currency percent) { return amount * percent / Currency::fromInt(100); }
  // The negative of an amount text as its number text, "" when it reads 0.
  static QString negative(const QString& text) {
    const Currency value = amountOf(text);
    return value == Currency() ? QString() : (-value).toString();
  }

  // The share of a mixed company by its staff in Switzerland, 10 more when the majority of
  // its shareholders lives in Switzerland, at most 25.
  QString staffShare() {
    // Without the tick the share is cleared, also one that stood there before. Otherwise 8 persons
    // give 15, or 25 with DVA027 ticked; 20 persons with that tick would give 30 and are held at
    // 25.
    if (!gh_.ticked("DVA010")) return QString();
    const Currency persons = gh_.num("DVA013");
    int share = 25;
    if (persons <= Currency::fromInt(5)) share = 10;
    else if (persons <= Currency::fromInt(10)) share = 15;
    else if (persons <= Currency::fromInt(30)) share = 20;
    if (gh_.ticked("DVA027")) share += 10;
    return core::Trm(Currency::fromInt(std::min(25, share)));
  }

  // C.VN30 distributed by the field's share of C.VN27; "" while C.VN27 is 0.
  QString allocated(int share) {
    if (n(27) == Currency()) return QString();
    // The field's part of C.VN27 in percent: 30 of 120 gives 25, which is then taken of C.VN30.
    // The check above keeps the division from a zero divisor.
    const Currency percent = Currency::fromInt(100) * n(share) / n(27);
    return core::FN_Prozent_Von(f_["CVN030"], percent.toString(), 9, 0);
  }

  // With a remainder in C.VR2 the smaller of the profit C.VN0 and the sum of the three parts
  // counts. Without one, a sum that differs from the profit gives way to the profit less C.VR11:
  // profit 1000, C.VR11 400 and C.VR7 800 leave no remainder, and the result is 600, not 800.
  QString taxableResult() {
    const QString s = core::FnAdd({f_["CVR007"], f_["CVR008"], f_["CVR009"]});
    const bool divided = r(2) != Currency();
    const QString first = divided ? core::Fn_Min(f_["CVN000"], s) : f_["CVN000"];
    QString result = s;
    if (amountOf(s) != amountOf(first)) {
      if (n(0) < amountOf(first)) result = f_["CVN000"];
      else if (divided) result = first;
      else result = core::FnAdd({f_["CVN000"], f_["CVR000"]});
    }
    // A result below 1 becomes "0", but the field stays blank while C.VR11, C.VR5 and C.VR0 are
    // all blank.
    if (amountOf(result) >= Currency::fromInt(1)) return result;
    return f_.blank("CVR011") && f_.blank("CVR005") && f_.blank("CVR000") ? QString() : QStringLiteral("0");
  }

  FormFields f_;
  FormFields gh_;
  const ZgCalcInputs& in_;
};

}  // namespace

void KalkSpartenrechnungOn(core::ValueArrays& form, const ZgCalcInputs& in) { Divisions(form, in).run(); }

void KalkBLOn(core::ValueArrays& form, const ZgCalcInputs& in) {
  FormFields f(form, QStringLiteral("BLABL"));
  f.checkAmounts();
  auto master = [&in](const char* column) { return in.master(QLatin1String(column)); };
  const QString name = master("NameSt") + QLatin1Char(' ') + master("VornameSt");
  f["AVA000"] = master("RegisterNr");
  f["AVA001"] = name;
  if (f.blank("BVA025")) f["BVA025"] = in.place;
  f["BVA026"] = master("RegisterNr");
  f["BVA027"] = name;
  bool anyAmount = false;
  // Each of the twelve rows owns two texts, five amounts and one switch: row 3 uses B.VA6 and 7,
  // B.VN15 to 19 and B.VD4, and reads the group "L03".
  for (int i = 0; i <= 11; ++i) {
    if (f.at(kB, 'D', i + 1) == QLatin1String("1")) {
      const QString group = QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0'));
      auto item = [&](int n) { return in.item(group, kA, n); };
      f.at(kB, 'A', 2 * i) = item(2) + QLatin1Char(' ') + item(3);
      f.at(kB, 'A', 2 * i + 1) = item(4) + QLatin1Char(' ') + item(5) + QLatin1Char(' ') + item(6);
      // Only the first two amounts come from the certificate; the other three of the row keep what
      // the form holds.
      f.at(kB, 'N', 5 * i) = item(1);
      f.at(kB, 'N', 5 * i + 1) = item(9);
    }
    // Stands outside the switch so that rows without a linked certificate count as well.
    for (int j = 5 * i; j <= 5 * i + 4; ++j)
      if (f.numAt(kB, 'N', j) > core::Currency()) anyAmount = true;
  }
  f["BVA028"] = anyAmount ? QString() : QStringLiteral("ü");
  in.markFilled(QString(), QLatin1Char('A'));
  in.markFilled(QStringLiteral("immer"), QLatin1Char('B'));
  KalkSpartenrechnungOn(form, in);
  KalkABOn(form, in, kD);
}

QString verzeichnisContent(core::ValueArrays& form) {
  FormFields f(form, QStringLiteral("BLABL"));
  QString rows;
  int count = 0;
  for (int k = 0; k <= 11; ++k) {
    const QStringList values = {f.at(kB, 'A', 2 * k),     f.at(kB, 'A', 2 * k + 1), f.at(kB, 'N', 5 * k),
                                f.at(kB, 'N', 5 * k + 1), f.at(kB, 'N', 5 * k + 2), f.at(kB, 'N', 5 * k + 3),
                                f.at(kB, 'N', 5 * k + 4)};
    // The trim is needed because a linked row with empty items still holds the blanks set between
    // them. Skipped rows leave no gap, and the count covers written rows only: two filled rows
    // give "2¦¦", then each row ended by "¦".
    if (values.join(QString()).trimmed().isEmpty()) continue;
    rows += values.join(QLatin1Char('\t')) + QStringLiteral("¦");
    ++count;
  }
  return QString::number(count) + QStringLiteral("¦¦") + rows;
}

}  // namespace canton::zg
