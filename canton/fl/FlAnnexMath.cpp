#include "canton/fl/FlAnnexMath.h"

#include "core/NumericValue.h"
#include "core/Numbers.h"

#include <QVariant>

#include <cmath>

namespace canton::fl {
namespace {

double value(const QString& text) { return core::numericValue(text); }

// The difference of two amounts, each rounded to whole units first.
double difference(const QString& a, const QString& b) { return value(core::FNDiff(a, b)); }

}  // namespace

void makeNegative(QString& amount) { amount = core::RmNull(-std::fabs(value(amount))); }

QString numberText(double number) { return core::RmNull(number); }

QString periodAverage(Periodicity mode, const QString& s, const QString& q1, const QString& q2, const QString& q3,
                      const QString& e) {
  double change = 0;
  switch (mode) {
    case Periodicity::Yearly: return numberText(value(core::FnAdd({s, e})) / 2);
    case Periodicity::HalfYearly: change = difference(q2, s) * 3 / 4 + difference(e, q2) / 4; break;
    case Periodicity::Quarterly:
      change = difference(q1, s) * 3.5 / 4 + difference(q2, q1) * 2.5 / 4 + difference(q3, q2) * 1.5 / 4 +
               difference(e, q3) * 0.5 / 4;
      break;
  }
  return core::FnAdd({s, numberText(core::AufRunden(change))});
}

QString quarterlyAverage(const QString& b0, const QString& b1, const QString& b2, const QString& b3, const QString& b4) {
  const double v0 = value(b0), v1 = value(b1), v2 = value(b2), v3 = value(b3), v4 = value(b4);
  return numberText(core::AufRunden(v0 + 3.5 * (v1 - v0) / 4 + 2.5 * (v2 - v1) / 4 + 1.5 * (v3 - v2) / 4 +
                                    0.5 * (v4 - v3) / 4));
}

}  // namespace canton::fl
