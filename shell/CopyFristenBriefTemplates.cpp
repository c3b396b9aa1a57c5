#include "shell/CopyFristenBriefTemplates.h"

#include "core/Projekt.h"
#include "platform/Dialogs.h"
#include "shell/DataFolderLayout.h"

namespace shell {

void CopyFristenBriefTemplates(const QString& dataFolder) {
  platform::dialogs().setBusy(true);
  const QString templates =
      MappedFolder(dataFolder) +
      (core::gProjekt().NatJur == QLatin1String("J") ? QStringLiteral("VorlageJur/") : QStringLiteral("Vorlage/"));
  for (const QString& canton : DataFolderCantons()) {
    for (const QString& suffix : TemplateSuffixes())
      CopyMissing(templates, templates + canton + QLatin1Char('/'),
                  QStringLiteral("FristenBriefEinzel") + suffix + QStringLiteral(".rtf"));
  }
  platform::dialogs().setBusy(false);
}

}  // namespace shell
