// The Valais allocation sheets IS and SA: one calculation over four columns; SA adds its
// canton code and the register number and address.
#include "canton/vs/VsForms.h"

#include "core/Currency.h"
#include "core/Numbers.h"

#include <array>
#include <optional>

namespace canton::vs {
namespace {

using core::Currency;

constexpr int kColumns = 4;
// Column j owns N(25 + 22j) to N(46 + 22j), so the four columns fill N(25) to N(112) without
// overlap; the fields from N(113) on belong to the whole sheet.
constexpr int kNumericStride = 22;
// Column j owns R(9 + 9j) to R(17 + 9j), which ends at R(44) for the last column; R(0) to R(8)
// hold figures of the whole sheet.
constexpr int kComputedStride = 9;
// A backstop: allocateLosses goes on only after a pass that closed a column, so with four columns
// it ends long before this.
constexpr int kMaxPasses = 100;

Currency magnitude(Currency value) { return value < Currency() ? -value : value; }
QString percentText(Currency value) {
  std::int16_t places = 9;
  return core::Fn_Fmt(value.toString(), places, 3);
}

class Allocation : public Sheet {
 public:
  using Sheet::Sheet;

  // The steps read what earlier ones wrote, so their order matters: quota1 yields the quotas for
  // the split of N(9) and the sums copied to N(35), and quota2 then adds N(35) to N(37). Where a
  // switch is off, the step is skipped and the field keeps what it holds.
  void run() {
    const bool sa = in().formCode == QLatin1String("SA");
    if (sa) header();
    if (on(kA, 8)) n(kA, 9) = capital(sa);
    if (on(kA, 3)) n(kA, 18) = profit(sa);
    // Row 9 is left out because N(9) is the amount that gets split into the columns' N(34), not
    // their sum.
    for (int i = 0; i <= 16; ++i)
      if (i != 9) n(kA, i) = total([&](int j) -> QString& { return cn(j, 25 + i); });

    quota1();
    if (on(kA, 9)) split(n(kA, 9), 34, quota1Remainder_, [&](int j) -> QString& { return cr(j, 12); });
    if (on(kA, 1))
      for (int j = 0; j < kColumns; ++j) cn(j, 35) = cr(j, 11);
    quota2();
    quota3();
    if (on(kA, 2)) split(n(kA, 17), 42, firstNotBlank([&](int j) -> QString& { return cr(j, 12); }), [&](int j) -> QString& { return cr(j, 12); });

    // N(42) is among the deductions, so the split into it has to come first.
    for (int j = 0; j < kColumns; ++j) cr(j, 16) = core::FN_Diff(cn(j, 38), core::FnAdd({cn(j, 39), cn(j, 40), cn(j, 41), cn(j, 42)}));
    r(kA, 7) = total([&](int j) -> QString& { return cr(j, 16); });
    n(kA, 19) = r(kA, 7);
    n(kA, 20) = core::FN_Diff(n(kA, 18), n(kA, 19));
    if (on(kA, 4)) n(kA, 113) = QStringLiteral("20");
    // The first column gets its part ahead of the split. With N(20) = 50000 and N(113) = 20 it
    // receives 10000; if the other columns hold nothing in N(43), N(22) leaves 40000 to split by
    // quota.
    if (on(kA, 5)) cn(0, 43) = core::FN_Prozent_Von(n(kA, 20), n(kA, 113), 9, 0);
    n(kA, 21) = total([&](int j) -> QString& { return cn(j, 43); });
    n(kA, 22) = core::FN_Diff(n(kA, 20), n(kA, 21));

    // R(6) is "100" only when quota3 found a base in N(115) to N(118). Its quotas in R(15) then
    // replace those of quota2 in R(14), both for the split of N(22) and for the losses.
    const int chosen = r(kA, 6).trimmed().isEmpty() ? 14 : 15;
    const auto quota = [&, chosen](int j) -> QString& { return cr(j, chosen); };
    if (on(kA, 6)) split(n(kA, 22), 44, firstNotBlank(quota), quota);
    for (int j = 0; j < kColumns; ++j) cn(j, 45) = cr(j, 16);
    if (on(kA, 7)) allocateLosses(quota);

    // Added up after allocateLosses, because N(46) belongs to the range.
    for (int j = 0; j < kColumns; ++j) cr(j, 17) = sumN(kA, 43 + kNumericStride * j, 46 + kNumericStride * j);
    n(kA, 23) = r(kA, 7);
    n(kA, 24).clear();
    r(kA, 8) = total([&](int j) -> QString& { return cr(j, 17); });
  }

 private:
  using ColumnField = std::function<QString&(int column)>;

