// The Nidwalden main return: the head of page A, the loss table of page D, the profit of
// page B, the capital of page C and the main return's record.
#include "canton/nw/NwMainReturn.h"

#include "core/Currency.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"

namespace canton::nw {
namespace {

using core::Currency;
using core::FnAdd;

const QString kParticipation = QStringLiteral("ABA");
const QString kZero = QStringLiteral("0");

void head(Sheet& s) {
  for (int i = 0; i <= 4; ++i) s.a(kA, i + 2) = s.in().address(i);
  s.a(kA, 0) = s.master("RegisterNr");
  s.a(kA, 1) = s.master("PID");
}

// Page D: two columns of seven business years. A profit year offsets the losses still open
// before it; the offset fields follow the sums while their flag is set.
void losses(Sheet& s) {
  for (int i = 0; i <= 6; ++i)
    if (s.on(kD, i)) s.n(kD, i + 8) = s.n(kD, i);
  for (int c = 0; c <= 1; ++c) {
    QString lost;
    QString offset;
    QString balance;
    for (int j = 0; j <= 6; ++j) {
      const QString& year = s.n(kD, 8 * c + j);
      if (amountIn(year) < Currency()) {
        lost = FnAdd({lost, year});
        balance = FnAdd({balance, year});
      } else {
        const Currency open = amountIn(balance);
        offset = FnAdd({offset, core::Fn_Min(year, plain(open < Currency() ? -open : open))});
        balance = core::Fn_Min(kZero, FnAdd({balance, year}));
      }
    }
    s.r(kD, c) = lost;
    if (s.on(kD, 8 - c)) s.n(kD, 8 * c + 7) = offset;
    s.r(kD, c + 2) = core::Fn_Min(kZero, FnAdd({s.r(kD, c), s.n(kD, 8 * c + 7)}));
  }
}

// Page B: the state column (N000 to N014, R000 to R003) and the federal column (N016 to N029,
// R005 to R008), whose fields follow the state ones while their flag is set.
void profit(Sheet& s) {
  s.a(kB, 0) = s.master("BeginnGJahr");
  s.a(kB, 1) = s.master("EndeGJahr");
  for (int i = 16; i <= 27; ++i)
    if (s.on(kB, i)) s.n(kB, i) = s.n(kB, i - 16);
  for (const int i : {31, 32})
    if (s.on(kB, i)) s.n(kB, i) = s.n(kB, i + 2);
  if (s.on(kB, 28)) s.n(kB, 28) = s.n(kB, 13);
  if (s.on(kB, 36)) s.n(kB, 36) = s.n(kB, 37);
  if (s.on(kB, 39)) s.n(kB, 39) = s.n(kB, 38);

  s.r(kB, 0) = FnAdd({s.sumN(kB, 0, 8), FnAdd({s.n(kB, 33), s.n(kB, 34)}), FnAdd({s.n(kB, 38), s.n(kB, 40)})});
  s.r(kB, 1) = FnAdd({s.sumN(kB, 9, 13), s.n(kB, 37)});
  s.r(kB, 5) = FnAdd({s.sumN(kB, 16, 24), FnAdd({s.n(kB, 31), s.n(kB, 32)}), FnAdd({s.n(kB, 39), s.n(kB, 41)})});
  s.r(kB, 6) = FnAdd({s.sumN(kB, 25, 28), s.n(kB, 36)});
  s.r(kB, 2) = core::FN_Diff(s.r(kB, 0), s.r(kB, 1));
  s.r(kB, 7) = core::FN_Diff(s.r(kB, 5), s.r(kB, 6));
  s.n(kB, 14) = s.r(kD, 2);
  s.n(kB, 29) = s.r(kD, 3);
  s.r(kB, 3) = FnAdd({s.r(kB, 2), s.n(kB, 14)});
  s.r(kB, 8) = FnAdd({s.r(kB, 7), s.n(kB, 29)});

  // The federal participation deduction in percent of the federal profit, from form AB.
  if (notZero(s.d(kB, 30))) {
    s.n(kB, 30).clear();
    const Currency federal = amountIn(s.r(kB, 8));
    if (federal != Currency()) {
      const Currency share = amountIn(s.item(kParticipation, kB, 2));
      s.n(kB, 30) = core::formatPattern(core::RatioRounded(share, Currency::fromInt(100), federal, 3), u"0.000");
    }
  }
}

// Page C: the capital, with the profit of page B carried in, the reserves taken from the
// result and the capital taxed at least at the paid-in capital.
void capital(Sheet& s) {
  const QString yearEnd = s.master("EndeGJahr");
  s.n(kC, 7).clear();
  for (const int i : {6, 7})
    if (s.a(kC, i).trimmed().isEmpty()) s.a(kC, i) = yearEnd;
  for (int i = 25; i <= 36; ++i)
    if (i != 31 && s.on(kC, i)) s.n(kC, i) = s.n(kC, i - 13);
  if (s.on(kC, 40)) s.n(kC, 40) = s.n(kC, 39);
  if (s.on(kC, 1)) s.n(kC, 1) = s.n(kB, 0).trimmed().isEmpty() ? s.n(kB, 16) : s.n(kB, 0);
  s.n(kC, 2) = FnAdd({s.n(kC, 0), s.n(kC, 1), s.n(kC, 38)});

  const Currency paidIn = amountIn(s.n(kC, 12));
  s.a(kC, 0) = paidIn == Currency()
                   ? QString()
                   : core::formatPattern(core::RatioRounded(amountIn(s.n(kC, 3)), Currency::fromInt(100), paidIn, 2),
                                         u"0.00");

  s.n(kC, 41) = s.n(kB, 10);
  s.n(kC, 8) = s.n(kB, 11);
  s.n(kC, 10) = FnAdd({s.sumN(kC, 3, 9), s.n(kC, 41)});
  s.n(kC, 11) = core::FNDiff(s.n(kC, 2), s.n(kC, 10));

  for (const int i : {18, 24, 31, 37}) s.n(kC, i).clear();
  const Currency result = amountIn(s.n(kC, 11));
  if (result > Currency()) {
    s.n(kC, 18) = s.n(kC, 11);
    s.n(kC, 31) = s.n(kC, 11);
  } else {
    s.n(kC, 24) = core::Trm(-result);
    s.n(kC, 37) = s.n(kC, 24);
  }
  for (const int i : {21, 22, 34, 35}) s.n(kC, i).clear();

  s.r(kC, 1) = FnAdd({s.sumN(kC, 12, 23), s.n(kC, 39)});
  s.r(kC, 0) = FnAdd({s.sumN(kC, 25, 36), s.n(kC, 40)});
  s.r(kC, 2) = core::FNDiff(s.r(kC, 0), s.n(kC, 37));
  s.r(kC, 3) = core::Fn_Max(core::FNDiff(s.r(kC, 1), s.n(kC, 24)), s.n(kC, 12));
}

NwMainReturnResult run(Sheet& s) {
  head(s);
  losses(s);
  profit(s);
  capital(s);
  NwMainReturnResult result;
  result.stateProfit = s.r(kB, 3);
  result.federalProfit = s.r(kB, 8);
  result.place = s.a(kD, 9);
  handover::Record record;
  record << s.r(kB, 8).trimmed() << s.n(kB, 30).trimmed() << s.r(kB, 3).trimmed() << s.r(kC, 3).trimmed()
         << s.n(kB, 35).trimmed();
  result.record = record.text();
  return result;
}

}  // namespace

NwMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SheetInputs& in) {
  NwMainReturnResult result;
  runOnCopy(mainForm, in, [&](Sheet& s) { result = run(s); });
  return result;
}

}  // namespace canton::nw
