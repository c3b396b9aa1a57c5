/*
 * Keeps the data folder on a server in one registry value of the local machine, and ends the
 * program when a change affects the running one. Choosing a folder works only while none is
 * stored; it writes the value, reads it back, closes the databases and starts the program again.
 * Removing asks first, then blanks the value.
 */
#include "shell/ServerFolder.h"

#include "core/EndInOrder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "shell/SwitchProgram.h"
#include "shell/SwitchServices.h"
#include "shell/frmAuswahlVerzeichnis.h"

namespace shell {
namespace {

constexpr int kYesNo = 4;
constexpr int kYes = 6;

// NatJur is part of the name, so each kind of build has its own folder: "J" gives
// "SERVER_DB_Pfad_J".
QString valueName() { return QStringLiteral("SERVER_DB_Pfad_") + core::gProjekt().NatJur; }

QString serverFolder() {
  return core::QueryRegValue(core::Hive::LocalMachine, core::regKeys().gRegKeyRoot, valueName(), QString());
}

// "D:\Data\" and "D:/Data" both become "D:/Data" and match; a blank first folder matches nothing.
bool sameFolder(const QString& a, const QString& b) {
  const auto normal = [](QString folder) {
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder;
  };
  return !a.trimmed().isEmpty() && normal(a.trimmed()) == normal(b.trimmed());
}

}  // namespace

void DBPfadDel() {
  core::enterProc(QStringLiteral("DBPFADDEL"));
  // Read before the write below blanks the value, as the comparison needs the old folder.
  const QString old = serverFolder();
  platform::RtfMessage question;
  question.fileName = QStringLiteral("Sicher.rtf");
  question.style = kYesNo;
  if (platform::dialogs().showRtfMessage(question) != kYes) return;
  core::WriteRegValue(core::Hive::LocalMachine, core::regKeys().gRegKeyRoot, valueName(), QString());
  if (!sameFolder(old, core::gProjekt().DbPfad)) return;
  switchServices().closeReturnForExit();
  core::EndInOrder(false);
}

void DBPfad() {
  core::enterProc(QStringLiteral("DBPFAD"));
  if (!serverFolder().trimmed().isEmpty()) return;
  core::Projekt& p = core::gProjekt();
  switchServices().closeMainForm();
  QString folder = openAuswahlVerzeichnis(core::GetSprachText(QStringLiteral("VerzeichnisImport")),
                                          core::GetSprachText(QStringLiteral("VerzeichnisWaehlen")), p.DbPfad, false);
  if (!folder.trimmed().isEmpty() && !folder.endsWith(QLatin1Char('\\')) && !folder.endsWith(QLatin1Char('/')))
    folder += QLatin1Char('\\');
  core::WriteRegValue(core::Hive::LocalMachine, core::regKeys().gRegKeyRoot, valueName(), folder);
  // Reading the value back catches a write that did not take effect, so the program restarts only
  // with a stored folder.
  if (folder.trimmed().isEmpty() || serverFolder() != folder) return;
  const ClosedDatabases closed = CloseDatabases();
  if (StartProgram(ProgramFile(p.Kanton(), p.YearShort()), {})) core::EndInOrder(false);
  // Reached when the new program did not start: this one goes on and needs its databases again.
  ReopenDatabases(closed);
}

}  // namespace shell
