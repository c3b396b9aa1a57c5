// The Valais association return VJ and form A1.
#include "canton/vs/VsForms.h"
#include "canton/vs/VsLossOffset.h"

#include "core/Currency.h"
#include "core/Numbers.h"

#include <array>

namespace canton::vs {
namespace {

constexpr int kLossRows = 7;
constexpr int kAssetLines = 9;

QString percentOf(const QString& part, const QString& whole, std::int16_t places, std::int16_t decimals) {
  return core::FN_Prozent(part, whole, places, decimals);
}

// "0" in place of an empty result when `shown` holds.
QString zeroShown(const QString& value, bool shown) { return value.isEmpty() && shown ? QStringLiteral("0") : value; }

class AssociationReturn : public Sheet {
 public:
  using Sheet::Sheet;

  void run() {
    header();
    // Where a row's switch is on, its second column is copied into the first. This precedes
    // lossOffset(0), which reads the first column.
    for (int i = 0; i < kLossRows; ++i)
      if (on(kD, i)) n(kD, 2 * i) = n(kD, 2 * i + 1);
    lossOffset(0);
    lossOffset(1);
    // Runs after lossOffset(1), whose remaining loss in R(3) of page D feeds N(23) here.
    profit();
    capital();
  }

 private:
  QString allocation(int item) const { return Sheet::item(QStringLiteral("SAA"), kA, item); }

  void header() {
    a(kA, 0) = master("RegisterNr");
    for (int line = 0; line <= 4; ++line) a(kA, 1 + line) = in().address(line);
    a(kA, 33) = master("BeginnGJahr");
    a(kA, 34) = master("EndeGJahr");
    a(kA, 6) = master("UID").remove(QStringLiteral("CHE-"));
    if (on(kA, 1)) {
      // The name decides for all three fields, so a representative's name never stands beside the
      // office's telephone or e-mail.
      if (!master("VerName").trimmed().isEmpty()) {
        a(kA, 18) = master("VerName") + QLatin1Char(' ') + master("VerVorname");
        a(kA, 19) = master("VerTel");
        a(kA, 35) = master("VerEmail");
      } else {
        a(kA, 18) = master("Zustandig");
        a(kA, 19) = master("TelGSt");
        a(kA, 35) = master("EmailSt");
      }
    }
    if (on(kA, 2)) {
      a(kA, 20) = master("Bank");
      a(kA, 22) = master("Filiale");
      a(kA, 32) = master("IBANNr");
    }
  }

  // Column c: the years at N(2i + c), the offset at N(14 + c) while D(7 + c) is on; the losses
  // at R(c) and the loss still to carry at R(2 + c).
  void lossOffset(int c) {
    std::array<const QString*, kLossRows> years{};
    // The two columns interleave: c = 0 takes N(0), N(2) to N(12) and c = 1 takes N(1), N(3) to
    // N(13), so the offsets start at N(14).
    for (int i = 0; i < kLossRows; ++i) years[i] = &n(kD, 2 * i + c);
    const LossOffset result = offsetLosses(years, n(kD, 14 + c), on(kD, 7 + c));
    r(kD, c) = result.losses;
    r(kD, 2 + c) = result.remaining;
  }

  void profit() {
    r(kB, 0) = sumN(kB, 0, 6);
    r(kB, 1) = sumN(kB, 7, 16);
    r(kB, 2) = sumN(kB, 17, 19);
    // The deduction N(20) cannot push this below 0: 8000 less 5000 leaves 3000, while 3000 less
    // 5000 gives 0, so N(22) never gains from an unused deduction.
    n(kB, 21) = core::Fn_Max(QStringLiteral("0"), core::FN_Diff(r(kB, 2), n(kB, 20)));
    n(kB, 22) = core::FN_Diff(r(kB, 0), core::FnAdd({r(kB, 1), n(kB, 21)}));
    if (on(kB, 2)) n(kB, 23) = r(kD, 3);
    n(kB, 24) = core::FnAdd({n(kB, 22), n(kB, 23)});
    if (on(kB, 1)) n(kB, 25) = n(kB, 24);
    if (on(kB, 26)) n(kB, 26) = allocation(2);
    n(kB, 27) = percentOf(n(kB, 26), n(kB, 24), 9, 3);
  }

