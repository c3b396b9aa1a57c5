/*
 * Runs the open and save dialogs of the editors and keeps the last folder and file in the
 * registry. Both public functions pass their filter and extension to chooseFile, which takes the
 * document kind from runState() and looks up the registry value names for it. The remembered
 * folder is read before the dialog opens, and both values are written after a file was chosen.
 */
#include "core/FileDialogs.h"

#include "core/Error.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <algorithm>
#include <optional>

namespace core {
namespace {

constexpr std::int16_t kSingleLetter = 0;

std::function<void(const QString&)>& migrateHook() {
  static std::function<void(const QString&)> hook;
  return hook;
}

// The registry value names of a document kind's folder and file.
struct RememberedValues {
  QString folder;
  QString file;
};

// Kind 0 keeps separate values per canton and NatJur, kind 3 per NatJur, and the list kinds share
// one pair. A kind without an entry gives nothing: its dialog starts in the proposed folder and
// its choice is not remembered.
std::optional<RememberedValues> rememberedValues(std::int16_t kind, const QString& canton) {
  const QString& natJur = gProjekt().NatJur;
  switch (kind) {
    case kSingleLetter:
      return RememberedValues{QStringLiteral("DirBriefEinzel") + canton + natJur,
                              QStringLiteral("BriefEinzel") + canton + natJur};
    case 1: return RememberedValues{QStringLiteral("DirBriefListe"), QStringLiteral("BriefListe")};
    case 3:
      return RememberedValues{QStringLiteral("DirEMPFANGSEL") + natJur, QStringLiteral("FileNameEMPFANGSEL") + natJur};
    case 6: return RememberedValues{QStringLiteral("DirKundenListe"), QStringLiteral("FileNameKundenListe")};
    case 7: return RememberedValues{QStringLiteral("DirFaelligListe"), QStringLiteral("FileNameFaelligListe")};
    default: return std::nullopt;
  }
}

// Without a separator this is -1, so callers adding 1 get the whole text as file name and an empty
// folder.
qsizetype lastSeparator(const QString& path) {
  return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}

// The dot is looked for behind the last separator, so a dot in a folder name does not count:
// "C:\v1.2\brief" becomes "C:\v1.2\brief.rtf", while "brief.txt" stays as it is.
QString withExtension(const QString& path, const QString& extension) {
  if (path.mid(lastSeparator(path) + 1).contains(QLatin1Char('.'))) return path;
  return path + QLatin1Char('.') + extension;
}

void migrateSingleLetter(const RememberedValues& values, const QString& canton) {
  if (!migrateHook()) return;
  const QString& root = regKeys().gRegKeyRoot;
  if (QueryRegValue(Hive::CurrentUser, root, values.folder, {}).isEmpty() ||
      QueryRegValue(Hive::CurrentUser, root, values.file, {}).isEmpty())
    migrateHook()(canton);
}

QString chooseFile(bool save, const QString& proposedName, const QString& canton, const QString& filter,
                   const QString& extension) {
  try {
    const std::int16_t kind = runState().gEditorKind;
    const auto values = rememberedValues(kind, canton);
    // Has to run before the folder is read below, or a value carried over by the hook would miss
    // this dialog.
    if (values && kind == kSingleLetter) migrateSingleLetter(*values, canton);

    const QString& root = regKeys().gRegKeyRoot;
    // DbPfad is joined without a separator, so it must already end in one.
    const QString proposedFolder = gProjekt().DbPfad + QStringLiteral("VorlageJur\\");
    platform::FileDialogRequest request;
    request.initDir = platform::resolvePath(values ? ReadRegValue(root, values->folder, proposedFolder) : proposedFolder);
    request.fileName = proposedName;
    request.filter = filter;
    request.defaultExt = extension;
    request.flags = kFileDialogFlags;
    const auto chosen = save ? platform::dialogs().saveFile(request) : platform::dialogs().openFile(request);
    if (!chosen || chosen->isEmpty()) return {};

    const QString path = withExtension(*chosen, extension);
    if (values) {
      // The folder is stored with its closing separator: "C:\Briefe\a.rtf" leaves "C:\Briefe\".
      WriteRegValue(Hive::CurrentUser, root, values->folder, path.left(lastSeparator(path) + 1));
      WriteRegValue(Hive::CurrentUser, root, values->file, path);
    }
    return path;
  } catch (const Error&) {
    return {};
  }
}

}  // namespace

void setMigrateBriefEinzelKeys(std::function<void(const QString& canton)> hook) { migrateHook() = std::move(hook); }

QString ChooseGridListFile(bool save, const QString& proposedName) {
  return chooseFile(save, proposedName, gProjekt().Kanton(), QStringLiteral("Grid (*.grd)|*.grd"), QStringLiteral("grd"));
}

QString ChooseRtfTemplateFile(bool save, const QString& proposedName, const QString& canton) {
  return chooseFile(save, proposedName, canton, QStringLiteral("Grid (*.rtf)|*.rtf"), QStringLiteral("rtf"));
}

}  // namespace core
