// The participations pages: page D of form BL and the further sheets AB1 to AB3, their quotas,
// the distribution of the financing costs, the deductions and the net amounts of each row; on
// page D the totals of all sheets and the participation deduction in percent. And the
// schedule of all participation rows.
#include "canton/zg/ZgSheets.h"

#include "canton/common/FormFields.h"
#include "canton/common/HandOverRecord.h"
#include "core/Currency.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"

#include <algorithm>

namespace canton::zg {
namespace {

constexpr int kD = 3;

using core::Currency;

const char* const kSheets[] = {"AB1", "AB2", "AB3"};

// The fourteen values of row k of a participations page, as its hand-over record lists them.
QStringList rowValues(FormFields& f, int p, int k) {
  // Schedule and hand-over record share this order. Inserting or moving a value shifts the item
  // numbers that beteiligungenContent() reads back from the sheets.
  return {f.at(p, 'A', k),      f.at(p, 'A', k + 5),  f.at(p, 'N', k),      f.at(p, 'N', k + 5),  f.at(p, 'N', k + 10),
          f.at(p, 'N', k + 15), f.at(p, 'N', k + 20), f.at(p, 'A', k + 10), f.at(p, 'N', k + 27), f.at(p, 'N', k + 32),
          f.at(p, 'N', k + 37), f.at(p, 'N', k + 42), f.at(p, 'R', k + 3),  f.at(p, 'R', k + 8)};
}

}  // namespace

// One calculation serves both places: p is 3 for page D of form BL and 0 for a further sheet. The
// rows are treated alike. Only page D adds up the sheets and derives the percentage, so it depends
// on the values the sheets have already handed over.
void KalkABOn(core::ValueArrays& form, const ZgCalcInputs& in, int p) {
  FormFields f(form, p == kD ? QStringLiteral("BLABL") : QStringLiteral("ABAAB"));
  f.checkAmounts();
  auto n = [&f, p](int i) { return f.numAt(p, 'N', i); };
  auto master = [&in](const char* column) { return in.master(QLatin1String(column)); };
  QString& place = f.at(p, 'A', 17);
  if (place.trimmed().isEmpty()) place = in.place;
  f.at(p, 'A', 23) = master("RegisterNr");
  f.at(p, 'A', 24) = master("NameSt") + QLatin1Char(' ') + master("VornameSt");
  // A further sheet takes both totals from page D's record, so its rows are distributed on the
  // same basis as those of page D.
  if (p == 0) {
    f.at(p, 'N', 25) = in.item(QStringLiteral("BLA"), kD, 2);
    f.at(p, 'N', 26) = in.item(QStringLiteral("BLA"), kD, 3);
  }
  // The quota is the second amount in percent of the first: 20 of 80 gives 25. A zero first amount
  // leaves it blank, which also avoids dividing by zero.
  for (int k = 0; k <= 4; ++k)
    f.at(p, 'N', k + 10) = n(k) == Currency() ? QString() : (n(k + 5) * 100 / n(k)).toString();
  // N025 is the divisor of the distribution below. While it is zero, the shares and distributed
  // costs keep their present content.
  const bool keyed = n(25) != Currency();
  if (keyed)
    for (int k = 0; k <= 4; ++k) f.at(p, 'A', k + 10) = core::FN_Prozent(f.at(p, 'N', k + 20), f.at(p, 'N', 25), 9, 3);
  for (int k = 0; k <= 4; ++k) {
    if (f.at(p, 'D', 3) == QLatin1String("1")) f.at(p, 'N', k + 37) = core::Trm(core::AufRunden(n(k + 27) * Currency::fromRaw(500)));
    // The row's part of N026 in the ratio of its amount to N025: a row of 200 out of 1000 takes 10
    // of 50. Both deductions must be written before the net amount, which reads them back from the
    // fields.
    if (f.at(p, 'D', 2) == QLatin1String("1") && keyed)
      f.at(p, 'N', k + 32) = core::Trm(core::RatioRounded(n(k + 20), n(26), n(25), 0));
    const Currency net = n(k + 27) - n(k + 32) - n(k + 37) - n(k + 42);
    // Exactly one of the two result fields takes the amount, the other is emptied: 100 less 10 and
    // 5 puts 85 in the first, while 10 less 25 puts 15 in the second. A net of zero goes to the
    // second.
    f.at(p, 'R', k + 3) = net > Currency() ? core::Trm(net) : QString();
    f.at(p, 'R', k + 8) = net > Currency() ? QString() : core::Trm(-net);
  }
  const auto& results = form.VR.row(p);
  f.at(p, 'R', 13) = core::FN_Obj_Add(results, 3, 7, 1, false);
  f.at(p, 'R', 18) = core::FN_Obj_Add(results, 8, 12, 1, false);
  if (p == kD) {
    // Items 4 and 5 of each sheet's record are its own totals of positive and negative results,
    // added here to those of page D.
    QStringList positive = {f.at(p, 'R', 13)};
    QStringList negative = {f.at(p, 'R', 18)};
    for (const char* sheet : kSheets) {
      positive << in.item(QLatin1String(sheet), 0, 4);
      negative << in.item(QLatin1String(sheet), 0, 5);
    }
    f.at(p, 'R', 13) = core::FnAdd(positive);
    f.at(p, 'R', 18) = core::FnAdd(negative);
    f.at(p, 'R', 16) = f.at(p, 'R', 13);
    // With the flag set, the federal profit from the main return replaces the entry; otherwise the
    // entered amount is the base.
    if (f.at(p, 'D', 1) == QLatin1String("1")) f.at(p, 'N', 47) = in.profitBund;
    // The deduction in percent of the profit, at most 100, to three decimals.
    const Currency base = n(47);
    // 300 on a profit of 1200 gives 25, and 1500 on 1200 is held at 100. A zero base gives no
    // percentage instead of a division by zero.
    const Currency percent = base == Currency() ? Currency()
                                                : std::min(Currency::fromInt(100),
                                                           core::RatioRounded(f.numAt(p, 'R', 16), Currency::fromInt(100), base, 3));
    f.at(p, 'R', 17) = percent == Currency() ? QString() : percent.toString();
    in.markFilled(f.at(p, 'N', 25) + f.at(p, 'N', 20) + f.at(p, 'R', 13) + f.at(p, 'R', 18), QLatin1Char('D'));
  } else {
    // These three belong to page D alone, so a sheet clears whatever was stored in them.
    f.at(p, 'R', 17).clear();
    f.at(p, 'R', 16).clear();
    f.at(p, 'N', 47).clear();
    in.markFilled(f.at(p, 'N', 20) + f.at(p, 'R', 13) + f.at(p, 'R', 18), QLatin1Char('A'));
  }
}

// Builds the row count, a double separator and then the rows, values parted by tabs and each row
// closed by a separator. Page D is read from its live fields, the sheets from their hand-over
// records, so unsaved changes on a sheet show only once its record holds them.
QString beteiligungenContent(core::ValueArrays& form, const ZgCalcInputs& in) {
  FormFields f(form, QStringLiteral("BLABL"));
  QString rows;
  int count = 0;
  for (int k = 0; k <= 4; ++k) {
    const QStringList values = rowValues(f, kD, k);
    // Only the first twelve values decide whether a row is filled; the last two are calculated
    // results and don't make a row count by themselves.
    if (values.mid(0, 12).join(QString()).trimmed().isEmpty()) continue;
    rows += values.join(QLatin1Char('\t')) + QStringLiteral("¦");
    ++count;
  }
  for (const char* sheet : kSheets) {
    for (int k = 0; k <= 4; ++k) {
      QStringList values;
      // Each row takes fourteen items starting at item 6: row 0 is 6 to 19, row 1 is 20 to 33, and
      // row 4 ends at 75.
      for (int item = 6 + 14 * k; item <= 19 + 14 * k; ++item) values << in.item(QLatin1String(sheet), 0, item);
      if (values.join(QString()).isEmpty()) continue;
      rows += values.join(QLatin1Char('\t')) + QStringLiteral("¦");
      ++count;
    }
  }
  return QString::number(count) + QStringLiteral("¦¦") + rows;
}

}  // namespace canton::zg
