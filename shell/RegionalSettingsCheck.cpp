/*
 * Turns a true answer from SpracheRegion into a yes/no question and, on yes, into a restart
 * through ShutdownWindows; with false nothing is shown at all.
 */
#include "shell/RegionalSettingsCheck.h"

#include "core/MsgBoxStyle.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "shell/ShutdownWindows.h"
#include "shell/SpracheRegion.h"

namespace shell {
namespace {

const QString kTwoLines = QStringLiteral("\r\n\r\n");
constexpr int kVbCritical = 16;
constexpr int kVbQuestion = 32;
constexpr int kVbYesNo = 4;
constexpr int kRestart = 2;

}  // namespace

bool RegionalSettingsCheckAtStartUp() {
  if (!SpracheRegion()) return false;
  platform::Dialogs& dialogs = platform::dialogs();
  const QString title = core::GetSprachText(QStringLiteral("Regionale Einstellungen"));
  const QString question = core::GetSprachText(QStringLiteral("Die regionale Einstellungen wurden geändert.")) +
                           kTwoLines + core::GetSprachText(QStringLiteral("Sie müssen den Computer neu starten")) +
                           kTwoLines +
                           core::GetSprachText(QStringLiteral("Soll der Neustart jetzt durchgeführt werden?"));
  // 4 + 32 gives the style 36, a question with Yes and No buttons; an answer other than kBtnJa
  // skips the restart.
  if (dialogs.msgBoxVLM(question, kVbYesNo + kVbQuestion, title) == core::kBtnJa) {
    if (ShutdownWindows(kRestart, false, false)) dialogs.exitProgram(0);
    dialogs.msgBoxVLM(core::GetSprachText(QStringLiteral("Neustart konnte nicht ausgeführt werden.")), kVbCritical,
                      title);
  }
  // Also reached after a No, so true does not mean that a restart is coming.
  return true;
}

}  // namespace shell
