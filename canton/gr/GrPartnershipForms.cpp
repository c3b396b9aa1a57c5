/*
 * Calculates the partnership form KJ with its page 5 and fills the data sheets BC and B1. The free
 * functions work on the arrays and inputs they are given, while the GrCantonLayer methods at the
 * end pass in the shared store and the project's settings. KJ is calculated page by page on a
 * copy, since page D distributes results of pages B and C; BC also works on a copy, whereas page 5
 * and B1 write straight into the form. Page 5 returns a place, which the layer keeps in the run
 * state.
 */
#include "canton/gr/GrPartnershipForms.h"

#include "canton/common/FormFields.h"
#include "canton/gr/GrCalcBlocks.h"
#include "canton/gr/GrCantonLayer.h"
#include "core/Dates.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"

#include <algorithm>

namespace canton::gr {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

const QString kTick = QStringLiteral("ü");

// The blocks of the partnership form with its own indexes; it has no bank block.
constexpr TaxOfficeFields kKjTaxOffice{51, 52};
constexpr AddressFields kKjAddress{1, 47, 1, 53};
constexpr ContactFields kKjContact{3, 48, 49, 50, 57, 56};

// Keeps the input by reference and works on the arrays it is given, so both have to outlive the
// object. KalkKJOn hands it a working copy.
class Partnership {
 public:
  Partnership(core::ValueArrays& arrays, const GrCalcInputs& in) : f_(arrays, QStringLiteral("KJAKJ")), in_(in) {}

  void run() {
    // If the three options are blank, the first is ticked. In the chain below the first tick wins:
    // with AVA059 and AVA060 both ticked, the code is 02.
    if ((f_["AVA058"] + f_["AVA059"] + f_["AVA060"]).trimmed().isEmpty()) f_["AVA058"] = kTick;
    if (f_.ticked("AVA058")) f_["AVD004"] = QStringLiteral("01");
    else if (f_.ticked("AVA059")) f_["AVD004"] = QStringLiteral("02");
    else if (f_.ticked("AVA060")) f_["AVD004"] = QStringLiteral("03");
    taxOffice(f_, in_, kKjTaxOffice);
    correspondenceAddress(f_, in_, kKjAddress);
    contactPerson(f_, in_, kKjContact);
    // Seven partners with two date cells each: i = 0 checks VA 12 and 13, i = 6 checks VA 30 and
    // 31. The cell 3i + 14 between two pairs is not checked.
    for (int i = 0; i <= 6; ++i)
      for (const int index : {3 * i + 12, 3 * i + 13}) {
        QString& field = f_.at(kA, 'A', index);
        field = core::Is_Datum(field, true, QStringLiteral(" "), QStringLiteral("DD.MM.YYYY"), 0);
      }
    pageB();
    pageC();
    pageD();
  }

 private:
  bool on(int page, int switchIndex) { return f_.at(page, 'D', switchIndex) == QLatin1String("1"); }
  QString& n(int page, int index) { return f_.at(page, 'N', index); }
  QString& r(int page, int index) { return f_.at(page, 'R', index); }
  QString sum(int page, int from, int to, int step = 1, bool exact = false) {
    return core::FN_Obj_Add(f_.arrays().VN.row(page), from, to, step, exact);
  }
  QString item(const char* group, int page, int number) { return in_.item(QLatin1String(group), page, number); }

  void pageB() {
    // The amount taken from page D makes no circle: it totals a column that is not computed in
    // this class, and page D in turn uses VR 3 of this page, which does not contain VN 13.
    KopfdatenSetzen(f_.arrays().VA, in_, 0, kB, -1, 9);
    // The result of page D as the last calculation left it.
    n(kB, 13) = r(kD, 4);
    if (on(kB, 1)) n(kB, 22) = item("WJV", 0, 6);
    // With VN 0 = 100, VN 1 = 500, VN 8 = 50, VN 13 = 20, VN 15 = 30 and the rest empty, VR 0 is
    // 500, VR 1 is 600, VR 2 is 50 and VR 3 is 550. VN 11 becomes 30, so VR 4 is 550 + 30 - 20 =
    // 560.
    r(kB, 0) = core::FnAdd({sum(kB, 1, 7), n(kB, 14)});
    r(kB, 1) = core::FnAdd({r(kB, 0), n(kB, 0)});
    r(kB, 2) = core::FnAdd({sum(kB, 8, 10), n(kB, 23)});
    r(kB, 3) = core::FNDiff(r(kB, 1), r(kB, 2));
    n(kB, 11) = sum(kB, 15, 18);
    n(kB, 12) = core::FNDiff(sum(kB, 19, 20), n(kB, 21));
    r(kB, 4) = core::FNDiff(core::FnAdd({r(kB, 3), n(kB, 11), n(kB, 12)}), n(kB, 13));
  }

