#include "canton/common/DeclarationXml.h"

#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "exchange/BarcodeChunks.h"
#include "exchange/Compression.h"
#include "exchange/MapXml.h"
#include "exchange/MapXmlState.h"
#include "forms/PageGlobals.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace canton {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kExclamation = 48;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

struct BusyPointer {
  BusyPointer() { platform::dialogs().setBusy(true); }
  ~BusyPointer() { platform::dialogs().setBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

// The progress window of a check that is not quiet, closed on every way out.
class CheckProgress {
 public:
  explicit CheckProgress(bool shown) : shown_(shown) {
    if (shown_)
      platform::dialogs().progressStart({1000, text("Bitte Warten"), text("Die Steuererklärung wird überprüft."),
                                         text("Dieser Vorgang kann einige Minuten dauern."), 2});
  }
  ~CheckProgress() {
    if (shown_) platform::dialogs().progressUnload();
  }
  CheckProgress(const CheckProgress&) = delete;
  CheckProgress& operator=(const CheckProgress&) = delete;

 private:
  bool shown_;
};

// Writes the XML to its copy through a temporary file renamed into place, so that a failed
// write leaves no half file; a failure is shown naming the file.
bool writeCopy(const QString& path, const QByteArray& xml) {
  QSaveFile file(path);
  const bool written = QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
                       file.write(xml + QByteArrayLiteral("\r\n")) == xml.size() + 2 && file.commit();
  if (!written)
    platform::dialogs().msgBoxVLM(text("msgXmlKopieFehler").arg(QDir::toNativeSeparators(path)), kExclamation,
                                  core::gProjekt().Caption);
  return written;
}

}  // namespace

const QByteArray kXmlDeclaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding =\"ISO-8859-1\"?>\r\n");

QString fileNamePart(const QString& text) {
  QString part = text;
  part.replace(QStringLiteral(".."), QStringLiteral("_"));
  for (QChar& c : part)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
  return part;
}

QString CheckDeclarationXml(const DeclarationXml& declaration, bool efiling, bool& writeFile, bool quiet) {
  if (core::runState().gInternalMode) writeFile = true;
  core::gProjekt().BarcodeVer = QStringLiteral("1");
  forms::PageGlobals& g = forms::pageGlobals();
  g.gBarcodeMeldung.clear();
  g.gBarcodeData = kXmlDeclaration;
  // A symbol file made before this check would print the data as they were.
  g.gBarcodeFile.clear();

  QString errors;
  {
    const BusyPointer busy;
    const CheckProgress progress(!quiet);
    errors = exchange::BuildMapXml(declaration.rootName, declaration.schemaPath + QChar(0xFF), quiet ? 0 : 1);
  }
  if (!QString(errors).remove(kCrLf).trimmed().isEmpty())
    g.gBarcodeMeldung = text(efiling ? "Efilingunvollständig" : "Barcodeunvollständig") + kCrLf + kCrLf + errors;

  QString copy;
  if (writeFile && writeCopy(declaration.copyPath, g.gBarcodeData)) copy = declaration.copyPath;
  return efiling ? copy : g.gBarcodeMeldung;
}

QString WriteDeclarationBarcode(const DeclarationXml& declaration, bool write) {
  core::gProjekt().BarcodeVer = QStringLiteral("1");
  forms::PageGlobals& g = forms::pageGlobals();
  if (g.gBarcodeData.isEmpty()) {
    bool writeFile = core::runState().gInternalMode;
    g.gBarcodeMeldung = CheckDeclarationXml(declaration, false, writeFile, true);
  }
  // The check has said why there is no document; symbols of a part would print as a success.
  if (exchange::mapXmlState().documentFailed) return exchange::barcodeContentFailed();
  QString path;
  try {
    const QByteArray compressed = exchange::fnCompress(g.gBarcodeData);
    // The compressor has said why; symbols of an empty stream would print as a success.
    if (compressed.isEmpty()) return exchange::barcodeContentFailed();
    g.gBarcodeData = declaration.tags.PackDataString(compressed);
    if (write) path = exchange::fnCreatePDF(0);
  } catch (...) {
    g.gBarcodeData.clear();
    throw;
  }
  g.gBarcodeData.clear();
  return path;
}

}  // namespace canton
