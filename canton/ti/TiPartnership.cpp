// The partnership questionnaire, step by step on the open form.
#include "canton/ti/TiPartnership.h"

#include "core/Numbers.h"

#include <QVariant>

namespace canton::ti {
namespace {

constexpr int kPartners = 5;

// 100 less the shares of the other partners, written without a zero.
QString rest(Sheet& s, int page, std::initializer_list<int> shares) {
  core::Currency left = core::Currency::fromInt(100);
  for (const int i : shares) left -= s.fields().numAt(page, 'A', i);
  return core::RmNull(QVariant::fromValue(left));
}

void address(Sheet& s) {
  s.a(kA, 0) = s.master("RegisterNr");
  s.a(kA, 1) = s.in().municipality;
  for (int line = 0; line <= 4; ++line) s.a(kA, 2 + line) = s.in().address(line);
  if (!s.on(kA, 1)) return;
  if (!s.master("VerName").trimmed().isEmpty()) {
    s.a(kA, 10) = s.master("VerName");
    s.a(kA, 12) = s.master("VerTel");
    s.a(kA, 11) = QString();
  } else {
    s.a(kA, 10) = s.master("VornameSt") + QLatin1Char(' ') + s.master("NameSt");
    s.a(kA, 12) = s.master("TelGSt");
    s.a(kA, 11) = s.master("TelPrivat");
  }
}

void results(Sheet& s) {
  s.r(kB, 0) = s.sumN(kB, 1, 8);
  s.r(kB, 1) = s.sumN(kB, 11, 12);
  s.r(kB, 2) = core::FNDiff(s.r(kB, 0), s.r(kB, 1));
  s.r(kB, 3) = s.sumN(kB, 13, 16);
  s.r(kB, 4) = s.sumN(kB, 17, 18);
  s.r(kB, 5) = core::FNDiff(s.sumR(kB, 2, 4), s.n(kB, 9));
}

// The two results of page B over the partners; the remainder of each on the first partner.
void splitPageB(Sheet& s) {
  for (int k = 0; k < kPartners; ++k) {
    if (s.on(kB, 1)) s.n(kB, 3 * k + 19) = core::FN_Prozent_Von(s.r(kB, 2), s.a(kB, 2 * k + 5), 9, 0);
    if (s.on(kB, 2)) s.n(kB, 3 * k + 20) = core::FN_Prozent_Von(s.r(kB, 3), s.a(kB, 2 * k + 6), 9, 0);
  }
  if (s.on(kB, 1)) s.n(kB, 19) = core::FnAdd({s.n(kB, 19), core::FNDiff(s.r(kB, 2), s.sumN(kB, 19, 31, 3))});
  if (s.on(kB, 2)) s.n(kB, 20) = core::FnAdd({s.n(kB, 20), core::FNDiff(s.r(kB, 3), s.sumN(kB, 20, 32, 3))});
  for (int k = 0; k < kPartners; ++k) s.r(kB, 6 + k) = s.sumN(kB, 3 * k + 19, 3 * k + 21);
  s.r(kB, 11) = s.sumR(kB, 6, 10);
}

void pageC(Sheet& s) {
  if (s.on(kC, 1)) {
    const QString wk = QStringLiteral("WK0");
    s.n(kC, 26) = core::FnAdd({s.item(wk, kA, 1), s.item(wk, kB, 1)});
    s.n(kC, 27) = core::FnAdd({s.item(wk, kA, 2), s.item(wk, kB, 2)});
  }
  s.r(kC, 0) = s.sumN(kC, 1, 9, 4);
  s.n(kC, 2) = s.sumN(kC, 0, 8, 4);
  s.n(kC, 3) = s.r(kC, 0);
  s.r(kC, 1) = s.sumN(kC, 3, 11, 4);
  s.r(kC, 10) = s.sumN(kC, 54, 55);
  for (int c = 0; c <= 1; ++c) {
    s.r(kC, 2 + c) = s.sumN(kC, 12 + c, 34 + c, 2);
    s.r(kC, 4 + c) = s.sumN(kC, 36 + c, 46 + c, 2);
    s.r(kC, 6 + c) = core::FNDiff(s.r(kC, 2 + c), s.r(kC, 4 + c));
    s.n(kC, 48 + c) = core::FNDiff(s.r(kC, 10), s.n(kC, 56));
    s.r(kC, 8 + c) = core::FnAdd({s.r(kC, 6 + c), s.n(kC, 48 + c)});
  }
}

// Page D: each partner's part of the first amounts T, and the result of page C beyond T split
// by the shares of page B, its remainder on the first partner.
void splitPageD(Sheet& s) {
  const QString t = s.sumN(kD, 0, 16, 4);
  const QString beyond = core::FNDiff(s.r(kC, 7), t);
  for (int k = 0; k < kPartners; ++k) {
    if (s.on(kD, 1)) s.a(kD, 2 * k) = core::FN_Prozent(s.n(kD, 4 * k), t, 9, 2);
    if (s.on(kD, 3)) s.a(kD, 2 * k + 1) = s.a(kB, 2 * k + 5);
    if (s.on(kB, 2)) s.n(kD, 4 * k + 1) = core::FN_Prozent_Von(beyond, s.a(kD, 2 * k + 1), 9, 0);
  }
  if (s.on(kB, 2)) s.n(kD, 1) = core::FNDiff(beyond, s.sumN(kD, 5, 17, 4));
  for (int k = 0; k < kPartners; ++k) s.r(kD, k) = core::FNDiff(s.sumN(kD, 4 * k, 4 * k + 2), s.n(kD, 4 * k + 3));
  s.r(kD, 5) = s.sumR(kD, 0, 4);
}

}  // namespace

QString KalkFormCOOn(Sheet& s) {
  const QString place = s.a(kD, 16);
  address(s);
  results(s);
  // The first partner holds what the four others leave, while the partnership's A023 is given.
  const bool derived = !s.a(kA, 23).trimmed().isEmpty();
  if (derived) {
    s.a(kB, 5) = rest(s, kB, {7, 9, 11, 13});
    s.a(kB, 6) = rest(s, kB, {8, 10, 12, 14});
  }
  splitPageB(s);
  pageC(s);
  if (derived) s.a(kD, 1) = rest(s, kD, {3, 5, 7, 9});
  splitPageD(s);
  return place;
}

}  // namespace canton::ti
