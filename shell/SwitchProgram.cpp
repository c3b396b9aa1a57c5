/*
 * Decides whether this build can handle a return and, if not, hands it to another installed build.
 * SwitchProgram first works out the target canton, type and year. A matching build is kept and
 * only adjusted in place; otherwise the user is asked, the data saved, the databases closed and
 * the lock released before the other program starts. If that start fails, databases and lock are
 * taken back so that work can go on here.
 */
#include "shell/SwitchProgram.h"

#include "clients/ReturnLock.h"
#include "core/DBOeffnen.h"
#include "core/DbState.h"
#include "core/EndInOrder.h"
#include "core/Error.h"
#include "core/FormPaths.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/ReturnTypes.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/SwitchCommandLine.h"
#include "shell/SwitchServices.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <cstdlib>

namespace shell {
namespace {

constexpr int kOkOnly = 0;
constexpr int kYesNo = 4;
constexpr int kYes = 6;

void notInstalled() {
  platform::dialogs().msgBoxVLM(
      core::GetSprachText(QStringLiteral("Der von Ihnen ausgewählte Kanton ist noch nicht installiert.")), kOkOnly,
      QString());
}

// The empty test covers cantons outside the list, for which ProgramFile returns "". A folder of
// that name does not count as installed.
bool installed(const QString& program) { return !program.isEmpty() && QFileInfo(program).isFile(); }

// The year is that of the return; the build that handles it carries the following year.
struct Target {
  QString kanton;
  std::int16_t steTyp = 0;
  std::int16_t year = 0;
  bool grossUp = false;
};

Target targetOf(const std::optional<OpenReturn>& open, bool fromChooser) {
  const SwitchServices& services = switchServices();
  Target target;
  // The chooser's canton and type win when it made the call, and they are the only source when no
  // return is open.
  if (!open || fromChooser) {
    const ChooserChoice choice = services.chooserChoice();
    target.kanton = choice.Kanton;
    target.steTyp = choice.SteTypID;
  } else {
    target.kanton = open->Kanton;
    target.steTyp = open->SteTypID;
  }
  // An open return supplies the year even when the call comes from the chooser; the browser's year
  // is used only without one.
  target.year = open ? open->Jahr : services.browserYear();
  target.grossUp = open && open->GrossUp;
  return target;
}

bool typesDiffer(std::int16_t returnType, std::int16_t buildType) {
  const core::Projekt& p = core::gProjekt();
  // Types 3 and 5 differ at once; neighbours such as 3 and 4 differ only if one of the two tests
  // below tells them apart.
  if (std::abs(returnType - buildType) > 1) return true;
  if (core::IsUJReturn(returnType) != core::IsUJReturn(buildType)) return true;
  return p.NatJur == QLatin1String("N") && core::GetNatPersTyp(returnType) != core::GetNatPersTyp(buildType);
}

void rebuild() {
  core::RunState& state = core::runState();
  // The flag is down during the rebuild, so code that runs meanwhile does not take the menus for
  // complete.
  state.gMenusBuilt = false;
  switchServices().rebuildMenusAndForms();
  state.gMenusBuilt = true;
}

bool stay(const std::optional<OpenReturn>& open, const Target& target, bool anyCanton) {
  core::Projekt& p = core::gProjekt();
  // Tested before anything else: an open return of another kind is refused in a UJ build even when
  // any canton is accepted.
  if (open && p.UJ && !core::IsUJReturn(target.steTyp)) return false;
  // With any canton accepted, the build is used as it stands, without adjusting type or gross-up.
  if (anyCanton) return true;
  if (typesDiffer(target.steTyp, p.STETyp)) {
    core::runState().gMenusBuilt = false;
    core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("STETyp"),
                        QString::number(target.steTyp));
    try {
      // An error here is shown but does not stop the switch; the menus are still rebuilt below,
      // which also raises the flag again.
      core::SetSteTypAndPaths(false);
    } catch (const core::Error& error) {
      platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()), kOkOnly,
                                    QStringLiteral("SwitchProgram"));
    }
    // Set before the rebuild so that the new menus and forms see the right value. Users without
    // the gross-up right keep the current setting.
    if (p.GrossUpUser) p.GrossUp = target.grossUp;
    rebuild();
  } else if (p.GrossUpUser && p.GrossUp != target.grossUp) {
    p.GrossUp = target.grossUp;
    rebuild();
  }
  return true;
}