  void pageC() {
    KopfdatenSetzen(f_.arrays().VA, in_, 0, kC, -1, 6);
    // The two columns of the page lie interleaved, column 0 in one cell and column 1 in the next,
    // which is why the sums step by 2. Some automatic values are the same for both columns; those
    // from HJ0 and the first from WJV differ by i.
    for (int i = 0; i <= 1; ++i) {
      if (on(kC, 1)) n(kC, i) = item("HJ0", 0, 61 + i);
      // Emptied on every run, whatever the switches say, so VN 10 and 11 add nothing to the sums
      // that pass over them.
      n(kC, i + 10).clear();
      if (on(kC, 3)) n(kC, i + 12) = item("WJV", 0, i + 1);
      if (on(kC, 7)) n(kC, i + 14) = item("WJV", 0, 10);
      // Has to come before the sums, because VN 18 and 19 are the last cells of their range.
      if (on(kC, 6)) n(kC, i + 18) = sum(kC, 36, 40);
      if (on(kC, 4)) n(kC, i + 26) = item("AAA", 1, 1);
      if (on(kC, 5)) n(kC, i + 28) = item("AAA", 1, 2);
      r(kC, i) = core::FnAdd({sum(kC, i, i + 18, 2), n(kC, i + 33)});
      r(kC, i + 2) = sum(kC, i + 20, i + 28, 2);
      r(kC, i + 4) = core::FNDiff(r(kC, i), r(kC, i + 2));
    }
    r(kC, 6) = sum(kC, 30, 31);
    // Only the second column is carried on to the final result: VR 5 plus VN 30 and 31, less VN
    // 32.
    r(kC, 7) = core::FNDiff(core::FnAdd({r(kC, 5), r(kC, 6)}), n(kC, 32));
  }

  void pageD() {
    KopfdatenSetzen(f_.arrays().VA, in_, 0, kD, -1, 24);
    std::int16_t places = 9;
    // A partner has 7 cells in the block from VN 0 and 7 in the block from VN 56. For i = 2 the
    // percentage is in VN 14, the share in VN 15 and the net amount in VN 19: 40 percent of 550 is
    // 220, and a deduction of 20 in VN 18 leaves 200.
    for (int i = 0; i <= 6; ++i) {
      const int p = 7 * i;
      if (on(kD, 1)) n(kD, p + 1) = core::FN_Prozent_Von(r(kB, 3), n(kD, p), places, 0);
      if (on(kD, 2)) n(kD, p + 57) = core::FN_Prozent_Von(r(kC, 4), n(kD, p + 56), places, 0);
      if (on(kD, 3)) n(kD, p + 59) = core::FN_Prozent_Von(r(kC, 5), n(kD, p + 56), places, 0);
      n(kD, p + 5) = core::FNDiff(sum(kD, p + 1, p + 3), n(kD, p + 4));
      n(kD, p + 62) = core::FNDiff(sum(kD, p + 59, p + 60), n(kD, p + 61));
    }
    // The totals take in eight rows although the loop above fills seven: VR 0 adds cells 0, 7 and
    // so on up to 49. The third block starts at VN 112, is six cells wide and also has eight rows,
    // so it ends at VN 159.
    for (int i = 0; i <= 5; ++i) r(kD, i) = sum(kD, i, i + 49, 7, true);
    for (int i = 0; i <= 6; ++i) r(kD, i + 6) = sum(kD, i + 56, i + 105, 7, true);
    for (int i = 0; i <= 5; ++i) r(kD, i + 13) = sum(kD, i + 112, i + 154, 6);
  }

  FormFields f_;
  const GrCalcInputs& in_;
};

// Zero and negative numbers become 1. The explicit int lets std::max take the literal and the
// 16-bit number together.
QString atLeastOne(std::int16_t number) { return QString::number(std::max<int>(1, number)); }

}  // namespace

void KalkKJOn(core::ValueArrays& form, const GrCalcInputs& in) {
  // Works on the form itself before it is copied, so its effect remains even if the calculation
  // throws. The calculated values reach the form only with the move at the end.
  FormFields(form, QStringLiteral("KJAKJ")).checkAmounts();
  core::ValueArrays work = form;
  Partnership(work, in).run();
  form = std::move(work);
}

