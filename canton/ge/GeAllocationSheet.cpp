/*
 * Supplies the calculation steps that the allocation forms build on, working on the open sheet's
 * pages and reading the main form and the hand-over records. The form's family, chosen by the case
 * flag, and the sheet number together give the keys of fields, records and schedules.
 * businessYearLength has to run before timeShare, which divides by the length it stores; until
 * then 360 applies. takeRest comes after the shares are rounded, as it corrects one of them.
 */
#include "canton/ge/GeAllocationSheet.h"

#include "canton/ge/GeSheetMath.h"
#include "core/Dates.h"
#include "core/DayCounts.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"

#include <QDate>

namespace canton::ge {
namespace {

using core::Currency;

// Indexed by the sheet number, so the order must stay: 0 is "L", 1 to 3 are the continuation
// sheets.
const QString kSheetSuffixes[] = {QStringLiteral("L"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

// A date entry normalised to "DD.MM.YYYY", "" when it is no date.
QString normalDate(const QString& entry) {
  if (entry.trimmed().isEmpty()) return {};
  QString typed = entry;
  const QString date = core::Is_Datum(typed, true, QStringLiteral(" "), QStringLiteral("DD.MM.YYYY"));
  // The text is parsed once more, so that whatever is not a real calendar date ends up empty.
  return QDate::fromString(date, QStringLiteral("dd.MM.yyyy")).isValid() ? date : QString();
}

int dayCount(const QString& from, const QString& to) {
  return core::FnAnzahlTage(from, to, Currency::fromInt(360));
}

// The key group and code of the sheet ("EA2EA"), which names its fields in errors.
QString sheetPrefix(const GeAllocationInputs& in, const char* companies, const char* others) {
  const QString family = QLatin1String(in.calc.kapital ? companies : others);
  return family + kSheetSuffixes[in.sheet] + family;
}

}  // namespace

// The main form's arrays and the inputs are held by reference and must outlive this object.
AllocationSheet::AllocationSheet(core::ValueArrays& pages, const core::ValueArrays& mainForm,
                                 const GeAllocationInputs& in, const char* companies, const char* others)
    : f_(pages, sheetPrefix(in, companies, others)),
      gh_(mainForm),
      in_(in),
      family_(QLatin1String(in.calc.kapital ? companies : others)) {}

// Any kind other than 'A', 'R' or 'D' reads the numeric values.
const QString& AllocationSheet::main(int page, char kind, int index) const {
  switch (kind) {
    case 'A': return gh_.VA(page, index);
    case 'R': return gh_.VR(page, index);
    case 'D': return gh_.VD(page, index);
    default: return gh_.VN(page, index);
  }
}

QString AllocationSheet::sum(int page, char kind, int from, int to, int step) {
  const core::ValueArray& values = kind == 'R' ? f_.arrays().VR : f_.arrays().VN;
  return core::FN_Obj_Add(values.row(page), from, to, step, false);
}

QString AllocationSheet::plus(const QStringList& values) { return core::FnAdd(values); }

QString AllocationSheet::percentOf(const QString& amount, const QString& rate) {
  return core::FN_Prozent_Von(amount, rate, 9, 0);
}

QString AllocationSheet::share(const QString& part, const QString& whole) { return core::FN_Prozent(part, whole, 9, 3); }

QString AllocationSheet::roundedQuotient(Currency x, Currency y, Currency z) {
  // No quotient, as with a divisor of 0, becomes an empty text instead of a zero.
  const auto q = quotient(x, y, z, 0, Halves::AwayFromZero);
  return q ? plain(*q) : QString();
}

QString AllocationSheet::firstItem(int page, int n) const { return in_.calc.item(family_ + kSheetSuffixes[0], page, n); }

// On sheet 2 the default gives the items of sheets 0, 1 and 3. With continuationOnly it gives
// those of 1, 2 and 3, the open sheet included.
QStringList AllocationSheet::otherItems(int page, int n, bool continuationOnly) const {
  QStringList items;
  for (int s = continuationOnly ? 1 : 0; s <= 3; ++s)
    if (s != in_.sheet || continuationOnly) items << in_.calc.item(family_ + kSheetSuffixes[s], page, n);
  return items;
}

void AllocationSheet::readSchedule(const char* rest, bool skip, std::array<QString, 6>& others,
                                   std::array<QString, 6>& totals) {
  // When skipped, or without a reader in the inputs, both arrays keep what the caller put in.
  if (skip || !in_.scheduleRows) return;
  in_.scheduleRows(others, totals, schedule(rest), in_.sheet);
}

void AllocationSheet::businessYearLength() {
  const QString begin = in_.calc.master(QStringLiteral("BeginnGJahr"));
  const QString end = in_.calc.master(QStringLiteral("EndeGJahr"));
  const int year = in_.calc.year;
  int i = 0;
  int j = 0;
  // For the year 2024, a business year begun in 2023 is counted in one piece. One begun on
  // 01.07.2022 is counted up to 31.12.2022 and again from 01.01.2023, and the two parts are added.
  // Any other begin leaves both parts at 0.
  if (begin.right(4) == QString::number(year - 1)) {
    i = dayCount(begin, end);
  } else if (begin.right(4) == QString::number(year - 2)) {
    j = dayCount(begin, QStringLiteral("31.12.") + QString::number(year - 2));
    i = dayCount(QStringLiteral("01.01.") + QString::number(year - 1), end);
  }
  // The fallback to 360 also keeps a sum of 0 from becoming the divisor in timeShare.
  yearLength_ = i + j == 0 ? 360 : i + j;
}

void AllocationSheet::headers() {
  for (int page : {kA, kB}) {
    f_.at(page, 'A', 0) = in_.calc.master(QStringLiteral("NameSt"));
    f_.at(page, 'A', 1) = in_.calc.master(QStringLiteral("RegisterNr"));
  }
}

void AllocationSheet::periods() {
  const QString begin = in_.calc.master(QStringLiteral("BeginnGJahr"));
  const QString end = in_.calc.master(QStringLiteral("EndeGJahr"));
  // Per tick: its flag, its tick field (and the third kind's text), its period's two fields.
  struct Kind {
    int flag;
    int tick;
    int text;
    int from;
  };
  // Each kind covers five columns: for the first, ticks in AVA 7 to 11, begins in 12 to 16 and
  // ends in 17 to 21. A text of -1 means the kind has no text field.
  for (const Kind kind : {Kind{1, 7, -1, 12}, Kind{2, 22, -1, 27}, Kind{3, 37, 42, 47}}) {
    for (int c = 0; c <= 4; ++c) {
      QString& from = a('A', kind.from + c);
      QString& to = a('A', kind.from + 5 + c);
      // With the flag set, the ticks decide and typed dates are overwritten or emptied. Without it
      // the typed dates stay and are just normalised below.
      if (aFlag(kind.flag)) {
        const bool set = !a('A', kind.tick + c).isEmpty() || (kind.text >= 0 && !a('A', kind.text + c).isEmpty());
        from = set ? begin : QString();
        to = set ? end : QString();
      }
      from = normalDate(from);
      to = normalDate(to);
    }
  }
}

// Normalises the dates itself, so the result does not depend on periods having run before.
int AllocationSheet::days(int c) {
  const QString from = normalDate(a('A', 12 + c));
  const QString to = normalDate(a('A', 17 + c));
  return from.isEmpty() || to.isEmpty() ? 0 : dayCount(from, to);
}

QString AllocationSheet::timeShare(int c, const QString& x) {
  if (!tick(a('A', 7 + c))) return {};
  // With 180 days, an amount of 1000 and a year length of 360 this gives 500.
  return roundedQuotient(Currency::fromInt(days(c)), amountIn(x), Currency::fromInt(yearLength_));
}

// Shares of 33, 33, 33, 0 and 0 with a total of 100 and Pick::Last make the third one 100 - 99 +
// 33 = 34. `extra` counts as already allotted besides the five. If no field meets the condition,
// nothing is changed and the difference remains.
void AllocationSheet::takeRest(int page, char kind, int first, Currency total, Pick pick, When when, Currency extra) {
  Currency five;
  for (int c = 0; c <= 4; ++c) five += amountIn(f_.at(page, kind, first + c));
  for (int step = 0; step <= 4; ++step) {
    const int c = pick == Pick::First ? step : 4 - step;
    QString& field = f_.at(page, kind, first + c);
    const Currency own = amountIn(field);
    // Empty columns are passed over, so a rounding rest does not land in a column without a share
    // of its own.
    if (when == When::AboveZero ? own <= Currency() : own == Currency()) continue;
    field = plain(total - (five + extra) + own);
    return;
  }
}

void checkSheetAmounts(core::ValueArrays& pages, const GeAllocationInputs& in, const char* companies,
                       const char* others) {
  FormFields(pages, sheetPrefix(in, companies, others)).checkAmounts();
}

void makeNegative(FormFields& f, int page, int from, int to) {
  for (int i = from; i <= to; ++i) {
    QString& field = f.at(page, 'N', i);
    const Currency value = amountIn(field);
    // 5 becomes -5 and -5 stays, so running the step again on its own result changes nothing.
    field = plain(value < Currency() ? value : -value);
  }
}

}  // namespace canton::ge