QString chosenProgram(const Target& target, bool anyCanton, int yy) {
  const QString own = core::gProjekt().Kanton();
  if (!anyCanton) return ProgramFile(target.kanton, yy);
  QString chosen = target.kanton;
  for (const QString& code : Kantone()) {
    // Each hit overwrites the one before, so the last installed canton in the list wins: with AG
    // and TG installed it is TG.
    if (code != target.kanton && code != own && installed(ProgramFile(code, yy))) chosen = code;
  }
  // The last two tests set the priority: the return's own canton first, then this build's, then
  // the one found by the loop. With nothing installed the target canton remains, and the caller's
  // check then fails.
  if (installed(ProgramFile(own, yy))) chosen = own;
  if (installed(ProgramFile(target.kanton, yy))) chosen = target.kanton;
  return ProgramFile(chosen, yy);
}

}  // namespace

// The list ends with a separator, so the empty last part has to be skipped.
QStringList Kantone() { return QString::fromUtf16(kKantonListe).split(QChar(u'¦'), Qt::SkipEmptyParts); }

QString ProgramFile(const QString& kanton, int yy) {
  if (!Kantone().contains(kanton)) return QString();
  const core::Projekt& p = core::gProjekt();
  // Both 15 and 2015 give "15", and 5 gives "05".
  QString file = p.Pfad + QStringLiteral("PGMS/FISK") + p.NatJur + kanton +
                 QStringLiteral("%1").arg(yy % 100, 2, 10, QLatin1Char('0'));
#ifdef Q_OS_WIN
  file += QStringLiteral(".exe");
#endif
  return platform::resolvePath(file);
}

ProgramStarter& programStarter() {
  static ProgramStarter starter;
  return starter;
}

// Assigning nullptr empties the function, after which StartProgram uses QProcess again.
void resetProgramStarter() { programStarter() = nullptr; }

bool StartProgram(const QString& program, const QStringList& arguments) {
  if (programStarter()) return programStarter()(program, arguments);
  return QProcess::startDetached(program, arguments);
}

ClosedDatabases CloseDatabases() {
  // What was open is noted before the resets, so that ReopenDatabases restores just that.
  ClosedDatabases closed{core::gKundeDB().has_value(), core::gProjDB().has_value()};
  core::gFragenRs().reset();
  core::gProjDB().reset();
  core::gKundeDB().reset();
  QCoreApplication::processEvents();
  return closed;
}

void ReopenDatabases(const ClosedDatabases& closed) {
  if (closed.kundeDb) {
    auto opened = core::DBOeffnen(core::gProjekt().kunde_DB, false, false);
    // If reopening fails, the shared handle simply stays empty, and no message appears.
    if (opened.ok()) core::gKundeDB() = std::move(opened).value();
  }
  if (closed.projDb) {
    auto opened = core::DBOeffnen(switchServices().projDbPath(), false, false);
    if (opened.ok()) core::gProjDB() = std::move(opened).value();
  }
}

bool SwitchProgram(bool anyCanton, bool noSave, QString& key, bool fromChooser) {
  core::enterProc(QStringLiteral("SwitchProgram"));
  core::Projekt& p = core::gProjekt();
  SwitchServices& services = switchServices();
  const std::optional<OpenReturn> open = services.openReturn();
  const Target target = targetOf(open, fromChooser);
  if (key.isEmpty()) {
    // The key is a reference, so the caller sees the filled-in value. With no current menu entry
    // it stays empty.
    if (const auto current = services.currentMenuKey()) key = *current;
  }
  // A return for 2014 belongs to the 2015 build. When canton and year fit, no other program is
  // needed and stay has the final word.
  if ((target.kanton == p.Kanton() || anyCanton) && p.Year() == target.year + 1) return stay(open, target, anyCanton);

  const int yy = (target.year + 1) % 100;
  const QString program = chosenProgram(target, anyCanton, yy);
  if (!installed(program)) {
    notInstalled();
    return false;
  }
  if (platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Programmwechsel")), kYesNo, QString()) !=
      kYes) {
    // On refusal the open return is dropped, and nothing has been saved, written or closed yet.
    services.forgetOpenReturn();
    return false;
  }
  // Saving has to come before CloseDatabases, which takes away the client database.
  if (!noSave) services.saveCurrentStammdaten();
  QCoreApplication::processEvents();
  const QString& root = core::regKeys().gRegKeyRoot;
  core::WriteRegValue(core::Hive::CurrentUser, root, QStringLiteral("Kanton"), target.kanton);
  core::WriteRegValue(core::Hive::CurrentUser, root, QStringLiteral("Jahr"), QString::number(target.year));
  const ClosedDatabases closed = CloseDatabases();
  // The build started opens the return: this program lets go of it first.
  clients::unlockReturn();
  // Started: the main window unloads, which ends this program.
  if (StartProgram(program, {SwitchCommandLine(open ? open->SteuerPfVlID : 0, key)})) core::EndInOrder(false);
  // Follows a failed start: databases first, then the lock, so the return is held here again as
  // before.
  ReopenDatabases(closed);
  if (open) clients::lockReturn(open->SteuerPfVlID);
  notInstalled();
  return false;
}

}  // namespace shell