  // Column j's numeric and computed fields by their column-0 index.
  QString& cn(int j, int i) { return n(kA, i + kNumericStride * j); }
  QString& cr(int j, int i) { return r(kA, i + kComputedStride * j); }

  QString total(const ColumnField& field) {
    QStringList values;
    for (int j = 0; j < kColumns; ++j) values << field(j);
    return core::FnAdd(values);
  }

  // A field holding "0" counts as filled; an empty one or one of spaces is passed over.
  static std::optional<int> firstNotBlank(const ColumnField& field) {
    for (int j = 0; j < kColumns; ++j)
      if (!field(j).trimmed().isEmpty()) return j;
    return std::nullopt;
  }

  void header() {
    a(kA, 0) = QStringLiteral("VS");
    a(kA, 6) = master("RegisterNr");
    if (in().address(4).trimmed().isEmpty()) {
      for (int line = 0; line <= 3; ++line) a(kA, 7 + line) = in().address(line);
    } else {
      // Five address lines have to fit the four fields A(7) to A(10), so the first two share A(7).
      a(kA, 7) = in().address(0) + QLatin1Char(' ') + in().address(1);
      for (int line = 2; line <= 4; ++line) a(kA, 6 + line) = in().address(line);
    }
  }

  QString mainForm(char kind, int page, int i) const {
    const core::ValueArrays& gh = *in().mainForm;
    return kind == 'N' ? gh.VN(page, i) : gh.VR(page, i);
  }
  QString association(int item) const { return Sheet::item(QStringLiteral("VJS"), kA, item); }
  static QString otherWhenBlank(const QString& value, const QString& other) {
    return value.trimmed().isEmpty() ? other : value;
  }

  // in().kapital decides between the main return and the record of the association return. SA
  // takes the second source field as it stands; IS prefers the first and falls back to the second
  // when that is blank. profit() follows the same pattern.
  QString capital(bool sa) const {
    if (in().kapital) return sa ? mainForm('R', kC, 1) : otherWhenBlank(mainForm('N', kC, 12), mainForm('R', kC, 1));
    return sa ? association(4) : otherWhenBlank(association(3), association(4));
  }
  QString profit(bool sa) const {
    if (in().kapital) return sa ? mainForm('R', kB, 3) : otherWhenBlank(mainForm('N', kB, 26), mainForm('R', kB, 3));
    return sa ? association(6) : otherWhenBlank(association(5), association(6));
  }

  // Each column's quota of the base in percent; the first column with a base gets 100 minus
  // the others. Answers that column, or none when no column has a base.
  std::optional<int> quotas(const ColumnField& base, const QString& whole, const ColumnField& quota, QString& hundred) {
    for (int j = 0; j < kColumns; ++j) quota(j) = core::FN_Prozent(base(j), whole, 9, 3);
    const std::optional<int> first = firstNotBlank(base);
    // Cleared before the early return, so a blank field tells the caller that no column has a
    // base; run() relies on this for R(6).
    hundred.clear();
    if (!first) return first;
    Currency others;
    for (int j = 0; j < kColumns; ++j)
      if (j != *first) others = others + amountIn(quota(j));
    // Taking the complement keeps the sum at exactly 100 despite rounding: three equal bases give
    // 33.333 each, and the first becomes 100 - 66.666 = 33.334.
    quota(*first) = percentText(Currency::fromInt(100) - others);
    hundred = QStringLiteral("100");
    return first;
  }

  void quota1() {
    for (int j = 0; j < kColumns; ++j) {
      cr(j, 9) = sumN(kA, 25 + kNumericStride * j, 28 + kNumericStride * j);
      cr(j, 10) = sumN(kA, 29 + kNumericStride * j, 33 + kNumericStride * j);
      cr(j, 11) = core::FnAdd({cr(j, 9), cr(j, 10)});
    }
    r(kA, 0) = total([&](int j) -> QString& { return cr(j, 9); });
    r(kA, 1) = total([&](int j) -> QString& { return cr(j, 10); });
    r(kA, 2) = total([&](int j) -> QString& { return cr(j, 11); });
    quota1Remainder_ = quotas([&](int j) -> QString& { return cr(j, 11); }, r(kA, 2), [&](int j) -> QString& { return cr(j, 12); }, r(kA, 3));
  }

  void quota2() {
    for (int j = 0; j < kColumns; ++j) cr(j, 13) = sumN(kA, 35 + kNumericStride * j, 37 + kNumericStride * j);
    r(kA, 4) = total([&](int j) -> QString& { return cr(j, 13); });
    quotas([&](int j) -> QString& { return cr(j, 13); }, r(kA, 4), [&](int j) -> QString& { return cr(j, 14); }, r(kA, 5));
  }