QString KalkK5On(core::ValueArrays& form, const GrCalcInputs& in) {
  KopfdatenSetzen(form.VA, in, 0, kA, -1, 3);
  return form.VA(kA, 28);
}

void KalkBCOn(core::ValueArrays& form, const core::ValueArrays& mainForm, const GrCalcInputs& in,
              DataSheetKind kind, std::int16_t sheetTotal) {
  core::ValueArrays work = form;
  core::ValueArray& va = work.VA;
  core::ValueArray& vn = work.VN;
  va(kA, 6) = atLeastOne(sheetTotal);
  // The positions shift: VA 0 to 4 come from VA 1 to 5 of the main return, and VA 12 to 14 from
  // its VA 25 to 27.
  for (int i = 0; i <= 4; ++i) va(kA, i) = mainForm.VA(kA, i + 1);
  for (int i = 0; i <= 2; ++i) va(kA, i + 12) = mainForm.VA(kA, i + 25);
  va(kA, 7) = in.master(QStringLiteral("RegisterNr"));
  // The period is the year before the input year, so 2024 gives 2023.
  va(kA, 8) = QString::number(in.year - 1);
  va(kA, 9) = in.master(QStringLiteral("BeginnGJahr")) + QStringLiteral(" - ") + in.master(QStringLiteral("EndeGJahr"));
  switch (kind) {
    case DataSheetKind::Association:
      // Items and cells cross here: item 1 goes to VN 1 and item 2 to VN 0.
      vn(kA, 1) = in.item(QStringLiteral("VEA"), 0, 1);
      vn(kA, 0) = in.item(QStringLiteral("VEA"), 0, 2);
      vn(kA, 2) = in.item(QStringLiteral("VEA"), 0, 3);
      vn(kA, 3) = in.item(QStringLiteral("VEA"), 0, 4);
      // The copy still carries the amounts of an earlier run, so the cells this kind does not fill
      // have to be emptied.
      vn(kA, 4).clear();
      vn(kA, 5).clear();
      break;
    case DataSheetKind::Company:
      vn(kA, 1) = core::FnGHAdd(mainForm.VN.row(kB), 31, 33, 1, false);
      vn(kA, 0) = mainForm.VR(kB, 8);
      vn(kA, 3) = mainForm.VR(kC, 0);
      vn(kA, 2) = mainForm.VR(kC, 2);
      vn(kA, 5) = mainForm.VN(kB, 36);
      vn(kA, 4) = mainForm.VN(kB, 37);
      break;
    case DataSheetKind::Partnership:
      vn(kA, 0) = in.item(QStringLiteral("KJA"), 0, 1);
      vn(kA, 1) = in.item(QStringLiteral("KJA"), 0, 2);
      for (int i = 2; i <= 5; ++i) vn(kA, i).clear();
      break;
  }
  form = std::move(work);
}

void KalkB1On(core::ValueArrays& form, const GrCalcInputs& in, const QString& nameLine, std::int16_t sheet,
              std::int16_t sheetTotal) {
  core::ValueArray& va = form.VA;
  va(kA, 3).clear();
  va(kA, 0) = in.municipalityPostcode + QLatin1Char(' ') + in.municipality;
  va(kA, 1) = in.master(QStringLiteral("RegisterNr"));
  va(kA, 2) = nameLine;
  va(kA, 4) = atLeastOne(sheet);
  va(kA, 5) = atLeastOne(sheetTotal);
}

void GrCantonLayer::KalkKJ() { KalkKJOn(core::valueStore().pages, currentCalcInputs()); }

void GrCantonLayer::KalkK5() {
  core::runState().gDefaultPlace = KalkK5On(core::valueStore().pages, currentCalcInputs());
  core::valueStore().gPageChanged = true;
}

void GrCantonLayer::KalkBC() {
  const core::Projekt& projekt = core::gProjekt();
  // The order decides when several marks are set: Verein or Korporation comes before Kollektiv,
  // and a project with none of the three counts as a company.
  const DataSheetKind kind = projekt.Verein || projekt.Korporation ? DataSheetKind::Association
                             : projekt.Kollektiv                   ? DataSheetKind::Partnership
                                                                   : DataSheetKind::Company;
  core::ValueStore& store = core::valueStore();
  KalkBCOn(store.pages, store.mainForm, currentCalcInputs(), kind, forms::printRun().gBarcodeSheetTotal);
}

void GrCantonLayer::KalkB1() {
  KalkB1On(core::valueStore().pages, currentCalcInputs(), core::NameVorname(false), forms::pageGlobals().gBarcodePage,
           forms::printRun().gBarcodeSheetTotal);
}

}  // namespace canton::gr
