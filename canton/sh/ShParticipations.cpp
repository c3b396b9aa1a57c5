// The participation sheets: per row the quota, the capital gain handed back by the row's
// capital-gain sheet, the flat costs and the net income, a loss shown apart; the first sheet
// collects the supplementary sheets' totals and the quota against the taxable profit.
#include "canton/sh/ShSheets.h"

#include "core/Dates.h"
#include "core/Numbers.h"

namespace canton::sh {
namespace {

using core::Currency;

const QString kTicked = QStringLiteral("ü");

QString percentOf(const QString& part, const QString& whole) { return core::FN_Prozent(part, whole, 9, 3); }
QString rateOf(const QString& amount, const QString& rate) { return core::FN_Prozent_Von(amount, rate, 9, 0); }
QString cappedAt100(const QString& value) { return core::RmNull(core::FnMin(value, QStringLiteral("100"))); }

void normaliseDate(QString& date) { date = core::Is_Datum(date, true, QString(), QStringLiteral("DD.MM.YYYY")); }

// One calculation of a participation sheet, either the first sheet AB0 or a supplementary one. The
// transfer between sheets comes before the rows, because row() uses the N100 and N101 that
// takeFirstSheet() stores, and the totals come last.
class Participations {
 public:
  Participations(Sheet& s, const ShParticipationInputs& p) : s_(s), p_(p) {
    first_ = p.currentField == QLatin1String("AB0");
    // The third character is the sheet number, so a field starting with AB2 gives 2; a character
    // that is no digit gives 0.
    digit_ = p.openField.mid(2, 1).toInt();
  }

  void run() {
    s_.a(kA, 1) = p_.nameVorname;
    s_.a(kA, 0) = s_.master("PID");
    s_.a(kA, 2) = s_.master("BeginnGJahr");
    s_.a(kA, 93) = s_.master("EndeGJahr");
    first_ ? collect() : takeFirstSheet();
    // row() adds each quota to this field, so it must start empty or a repeated calculation would
    // count the old total again.
    s_.r(kB, 24).clear();
    // The first sheet has nine rows of its own; collect() fills the tenth place.
    for (int i = 0; i < (first_ ? 9 : 10); ++i) row(i);
    // Even R fields hold income and odd ones losses, hence the step of 2; index 18 or 19 is the
    // tenth place.
    s_.r(kB, 20) = s_.sumR(kB, 0, 18, 2);
    s_.r(kB, 23) = s_.sumR(kB, 1, 19, 2);
    if (first_) {
      s_.r(kB, 21) = s_.r(kB, 20);
      // The profit is shown only when there is an income total to compare with it.
      if (s_.on(kB, 3)) s_.n(kB, 60) = s_.r(kB, 21).trimmed().isEmpty() ? QString() : p_.profit;
      s_.r(kB, 22) = percentOf(s_.r(kB, 21), s_.n(kB, 60));
    } else {
      for (const int i : {21, 22, 24}) s_.r(kB, i).clear();
      s_.n(kB, 60).clear();
    }
    s_.r(kB, 24) = cappedAt100(s_.r(kB, 24));
    s_.r(kB, 22) = cappedAt100(s_.r(kB, 22));
  }

 private:
  void takeFirstSheet() {
    s_.n(kA, 100) = s_.item(QStringLiteral("AB0"), kB, 4);
    s_.n(kA, 101) = s_.item(QStringLiteral("AB0"), kB, 5);
  }

  // The supplementary sheets' totals on the first sheet.
  void collect() {
    QString costs;
    QString income;
    QString losses;
    Currency quotas;
    for (int n = 1; n <= 3; ++n) {
      const QString group = QStringLiteral("AB%1").arg(n);
      handover::addTo(costs, s_.item(group, kB, 6));
      quotas += amountIn(s_.item(group, kB, 7));
      handover::addTo(income, s_.item(group, kB, 1));
      handover::addTo(losses, s_.item(group, kB, 8));
    }
    // These are the tenth row's places by the formulas of row() with i = 9: 10*9+4 = 94, 9*9+7 =
    // 88, 2*9 = 18 and 2*9+1 = 19.
    s_.n(kA, 94) = costs;
    s_.a(kA, 88) = plain(quotas);
    s_.a(kA, 86) = QStringLiteral("Hertrag aus Zusatzblatt");
    s_.r(kB, 18) = income;
    s_.r(kB, 19) = losses;
  }

