/*
 * Works through the rows marked in the backup browser, either rewriting phone numbers in the
 * database or gathering the return ids into one shared text. Both jobs take the id from column 2
 * of the row. The phone job saves an open page first, updates the returns inside one transaction
 * and reloads the page only after the commit.
 */
#include "clients/MarkedReturns.h"

#include "clients/DbAccess.h"
#include "clients/Vertreter.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/Transaction.h"

#include <QStringList>

namespace clients {
namespace {

// The order must match the column order of the SELECT in ReplaceAreaCode01, which uses one index
// for both.
const QStringList kPhoneColumns = {QStringLiteral("TelPrivat"), QStringLiteral("TelGSt"), QStringLiteral("TelGEG"),
                                   QStringLiteral("VerTel")};

}  // namespace

QString AreaCode044(const QString& number) {
  // "01 234 56 78" becomes "044 234 56 78"; "01/234 56 78" has no blank after the code and stays.
  return number.startsWith(QLatin1String("01 ")) ? QStringLiteral("044 ") + number.mid(3) : number;
}

void ReplaceAreaCode01(std::int32_t steuerPfVlId) {
  platform::Database& db = kundeDb();
  const auto rows = take(db.select(QStringLiteral("SELECT \"TelPrivat\", \"TelGSt\", \"TelGEG\", \"VerTel\" FROM"
                                                  " \"A_SteuerPflV\" WHERE \"SteuerPfVlID\" = ?"),
                                   {steuerPfVlId}));
  if (rows.rows.empty()) return;
  for (int i = 0; i < kPhoneColumns.size(); ++i) {
    const QVariant& stored = rows.rows.front().at(i);
    if (stored.isNull()) continue;
    const QString plain = core::fnEnDeCr(stored);
    const QString changed = AreaCode044(plain);
    // An unchanged number is not written, so a second run over the same return updates nothing.
    if (changed == plain) continue;
    take(db.execute(QStringLiteral("UPDATE \"A_SteuerPflV\" SET \"%1\" = ? WHERE \"SteuerPfVlID\" = ?").arg(kPhoneColumns[i]),
                    {core::fnEnDeCr(changed), steuerPfVlId}));
  }
}

void UpdatePhoneAreaCodes(MarkedRows& rows, const OpenReturnRefresh& open) {
  core::enterProc(QStringLiteral("UpdatePhoneAreaCodes"));
  platform::Dialogs& dialogs = platform::dialogs();
  const core::Projekt& p = core::gProjekt();
  if (!StartMarkedRun(rows)) return;
  // Taken once, so that saving before and reloading after the run go by the same state.
  const bool pageOpen = p.FB;
  try {
    if (pageOpen && open.saveOpenPage) open.saveOpenPage();
    auto transaction = take(platform::Transaction::begin(kundeDb()));
    for (int r = 0; r < rows.rowCount(); ++r) {
      if (!IsMarkedRow(rows, r)) continue;
      ReplaceAreaCode01(rows.cell(r, 2).trimmed().toInt());
      MarkedRowDone(rows, r);
    }
    check(transaction.commit());
  } catch (const core::Error& error) {
    dialogs.progressUnload();
    dialogs.msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()), 16, p.Caption);
    return;
  }
  dialogs.progressUnload();
  if (pageOpen && open.reloadOpenPage) open.reloadOpenPage();
}

QString& gMarkedIds() {
  static QString ids;
  return ids;
}

void CollectMarkedIds(MarkedRows& rows) {
  // The leading "#" gives each id a separator on both sides, so a search for "#1#" does not hit
  // "#12#".
  QString ids = QStringLiteral("#");
  for (int r = 0; r < rows.rowCount(); ++r)
    if (IsMarkedRow(rows, r)) ids += rows.cell(r, 2).trimmed() + QLatin1Char('#');
  gMarkedIds() = ids;
}

}  // namespace clients
