// The completeness check before a return is printed with barcodes: the person identifier.
#include "canton/lu/LuBarcodeChecks.h"
#include "canton/lu/LuBarcodeRecords.h"
#include "canton/lu/LuCantonLayer.h"

#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/Texts.h"
#include "forms/PageGlobals.h"

namespace canton::lu {

// Master data without a `PID` column give an empty identifier and so the same finding as a blank
// one; a `PID` of "/ /" counts as empty too. The closing line end lets CheckBarcodeData put the
// finding straight into its message.
QString CheckPersonalien() {
  const QString pid = core::gFelder().Contains(QStringLiteral("PID")) ? core::feldText(QStringLiteral("PID")) : QString();
  if (!LuPersonId(pid).isEmpty()) return {};
  return QStringLiteral(" - ") + core::GetSprachText(QStringLiteral("UngültigePersonenid")) + QStringLiteral("\r\n");
}

QString CheckBarcodeData() {
  forms::PageGlobals& g = forms::pageGlobals();
  // Both are cleared before the check runs, so a return with findings keeps no content from an
  // earlier run.
  g.gBarcodeFile.clear();
  g.gBarcodeData.clear();
  const QString findings = CheckPersonalien();
  if (findings.trimmed().isEmpty()) return {};
  return core::GetSprachText(QStringLiteral("Barcodeunvollständig")) + QStringLiteral("\r\n\r\n") + findings;
}

// The `lu::` is needed: inside the member the bare name would find the member itself and recurse.
QString LuCantonLayer::CheckBarcodeData() { return lu::CheckBarcodeData(); }

}  // namespace canton::lu
