// The Obwalden associations' return: header and contact person on page A, the seven-year loss
// carry-forward on page D, profit on page B and capital on page C in two columns of alternating
// indices, the amounts of the securities and debts list taken over while linked.
#include "canton/ow/OwAssociationReturn.h"
#include "canton/ow/OwMainReturn.h"

#include "canton/common/SheetCalcContext.h"
#include "core/Dates.h"
#include "core/Numbers.h"
#include "federal/SharedSteps.h"

namespace canton::ow {
namespace {

QString quietDate(QString text) { return core::Is_Datum(text, true, QString(), QStringLiteral("DD.MM.YYYY"), 1); }

// Works on the sheet and callback by reference, so an instance must not outlive the call that made
// it.
class AssociationReturn {
 public:
  AssociationReturn(Sheet& s, const std::function<void(const QString&)>& birthDate) : s_(s), birthDate_(birthDate) {}

  // losses() has to precede profit(), which reads the remaining losses in R002 and R003 of page D.
  QString run() {
    header();
    losses();
    profit();
    capital();
    return s_.a(kD, 17);
  }

 private:
  QString list(int page, int n) const { return s_.item(QStringLiteral("WJ0"), page, n); }

  void header() {
    federal::FillTaxpayerHeader(s_.arrays(), SheetCalcContext(s_.in(), QStringLiteral("OW")), 2, 16, 17, kA);
    s_.a(kA, 0) = s_.in().municipality;
    s_.a(kA, 1) = s_.master("PID");
    // An empty VerName steers both blocks below: under flag 1 the contact falls back to the
    // return's own name and address, under flag 2 its fields are emptied.
    const bool representative = !s_.master("VerName").isEmpty();
    if (s_.on(kA, 1)) {
      if (representative) {
        s_.a(kA, 19) = s_.master("VerName");
        s_.a(kA, 20) = s_.master("VerAdresse") + QStringLiteral(", ") + s_.master("VerPLZ") + QLatin1Char(' ') + s_.master("VerOrt");
        s_.a(kA, 21) = s_.master("VerTel");
      } else {
        s_.a(kA, 19) = s_.a(kA, 3);
        s_.a(kA, 20) = s_.a(kA, 5) + QStringLiteral(", ") + s_.a(kA, 6);
        s_.a(kA, 21) = s_.master("TelGSt");
      }
    }
    if (s_.on(kA, 2)) {
      const char* columns[] = {"VerName", "VerVorname", "VerAdresse"};
      for (int i = 0; i < 3; ++i) s_.a(kA, 22 + i) = representative ? s_.master(columns[i]) : QString();
      s_.a(kA, 25) = representative ? s_.master("VerPLZ") + QLatin1Char(' ') + s_.master("VerOrt") : QString();
      s_.a(kA, 36) = representative ? s_.master("VerTel") : QString();
      s_.a(kA, 35) = representative ? s_.master("VerEmail") : QString();
    }
    // The dates are normalised first, so the callback receives A015 in its final form.
    for (int i = 15; i <= 17; ++i) s_.a(kA, i) = quietDate(s_.a(kA, i));
    birthDate_(s_.a(kA, 15));
  }

  // Column 0 is D.VN0, 2 … 12, column 1 D.VN1, 3 … 13.
  void losses() {
    for (int i = 0; i <= 6; ++i)
      if (s_.on(kD, i)) s_.n(kD, 2 * i) = s_.n(kD, 2 * i + 1);
    // The offset is stored negated and taken off the losses again. With -100 in R000 and -40 in
    // N014, R002 becomes -60; the minimum with 0 keeps an offset larger than the losses from
    // turning it positive.
    for (int c = 0; c <= 1; ++c) {
      QStringList years;
      for (int j = 0; j <= 6; ++j) years << s_.n(kD, c + 2 * j);
      const auto [lost, offset] = lossCarryForward(years);
      s_.r(kD, c) = lost;
      if (s_.on(kD, 7 + c)) s_.n(kD, 14 + c) = rdiff(QString(), offset);
      s_.r(kD, 2 + c) = core::Fn_Min(QStringLiteral("0"), rdiff(s_.r(kD, c), s_.n(kD, 14 + c)));
    }
  }

