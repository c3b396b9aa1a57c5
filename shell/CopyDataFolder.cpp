/*
 * Completes a data folder from another one, working from the outer folders inwards. MakeFolder
 * creates a single level, so each parent has to be made before its children: first the target
 * itself, then each canton folder, then the field-property folders inside it. The build's year and
 * kind (NatJur, "J" for legal entities) decide which names are copied. Each file goes through
 * CopyMissing, which swallows copy errors, so one failed file stops neither the rest nor the reset
 * of the busy state.
 */
#include "shell/CopyDataFolder.h"

#include "core/Projekt.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/DataFolderLayout.h"

#include <QDir>
#include <QFileInfo>

namespace shell {
namespace {

const QStringList kSerialLetterTemplates{QStringLiteral("Fiskaro.dot"), QStringLiteral("Empfangsbestätigung.dot"),
                                         QStringLiteral("Werbeschreiben.dot")};
// Counts the whole file name with its extension: seven characters, the dot and three letters make
// 11.
constexpr qsizetype kFieldPropertyNameLength = 11;

// Pads with a zero to two digits: 7 becomes "07", 15 stays "15".
QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// The canton's folders of field-property files: "vxs15_jur" for legal entities, "vxs15" and
// the sub-annual "vxs15_uj" for natural persons.
QStringList fieldPropertyFolders(const QString& canton) {
  const core::Projekt& p = core::gProjekt();
  const QString base = canton + QStringLiteral("/vxs") + twoDigits(p.YearShort());
  if (p.NatJur == QLatin1String("J")) return {base + QStringLiteral("_jur")};
  return {base, base + QStringLiteral("_uj")};
}

// The extension is compared in lower case, so "ABCDEFG.VAS" passes, while "ABCDEF.vas" with its 10
// characters does not.
bool isFieldPropertyFile(const QString& fileName) {
  const QString extension = QFileInfo(fileName).suffix().toLower();
  return fileName.size() == kFieldPropertyNameLength &&
         (extension == QLatin1String("vas") || extension == QLatin1String("vns") || extension == QLatin1String("vrs"));
}

// The folder is relative to both data folders, for example "ZH/vxs15", and its canton level must
// already exist in the target. The target folder is made even when the source has none; the
// listing is then empty and nothing is copied.
void copyFieldPropertyFiles(const QString& source, const QString& target, const QString& folder) {
  MakeFolder(target + folder);
  const QDir from(platform::resolvePath(source + folder));
  for (const QString& name : from.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
    if (isFieldPropertyFile(name))
      CopyMissing(source + folder + QLatin1Char('/'), target + folder + QLatin1Char('/'), name);
  }
}

void copyDeadlineListTemplate(const QString& source, const QString& target, const QString& templates,
                              const QString& canton) {
  // Two calls, because the canton folder can only be made once the template folder above it
  // exists.
  MakeFolder(target + templates);
  MakeFolder(target + templates + QLatin1Char('/') + canton);
  const QString folder = templates + QLatin1Char('/') + canton + QLatin1Char('/');
  CopyMissing(source + folder, target + folder, QStringLiteral("VorlageFristen.grd"));
}

}  // namespace

void CopyDataFolder(const QString& source, const QString& target) {
  if (source == target) return;
  const core::Projekt& p = core::gProjekt();
  const bool legalEntities = p.NatJur == QLatin1String("J");
  platform::dialogs().setBusy(true);

  CreateFolderLevels(target);
  CopyMissing(source, target, legalEntities ? QStringLiteral("fiskarojur.mdb") : QStringLiteral("fiskaro.mdb"));

  MakeFolder(target + QStringLiteral("Serienbrief"));
  for (const QString& name : kSerialLetterTemplates)
    CopyMissing(source + QStringLiteral("Serienbrief/"), target + QStringLiteral("Serienbrief/"), name);

  for (const QString& canton : DataFolderCantons()) {
    MakeFolder(target + canton);
    // Canton "ZH", year 15 and kind "J" give "ZH15J.mdb".
    CopyMissing(source + canton + QLatin1Char('/'), target + canton + QLatin1Char('/'),
                canton + twoDigits(p.YearShort()) + p.NatJur + QStringLiteral(".mdb"));
    for (const QString& folder : fieldPropertyFolders(canton)) copyFieldPropertyFiles(source, target, folder);
    // The "Vorlage" folders are filled for both kinds, the "VorlageJur" folders for legal entities
    // only.
    copyDeadlineListTemplate(source, target, QStringLiteral("Vorlage"), canton);
    if (legalEntities) copyDeadlineListTemplate(source, target, QStringLiteral("VorlageJur"), canton);
  }

  // Three suffixes and ten templates make 30 names; "Empfang" with suffix "1" becomes
  // "Empfang1.rtf".
  for (const QString& suffix : TemplateSuffixes()) {
    for (const TemplateName& t : GeneralTemplates()) {
      const QString name = t.name + suffix + t.extension;
      CopyMissing(source + QStringLiteral("vorlage/"), target + QStringLiteral("vorlage/"), name);
      if (legalEntities)
        CopyMissing(source + QStringLiteral("VorlageJur/"), target + QStringLiteral("VorlageJur/"), name);
    }
  }
  platform::dialogs().setBusy(false);
}

}  // namespace shell
