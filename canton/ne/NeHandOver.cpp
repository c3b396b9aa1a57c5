// The Neuchâtel hand-over writers: the page-A records of the association return (its profit and
// capital, with the capital twice, and the association's profit that its tax window reads) and
// of the hidden equity (the hidden equity and its interest). Every other code, the main return
// included, goes to the federal writer. Each item keeps its place and its blanks, an empty one
// too. After a save only a salary sheet updates its list form; the schedule header names the
// taxpayer number.
#include "canton/ne/NeCantonLayer.h"

#include "canton/common/CertificateListUpdate.h"
#include "canton/common/HandOverRecord.h"
#include "canton/common/ScheduleHeader.h"
#include "core/FederalForms.h"

namespace canton::ne {

using namespace handover;

void NeCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  if (formCode == QLatin1String("VJ")) UebergabeFormVJ();
  else if (formCode == QLatin1String("CP")) UebergabeFormCP();
  else core::federalForms().WriteFederalForm(formCode);
}

void NeCantonLayer::UebergabeFormVJ() {
  Record a;
  a << vn(kB, 25) << vn(kB, 49) << vn(kC, 46) << vn(kC, 46) << vn(kB, 24);
  storeRecords({{kA, &a}});
}

void NeCantonLayer::UebergabeFormCP() {
  Record a;
  a << vr(kA, 2) << vr(kA, 4);
  storeRecords({{kA, &a}});
}

void NeCantonLayer::ParentFormUpdate(const QString& formCode, const QString&) {
  UpdateCertificateList(*this, formCode, QStringLiteral("AB--"));
}

void NeCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) {
  AufstellungKopfzeileEinzeilig(report, QStringLiteral("N° contribuable: "), QStringLiteral("RegisterNr"));
}

}  // namespace canton::ne
