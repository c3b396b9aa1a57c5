/*
 * Supplies the Graubünden settings for the shared barcode code: schema path, copy path, container
 * tags and the rule for leaving out map nodes. Checking and writing each build a fresh description
 * from the open project, so both follow the same paths and tags as long as the project stays
 * unchanged. The canton layer's methods at the end forward to the free functions.
 */
#include "canton/gr/GrBarcodeXml.h"

#include "canton/gr/GrCantonLayer.h"

#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "platform/TempDir.h"

#include <libxml/tree.h>

namespace canton::gr {
namespace {

// Asks Contains first, so a missing column counts as false without being read.
bool masterFlag(const char* column) {
  const QString name = QString::fromLatin1(column);
  return core::gFelder().Contains(name) && core::feldIsTrue(name);
}

QString registerNumber() { return core::gFelder().Contains(QStringLiteral("RegisterNr")) ? core::feldText(QStringLiteral("RegisterNr")) : QString(); }

QString taxYear() { return QString::number(core::gProjekt().Year() - 1); }

DeclarationXml declaration() {
  return {QStringLiteral("Deklaration"), BarcodeSchemaPath(), BarcodeXmlCopyPath(), BarcodeTags()};
}

}  // namespace

// Pfad is joined without a separator and so has to end in one.
QString BarcodeSchemaPath() { return core::gProjekt().Pfad + QStringLiteral("GR/") + taxYear() + QStringLiteral("DeklarationGRjur.xsd"); }

QString BarcodeXmlCopyPath() {
  return platform::tempDir() + QStringLiteral("/GR/500_") + fileNamePart(registerNumber()) + QLatin1Char('_') + taxYear() +
         QStringLiteral(".xml");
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
  return CheckDeclarationXml(declaration(), efiling, writeFile, silent == -1);
}

QString WriteBarcodeXml(bool write) { return WriteDeclarationBarcode(declaration(), write); }

// Names are compared exactly, and a null, nameless or unlisted node stays in. With Verein as the
// only type flag set, 1a and 1e are left out and 1c is kept.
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

// The gr:: prefix is needed: unqualified, the name would find this member again and recurse
// without end.
QString GrCantonLayer::WriteBarcodeXml(bool write) { return gr::WriteBarcodeXml(write); }

QString GrCantonLayer::CheckBarcodeData() {
  bool writeFile = core::runState().gInternalMode;
  return gr::CheckBarcodeData(false, writeFile, 0);
}

bool GrCantonLayer::HauptformularFilter(const _xmlNode* mapNode) { return HauptformularFilterGR(mapNode); }

}  // namespace canton::gr
