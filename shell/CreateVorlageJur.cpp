/*
 * Derives the legal entities' template folder from the general one within the same data folder, as
 * a one-time step.
 */
#include "shell/CreateVorlageJur.h"

#include "platform/Dialogs.h"
#include "shell/DataFolderLayout.h"
#include "shell/FolderText.h"

namespace shell {

void CreateVorlageJur(const QString& dataFolder) {
  platform::dialogs().setBusy(true);
  const QString folder = MappedFolder(dataFolder);
  // Has to be tested before anything is made, since the folder's existence is the only sign that
  // the step was done. This early return must also end the busy state.
  if (folderExists(folder + QStringLiteral("VorlageJur"))) {
    platform::dialogs().setBusy(false);
    return;
  }
  CreateFolderLevels(folder);
  // Made before the canton folders below, as MakeFolder does not create missing parents.
  MakeFolder(folder + QStringLiteral("VorlageJur"));
  const QString from = folder + QStringLiteral("Vorlage/");
  const QString to = folder + QStringLiteral("VorlageJur/");
  for (const QString& suffix : TemplateSuffixes()) {
    for (const TemplateName& t : GeneralTemplates()) CopyMissing(from, to, t.name + suffix + t.extension);
  }
  for (const QString& canton : DataFolderCantons()) {
    MakeFolder(to + canton);
    CopyMissing(from + canton + QLatin1Char('/'), to + canton + QLatin1Char('/'), QStringLiteral("VorlageFristen.grd"));
  }
  platform::dialogs().setBusy(false);
}

}  // namespace shell
