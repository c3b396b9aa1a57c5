/*
 * Carries out the jobs left for the main window's first activation, in the fixed order takeover,
 * web prompt, command line. RunStartWork drives them, and each step decides for itself whether it
 * applies, returning early without a message when it does not. The takeover step also opens the
 * shared form-data database if nobody has yet and leaves it open. The command-line step comes last
 * because it may open a return and run one of its menu commands.
 */
#include "shell/StartWork.h"

#include "core/DBOeffnen.h"
#include "core/DbState.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/ReturnTypes.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "platform/Transaction.h"
#include "shell/MenuModel.h"
#include "shell/OtherParts.h"
#include "shell/PageLifecycle.h"
#include "shell/ReturnServices.h"
#include "shell/RunOtherMenus.h"
#include "shell/frmWebDlg.h"
#include "shell/ShellState.h"
#include "shell/StandardMenus.h"

#include <QDate>

namespace shell {
namespace {

// Gives the year part of a file name, padded with a zero: 2014 becomes "14", 2009 becomes "09".
QString twoDigits(int year) { return QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0')); }

// Only asks whether the text is a date in one of the listed formats; the date itself is not used.
// Blank text or something like "0" counts as no date.
bool holdsDate(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  for (const char* format : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd", "dd.MM.yy"})
    if (QDate::fromString(t, QLatin1String(format)).isValid()) return true;
  return false;
}

// The date of the takeover recorded in the build's form-data database ("" when none).
QString takeoverDate() {
  // This is a reference to the shared handle, so a database opened here stays open for later
  // users.
  std::optional<platform::Database>& db = core::gProjDB();
  if (!db) {
    auto opened = core::DBOeffnen(core::gProjekt().Proj_DB, false, false);
    if (!opened.ok()) return QString();
    db = std::move(opened).value();
  }
  auto rows = db->select(QStringLiteral("SELECT * FROM \"UEBERNAHME\""));
  // A failed query, an empty table and a row without columns all read as "no takeover recorded".
  // Otherwise the first column of the first row is the answer.
  if (!rows.ok() || rows.value().rows.empty() || rows.value().rows.front().isEmpty()) return QString();
  return rows.value().rows.front().front().toString();
}

// Every stored taxpayer number passes the scrambler again: unscrambled, trimmed and
// scrambled, in one transaction. A value that does not come back as stored stays as it is.
void rescrambleTaxpayerNumbers() {
  std::optional<platform::Database>& db = core::gKundeDB();
  if (!db) return;
  auto rows = db->select(QStringLiteral("SELECT \"SteuerPflID\", \"STPflNummer\" FROM \"A_SteuerPfl\""));
  if (!rows.ok()) return;
  auto transaction = platform::Transaction::begin(*db);
  if (!transaction.ok()) return;
  for (const QVariantList& row : rows.value().rows) {
    if (row.at(1).isNull()) continue;
    const QString stored = row.at(1).toString();
    const QString plain = core::fnEnDeCr(stored);
    // fnEnDeCr serves both directions, so applying it twice must give the stored text back. Where
    // it does not, the value cannot be rebuilt reliably and is left alone.
    if (core::fnEnDeCr(plain) != stored) continue;
    const QString rewritten = core::fnEnDeCr(plain.trimmed());
    // Only values that really change are written, in practice those whose plain text had blanks at
    // either end.
    if (rewritten == stored) continue;
    if (!db->execute(QStringLiteral("UPDATE \"A_SteuerPfl\" SET \"STPflNummer\" = ? WHERE \"SteuerPflID\" = ?"),
                     {rewritten, row.at(0)})
             .ok())
      return;
  }
  (void)std::move(transaction).value().commit();
}

void webUpdatePrompt() {
  const core::Projekt& p = core::gProjekt();
  // In user mode only an administrator gets the prompt.
  if (p.User && !p.Admin) return;
  // A missing value, "0" or text that is no number leads to the dialog; any other whole number
  // suppresses it.
  const QString shown = core::ReadRegValue(core::regKeys().gRegKeyKind, QStringLiteral("Wd_Shw"), QStringLiteral("0"));
  if (shown.trimmed().toInt() == 0) ShowWebDlg();
}

// The order matters: the return must be allowed and loaded before its command is looked up, and
// setCurrentMenu must run before the current entry's group decides which menu routine gets the
// key.
void commandLine() {
  const std::optional<CommandLineRequest> request = ParseCommandLine(shellState().gCommandLine);
  if (!request) return;
  if (!otherParts().mayOpenReturn(request->returnId)) return;
  // A return refused (another program has it open) opens no page.
  if (!returnServices().KundeInit(request->returnId, true)) return;
  const std::int32_t id = FindMenu(request->key, true);
  if (id == 0) return;
  setCurrentMenu(id);
  if (menuState().current->Group == kGroupForms) RunFormMenus(request->key);
  else RunOtherMenus(request->key);
}

}  // namespace

std::optional<CommandLineRequest> ParseCommandLine(const QString& text) {
  // The length test comes first because the fixed positions 11 and 12 are read right after it.
  // Fourteen characters are two bracket pairs with ten digits and an empty key.
  if (text.size() < 14 || text.at(0) != QLatin1Char('<') || text.at(11) != QLatin1Char('>') ||
      text.at(12) != QLatin1Char('<') || !text.endsWith(QLatin1Char('>')))
    return std::nullopt;
  const QString digits = text.mid(1, 10);
  for (const QChar c : digits)
    if (!c.isDigit()) return std::nullopt;
  CommandLineRequest request;
  request.returnId = digits.toInt();
  // The key starts at position 13 and leaves out the closing bracket: "<0000000042><GHS GHA>" has
  // 21 characters, so 7 are taken, "GHS GHA".
  request.key = text.mid(13, text.size() - 14);
  // Further bracketed parts are dropped: from "<0000000042><A><B>" the key is first "A><B", then
  // "A".
  const qsizetype close = request.key.indexOf(QLatin1Char('>'));
  if (close >= 0) request.key.truncate(close);
  return request;
}

void PreviousYearTakeover() {
  const core::Projekt& p = core::gProjekt();
  const QString folder = p.DbPfad + p.Kanton() + QLatin1Char('/') + p.Kanton();
  const QString tail = p.NatJur + QStringLiteral(".mdb");
  // For ZH, NatJur "N" and program year 2015 this looks for ZH14N.mdb, then ZH13N.mdb in the
  // canton's folder. The older file does not count when Zwischen_Jahr is set.
  const bool found = fileExists(folder + twoDigits(p.Year() - 1) + tail) ||
                     (!p.Zwischen_Jahr && fileExists(folder + twoDigits(p.Year() - 2) + tail));
  if (!found) return;
  // A recorded date means the takeover has been done, so neither the numbers nor the returns are
  // touched again.
  if (holdsDate(takeoverDate())) return;
  rescrambleTaxpayerNumbers();
  ShellState& state = shellState();
  // The flag is set only around the menu command, which lets code running under it tell this
  // automatic takeover from one the user picked.
  state.gAutoTakeover = true;
  if (core::HasReturnsTwoYearsBack(p.Kanton())) RunOtherMenus(QStringLiteral("AKTUALVORJAHR"));
  state.gAutoTakeover = false;
}

void RunStartWork() {
  PreviousYearTakeover();
  webUpdatePrompt();
  commandLine();
}

}  // namespace shell
