/*
 * Supplies the fixed lists of a data folder's contents and the tolerant folder and copy operations
 * that the filling functions share. The lists are built on first use and handed out by constant
 * reference. Paths are passed through platform::resolvePath before Qt touches the disk.
 * CreateFolderLevels relies on MakeFolder, which makes one level at a time and accepts a folder
 * that already exists.
 */
#include "shell/DataFolderLayout.h"

#include "core/Error.h"
#include "core/Files.h"
#include "core/UncPaths.h"
#include "platform/Paths.h"
#include "shell/FolderText.h"

#include <QDir>
#include <QFileInfo>

namespace shell {
namespace {

// Each code is followed by the separator; the list is read three characters at a time.
const QString kCantonList =
    QStringLiteral("AG¦AI¦AR¦BE¦BL¦BS¦FR¦GE¦GL¦GR¦JU¦LU¦NE¦NW¦OW¦SG¦SH¦SO¦SZ¦TG¦TI¦UR¦VD¦VS¦ZG¦ZH¦FL¦");

bool isSeparator(QChar ch) { return ch == QLatin1Char('\\') || ch == QLatin1Char('/'); }

}  // namespace

const QStringList& DataFolderCantons() {
  static const QStringList cantons = [] {
    QStringList codes;
    // Reads "AG" at 0, "AI" at 3 and so on; 81 characters give 27 codes. The bound asks for three
    // characters, so a last code without its separator would be dropped.
    for (qsizetype at = 0; at + 3 <= kCantonList.size(); at += 3) codes << kCantonList.mid(at, 2);
    return codes;
  }();
  return cantons;
}

const QStringList& TemplateSuffixes() {
  static const QStringList suffixes{QString(), QStringLiteral("1"), QStringLiteral("2")};
  return suffixes;
}

const std::vector<TemplateName>& GeneralTemplates() {
  static const std::vector<TemplateName> templates{
      {QStringLiteral("BriefFakturaFuss"), QStringLiteral(".rtf")},
      {QStringLiteral("BriefFakturaKopf"), QStringLiteral(".rtf")},
      {QStringLiteral("Empfang"), QStringLiteral(".rtf")},
      {QStringLiteral("Faktura"), QStringLiteral(".txt")},
      {QStringLiteral("FehlendeUnterlagen"), QStringLiteral(".rtf")},
      {QStringLiteral("FristenBriefEinzel"), QStringLiteral(".rtf")},
      {QStringLiteral("FristenBriefListe"), QStringLiteral(".rtf")},
      {QStringLiteral("VorlageFaellig"), QStringLiteral(".grd")},
      {QStringLiteral("VorlageFristen"), QStringLiteral(".grd")},
      {QStringLiteral("VorlageKunden"), QStringLiteral(".grd")},
  };
  return templates;
}

void CreateFolderLevels(const QString& path) {
  // Index 2 is the first place after a drive such as "C:". For "C:\Data\Fis\" the loop skips "C:",
  // then makes "C:\Data" and "C:\Data\Fis".
  qsizetype start = 2;
  if (core::IsUNCPath(path)) {
    const qsizetype afterServer = path.indexOf(QLatin1Char('\\'), 2);
    // A path of only a server name has no level that could be made.
    if (afterServer < 0) return;
    start = afterServer + 1;
  }
  for (qsizetype at = start; at < path.size(); ++at) {
    if (!isSeparator(path[at])) continue;
    const QString level = path.left(at);
    if (level.endsWith(QLatin1Char(':')) || level.endsWith(QLatin1Char('$'))) continue;
    MakeFolder(level);
  }
  // Makes the last level of a path without a trailing separator, which the loop never reaches.
  // With one, the folder is normally there already and nothing happens.
  MakeFolder(path);
}

void MakeFolder(const QString& folder) {
  // cleanPath removes the trailing separator, so the test and mkdir see the plain folder name.
  const QString path = QDir::cleanPath(platform::resolvePath(folder));
  if (!QFileInfo(path).isDir()) QDir().mkdir(path);
}

void CopyMissing(const QString& sourceFolder, const QString& targetFolder, const QString& name) {
  const QFileInfo source(platform::resolvePath(sourceFolder + name));
  // Takes the name from the resolved path when the file is found; otherwise the requested name
  // goes on and the copy decides.
  const QString spelled = source.isFile() ? source.fileName() : name;
  try {
    core::CopyIfNewer(sourceFolder, targetFolder, spelled, false, false);
  } catch (const core::Error&) {
    // A file that cannot be copied is skipped.
  }
}

QString MappedFolder(const QString& folder) {
  const QString path = withTrailingSeparator(folder);
  return core::IsUNCPath(path) ? core::UNCToDrivePath(path, true) : path;
}

}  // namespace shell
