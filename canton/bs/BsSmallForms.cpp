// The small supplementary forms: related parties AN, donations VA, liquidation LQ, the
// extension request FR and form 12a BL from the salary certificates.
#include "canton/bs/BsCantonLayer.h"
#include "canton/bs/BsFormRoutines.h"
#include "canton/common/SheetCalcContext.h"
#include "canton/common/SheetInputs.h"
#include "core/Blanks.h"
#include "federal/SharedSteps.h"

namespace canton::bs {
namespace {

void fillPlace(BsSheet& s, int index) {
  federal::FillPlaceDate(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("BS")), static_cast<std::int16_t>(index), kA, 0);
}

// The text of a row of form 12a from text lines 2 to 6 of a salary certificate: the first
// line that is not blank, the others that are not blank after ", ".
QString certificateText(const BsSheet& s, const QString& certificate) {
  QString text = s.item(certificate, kA, 2).trimmed();
  for (int n = 3; n <= 6; ++n) {
    const QString line = s.item(certificate, kA, n).trimmed();
    if (core::isBlank(text))
      text = line;
    else if (!line.isEmpty())
      text += QStringLiteral(", ") + line;
  }
  return text;
}

}  // namespace

void relatedParties(BsSheet& s) {
  KopfNameGJahr(s, 2, 3, 4, kA);
  KopfRegisterPID(s, 0, 1, 3, kA);
  s.n(kA, 8) = s.sumN(kA, 0, 6, 2);
  s.n(kA, 9) = s.sumN(kA, 1, 7, 2);
}

void donations(BsSheet& s) {
  KopfNameGJahr(s, 0, -1, -1, kA);
  KopfRegisterPID(s, 5, 6, 1, kA);
  for (int k = 0; k <= 2; ++k) s.r(kA, k) = s.sumN(kA, 6 * k, 6 * k + 5);
}

void liquidation(BsSheet& s) {
  if (s.on(kA, 0)) {
    KopfRegisterPID(s, 0, 1, 0, kA);
    KopfNameGJahr(s, 2, -1, -1, kA);
  }
  if (s.on(kA, 1))
    for (int i = 0; i <= 4; ++i) s.n(kA, 3 * i + 2) = rdiff(s.n(kA, 3 * i + 1), s.n(kA, 3 * i));
  s.r(kA, 0) = s.sumN(kA, 2, 14, 3);
  s.r(kA, 1) = s.sumN(kA, 16, 24, 2);
  s.r(kA, 2) = s.sumN(kA, 26, 32, 2);
  s.r(kA, 3) = s.sumN(kA, 34, 40, 2);
  for (int k = 0; k <= 3; ++k) s.r(kB, k) = s.sumN(kB, 5 * k, 5 * k + 4);
}

void extensionRequest(BsSheet& s) {
  if (s.on(kA, 1)) {
    s.a(kA, 0) = s.master("PID");
    s.a(kA, 4) = s.master("NameSt");
  }
  fillPlace(s, 21);
}

void form12a(BsSheet& s) {
  federal::FillTaxpayerHeader(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("BS")), 0, -1, -1, kA);
  s.a(kA, 5) = s.master("RegisterNr");
  s.a(kA, 27) = s.master("PID");
  // Rows 12 to 15 have no amount on the page and their flags lie beyond it: what is written
  // there in memory is never stored.
  for (int i = 0; i <= 15; ++i) {
    if (!s.on(kA, 3 + i)) continue;
    const QString certificate = QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0'));
    s.a(kA, 6 + i) = certificateText(s, certificate);
    s.n(kA, i) = s.item(certificate, kA, 1);
  }
  fillPlace(s, 25);
}

void BsCantonLayer::KalkFormAN() { runSheet("AN", relatedParties); }
void BsCantonLayer::KalkFormVA() { runSheet("VA", donations); }
void BsCantonLayer::KalkFormLQ() { runSheet("LQ", liquidation); }
void BsCantonLayer::KalkFormFR() { runSheet("FR", extensionRequest); }
void BsCantonLayer::KalkFormBL() { runSheet("BL", form12a); }

}  // namespace canton::bs
