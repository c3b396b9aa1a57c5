#include "canton/gr/GrBarcodeXml.h"

#include "canton/gr/GrCantonLayer.h"

#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "exchange/BarcodeChunks.h"
#include "exchange/Compression.h"
#include "exchange/MapXml.h"
#include "forms/PageGlobals.h"
#include "platform/Dialogs.h"
#include "platform/TempDir.h"

#include <libxml/tree.h>

#include <QDir>
#include <QSaveFile>

namespace canton::gr {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kExclamation = 48;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

bool masterFlag(const char* column) {
  const QString name = QString::fromLatin1(column);
  return core::gFelder().Contains(name) && core::feldIsTrue(name);
}

QString registerNumber() { return core::gFelder().Contains(QStringLiteral("RegisterNr")) ? core::feldText(QStringLiteral("RegisterNr")) : QString(); }

QString taxYear() { return QString::number(core::gProjekt().Year() - 1); }

struct BusyPointer {
  BusyPointer() { platform::dialogs().setBusy(true); }
  ~BusyPointer() { platform::dialogs().setBusy(false); }
};

// The progress window of a check that is not silent, closed on every way out.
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

// Writes the XML to its copy through a temporary file; a failure is shown naming the file.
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

QString BarcodeSchemaPath() { return core::gProjekt().Pfad + QStringLiteral("GR/") + taxYear() + QStringLiteral("DeklarationGRjur.xsd"); }

QString BarcodeXmlCopyPath() {
  QString number = registerNumber();
  for (QChar& c : number)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
  return platform::tempDir() + QStringLiteral("/GR/500_") + number + QLatin1Char('_') + taxYear() + QStringLiteral(".xml");
}

ZubTagsHelper BarcodeTags() {
  const core::Projekt& p = core::gProjekt();
  ZubTagsHelper tags;
  tags.Kanton = p.Kanton();
  tags.PersID = registerNumber().remove(QLatin1Char('.'));
  tags.SteuerJahr = taxYear();
  tags.Typ = ZubTagsHelper::TYP_JP;
  tags.Version = p.Version + QLatin1Char(' ') + p.VersionForms();
  return tags;
}

QString CheckBarcodeData(bool efiling, bool& writeFile, int silent) {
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
    const CheckProgress progress(silent != -1);
    errors = exchange::BuildMapXml(QStringLiteral("Deklaration"), BarcodeSchemaPath() + QChar(0xFF),
                                   silent == -1 ? 0 : 1);
  }
  if (!QString(errors).remove(kCrLf).trimmed().isEmpty())
    g.gBarcodeMeldung = text(efiling ? "Efilingunvollständig" : "Barcodeunvollständig") + kCrLf + kCrLf + errors;

  QString copy;
  if (writeFile && writeCopy(BarcodeXmlCopyPath(), g.gBarcodeData)) copy = BarcodeXmlCopyPath();
  return efiling ? copy : g.gBarcodeMeldung;
}

QString WriteBarcodeXml(bool write) {
  const ZubTagsHelper tags = BarcodeTags();
  core::gProjekt().BarcodeVer = QStringLiteral("1");
  forms::PageGlobals& g = forms::pageGlobals();
  if (g.gBarcodeData.isEmpty()) {
    bool writeFile = core::runState().gInternalMode;
    g.gBarcodeMeldung = CheckBarcodeData(false, writeFile, -1);
  }
  QString path;
  try {
    const QByteArray compressed = exchange::fnCompress(g.gBarcodeData);
    // The compressor has said why; symbols of an empty stream would print as a success.
    if (compressed.isEmpty()) return exchange::barcodeContentFailed();
    g.gBarcodeData = tags.PackDataString(compressed);
    if (write) path = exchange::fnCreatePDF(0);
  } catch (...) {
    g.gBarcodeData.clear();
    throw;
  }
  g.gBarcodeData.clear();
  return path;
}

bool HauptformularFilterGR(const _xmlNode* node) {
  if (!node || !node->name) return false;
  const QString name = QString::fromUtf8(reinterpret_cast<const char*>(node->name));
  const core::Projekt& p = core::gProjekt();
  if (name == QLatin1String("Hauptformular_1a")) return !(p.Kapital || p.Ausser2);
  if (name == QLatin1String("Hauptformular_1c")) return !(p.Verein || p.Korporation);
  if (name == QLatin1String("Hauptformular_1e")) return !p.Kollektiv;
  if (name == QLatin1String("Holding")) return !masterFlag("Mitarbeit");
  if (name == QLatin1String("Domizil")) return !masterFlag("MitarbeitVoll");
  return false;
}

QString GrCantonLayer::WriteBarcodeXml(bool write) { return gr::WriteBarcodeXml(write); }

QString GrCantonLayer::CheckBarcodeData() {
  bool writeFile = core::runState().gInternalMode;
  return gr::CheckBarcodeData(false, writeFile, 0);
}

bool GrCantonLayer::HauptformularFilter(const _xmlNode* mapNode) { return HauptformularFilterGR(mapNode); }

}  // namespace canton::gr
