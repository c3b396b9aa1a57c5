/*
 * Describes the Schaffhausen declaration once, by root name, schema, copy path and container tags,
 * for both the check and the barcode writer. The values are taken anew from the open project and
 * the PID on each call. The layer's methods only forward to these functions.
 */
#include "canton/sh/ShBarcodeXml.h"

#include "canton/sh/ShCantonLayer.h"

#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "platform/TempDir.h"

#include <libxml/tree.h>

namespace canton::sh {
namespace {

// Without a PID field the result is empty, and the copy's file name then begins with "_".
QString pid() { return core::gFelder().Contains(QStringLiteral("PID")) ? core::feldText(QStringLiteral("PID")) : QString(); }

QString taxYear() { return QString::number(core::gProjekt().Year() - 1); }

}  // namespace

QString ShSchemaPath() { return core::gProjekt().Pfad + QStringLiteral("SH/") + taxYear() + QStringLiteral("DeklarationSHjur.xsd"); }

QString ShXmlCopyPath() {
  return platform::tempDir() + QStringLiteral("/SH/") + fileNamePart(pid()) + QLatin1Char('_') + taxYear() + QStringLiteral(".xml");
}

ZubTagsHelper ShBarcodeTags() {
  const core::Projekt& p = core::gProjekt();
  ZubTagsHelper tags;
  tags.Kanton = p.Kanton();
  // The dots are removed from the returned copy; the stored PID keeps them.
  tags.PersID = pid().remove(QLatin1Char('.'));
  tags.SteuerJahr = taxYear();
  tags.Typ = ZubTagsHelper::TYP_JP;
  tags.Version = p.Version + QLatin1Char(' ') + p.VersionForms();
  return tags;
}

DeclarationXml ShDeclaration() { return {QStringLiteral("Deklaration"), ShSchemaPath(), ShXmlCopyPath(), ShBarcodeTags()}; }

QString CheckBarcodeData(bool efiling, bool& writeFile, bool quiet) {
  return CheckDeclarationXml(ShDeclaration(), efiling, writeFile, quiet);
}

// False keeps the node, which is also the answer for a null or nameless one.
bool HauptformularNodeSkip(const _xmlNode* node) {
  if (!node || !node->name) return false;
  const QString name = QString::fromUtf8(reinterpret_cast<const char*>(node->name));
  const core::Projekt& p = core::gProjekt();
  if (name == QLatin1String("Hauptformular_5_STE_KAP")) return !p.Kapital;
  if (name == QLatin1String("Hauptformular_7_STE_VER")) return !p.Verein;
  return false;
}

QString ShCantonLayer::WriteBarcodeXml(bool write) { return WriteDeclarationBarcode(ShDeclaration(), write); }

QString ShCantonLayer::CheckBarcodeData() {
  bool writeFile = core::runState().gInternalMode;
  // The qualifier is needed because the member of the same name hides the namespace function.
  // Whatever comes back in writeFile is dropped.
  return sh::CheckBarcodeData(false, writeFile, false);
}

bool ShCantonLayer::HauptformularFilter(const _xmlNode* mapNode) { return HauptformularNodeSkip(mapNode); }

}  // namespace canton::sh
