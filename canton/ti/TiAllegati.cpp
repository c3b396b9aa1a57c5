// The Allegati 1 to 7 and 9, step by step on the open form.
#include "canton/ti/TiAllegati.h"

#include "canton/common/WindowNumbers.h"
#include "core/Numbers.h"
#include "core/OrtDatum.h"
#include "core/Texts.h"

#include <QStringList>
#include <QVariant>

namespace canton::ti {
namespace {

// Only a blank field is filled, so a place typed by the user survives each recalculation.
void place(Sheet& s, int page, int i) {
  QString& field = s.a(page, i);
  if (field.trimmed().isEmpty()) field = s.in().place;
}

// Unlike the place, both fields are overwritten on each run, so typed text does not last.
void identity(Sheet& s, int page, int registerField, int nameField) {
  s.a(page, registerField) = s.master("RegisterNr");
  s.a(page, nameField) = s.master("NameSt");
}

QString number(core::Currency amount) { return core::RmNull(QVariant::fromValue(amount)); }

// The trimmed texts that are not blank, joined by ", ".
QString joined(const QStringList& texts) {
  QStringList kept;
  for (const QString& text : texts)
    if (!text.trimmed().isEmpty()) kept << text.trimmed();
  return kept.join(QStringLiteral(", "));
}

}  // namespace

void KalkFormWJOn(Sheet& s) {
  place(s, kA, 39);
  identity(s, kA, 0, 37);
  // The first, third and fourth values of the rows; the second is not totalled.
  s.r(kA, 0) = s.sumN(kA, 0, 72, 4);
  // The rows have four values, but the last one, from N(72), has no second value. Its third and
  // fourth therefore sit one index lower, at N(73) and N(74), outside the step of 4.
  s.r(kA, 1) = core::FnAdd({s.sumN(kA, 2, 70, 4), s.n(kA, 73)});
  s.r(kA, 2) = core::FnAdd({s.sumN(kA, 3, 71, 4), s.n(kA, 74)});
  place(s, kB, 44);
  identity(s, kB, 0, 1);
  // The same pattern with rows of three: the last row lacks the middle value, so its final amount
  // is N(61).
  s.r(kB, 0) = core::FnAdd({s.sumN(kB, 0, 57, 3), s.n(kB, 60)});
  s.r(kB, 1) = core::FnAdd({s.sumN(kB, 2, 59, 3), s.n(kB, 61)});
}

void KalkFormAMOn(Sheet& s) {
  identity(s, kA, 0, 1);
  place(s, kA, 6);
  // Any text in A(2) switches the doubling on for all five blocks, even one made of blanks only.
  const bool doubled = !s.a(kA, 2).isEmpty();
  // Five blocks of 13 N and 5 R values. The order inside matters, as later lines read what earlier
  // ones wrote: R(r+1) feeds both R(r+2) and N(n+9).
  for (int k = 0; k <= 4; ++k) {
    const int n = 13 * k;
    const int r = 5 * k;
    s.r(kA, r) = core::FNDiff(s.n(kA, n + 2), s.n(kA, n + 3));
    s.r(kA, r + 1) = core::FnAdd({s.r(kA, r), s.n(kA, n + 4), s.n(kA, n + 5)});
    s.n(kA, n + 7) = s.n(kA, n + 5);
    s.r(kA, r + 2) = core::FNDiff(s.r(kA, r + 1), core::FnAdd({s.n(kA, n + 6), s.n(kA, n + 7)}));
    s.n(kA, n + 9) = s.r(kA, r + 1);
    s.n(kA, n + 10) = s.n(kA, n + 8);
    s.r(kA, r + 3) = core::FnAdd({s.n(kA, n + 9), s.n(kA, n + 10)});
    s.n(kA, n + 11) = core::FnAdd({s.n(kA, n + 6), s.n(kA, n + 7)});
    if (s.on(kA, 1)) {
      const QString& rate = s.n(kA, n);
      if (doubled) {
        // The additions count at twice the rate.
        const QString additions = core::FnAdd({s.n(kA, n + 4), s.n(kA, n + 5)});
        // Example with a rate of 10: of 1000 in R(r+3), 200 are additions. 800 at 10 per cent and
        // 200 at 20 per cent give 120, against 100 without doubling.
        const QString twice = number(s.num(kA, n) + s.num(kA, n));
        s.n(kA, n + 12) = core::FnAdd({core::FN_Prozent_Von(core::FNDiff(s.r(kA, r + 3), additions), rate, 9, 0),
                                       core::FN_Prozent_Von(additions, twice, 9, 0)});
      } else {
        s.n(kA, n + 12) = core::FN_Prozent_Von(s.r(kA, r + 3), rate, 9, 0);
      }
    }
    // The difference, never below minus the row's N(13k+8).
    const QString d = core::FNDiff(s.n(kA, n + 11), s.n(kA, n + 12));
    const core::Currency dAmount = amountIn(d);
    const core::Currency limit = s.num(kA, n + 8);
    // With N(n+8) at 300, a difference of -100 stands and leaves 200 in R(25+k); -500 is held at
    // -300 and leaves 0.
    s.r(kA, r + 4) = dAmount > core::Currency() || core::Currency() - dAmount < limit ? d : number(core::Currency() - limit);
    s.r(kA, 25 + k) = core::FnAdd({s.n(kA, n + 8), s.r(kA, r + 4)});
  }

  identity(s, kB, 0, 1);
  place(s, kB, 8);
  const double parts[] = {1.0 / 3, 0.05, 0.1};
  for (int k = 0; k <= 5; ++k) {
    const int n = 5 * k;
    s.n(kB, n + 2) = core::FN_Prozent(s.n(kB, n + 1), s.n(kB, n), 9, 0);
    s.n(kB, n + 3) = core::FNDiff(s.n(kB, n), s.n(kB, n + 1));
    // Only the first three rows have a free portion. In row 1, with N(5) at 10000 and N(6) at 700,
    // 5 per cent or 500 is free and N(9) becomes 200. The later rows keep their stored N(n+4).
    if (k <= 2) {
      const QString allowed = QString::number(alsDouble(s.num(kB, n)) * parts[k], 'f', 4);
      s.n(kB, n + 4) = core::Fn_Max(QStringLiteral("0"), core::FNDiff(s.n(kB, n + 1), allowed));
    }
    // These column totals start with row 1; row 0 is left out and enters only through R(0) below.
    if (k <= 1) {
      s.r(kB, 1 + k) = s.sumN(kB, k + 5, k + 25, 5);
      s.r(kB, 6 + k) = s.sumN(kB, k + 32, k + 38, 2);
    }
  }
  // The results below need the finished loop: R(0) and R(4) read the excess amounts N(n+4), and
  // R(8) reads R(7).
  s.r(kB, 0) = core::FNDiff(s.n(kB, 4), s.n(kB, 30));
  s.r(kB, 3) = s.sumN(kB, 8, 28, 5);
  s.r(kB, 4) = s.sumN(kB, 9, 29, 5);
  s.r(kB, 5) = core::FNDiff(s.r(kB, 4), s.n(kB, 31));
  s.r(kB, 8) = core::FNDiff(s.r(kB, 7), s.n(kB, 40));
}

bool KalkFormBLOn(Sheet& s) {
  s.a(kA, 47) = s.master("NameSt");
  s.a(kA, 46) = s.master("RegisterNr");
  place(s, kA, 51);
  for (int i = 0; i <= 22; ++i) {
    // The link of row i is at i + 1. A row whose link is off keeps its typed texts and amount.
    if (!s.on(kA, i + 1)) continue;
    // The key is padded to two digits, from L00 to L22.
    const QString certificate = QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0'));
    auto item = [&](int n) { return s.item(certificate, kA, n); };
    s.a(kA, 2 * i) = joined({item(2), item(3)});
    QStringList second{item(4)};
    if (item(4).trimmed().isEmpty()) second.clear();
    s.a(kA, 2 * i + 1) = joined(second + QStringList{item(5), item(6)});
    s.n(kA, i) = item(1);
  }
  // The test is for an empty total, made after the loop so that linked amounts count too. The note
  // goes into A(0), which is also the first row's name field. The result tells the caller whether
  // there was a total.
  const bool any = !s.sumN(kA, 0, 22).isEmpty();
  if (!any && s.on(kA, 100)) s.a(kA, 0) = core::GetSprachText(QStringLiteral("keine Entschädigungen ausbezahlt"));
  return any;
}

void KalkFormB2On(Sheet& s) {
  const bool first = s.firstSheet();
  place(s, kA, 14);
  identity(s, kA, 10, 11);
  QString date;
  // A copy is handed on, so A(14) keeps its text; the place must have been filled in before.
  QString ort = s.a(kA, 14);
  core::MakeOrtDatum(ort, date, true, s.a(kA, 12));
  const QString firstSheet = QStringLiteral("B00");
  // The deduction base and the financing costs are typed on the first sheet only.
  if (!first) {
    s.n(kA, 65) = s.item(firstSheet, kA, 4);
    s.n(kA, 66) = s.item(firstSheet, kA, 5);
  }
  // Without a main form the stored value stays; a negative result of the main form counts as 0.
  if (s.onTrimmed(kA, 1) && s.in().mainForm) s.n(kA, 67) = core::Fn_Max(QStringLiteral("0"), s.in().mainForm->VR(kB, 4));
  if (s.onTrimmed(kA, 2) && s.in().mainForm) s.n(kA, 68) = core::Fn_Max(QStringLiteral("0"), s.in().mainForm->VR(kB, 10));
  for (int k = 0; k <= 4; ++k) {
    const int n = 13 * k;
    s.n(kA, n + 2) = core::FN_Prozent(s.n(kA, n + 1), s.n(kA, n), 9, 3);
    // The share must be set before the costs below use it. With N(65) at 1000000, a value of
    // 200000 is 20 per cent and carries 2000 of 10000 financing costs. A yield of 5000 bears
    // another 250, so 2750 remain in N(n+11) and 0 in N(n+12).
    if (s.on(kA, 5)) s.n(kA, n + 5) = core::FN_Prozent(s.n(kA, n + 4), s.n(kA, 65), 9, 3);
    s.n(kA, n + 8) = core::FNDiff(s.n(kA, n + 6), s.n(kA, n + 7));
    if (s.on(kA, 3)) s.n(kA, n + 9) = core::FN_Prozent_Von(s.n(kA, n + 8), QStringLiteral("5"), 9, 3);
    if (s.on(kA, 4)) s.n(kA, n + 10) = core::FN_Prozent_Von(s.n(kA, 66), s.n(kA, n + 5), 9, 3);
    // The net yield, or the costs beyond the yield.
    const QString costs = s.sumN(kA, n + 9, n + 10);
    s.n(kA, n + 11) = core::Fn_Max(QStringLiteral("0"), core::FNDiff(s.n(kA, n + 8), costs));
    s.n(kA, n + 12) = core::Fn_Max(QStringLiteral("0"), core::FNDiff(costs, s.n(kA, n + 8)));
  }
  s.r(kA, 0) = s.sumN(kA, 11, 63, 13);
  s.r(kA, 1) = s.sumN(kA, 12, 64, 13);
  if (first) {
    // The grand total is this sheet's own R(0) plus item 3 of sheets B01 to B09.
    QStringList later{s.r(kA, 0)};
    for (int sheet = 1; sheet <= 9; ++sheet) later << s.item(QStringLiteral("B%1").arg(sheet, 2, 10, QLatin1Char('0')), kA, 3);
    s.r(kA, 2) = core::FnAdd(later);
    s.r(kA, 4) = s.r(kA, 2);
    s.r(kA, 3) = core::FN_Prozent(s.r(kA, 2), s.n(kA, 67), 7, 3);
    s.r(kA, 5) = core::FN_Prozent(s.r(kA, 4), s.n(kA, 68), 7, 3);
  } else {
    // Totals and percentages belong to the first sheet alone, so a later sheet empties them, along
    // with the two main form values fetched above.
    for (const int i : {2, 3, 4, 5}) s.r(kA, i).clear();
    s.n(kA, 67).clear();
    s.n(kA, 68).clear();
  }
  place(s, kB, 72);
  identity(s, kB, 0, 1);
  s.r(kB, 0) = s.sumN(kB, 0, 1);
  s.r(kB, 1) = s.sumN(kB, 2, 17);
}

void KalkFormDSOn(Sheet& s) {
  identity(s, kA, 0, 1);
  place(s, kA, 50);
  // N(0) to N(12) and N(13) to N(22) are two separate groups, each with its own total.
  s.r(kA, 0) = s.sumN(kA, 0, 12);
  s.r(kA, 1) = s.sumN(kA, 13, 22);
}

}  // namespace canton::ti
