/*
 * Settles the return type and form prefix in Projekt and builds the form folders from them. The
 * steps depend on their order: the type found for the build is the default for the registry
 * setting, the resulting type drives the flags, and the prefix must be set before the paths that
 * contain it. The folders are made last.
 */
#include "core/FormPaths.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "core/Error.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/ReturnTypes.h"
#include "platform/Paths.h"

namespace core {
namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value % 100, 2, 10, QLatin1Char('0')); }

// The return type a setting names; 0 when it names none.
std::int16_t settingSteTyp(const QString& text) {
  bool ok = false;
  // A text that is no number, or one beyond 16 bits, fails the conversion and counts as no type.
  const short id = text.trimmed().toShort(&ok);
  return ok ? id : std::int16_t{0};
}

// Makes the last folder of a path whose parent exists.
void makeFolder(const QString& folder) {
  // cleanPath drops a closing slash; with it, dir() below would give the folder itself instead of
  // its parent.
  const QString path = QDir::cleanPath(platform::resolvePath(folder));
  if (QFileInfo(path).isDir()) return;
  if (!QFileInfo(path).dir().exists()) throw Error(errc::kPathNotFound, QStringLiteral("Path not found"));
  if (!QDir().mkdir(path)) throw Error(errc::kPathFileAccess, QStringLiteral("Path/File access error"));
}

// The form-file prefix of a canton in a form language; nothing where the canton code serves.
std::optional<QString> formPrefix(const QString& kanton, std::int16_t language) {
  const bool german = language == 1;
  if (kanton == QLatin1String("BE")) return german ? QStringLiteral("BE") : QStringLiteral("BF");
  if (kanton == QLatin1String("FR")) return german ? QStringLiteral("FG") : QStringLiteral("FR");
  if (kanton == QLatin1String("GR")) return QStringLiteral("GR");
  if (kanton == QLatin1String("VS")) return german ? QStringLiteral("VG") : QStringLiteral("VS");
  return std::nullopt;
}

}  // namespace

void SetSteTypAndPaths(bool report) {
  Projekt& p = gProjekt();
  p.VorVersionUJ =
      QFileInfo::exists(platform::resolvePath(platform::programFolder() + QStringLiteral("Vorversion_UJ.TXT")));
  // The extra year goes into MMFPfad alone: a Year of 2023 gives "BMP24_jur/" with the marker file
  // and "BMP23_jur/" without it, while VXSPfad keeps the year from YearFmt.
  const QString descriptionYear = twoDigits(p.Year() + (p.VorVersionUJ ? 1 : 0));

  const std::int16_t found = FindSteTypID(static_cast<std::int16_t>(p.Year() - 1), p.Kanton(), p.NatJur, p.Sprachwahl,
                                          false, QString(), report);
  p.STETyp = settingSteTyp(ReadRegValue(regKeys().gRegKeyKanton, QStringLiteral("STETyp"), QString::number(found)));
  // A setting that is unreadable or 0 falls back to the type found.
  if (p.STETyp == 0) p.STETyp = found;
  p.Unterj = IsUJSteTyp(p.STETyp);
  if (const auto prefix = formPrefix(p.Kanton(), p.Sprachwahl)) p.setKtMMF(*prefix);
  runState().gJurPersTyp = SetJurPersTyp(p.STETyp);

  p.setMMFPfad(p.Pfad + p.KtMMF() + QStringLiteral("/BMP") + descriptionYear + QStringLiteral("_jur/"));
  p.VXSPfad = p.DbPfad + p.KtMMF() + QStringLiteral("/vxs") + p.YearFmt().mid(2, 2) + QStringLiteral("_jur/");

  // This folder is the parent of VXSPfad and must come first, since makeFolder creates one level
  // and throws when the parent is missing.
  makeFolder(p.DbPfad + p.KtMMF());
  makeFolder(p.VXSPfad);
}

}  // namespace core