  void quota3() {
    n(kA, 114) = sumN(kA, 115, 118);
    quotas([&](int j) -> QString& { return n(kA, 115 + j); }, n(kA, 114), [&](int j) -> QString& { return cr(j, 15); }, r(kA, 6));
  }

  // The amount by each column's quota into its field `target` (a column-0 index), as a whole
  // number; the remainder column gets the amount minus the others.
  void split(const QString& amount, int target, std::optional<int> remainder, const ColumnField& quota) {
    // Example: 100 at quotas of 33.334, 33.333 and 33.333 gives 33 three times; the remainder
    // column is then set to 100 - 66 = 34. Without a remainder column the rounded parts stay as
    // they are and may miss the amount.
    Currency others;
    for (int j = 0; j < kColumns; ++j) {
      cn(j, target) = core::FN_Prozent_Von(amount, quota(j), 9, 0);
      if (j != remainder) others = others + amountIn(cn(j, target));
    }
    if (remainder) cn(*remainder, target) = core::Trm(amountIn(amount) - others);
  }

  // A column whose parts add up to a loss gives it to the open columns with a profit, by their
  // quota, in passes until nothing is left; a column that would fall below zero is capped at
  // its profit and closed. The loss fields are then balanced to add up to 0.
  void allocateLosses(const ColumnField& quota) {
    // Example: a loss of 100 meets profits of 30 and 200 with equal quotas. The first pass works
    // out -50 for both, caps the first at -30 and closes it; the rest of -70 goes to the second in
    // the next pass. With +100 in the loss column, N(46) adds up to 0.
    std::array<bool, kColumns> open{};
    open.fill(true);
    for (int j = 0; j < kColumns; ++j) cn(j, 46).clear();
    std::optional<Currency> rest;  // none before the first pass
    // An unset rest differs from 0, and so does -1, which lets the first pass begin.
    Currency weights = Currency::fromInt(-1);
    for (int pass = 0; pass < kMaxPasses && rest != Currency() && weights != Currency(); ++pass) {
      Currency loss = rest.value_or(Currency());
      weights = Currency();
      std::array<Currency, kColumns> parts{};
      std::array<Currency, kColumns> weight{};
      for (int j = 0; j < kColumns; ++j) {
        parts[j] = amountIn(sumN(kA, 43 + kNumericStride * j, 46 + kNumericStride * j));
        if (!open[j]) continue;
        if (parts[j] > Currency()) {
          weight[j] = amountIn(quota(j));
          weights = weights + weight[j];
        } else {
          loss = loss + parts[j];
        }
      }
      Currency capped;
      // When no open column has both a profit and a quota, nothing is handed out and the loop
      // ends; after the first pass the losses then stay in their own columns.
      if (loss != Currency() && weights != Currency()) {
        for (int j = 0; j < kColumns; ++j) {
          if (!open[j]) continue;
          if (parts[j] > Currency()) {
            const Currency share = core::RatioRounded(loss, weight[j], weights, 0);
            const Currency value = share > -parts[j] ? share : -parts[j];
            cn(j, 46) = plain(value);
            if (parts[j] < magnitude(share)) {
              open[j] = false;
              capped = capped + value;
            }
          } else {
            cn(j, 46) = core::Trm(magnitude(parts[j]));
            open[j] = false;
          }
        }
      }
      // A pass overwrites the N(46) of the open columns instead of adding to it, so just the
      // capped amounts are taken off the loss carried on.
      rest = capped != Currency() ? loss - capped : Currency();
    }
    balance();
  }

  void balance() {
    std::optional<int> negative;
    for (int j = 0; j < kColumns && !negative; ++j)
      if (amountIn(cn(j, 46)) < Currency()) negative = j;
    if (!negative) return;
    Currency plus;
    Currency minus;
    for (int j = 0; j < kColumns; ++j) {
      const Currency value = amountIn(cn(j, 46));
      if (value >= Currency()) plus = plus + value;
      else if (j != *negative) minus = minus + value;
    }
    // The first negative column absorbs the rounding difference: +100 against three times -33
    // turns the first of them into -(100 - 66) = -34.
    cn(*negative, 46) = plain(-(magnitude(plus) - magnitude(minus)));
  }

  // Set by quota1 and read by the split of N(9); none when no column has a base.
  std::optional<int> quota1Remainder_;
};

}  // namespace

void KalkAllocationOn(core::ValueArrays& pages, const SheetInputs& in) {
  runSheetOnCopy<Allocation>(pages, in, [](Allocation& sheet) { sheet.run(); });
}

}  // namespace canton::vs
