#include "canton/fl/FlAnnexMath.h"

#include "core/NumericValue.h"
#include "core/Numbers.h"

namespace canton::fl {
namespace {

using core::Currency;

// The difference of two amounts, each rounded to whole units first.
Currency difference(const QString& a, const QString& b) { return amountIn(core::FNDiff(a, b)); }

// The sum of eighths rounded half away from zero to whole units, as text ("" for 0).
QString eighthsRounded(Currency eighths) {
  return numberText(core::RatioRounded(eighths, Currency::fromInt(1), Currency::fromInt(8), 0));
}

}  // namespace

Currency amountIn(const QString& text) { return text.isEmpty() ? Currency() : core::amountOf(text); }

void makeNegative(QString& amount) {
  const Currency value = amountIn(amount);
  amount = numberText(value < Currency() ? value : -value);
}

QString numberText(Currency value) { return value == Currency() ? QString() : value.toString(); }

QString periodAverage(Periodicity mode, const QString& s, const QString& q1, const QString& q2, const QString& q3,
                      const QString& e) {
  // The change in eighths: 3/4 and 1/4 half-yearly; 3.5/4, 2.5/4, 1.5/4 and 0.5/4 quarterly.
  Currency eighths;
  switch (mode) {
    case Periodicity::Yearly: return numberText(core::RatioRounded(amountIn(core::FnAdd({s, e})), Currency::fromInt(1),
                                                                   Currency::fromInt(2), 4));
    case Periodicity::HalfYearly: eighths = difference(q2, s) * 6 + difference(e, q2) * 2; break;
    case Periodicity::Quarterly:
      eighths = difference(q1, s) * 7 + difference(q2, q1) * 5 + difference(q3, q2) * 3 + difference(e, q3);
      break;
  }
  return core::FnAdd({s, eighthsRounded(eighths)});
}

QString quarterlyAverage(const QString& b0, const QString& b1, const QString& b2, const QString& b3, const QString& b4) {
  const Currency v0 = amountIn(b0), v1 = amountIn(b1), v2 = amountIn(b2), v3 = amountIn(b3), v4 = amountIn(b4);
  return eighthsRounded(v0 * 8 + (v1 - v0) * 7 + (v2 - v1) * 5 + (v3 - v2) * 3 + (v4 - v3));
}

}  // namespace canton::fl
