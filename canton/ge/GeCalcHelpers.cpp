/*
 * Fills header texts and turns form texts into sums, differences and codes for the Geneva
 * calculations. The arithmetic runs on Currency values and its results go back as text, so callers
 * can pass cell texts in unchecked. The header routines write to the open form's values and only
 * read the main form's.
 */
#include "canton/ge/GeCalcHelpers.h"

#include "core/Currency.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"

#include <QVariant>

namespace canton::ge {
namespace {

// Page rows of the value arrays: row 0 is page A and row 2 page C, so (kA, 33) addresses AVA033.
constexpr int kA = 0;
constexpr int kC = 2;

QString masterValue(const char* column) { return core::feldTextIn(core::gFelder(), QLatin1String(column)); }

// The amount of a text, 0 for a text that is no number.
core::Currency amount(const QString& text) { return core::isNumeric(text) ? core::amountOf(text) : core::Currency(); }

QString decimalOrEmpty(core::Currency value) { return core::RmNull(QVariant::fromValue(value)); }

// Whole francs of a text, decided on its full precision (its first decimal), not on its
// amount, which four decimals would round up first (2.49997500025 is 2, not 3).
core::Currency wholeFrancs(const QString& text) {
  return core::isNumeric(text) ? core::Currency::fromDouble(core::AufRunden(core::numericValue(text))) : core::Currency();
}

}  // namespace

void KopfFelder(int n, int page) {
  core::ValueArray& va = core::VA();
  va(page, n) = masterValue("NameSt");
  va(page, n + 1) = masterValue("RegisterNr");
}

void KopfFelderPeriode(int n, int page) {
  core::ValueArray& va = core::VA();
  const core::ValueArray& main = core::GHVA();
  va(page, n) = masterValue("RegisterNr");
  va(page, n + 1) = masterValue("NameSt");
  const QString separator = QStringLiteral(" - ");
  // Both ends are tested joined, so one filled end is enough: with AVA033 set and AVA034 blank,
  // the period is AVA033 followed by the separator.
  const bool ownPeriod = !(main(kA, 33) + main(kA, 34)).trimmed().isEmpty();
  va(page, n + 2) = ownPeriod ? main(kA, 33) + separator + main(kA, 34) : main(kA, 31) + separator + main(kA, 32);
}

QString LeerWennGleich(const QString& value, const QString& reference) {
  return value.trimmed() == reference.trimmed() ? QString() : value;
}

QString KalkDifferenz(bool raw, const QString& a, const QString& b) {
  if (raw) return decimalOrEmpty(amount(a) - amount(b));
  // Each side is rounded before subtracting: 10.6 and 10.4 give 11 − 10 = 1, where raw gives 0.2.
  return core::Trm(wholeFrancs(a) - wholeFrancs(b));
}

QString KalkSumme(bool raw, const QStringList& amounts) {
  core::Currency sum;
  // Rounding applies to each item, not to the total: 1.4 and 1.4 add up to 2, but to 2.8 with raw.
  for (const QString& text : amounts) sum += raw ? amount(text) : core::AufRunden(amount(text));
  return decimalOrEmpty(sum);
}

QString ContribuableCode(const QString& kind) {
  const QString code = kind.trimmed().toUpper();
  if (code == QLatin1String("CO")) return QStringLiteral("1");
  if (code == QLatin1String("CA")) return QStringLiteral("2");
  if (code == QLatin1String("PA")) return QStringLiteral("3");
  return {};
}

QString UebergabeJAFlag(bool mainForm) {
  const core::ValueArrays& arrays = core::valueArrays(mainForm);
  const int first = mainForm ? 31 : 36;
  // The comparison with "Pa" is case-sensitive, and blank amounts pass the test because they count
  // as 0.
  const bool ja = arrays.VA(kA, 20).trimmed().isEmpty() && arrays.VA(kA, 46).trimmed() != QLatin1String("Pa") &&
                  amount(arrays.VN(kC, first)) == core::Currency() &&
                  amount(arrays.VN(kC, first + 1)) == core::Currency();
  return ja ? QStringLiteral("JA") : QString();
}

}  // namespace canton::ge
