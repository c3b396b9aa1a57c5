// The hand-over records of the securities (WJ), debts (SJ) and real-estate sheets (HH, VH).
// WJ and SJ keep their rows either on the page or in a schedule; a hidden value of page A
// says which, and the rows are then read from the schedule's content held in memory.
#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeHandOverRecord.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "schedules/ScheduleState.h"

#include <QVariant>

#include <vector>

namespace canton::ge {
namespace {

using namespace handover;

const QString kOne = QStringLiteral("1");
const QString kTick(QChar(252));

// The rows of a schedule's content: its row count, "¦¦", then one line per row with the
// cells separated by tabs. A count that is no number counts 0; a count beyond the lines
// reads the lines there are.
class ScheduleRows {
 public:
  explicit ScheduleRows(const QString& key) {
    const schedules::Aufstellung* definition = schedules::scheduleState().gAufstellungen.Item(key);
    if (!definition)
      throw core::Error(core::errc::kInvalidArgument, QStringLiteral("Die Aufstellung %1 fehlt.").arg(key));
    const QStringList parts = definition->Inhalt.split(QChar(0xA6));
    const int count = std::max(0, parts.value(0).trimmed().toInt());
    for (int i = 0; i < count && i + 2 < parts.size(); ++i) lines_.push_back(parts.at(i + 2).split(QLatin1Char('\t')));
  }

  std::size_t size() const { return lines_.size(); }
  // Cell c (from 1) of row i (from 0); "" when the line has fewer cells.
  QString cell(std::size_t i, int c) const { return lines_.at(i).value(c - 1); }

 private:
  std::vector<QStringList> lines_;
};

// The sum W or V of the securities: the page's rows unless the switch says the schedule holds
// them.
struct SecuritiesBlock {
  int switchIndex;  // hidden value of page A
  const char* schedule;
  int pageRows;
  int firstValue;  // A.VN of the first row's value; the row's two further amounts follow at +3, +5
  bool depots;     // the schedule's rows count cells 7 and 9 (V), else cells 5, 9 less 6 (W)
};

void addSecurities(QString& sum, const SecuritiesBlock& block) {
  if (vd(kA, block.switchIndex) != kOne) {
    for (int i = 0; i < block.pageRows; ++i) {
      const int first = 8 * i + block.firstValue;
      addTo(sum, core::Fn_Max(vn(kA, first), vnSum(kA, first + 3, first + 5, 2)));
    }
    return;
  }
  const ScheduleRows rows(QLatin1String(block.schedule));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const QString other = block.depots ? core::FnAdd({rows.cell(i, 7), rows.cell(i, 9)})
                                       : core::FNDiff(core::FnAdd({rows.cell(i, 5), rows.cell(i, 9)}), rows.cell(i, 6));
    addTo(sum, core::Fn_Max(rows.cell(i, 4), other));
  }
}

// The sum over five rows of a block of A.VN: value × (1 − rate / 100), unrounded.
core::Currency netSum(int first, int width, int rateOffset) {
  core::Currency sum;
  const core::Currency hundred = core::Currency::fromInt(100);
  for (int i = 0; i < 5; ++i) {
    const int at = width * i + first;
    sum += amount(vn(kA, at)) * (hundred - amount(vn(kA, at + rateOffset))) / hundred;
  }
  return sum;
}

QString decimalOrEmpty(core::Currency value) { return core::RmNull(QVariant::fromValue(value)); }

}  // namespace

void GeCantonLayer::UebergabeFormWJ() {
  clearRecords({kA});
  QString w;
  addSecurities(w, {4, "WJVWJAVN065", 5, 67, false});
  addSecurities(w, {5, "WJVWJAVN105", 5, 107, false});
  QString v;
  addSecurities(v, {6, "WJVWJAVN145", 3, 147, true});
  const QString values = vrSum(kA, 0, 15, 3);
  const QString reserves = vrSum(kA, 2, 17, 3);

  Record a;
  a << vn(kA, 0) << vrSum(kA, 0, 2, 2) << vrSum(kA, 3, 5, 2) << vrSum(kA, 6, 8, 2) << w << v << reserves << vr(kA, 1)
    << core::FnAdd({vn(kA, 0), values, reserves}) << core::FnAdd({vn(kA, 0), values}) << vnSum(kA, 3, 27, 6);
  storeRecords({{kA, &a}});
  if (currentFormIs({"WJ"})) CheckFormWJ();
}

void GeCantonLayer::UebergabeFormSJ() {
  clearRecords({kA});
  QString d0 = core::FnAdd({vn(kA, 0), vr(kA, 1)});
  QString d1, e0, e1;
  auto add = [&](bool ticked, const QString& debt, const QString& interest) {
    addTo(ticked ? d0 : d1, debt);
    addTo(ticked ? e0 : e1, interest);
  };
  if (vd(kA, 3) != kOne) {
    for (int i = 0; i < 5; ++i) add(va(kA, 6 * i + 66) == kTick, vn(kA, 3 * i + 34), vn(kA, 3 * i + 35));
  } else {
    const ScheduleRows rows(QStringLiteral("SJVSJAVA062"));
    for (std::size_t i = 0; i < rows.size(); ++i) add(rows.cell(i, 5) == kTick, rows.cell(i, 8), rows.cell(i, 9));
  }

  Record a;
  a << d0 << core::FnAdd({vn(kA, 1), vr(kA, 3)}) << core::FNDiff(core::FnAdd({vn(kA, 2), d1, vr(kA, 7)}), vr(kA, 8))
    << e1 << core::FnAdd({vr(kA, 2), e0}) << vr(kA, 4) << vr(kA, 8) << vrSum(kA, 2, 6, 2)
    << core::FnAdd({vr(kA, 0), vrSum(kA, 1, 7, 2)});
  storeRecords({{kA, &a}});
  if (currentFormIs({"SJ"})) CheckFormSJ();
}

void GeCantonLayer::UebergabeFormHH() {
  clearRecords({kA});
  QString p1, p2;
  for (int i = 0; i < 10; ++i) {
    const int first = 7 * i;
    addTo(p1, core::Fn_Max(vn(kA, first), vnSum(kA, first + 5, first + 6)));
    addTo(p2, amount(vn(kA, first)) > core::Currency() ? vn(kA, first) : vn(kA, first + 5));
  }
  // The lump sum of the maintenance: the rates of the five rows from A.VN88, then a fifth
  // (a company) or 15 % of it, in hundredths, rounded to 0.05.
  core::Currency upkeep;
  for (int i = 0; i < 5; ++i) {
    const int at = 8 * i + 88;
    upkeep -= amount(vn(kA, at)) * amount(vn(kA, at + 3)) / core::Currency::fromInt(100);
  }
  const core::Currency share = core::Currency::fromRaw(core::gProjekt().Kapital ? 2000 : 1500);
  const QString p4 = core::FNRUND(upkeep * share / core::Currency::fromInt(100));

  Record a;
  a << p1 << vrSum(kA, 2, 5, 3) << decimalOrEmpty(netSum(88, 8, 4)) << p4 << decimalOrEmpty(netSum(128, 6, 2))
    << core::FnAdd({vr(kA, 1), vr(kA, 2), vr(kA, 4), vr(kA, 5)}) << core::FnAdd({vr(kA, 1), vr(kA, 4)}) << p2;
  storeRecords({{kA, &a}});
  if (currentFormIs({"HH", "VH"})) CheckFormHH();
}

}  // namespace canton::ge
