// The two data sheets for the tax administration (BC and B1, one page each): identity data
// and the key amounts of the associations' return or of the main return.
#include "canton/so/SoSheets.h"

#include "core/Blanks.h"
#include "core/RangeSums.h"

namespace canton::so {
namespace {

// Record whose items 1 to 3 feed the association branch of both sheets.
const QString kAssociation = QStringLiteral("VJS");

// The main return's federal column is in use.
bool federalColumn(const core::ValueArrays& gh) {
  // Codes 2 and 3 decide on their own; with another code, the column still counts as used once
  // FnGHAdd over fields 19 to 23 gives a text that isn't empty.
  const QString source = gh.VD(kB, 150).trimmed();
  return source == QLatin1String("2") || source == QLatin1String("3") ||
         !core::FnGHAdd(gh.VN.row(kB), 19, 23, 1, false).trimmed().isEmpty();
}

// Returns one of its two arguments by reference, so both must outlive the use of the result; here
// they are stored fields of the main return.
const QString& filledOr(const QString& field, const QString& fallback) { return core::isBlank(field) ? fallback : field; }

void associationItems(SoSheet& s) {
  for (int i = 0; i <= 2; ++i) s.r(kA, i) = s.item(kAssociation, kA, i + 1);
}

void bc(SoSheet& s) {
  // With an amount other than 1 the identity texts keep the values they came with.
  if (amountIn(s.d(kA, 1)) == core::Currency::fromInt(1)) {
    s.a(kA, 0) = s.master("PID");
    s.a(kA, 1) = s.in().municipality;
    s.a(kA, 3) = s.master("NameSt");
    s.a(kA, 4) = s.master("VornameSt");
    s.a(kA, 5) = s.master("Strasse");
    s.a(kA, 6) = s.master("PLZ") + QLatin1Char(' ') + s.master("Ort");
  }
  if (s.in().verein) {
    associationItems(s);
  } else if (s.in().kapital && s.in().mainForm) {
    const core::ValueArrays& gh = *s.in().mainForm;
    const QString& taxable = gh.VN(kB, 13);
    // Fields 14 and 16 take precedence when filled; a blank one falls back to the taxable amount
    // in field 13.
    s.r(kA, 0) = filledOr(gh.VN(kB, 14), taxable);
    s.r(kA, 1) = filledOr(gh.VN(kB, 16), taxable);
    s.r(kA, 2) = gh.VN(kC, 13);
    s.r(kA, 3) = gh.VR(kC, 0);
    s.r(kA, 4) = federalColumn(gh) ? gh.VN(kB, 24) : taxable;
  }
  // The callback is optional and runs even when neither branch has written an amount.
  if (s.in().markPageChanged) s.in().markPageChanged();
}

void b1(SoSheet& s) {
  // Items count from 1 while the text fields count from 0, so text 6 takes item 7.
  for (int i = 0; i <= 6; ++i) s.a(kA, i) = s.item(QStringLiteral("BCA"), kA, i + 1);
  if (s.in().verein) {
    associationItems(s);
  } else if (s.in().kapital && s.in().mainForm) {
    const core::ValueArrays& gh = *s.in().mainForm;
    s.r(kA, 0) = gh.VN(kB, 13);
    s.r(kA, 1) = federalColumn(gh) ? gh.VN(kB, 24) : gh.VN(kB, 13);
    s.r(kA, 2) = gh.VN(kC, 13);
  }
  if (s.in().markPageChanged) s.in().markPageChanged();
}

}  // namespace

void KalkBCOn(core::ValueArrays& sheet, const SoSheetInputs& in) { runOnCopy(sheet, in, bc); }
void KalkB1On(core::ValueArrays& sheet, const SoSheetInputs& in) { runOnCopy(sheet, in, b1); }

}  // namespace canton::so
