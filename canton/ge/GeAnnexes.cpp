// The one-page annexes and data sheets: board members (BL, VP), off-balance commitments
// (QE), stock and debtors (SM), depreciation (AA), change of address (CA), sending (ED, EV),
// B1 and V1, and the data sheet (BC, BV).
#include "canton/ge/GeAnnexes.h"

#include "canton/ge/GeCalcHelpers.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeHandOverRecord.h"

#include "core/FederalForms.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/LetterAddress.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/ValueRangeSums.h"
#include "core/ValueStore.h"
#include "shell/ShellHelpers.h"

namespace canton::ge {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
// Character 252 is "ü", the text that a ticked box holds.
const QString kTick(QChar(252));
const QString kPageA = QStringLiteral("A");

QString total(int from, int to) {
  return core::FN_Obj_Add(static_cast<std::int16_t>(from), static_cast<std::int16_t>(to), 1, false, kA, false);
}

// Adds every step-th numeric value of page A, which picks one column out of fields numbered row by
// row.
QString totalBy(int from, int to, int step) {
  return core::FN_Obj_Add(static_cast<std::int16_t>(from), static_cast<std::int16_t>(to), static_cast<std::int16_t>(step),
                          false, kA, false);
}

// AVD r+40 ← "1" for "PP", "2" for "PM" (exact case) over the 20 rows of `width` fields.
void personCodes(int width) {
  // The kind is the field at offset 3 of each row. With a width of 10, row 2 reads AVA023 and
  // writes AVD042; with a width of 6 it reads AVA015 and writes the same AVD042. Any other text
  // empties the code.
  const core::ValueArray& va = core::VA();
  core::ValueArray& vd = core::VD();
  for (int r = 0; r < 20; ++r) {
    const QString kind = va(kA, width * r + 3).trimmed();
    vd(kA, r + 40) = kind == QLatin1String("PP") ? QStringLiteral("1")
                     : kind == QLatin1String("PM") ? QStringLiteral("2")
                                                    : QString();
  }
}

// `box` is the index of the box in row 0, and the later rows follow at the same distance. With a
// width of 10 and box 11, row 1 reads AVA013 and AVA015 and ticks AVA021. A tick already there is
// left alone, as the step clears none.
void mark(int width, int box) {
  core::ValueArray& va = core::VA();
  for (int r = 0; r < 20; ++r) {
    const QString domicile = va(kA, width * r + 5).trimmed();
    if (va(kA, width * r + 3).trimmed() == QLatin1String("PP") &&
        (domicile == QLatin1String("Co") || domicile == QLatin1String("Ca")))
      va(kA, width * r + box) = kTick;
  }
}

}  // namespace

void BLMarkieren() { mark(10, 11); }
void VPMarkieren() { mark(6, 7); }

void GeCantonLayer::KalkBL() {
  KopfFelder(0, kA);
  personCodes(10);
  BLMarkieren();
  // A constant text that is not empty is passed, so the page's entries have no say in its marking.
  shell::SetNotErfasst(QStringLiteral("OBLIGATOIRE"), kPageA);
}

void GeCantonLayer::KalkVP() {
  KopfFelder(0, kA);
  personCodes(6);
  VPMarkieren();
}

void GeCantonLayer::KalkQE() {
  KopfFelder(0, kA);
  const core::ValueArray& va = core::VA();
  const core::ValueArray& vn = core::VN();
  core::ValueArray& vd = core::VD();
  // The entries are strung together as text, not added: what counts is whether anything was
  // entered at all.
  QString entries;
  for (int r = 0; r < 10; ++r) {
    // When several boxes of a row are ticked, the first in field order decides: C before N before
    // G.
    if (va(kA, 5 * r + 2) == kTick)
      vd(kA, r + 1) = QStringLiteral("C");
    else if (va(kA, 5 * r + 3) == kTick)
      vd(kA, r + 1) = QStringLiteral("N");
    else if (va(kA, 5 * r + 4) == kTick)
      vd(kA, r + 1) = QStringLiteral("G");
    entries += va(kA, 5 * r + 5) + va(kA, 5 * r + 6);
    for (int k = 0; k < 4; ++k) entries += vn(kA, 4 * r + k);
  }
  shell::SetNotErfasst(entries, kPageA);
}