  void capital() {
    r(kC, 0) = sumN(kC, 0, 6);
    r(kC, 1) = sumN(kC, 7, 10);
    if (on(kC, 12)) n(kC, 12) = allocation(3);
    if (on(kC, 14)) n(kC, 14) = allocation(1);
    n(kC, 11) = core::FN_Diff(r(kC, 0), r(kC, 1));
    n(kC, 13) = core::FN_Diff(n(kC, 11), n(kC, 12));
    // The percentage is measured against N(11), before N(12) is taken off, and not against N(13).
    n(kC, 15) = percentOf(n(kC, 14), n(kC, 11), 9, 3);
  }
};

class FormA1 : public Sheet {
 public:
  using Sheet::Sheet;

  void run() {
    // Filled only while blank, so a place already entered stays.
    if (a(kB, 35).trimmed().isEmpty()) a(kB, 35) = in().place;
    a(kA, 0) = master("NameSt");
    // Each line runs through six fields nine apart. With 100 in N(i), 20 in N(9 + i) and 10 in
    // N(18 + i), N(27 + i) is 110; 11 in N(36 + i) then shows as 10 percent and leaves 99 in N(45
    // + i).
    for (int i = 0; i < kAssetLines; ++i) {
      n(kA, 27 + i) = core::FNDiff(core::FnAdd({n(kA, i), n(kA, 9 + i)}), n(kA, 18 + i));
      a(kA, 10 + i) = percentOf(n(kA, 36 + i), n(kA, 27 + i), 9, 1);
      n(kA, 45 + i) = zeroShown(core::FNDiff(n(kA, 27 + i), n(kA, 36 + i)), !n(kA, 36 + i).isEmpty());
    }
    r(kA, 0) = core::FNDiff(n(kA, 54), n(kA, 55));
    // With a base of 0 no percentage is formed and N(56) keeps its content.
    if (notZero(n(kA, 54))) n(kA, 56) = percentOf(r(kA, 0), n(kA, 54), 6, 2);
    r(kA, 1) = sumN(kA, 57, 61);
    r(kA, 2) = difference(62, 63);
    r(kA, 3) = difference(69, 70);
    r(kA, 4) = difference(62, 69);
    r(kA, 5) = difference(63, 70);
    for (int i = 0; i < 5; ++i) r(kA, 7 + i) = difference(64 + i, 71 + i);
    const bool anyValue = notZero(core::FnAdd({n(kA, 62), n(kA, 63)})) || notZero(core::FnAdd({n(kA, 69), n(kA, 70)}));
    // R(6) is the difference of the two cross differences. For 500 and 300 against 450 and 280,
    // R(4) is 50 and R(5) is 20, so R(6) is 30, the same as R(2) - R(3) = 200 - 170.
    r(kA, 6) = zeroShown(core::FNDiff(r(kA, 4), r(kA, 5)), anyValue);

    a(kB, 36) = master("NameSt");
    for (int g = 0; g < 5; ++g) r(kB, g) = sumN(kB, 4 * g, 4 * g + 3);
    // These six sums must be written before R(7), which adds them up.
    for (int i = 0; i < 6; ++i) n(kB, 32 + i) = core::Trm(num(kB, 20 + i) + num(kB, 26 + i));
    r(kB, 5) = sumN(kB, 20, 25);
    r(kB, 6) = sumN(kB, 26, 31);
    r(kB, 7) = sumN(kB, 32, 37);
  }

 private:
  // N(first) − N(second), "0" for a difference of 0 when N(first) is not 0.
  QString difference(int first, int second) {
    return zeroShown(core::FNDiff(n(kA, first), n(kA, second)), notZero(n(kA, first)));
  }
};

}  // namespace

void KalkFormVJOn(core::ValueArrays& pages, const SheetInputs& in) {
  runSheetOnCopy<AssociationReturn>(pages, in, [](AssociationReturn& sheet) { sheet.run(); });
}

void KalkFormAAOn(core::ValueArrays& pages, const SheetInputs& in) {
  runSheetOnCopy<FormA1>(pages, in, [](FormA1& sheet) { sheet.run(); });
}

}  // namespace canton::vs
