/*
 * Decides whether a handed-over return may be opened: first by the group in its A_SteuerPflV row,
 * then by its password, which is asked for only when one is stored. A missing database, a failed
 * query or an absent row gives false.
 */
#include "shell/SwitchedReturn.h"

#include "core/DbState.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "shell/Benutzerrechte.h"
#include "shell/ErrorTrap.h"
#include "shell/Password.h"

#include <QMainWindow>

namespace shell {
namespace {

constexpr int kOkOnly = 0;

// Without user mode only a return without a group passes. In user mode an administrator passes for
// any return, while other users need its group in their BGruppen and are refused a return that has
// none.
bool groupAllows(const QVariant& bgruppe) {
  const core::Projekt& p = core::gProjekt();
  const bool none = bgruppe.isNull() || bgruppe.toString().isEmpty();
  if (!p.User) return none;
  if (p.Admin) return true;
  if (none) return false;
  return HasGruppe(p.BGruppen, bgruppe.toInt());
}

}  // namespace

bool MayOpenSwitchedReturn(std::int32_t id) {
  const QString procedure = QStringLiteral("MayOpenSwitchedReturn");
  core::enterProc(procedure);
  auto& db = core::gKundeDB();
  if (!db) return false;
  auto rows = db->select(QStringLiteral("SELECT BGRuppe, Password FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), {id});
  if (!rows.ok()) {
    ReportInternalError(rows.error(), procedure);
    return false;
  }
  if (rows->rows.empty() || !groupAllows(rows->rows.front()[0])) return false;
  const QString stored = core::fnEnDeCr(rows->rows.front()[1]).trimmed();
  if (stored.isEmpty()) return true;
  // A copy, because CheckPassword may change the text it is given; the difference from the stored
  // text then tells that the row must be rewritten.
  QString checked = stored;
  Password prompt(core::gProjekt().hwnd.data());
  if (!prompt.CheckPassword(checked, true)) {
    platform::dialogs().msgBoxVLM(
        core::GetSprachText(QStringLiteral("Sie haben nicht das richtige Password eingegeben!")), kOkOnly, QString());
    return false;
  }
  if (checked != stored) {
    auto written = db->execute(QStringLiteral("UPDATE A_SteuerPflV SET Password = ? WHERE SteuerPfVlID = ?"),
                               {core::fnEnDeCr(checked), id});
    // The password was right, so a failed rewrite is reported but does not refuse the return.
    if (!written.ok()) ReportInternalError(written.error(), procedure);
  }
  return true;
}

}  // namespace shell
