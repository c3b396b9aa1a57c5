/*
 * Fills the run state that the start needs from the command line and the executable's folder. A
 * non-blank gProgDrive doubles as the mark that this has already happened. The settings key names
 * are built last but one, because ReadPfadSetting looks its value up under them.
 */
#include "shell/CheckMarkerFiles.h"

#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "platform/Paths.h"
#include "shell/FolderText.h"
#include "shell/ShellState.h"
#include "shell/TestEnvironment.h"

namespace shell {
namespace {

const QString kInternalOption = QStringLiteral("--internal");

}  // namespace

QString ReadPfadSetting() {
  const core::Projekt& p = core::gProjekt();
  const QString current = p.Pfad.isEmpty() ? platform::programFolder() : p.Pfad;
  return withTrailingSeparator(core::ReadRegValueOld(core::regKeys().gRegKeyRoot, QStringLiteral("Pfad_") + p.NatJur,
                                                     current, QStringLiteral("Pfad")));
}

void CheckMarkerFiles(const QStringList& arguments) {
  core::RunState& state = core::runState();
  if (!state.gProgDrive.trimmed().isEmpty()) return;

  QStringList rest = arguments;
  // removeAll returns how many it removed and also drops the option from the list, so this must
  // come before the join: "--internal", "a", "b" gives internal mode and the command line "a b".
  state.gInternalMode = rest.removeAll(kInternalOption) > 0;
  shellState().gCommandLine = rest.join(QLatin1Char(' '));

  state.gProgDrive = platform::programFolder();
  state.gTestMarker = fileExists(state.gProgDrive + QStringLiteral("FiskaroTest.TXT"));
  core::Projekt& p = core::gProjekt();
  if (fileExists(state.gProgDrive + QLatin1String(kTestEnvironmentFile))) p.TestVersion = true;

  core::BuildRegKeys();
  p.Pfad = ReadPfadSetting();
  core::resetSprachTexts();
}

}  // namespace shell