  // The capital-gain sheet of row i: row i of the first sheet is sheet i, row i of the
  // supplementary sheet n is sheet 10 n + i - 1.
  QString gainSheet(int i) const {
    // Row 3 of supplementary sheet 2 gives 20+3-1 = 22, so K22; sheet 1 starts at K09, right after
    // K08 of the first sheet.
    const int k = first_ ? i : 10 * digit_ + i - 1;
    return QStringLiteral("K%1").arg(k, 2, 10, QLatin1Char('0'));
  }

  void row(int i) {
    normaliseDate(s_.a(kA, 9 * i + 8));
    normaliseDate(s_.a(kA, 9 * i + 9));
    s_.n(kA, 10 * i + 2) = percentOf(s_.n(kA, 10 * i + 1), s_.n(kA, 10 * i));
    QString& quota = s_.a(kA, 9 * i + 7);
    quota = percentOf(s_.n(kA, 10 * i + 4), s_.n(kA, 100));
    s_.n(kA, 10 * i + 9) = core::FNDiff(core::FnAdd({s_.n(kA, 10 * i + 6), s_.n(kA, 10 * i + 7)}), s_.n(kA, 10 * i + 8));
    s_.r(kB, 24) = (amountIn(s_.r(kB, 24)) + amountIn(quota)).toString();
    // Flags 4 onwards belong to the rows one by one. A calculated gain is emptied first, so an
    // unticked row keeps none.
    if (s_.on(kB, i + 4)) {
      s_.n(kB, 6 * i + 1).clear();
      if (s_.a(kA, 9 * i + 10) == kTicked) s_.n(kB, 6 * i + 1) = s_.item(gainSheet(i), kA, 1);
    }
    s_.n(kB, 6 * i + 3) = core::FNDiff(core::FnAdd({s_.n(kB, 6 * i), s_.n(kB, 6 * i + 1)}), s_.n(kB, 6 * i + 2));
    // A gross 1000 gives 50 here; with N101 at 400 and a quota of 10 the next line gives 40, which
    // leaves 910 net.
    if (s_.on(kB, 1)) s_.n(kB, 6 * i + 4) = rateOf(s_.n(kB, 6 * i + 3), QStringLiteral("5"));
    if (s_.on(kB, 2)) s_.n(kB, 6 * i + 5) = rateOf(s_.n(kA, 101), quota);
    QString result = core::FNDiff(s_.n(kB, 6 * i + 3), core::FnAdd({s_.n(kB, 6 * i + 4), s_.n(kB, 6 * i + 5)}));
    // A loss of -30 is stored as 30 in the odd field. The other field of the pair is cleared, or a
    // row that changed sign would count in both totals.
    if (amountIn(result) < Currency()) {
      s_.r(kB, 2 * i + 1) = (-amountIn(result)).toString();
      s_.r(kB, 2 * i).clear();
    } else {
      s_.r(kB, 2 * i) = result;
      s_.r(kB, 2 * i + 1).clear();
    }
  }

  Sheet& s_;
  const ShParticipationInputs& p_;
  bool first_ = false;
  // Counts only on supplementary sheets; gainSheet() ignores it while first_ is true.
  int digit_ = 0;
};

}  // namespace

void KalkFormABOn(core::ValueArrays& form, const SheetInputs& in, const ShParticipationInputs& p) {
  runOnCopy(form, in, [&p](Sheet& s) { Participations(s, p).run(); });
}

}  // namespace canton::sh
