// The barcode content of the open return: the records built from the catalogue, the stored
// pages and the master data, packed into gBarcodeData and written to the symbol file.
#include "canton/so/SoBarcodeRecords.h"
#include "canton/so/SoBarcodeXml.h"
#include "canton/so/SoCantonLayer.h"

#include "canton/common/TaggedRecordSource.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "platform/Clock.h"
#include "platform/TempDir.h"

namespace canton::so {
namespace {

// The readable copy of internal mode, in the private temporary folder: the person number
// without "/" and "\", so that the name stays inside the folder.
void writeInternalCopy(const QString& text, const SoBarcodeSource& source) {
  const QString folder = platform::tempDir();
  if (folder.isEmpty()) return;
  const QString pid = taggedMasterOfReturn("PID").remove(QLatin1Char('/')).remove(QLatin1Char('\\')).trimmed();
  writeTaggedCopy(folder + QLatin1Char('/') + SoInternalCopyName(pid, source.taxPeriod, source.canton), text);
}

}  // namespace

QString SoInternalCopyName(const QString& pid, int taxPeriod, const QString& canton) {
  return pid + QLatin1Char('_') + QString::number(taxPeriod) + QLatin1Char('_') + canton + QStringLiteral(".txt");
}

QString SoInternalCopyPath() {
  const core::Projekt& p = core::gProjekt();
  const QString pid = taggedMasterOfReturn("PID").remove(QLatin1Char('/')).remove(QLatin1Char('\\')).trimmed();
  return platform::tempDir() + QLatin1Char('/') + SoInternalCopyName(pid, p.Year() - 1, p.Kanton());
}

SoBarcodeSource SoBarcodeSourceOfReturn(QStringList& unreadablePages) {
  const core::Projekt& p = core::gProjekt();
  SoBarcodeSource source;
  source.created = platform::clock::today();
  source.canton = p.Kanton();
  source.taxPeriod = p.Year() - 1;
  source.returnGui = taggedGui("A_SteuerPflV", "SteuerPfVlID");
  source.clientGui = taggedGui("A_SteuerPfl", "SteuerPflID");
  source.master = taggedMasterOfReturn();
  source.pages = taggedPagesOfReturn(false, unreadablePages);
  return source;
}

QString WriteBarcodeXml(bool write) {
  QStringList unreadablePages;
  const SoBarcodeSource source = SoBarcodeSourceOfReturn(unreadablePages);
  if (!unreadablePages.isEmpty()) return writeTaggedSymbols({}, unreadablePages, write);
  const QString text = SoBarcodeText(source);
  if (core::runState().gInternalMode) writeInternalCopy(text, source);
  return writeTaggedSymbols(SoBarcodePacked(text, core::gProjekt().NatJur), {}, write);
}

QString SoCantonLayer::WriteBarcodeXml(bool write) { return so::WriteBarcodeXml(write); }

}  // namespace canton::so
