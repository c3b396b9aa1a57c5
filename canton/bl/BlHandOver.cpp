// The Basel-Landschaft hand-over writer: the records each sheet hands to the main return, the
// associations' return and the other sheets when it is saved. The main return and the forms
// without a writer of their own (EB 03a, EB 03b, the power of attorney, the extension request
// and the federal forms, EB 12 among them) go to the federal writer.
#include "canton/bl/BlCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/ReaderSteps.h"
#include "core/FederalForms.h"
#include "core/Currency.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

#include <array>

namespace canton::bl {
namespace {

using namespace handover;

// A sum as FnAdd builds it, kept as an amount while it grows: each term rounded to whole
// units, terms that are no number counting nothing, the total written through Trm.
class Sum {
 public:
  void add(const QString& term) {
    if (core::isNumeric(term)) total_ += core::AufRunden(core::amountOf(term));
  }
  QString text() const { return core::Trm(total_); }

 private:
  core::Currency total_;
};

// The four canton columns of an EB 07 sheet, by their trimmed codes in SAA A008 to A011.
class AllocationColumns {
 public:
  AllocationColumns() {
    for (int c = 0; c < 4; ++c) basel_[static_cast<std::size_t>(c)] = va(kA, 8 + c).trimmed() == QLatin1String("BL");
    for (int c = 0; c < 4; ++c) abroad_[static_cast<std::size_t>(c)] = va(kA, 8 + c).trimmed() == QLatin1String("AU");
  }
  bool basel(int c) const { return basel_[static_cast<std::size_t>(c)]; }
  bool abroad(int c) const { return abroad_[static_cast<std::size_t>(c)]; }
  bool anyBasel() const { return basel(0) || basel(1) || basel(2) || basel(3); }
  // The line's sum over the Basel-Landschaft columns, then over the others.
  template <class Cell>
  void split(Record& record, Cell cell) const {
    Sum inBasel;
    Sum others;
    for (int c = 0; c < 4; ++c) (basel(c) ? inBasel : others).add(cell(c));
    record << inBasel.text() << others.text();
  }

 private:
  std::array<bool, 4> basel_{};
  std::array<bool, 4> abroad_{};
};

}  // namespace

void BlCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  if (IsOneOf(formCode, {"E1", "V1"})) UebergabeFormE1();
  else if (IsOneOf(formCode, {"E2", "V2"})) UebergabeFormE2();
  else if (IsOneOf(formCode, {"E4", "V4"})) UebergabeFormE4();
  else if (formCode == QLatin1String("E6")) UebergabeFormE6();
  else if (formCode == QLatin1String("WJ")) UebergabeFormWJ();
  else if (formCode == QLatin1String("VJ")) UebergabeFormVJ();
  else if (formCode == QLatin1String("SA")) UebergabeFormSA();
  else if (formCode == QLatin1String("BE")) UebergabeFormBE();
  else if (formCode == QLatin1String("SR")) UebergabeFormSR();
  else core::federalForms().WriteFederalForm(formCode);
}

// The sheet's total and its revaluation, which a loss leaves empty.
void BlCantonLayer::UebergabeFormE1() {
  clearRecords({kA});
  Record a;
  a << vr(kA, 24) << core::Fn_Max(QStringLiteral("0"), vr(kA, 25));
  storeRecords({{kA, &a}});
}

void BlCantonLayer::UebergabeFormE2() {
  clearRecords({kA});
  Record a;
  a << vr(kA, 0) << vr(kA, 1);
  storeRecords({{kA, &a}});
}

void BlCantonLayer::UebergabeFormE4() {
  clearRecords({kA});
  Record a;
  a << vr(kA, 8).trimmed() << core::FNDiff(vn(kA, 17), vn(kA, 18));
  storeRecords({{kA, &a}});
}

void BlCantonLayer::UebergabeFormE6() {
  clearRecords({kA, kB});
  Record a;
  a << vr(kB, 4).trimmed() << vn(kA, 5).trimmed();
  Record b;
  b << vr(kB, 15).trimmed() << vn(kA, 12).trimmed();
  storeRecords({{kA, &a}, {kB, &b}});
}

void BlCantonLayer::UebergabeFormWJ() {
  clearRecords({kA});
  Record a;
  a << vr(kA, 3) << vr(kA, 4) << vr(kA, 5) << vr(kB, 6) << vr(kB, 7) << vr(kB, 8);
  storeRecords({{kA, &a}});
}

// Seven items; the fourth stays empty and the fifth repeats the first.
void BlCantonLayer::UebergabeFormVJ() {
  clearRecords({kA});
  Record a;
  a << vn(kB, 31) << vn(kB, 15) << vn(kC, 14) << QString() << vn(kB, 31) << vr(kC, 1) << vr(kB, 9);
  storeRecords({{kA, &a}});
}

// Page A: the sheet's marker, its totals, the profit and capital outside the canton without
// the columns abroad, the sixteen lines of page A split into Basel-Landschaft and the other
// columns, and the values of the first sheet. Page B: its twenty-four lines split the same way.
void BlCantonLayer::UebergabeFormSA() {
  clearRecords({kA, kB});
  const AllocationColumns columns;
  Sum profit;
  Sum capital;
  Sum baselTotal;
  for (int c = 0; c < 4; ++c) {
    if (columns.basel(c)) baselTotal.add(vr(kA, 56 + c));
    if (columns.abroad(c)) continue;
    profit.add(vr(kA, 76 + c));
    capital.add(vn(kB, 92 + c));
  }
  Record a;
  a << QStringLiteral("1") << vr(kB, 54).trimmed() << vr(kA, 47).trimmed() << capital.text() << profit.text();
  for (int k = 0; k < 16; ++k) columns.split(a, [k](int c) -> const QString& { return vn(kA, 6 + 4 * k + c); });
  a << baselTotal.text() << (columns.anyBasel() ? QStringLiteral("1") : QString());
  a << vn(kA, 70) << vn(kB, 97) << va(kB, 32) << va(kB, 33) << vn(kB, 98) << vn(kB, 96);
  Record b;
  for (int k = 0; k < 24; ++k) columns.split(b, [k](int c) -> const QString& { return vn(kB, 4 * k + c); });
  storeRecords({{kA, &a}, {kB, &b}});
}

void BlCantonLayer::UebergabeFormBE() {
  clearRecords({kA});
  Record a;
  a << vr(kB, 11) << vr(kB, 13) << vn(kA, 0) << vn(kA, 1) << vr(kA, 6);
  storeRecords({{kA, &a}});
}

void BlCantonLayer::UebergabeFormSR() {
  clearRecords({kA});
  Record a;
  a << vr(kA, 35);
  storeRecords({{kA, &a}});
}

}  // namespace canton::bl
