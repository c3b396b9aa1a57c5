// The forms that need little more than their header from the master data: the real-estate
// list, "Bezugsjahr", the extension request, the power of attorney and the certificate sheets.
#include "canton/zh/ZhCantonLayer.h"
#include "canton/zh/ZhSheetForms.h"

#include "canton/common/SheetInputs.h"
#include "core/Blanks.h"
#include "core/Felder.h"
#include "core/ValueStore.h"
#include "federal/CertificatesBS.h"

namespace canton::zh {
namespace {

// Two parts joined by one blank.
QString joined(const QString& first, const QString& second) { return first + QLatin1Char(' ') + second; }

QString mainText(const Sheet& s, int index) {
  const core::ValueArrays* gh = s.in().mainForm;
  return gh != nullptr && gh->VA.contains(kA, index) ? gh->VA(kA, index) : QString();
}

// The sixth column of the return's municipality record, "" when it has none.
QString municipalityColumn() {
  const core::Felder& set = core::gGemeindeFelder();
  if (set.Count() < 6) return {};
  const QString* text = set.Item(6).Wert.as<QString>();
  return text ? *text : QString();
}

}  // namespace

void realEstateList(Sheet& s) {
  fillPlace(s, 141, kA);
  s.a(kA, 1) = s.master("NameSt");
  s.a(kA, 2) = joined(s.master("Strasse"), postalPlace(s));
  if (core::isBlank(s.a(kA, 0))) s.a(kA, 0) = QString::number(s.in().year - 1);
}

void referenceYear(Sheet& s) {
  fillPlace(s, 4, kB);
  if (s.on(kA, 0)) {
    s.a(kA, 0) = s.master("RegisterNr");
    s.a(kA, 1) = s.in().municipality;
    s.a(kA, 3) = s.master("NameSt");
  }
  if (s.on(kA, 1)) {
    s.a(kA, 14) = mainText(s, 27);
    s.a(kA, 15) = mainText(s, 28);
  }
  s.r(kB, 0) = s.sumN(kB, 0, 3);
  s.r(kB, 1) = s.sumN(kB, 5, 7);
}

void extensionRequest(Sheet& s) {
  fillAddress(s, kA, 0);
  s.a(kA, 5) = s.master("RegisterNr");
  s.a(kA, 6) = s.in().municipality;
}

bool powerOfAttorney(Sheet& s, const QString& municipalityColumn) {
  fillPlace(s, 16, kA, true);
  s.a(kA, 0) = s.master("NameSt");
  s.a(kA, 1) = s.master("VornameSt");
  s.a(kA, 2) = s.master("Strasse");
  s.a(kA, 3) = postalPlace(s);
  s.a(kA, 4) = s.master("TelPrivat");
  s.a(kA, 6) = s.master("EmailSt");
  s.a(kA, 7) = s.master("RegisterNr");
  s.a(kA, 8) = joined(municipalityColumn, s.in().municipality);
  if (!s.on(kA, 1)) return false;
  const QString name = s.master("VerName");
  const QString firstName = s.master("VerVorname");
  s.a(kA, 9) = core::isBlank(firstName) ? name : joined(name, firstName);
  s.a(kA, 10) = joined(s.master("VerAdresse"), s.master("VerHausNr"));
  s.a(kA, 11) = joined(s.master("VerPLZ"), s.master("VerOrt"));
  s.a(kA, 12) = s.master("VerTel");
  s.a(kA, 13) = s.master("VerFaxNr");
  s.a(kA, 14) = s.master("VerEmail");
  return !core::isBlank(name);
}

void certificate(Sheet& s) {
  fillPlace(s, 14, kA);
  if (s.on(kA, 0)) {
    s.a(kA, 0) = s.in().municipality;
    s.a(kA, 1) = s.master("RegisterNr");
  }
  s.r(kA, 0) = s.sumN(kA, 0, 5);
  if (s.on(kA, 1)) s.n(kA, 7) = rdiff(s.r(kA, 0), s.n(kA, 6));
}

void ZhCantonLayer::KalkFormHJ() { runSheet("HJ", realEstateList); }
void ZhCantonLayer::KalkFormBJ() { runSheet("BJ", referenceYear); }
void ZhCantonLayer::KalkFormFR() { runSheet("FR", extensionRequest); }

// Naming a representative marks the page changed, so that leaving it saves the names.
void ZhCantonLayer::KalkFormVV() {
  bool named = false;
  const QString column = municipalityColumn();
  runSheet("VV", [&](Sheet& s) { named = powerOfAttorney(s, column); });
  if (named) core::valueStore().gPageChanged = true;
}

// The certificate sheets' menu entries are named after their parties first.
void ZhCantonLayer::KalkFormBS() {
  federal::UpdateFormBSCaptions(0);
  runSheet("BS", certificate);
}

}  // namespace canton::zh
