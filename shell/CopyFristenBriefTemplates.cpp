/*
 * Spreads the single deadline letter from the template folder into its canton subfolders. Source
 * and targets lie in the same data folder, whose path is mapped once at the beginning. CopyMissing
 * leaves a letter that a canton already has untouched, so repeated calls keep adapted letters.
 */
#include "shell/CopyFristenBriefTemplates.h"

#include "core/Projekt.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/DataFolderLayout.h"

#include <QFileInfo>

namespace shell {

void CopyFristenBriefTemplates(const QString& dataFolder) {
  platform::dialogs().setBusy(true);
  const QString templates =
      MappedFolder(dataFolder) +
      (core::gProjekt().NatJur == QLatin1String("J") ? QStringLiteral("VorlageJur/") : QStringLiteral("Vorlage/"));
  for (const QString& suffix : TemplateSuffixes()) {
    const QString name = QStringLiteral("FristenBriefEinzel") + suffix + QStringLiteral(".rtf");
    // Every canton gets the same template: one that is missing is looked for once.
    if (!QFileInfo(platform::resolvePath(templates + name)).isFile()) continue;
    for (const QString& canton : DataFolderCantons()) CopyMissing(templates, templates + canton + QLatin1Char('/'), name);
  }
  platform::dialogs().setBusy(false);
}

}  // namespace shell