  void profit() {
    // Emptied before the sums, whose range N000 to N013 includes this pair.
    s_.n(kB, 6).clear();
    s_.n(kB, 7).clear();
    if (s_.on(kB, 1)) s_.n(kB, 5) = list(kA, 3);
    if (s_.on(kB, 2)) s_.n(kB, 17) = sum({list(kB, 4), list(kB, 6)});
    if (s_.on(kB, 3)) s_.n(kB, 15) = list(kB, 2);
    // Flag i + 10 governs field i, so flag 10 copies N001 to N000. The loop follows the list
    // amounts, so that N004, N014 and N016 receive the fresh N005, N015 and N017. Pair 6 is empty
    // by now, and 40 and 42 are computed below.
    for (int i = 0; i <= 44; ++i)
      if (i != 6 && i != 40 && i != 42 && s_.on(kB, i + 10)) s_.n(kB, i) = s_.n(kB, i + 1);
    // Each pass handles one column. With R000 100, R002 60, R004 20 and N044 5, R006 is 15 and
    // R008 is 25; remaining losses of -10 on page D give 10 in N040 and 15 in N042.
    for (int c = 0; c <= 1; ++c) {
      s_.r(kB, c) = s_.sumN(kB, c, c + 12, 2);
      s_.r(kB, c + 2) = s_.sumN(kB, c + 14, c + 32, 2);
      s_.r(kB, c + 4) = s_.sumN(kB, c + 34, c + 38, 2);
      s_.r(kB, c + 6) = rdiff(s_.r(kB, c + 4), s_.n(kB, c + 44));
      s_.r(kB, c + 8) = rdiff(s_.r(kB, c), sum({s_.r(kB, c + 2), s_.r(kB, c + 6)}));
      s_.n(kB, c + 40) = rdiff(QString(), s_.r(kD, c + 2));
      s_.n(kB, c + 42) = rdiff(s_.r(kB, c + 8), s_.n(kB, c + 40));
    }
    // Must follow the loop, which sets N042 and N043.
    if (s_.on(kB, 5)) {
      s_.n(kB, 46) = s_.n(kB, 42);
      s_.n(kB, 47) = s_.n(kB, 43);
    }
  }

  void capital() {
    s_.n(kC, 16).clear();
    s_.n(kC, 17).clear();
    if (s_.on(kC, 1)) {
      s_.n(kC, 14) = list(kA, 1);
      s_.n(kC, 15) = list(kA, 2);
    }
    // Both columns get the same list amount.
    if (s_.on(kC, 3)) s_.n(kC, 27) = s_.n(kC, 26) = list(kB, 1);
    if (s_.on(kC, 4)) s_.n(kC, 29) = s_.n(kC, 28) = list(kB, 3);
    // Cleared ahead of the loop because its second sum covers N026 to N043.
    s_.n(kC, 30).clear();
    s_.n(kC, 31).clear();
    for (int c = 0; c <= 1; ++c) {
      s_.r(kC, c) = s_.sumN(kC, c, c + 24, 2);
      s_.r(kC, c + 2) = s_.sumN(kC, c + 26, c + 42, 2);
      s_.r(kC, c + 4) = rdiff(s_.r(kC, c), s_.r(kC, c + 2));
    }
    // The deduction in N044 applies to the odd column only and lies outside both sum ranges.
    s_.r(kC, 6) = rdiff(s_.r(kC, 5), s_.n(kC, 44));
  }

  Sheet& s_;
  const std::function<void(const QString&)>& birthDate_;
};

}  // namespace

// The callback runs during the header step, before the copy is stored, so it has already been
// called if a later step fails.
QString KalkVJOn(core::ValueArrays& pages, const SheetInputs& in, const std::function<void(const QString&)>& birthDate) {
  QString place;
  runOnCopy(pages, in, [&](Sheet& s) { place = AssociationReturn(s, birthDate).run(); });
  return place;
}

}  // namespace canton::ow