void GeCantonLayer::KalkSM() {
  KopfFelder(0, kA);
  core::ValueArray& va = core::VA();
  core::ValueArray& vn = core::VN();
  core::ValueArray& vr = core::VR();
  // Each row r relates three blocks of six fields: r is the base, r + 6 the part and r + 12 the
  // remainder. A base of 200 with a part of 10 leaves 190, and the rate in AVA r + 2 is 5.
  for (int r = 0; r <= 5; ++r) {
    std::int16_t places = 9;
    va(kA, r + 2) = core::FN_Prozent(vn(kA, r + 6), vn(kA, r), places, 2);
    vn(kA, r + 12) = core::FNDiff(vn(kA, r), vn(kA, r + 6));
  }
  // Row 0 of each block stays out of these totals. The third total reads the remainders, so the
  // loop above has to come first.
  vr(kA, 0) = total(1, 5);
  vr(kA, 1) = total(7, 11);
  vr(kA, 2) = total(13, 17);
  vr(kA, 3) = total(19, 21);
  shell::SetNotErfasst(vn(kA, 12) + vn(kA, 18) + vr(kA, 0) + vr(kA, 1) + vr(kA, 2) + vr(kA, 3), kPageA);
}

void GeCantonLayer::KalkAA() {
  KopfFelder(0, kA);
  MakeGrids();
  core::ValueArray& vn = core::VN();
  core::ValueArray& vr = core::VR();
  // Each row has six fields. Offset 4 is computed as offset 0 plus offset 1 minus offset 3, and
  // must be there before the section totals add it up.
  for (int r = 0; r <= 33; ++r)
    vn(kA, 6 * r + 4) = core::FNDiff(core::FnAdd({vn(kA, 6 * r), vn(kA, 6 * r + 1)}), vn(kA, 6 * r + 3));
  struct Section {
    int first;
    int last;
  };
  // First and last row of each section; together they cover rows 0 to 33 without gap or overlap,
  // matching the loop above.
  const Section sections[] = {{0, 23}, {24, 28}, {29, 33}};
  QString totals;
  for (int s = 0; s < 3; ++s) {
    const int column[] = {0, 4, 5};
    for (int c = 0; c < 3; ++c) {
      // For the second section and offset 4 this adds VN 148 to 172 in steps of 6 into VR 4.
      vr(kA, 3 * s + c) = totalBy(6 * sections[s].first + column[c], 6 * sections[s].last + column[c], 6);
      totals += vr(kA, 3 * s + c);
    }
  }
  shell::SetNotErfasst(totals, kPageA);
}

void GeCantonLayer::KalkCA() {
  core::ValueArray& va = core::VA();
  // Unless the flag is "1", the fields keep what they hold; with it, the number and address lines
  // replace the entries.
  if (core::VD()(kA, 0) != QLatin1String("1")) return;
  va(kA, 0) = core::feldTextIn(core::gFelder(), QStringLiteral("RegisterNr"));
  va(kA, 2) = core::Adr0();
  va(kA, 3) = core::Adr1();
  va(kA, 4) = core::Adr2();
  va(kA, 5) = core::Adr3();
  va(kA, 6) = core::Adr4();
}

void GeCantonLayer::KalkED() {
  KopfFelder(0, kA);
  // The empty text marks the page as not filled in, whatever it holds.
  shell::SetNotErfasst(QString(), kPageA);
}

void GeCantonLayer::KalkB1() { KopfFelder(0, kA); }

void GeCantonLayer::KalkBC() {
  KopfFelder(0, kA);
  core::federalForms().FillPlaceDate(3, kA, false);
  core::ValueArray& vr = core::VR();
  if (core::gProjekt().Kapital) {
    const core::ValueArrays& main = core::valueArrays(true);
    // The position in this list is the index of the target field, so an entry put in or moved
    // shifts the figures behind it. The sixth entry is the sum of fields 38 and 39 of the main
    // form's page C.
    const QString figures[] = {
        main.VR(kB, 6),  main.VR(kB, 11), main.VN(kB, 53),
        main.VN(kC, 47), main.VR(kC, 5),  core::FnGHAdd(38, 39, 1, false, kC, false),
        main.VR(kB, 7),  main.VR(kB, 9),  main.VN(kB, 55),
        main.VN(kC, 48), main.VR(kC, 3),
    };
    for (int f = 0; f <= 10; ++f) vr(kA, f) = handover::notBelowZero(figures[f]);
    return;
  }
  // Associations take their figures from a record instead: items 1 to 11 go to VR 0 to 10, and
  // item 20 goes to VR 11, a field the company branch does not write.
  const QString association = QStringLiteral("VES");
  for (int f = 0; f <= 10; ++f)
    vr(kA, f) = handover::notBelowZero(core::POD(association, kB, static_cast<std::int16_t>(f + 1)));
  vr(kA, 11) = handover::notBelowZero(core::POD(association, kB, 20));
}

}  // namespace canton::ge
