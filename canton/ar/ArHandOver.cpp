// The Appenzell Ausserrhoden hand-over writers: the main return gives its IBAN and the company
// kind back to the client's master data, a benefits sheet hands on the two names of its page A
// for the menu titles. Every other code goes to the federal writer. The schedule header names
// the register number, and a saved salary or participation sheet updates its parent form.
#include "canton/ar/ArCantonLayer.h"

#include "canton/common/CertificateListUpdate.h"
#include "canton/common/HandOverRecord.h"
#include "canton/common/ScheduleHeader.h"
#include "clients/StammChecks.h"
#include "core/FederalForms.h"
#include "core/ValueStore.h"

namespace canton::ar {
namespace {

using namespace handover;

// The IBAN goes back only when it is empty or valid: a typing slip never erases the stored one.
void UebergabeFormGH() {
  const core::ValueArrays& main = core::valueStore().mainForm;
  const QString& iban = main.VA(kA, 25);
  if (iban.trimmed().isEmpty() || clients::CheckIBAN(iban)) setMasterValue(QStringLiteral("IBANNr"), iban);
  setMasterValue(QStringLiteral("Mitarbeit"), false);
  setMasterValue(QStringLiteral("MitarbeitVoll"), false);
  if (main.VA(kD, 28) == tickedBox()) setMasterValue(QStringLiteral("Mitarbeit"), true);
  else if (main.VA(kD, 29) == tickedBox() || main.VA(kD, 30) == tickedBox()) setMasterValue(QStringLiteral("MitarbeitVoll"), true);
}

void UebergabeFormAA() {
  Record a;
  a << va(kA, 4) << va(kA, 5);
  storeRecords({{kA, &a}});
}

}  // namespace

void ArCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  if (formCode == QLatin1String("GH")) UebergabeFormGH();
  else if (formCode == QLatin1String("AA")) UebergabeFormAA();
  else core::federalForms().WriteFederalForm(formCode);
}

void ArCantonLayer::ParentFormUpdate(const QString& formCode, const QString& group) {
  UpdateCertificateListOrParticipations(*this, formCode, group);
}

void ArCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) { AufstellungKopfzeileEinzeilig(report); }

}  // namespace canton::ar
