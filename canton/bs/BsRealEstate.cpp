// The real-estate sheets of companies (GL) and associations (HV), whose first sheet carries
// the totals of the later ones, and the real-estate gains of both (GW, HS).
#include "canton/bs/BsCantonLayer.h"
#include "canton/bs/BsSheetForms.h"
#include "canton/common/SheetInputs.h"

#include "core/Numbers.h"

namespace canton::bs {
namespace {

using core::Currency;

const QString kCarried = QStringLiteral("Übertrag gemäss Beiblätter");

QString pct(const QString& x, const QString& y) { return core::FN_Prozent(x, y, 9, 3); }

// int(rate · amount / 100) on the unrounded amounts.
QString share(const QString& rate, const QString& amount) {
  // The division by 100 comes last, so only the final amount is cut to whole units: a rate of
  // "12.500" on 1001 gives 125.125 and so 125.
  return whole(amountIn(rate) * amountIn(amount) / Currency::fromInt(100));
}
QString share(int rate, const QString& amount) { return share(QString::number(rate), amount); }

// The exact sum of one item of the three later sheets' hand-over records.
Currency laterSheets(const BsSheet& s, const char* form, int item) {
  // Reads the records of sheets 1 to 3 of the form, such as GL1 to GL3. The sum stays a Currency,
  // so fractions of the sheets add up before the caller rounds once.
  Currency total;
  for (int sheet = 1; sheet <= 3; ++sheet)
    total += amountIn(s.item(QLatin1String(form) + QString::number(sheet), kA, item));
  return total;
}

void firstRealEstateSheet(BsSheet& s) {
  if (s.onTrimmed(kA, 1)) {
    const Currency carried = laterSheets(s, "GL", 1);
    // A total of zero or less empties both the amount and its label, so a negative carry-over
    // never lowers the sum of rows 0 to 4 below.
    s.n(kA, 3) = carried > Currency() ? whole(carried) : QString();
    s.a(kA, 10) = carried > Currency() ? kCarried : QString();
  }
  if (s.onTrimmed(kA, 2)) {
    core::ValueArrays* gh = s.in().mainForm;
    s.a(kA, 12) = gh ? gh->VA(kC, 5) : QString();
    s.n(kA, 7) = gh ? gh->VR(kC, 4) : QString();
  }
  // Has to follow the carry-over, since VN 3 is one of the rows summed.
  s.r(kA, 0) = s.sumN(kA, 0, 4);
  s.n(kA, 6) = s.r(kA, 0);
  s.n(kA, 10) = pct(s.n(kA, 6), s.n(kA, 5));
  s.n(kA, 11) = s.n(kA, 10);
  // With 250 in VN 6 and 1000 in VN 5 the percentage is 25.000, and 400 in VN 7 then gives 100
  // here.
  s.n(kA, 8) = share(s.n(kA, 11), s.n(kA, 7));
  s.r(kA, 1) = diff(s.n(kA, 13), s.n(kA, 14));
  // The flat 5 and 2 percent must be in place before the sum of VN 15 to 20 takes them in; with
  // its flag off, a row keeps the stored amount.
  if (s.onTrimmed(kA, 3)) s.n(kA, 19) = share(5, s.n(kA, 12));
  if (s.onTrimmed(kA, 4)) s.n(kA, 20) = share(2, s.n(kA, 12));
  s.r(kA, 2) = whole(s.rnum(kA, 1) + amountIn(s.sumN(kA, 15, 20)));
  s.n(kA, 24) = s.n(kA, 10);
  s.n(kA, 23) = whole(amountIn(s.n(kA, 24)) * (s.num(kA, 21) + s.num(kA, 22)) / Currency::fromInt(100));
  s.r(kA, 3) = whole(s.num(kA, 12) - s.rnum(kA, 2) - s.num(kA, 23));
}

// The same chain as on the company sheet, but a flag guards each derived field: while it is off,
// the stored value stays and the later steps calculate with it.
void firstAssociationSheet(BsSheet& s) {
  if (s.on(kA, 5)) s.n(kA, 7) = s.r(kA, 0);
  if (s.on(kA, 6)) s.n(kA, 12) = pct(s.n(kA, 7), s.n(kA, 6));
  if (s.on(kA, 9)) s.n(kA, 8) = s.item(QStringLiteral("VJS"), kA, 3);
  if (s.on(kA, 8)) s.n(kA, 14) = s.n(kA, 12);
  if (s.on(kA, 7)) s.n(kA, 9) = share(s.n(kA, 14), s.n(kA, 8));
  s.r(kA, 1) = diff(s.n(kA, 17), s.n(kA, 18));
  if (s.on(kA, 10)) s.n(kA, 23) = share(5, s.n(kA, 15));
  if (s.on(kA, 11)) s.n(kA, 24) = share(2, s.n(kA, 15));
  s.r(kA, 2) = whole(s.rnum(kA, 1) + amountIn(s.sumN(kA, 19, 24)));
  if (s.on(kA, 12)) s.n(kA, 27) = s.n(kA, 12);
  if (s.on(kA, 13)) s.n(kA, 16) = whole(s.num(kA, 27) * (s.num(kA, 25) + s.num(kA, 26)) / Currency::fromInt(100));
  s.r(kA, 3) = whole(s.num(kA, 15) - s.rnum(kA, 2) - s.num(kA, 16));
}

}  // namespace

void realEstate(BsSheet& s) {
  KopfNameGJahr(s, 0, -1, -1, kA);
  KopfRegisterPID(s, 5, 6, 6, kA);
  if (s.firstSheet()) {
    firstRealEstateSheet(s);
    return;
  }
  // A later sheet keeps only its own total; results left in the first sheet's fields are emptied.
  for (int i = 1; i <= 3; ++i) s.r(kA, i).clear();
  for (int i = 5; i <= 24; ++i) s.n(kA, i).clear();
  for (int i = 12; i <= 14; ++i) s.a(kA, i).clear();
  s.r(kA, 0) = s.sumN(kA, 0, 4);
}

void associationRealEstate(BsSheet& s) {
  KopfNameGJahr(s, 0, -1, -1, kA);
  KopfRegisterPID(s, 5, 6, 1, kA);
  const bool first = s.firstSheet();
  if (first) {
    if (s.on(kA, 2)) s.n(kA, 4) = whole(laterSheets(s, "HV", 1));
    if (s.on(kA, 3)) s.n(kA, 5) = whole(laterSheets(s, "HV", 2));
    if (s.on(kA, 4)) s.a(kA, 9) = kCarried;
  }
  // Needs VN 5 from the later sheets first; the carried VN 4 is not part of this sum.
  s.r(kA, 0) = sum({s.n(kA, 1), s.n(kA, 3), s.n(kA, 5)});
  if (first) firstAssociationSheet(s);
}

void realEstateGains(BsSheet& s) {
  KopfRegisterPID(s, 0, 1, 1, kA);
  KopfNameGJahr(s, 2, -1, -1, kA);
  for (int b = 0; b <= 3; ++b) {
    // Block 1, for example, takes VN 7 to 11 off VN 6 into VR 1 and adds VN 33 to 36 into VR 5.
    s.r(kA, b) = diff(s.n(kA, 6 * b), s.sumN(kA, 6 * b + 1, 6 * b + 5));
    s.r(kA, 4 + b) = s.sumN(kA, 5 * b + 28, 5 * b + 31);
  }
}

void BsCantonLayer::KalkFormGL() { runSheet("GL", realEstate); }
void BsCantonLayer::KalkFormHV() { runSheet("HV", associationRealEstate); }
void BsCantonLayer::KalkFormGW() { runSheet("GW", realEstateGains); }
// Shares its function with GW, so an index changed there moves both forms.
void BsCantonLayer::KalkFormHS() { runSheet("HS", realEstateGains); }

}  // namespace canton::bs
