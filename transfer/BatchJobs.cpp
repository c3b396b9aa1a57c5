/*
 * Supplies the browser's continue jobs that act on many tax returns at once, and the chooser
 * through which other windows let the user mark returns. installBatchJobs() enters the jobs in a
 * table keyed by browser mode. The jobs that write to the client database themselves do so in one
 * transaction, so either all their rows change or none. They take the return's key from column 2
 * of the grid and the rows from the marks, except the gross-up job, which goes through the visible
 * rows.
 */
#include "transfer/BatchJobs.h"

#include "clients/DbAccess.h"
#include "clients/MarkedReturns.h"
#include "clients/ReturnLock.h"
#include "clients/Vertreter.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/Transaction.h"
#include "shell/Stamm.h"
#include "transfer/BrowserJobs.h"
#include "transfer/TransferGrid.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QComboBox>
#include <QStringList>

#include <algorithm>

#include <vector>

namespace transfer {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }
void message(const QString& shown) { platform::dialogs().msgBoxVLM(shown, 0, core::gProjekt().Caption); }

// Gives grid row numbers, not return keys; they hold only as long as the grid's rows are not
// changed.
std::vector<int> markedRows(frmBackDatsImpExpBlaettern& browser) {
  std::vector<int> rows;
  for (int r = kHeaderRows; r < browser.rowCount(); ++r)
    if (clients::IsMarkedRow(browser, r)) rows.push_back(r);
  return rows;
}

// Runs the writes in one transaction; an error rolls them back and is shown. True on commit.
template <typename F>
bool inTransaction(F&& writes) {
  try {
    platform::Database& db = clients::kundeDb();
    platform::Transaction tx = clients::take(platform::Transaction::begin(db));
    writes(db);
    clients::check(tx.commit());
    return true;
  } catch (const core::Error& error) {
    message(error.description() + QLatin1Char(' ') + QString::number(error.number()) + QStringLiteral(" cmdImport"));
    return false;
  }
}

// Writes the chosen entry of cboBenutzer into the column of every marked return; the grid
// shows the entry's name in its column once the writes stand.
void assign(frmBackDatsImpExpBlaettern& browser, const char* column, int shownColumn) {
  QComboBox& choice = browser.cboBenutzer();
  // An entry that shows text but carries no key is refused like an empty one, since there would be
  // nothing to write.
  if (choice.currentText().trimmed().isEmpty() || !choice.currentData().isValid()) {
    message(text("msgGruppeauwählen"));
    choice.setFocus();
    return;
  }
  const std::vector<int> rows = markedRows(browser);
  platform::dialogs().setBusy(true);
  const QVariant key = choice.currentData();
  const bool written = inTransaction([&](platform::Database& db) {
    // A column name cannot be bound as a parameter, so it goes into the text; the callers pass
    // fixed names only. The key and the return's id are bound.
    const QString sql = QStringLiteral("UPDATE \"A_SteuerPflV\" SET \"%1\" = ? WHERE \"SteuerPfVlID\" = ?").arg(QLatin1String(column));
    for (int r : rows) clients::take(db.execute(sql, {key, browser.cell(r, 2).toLongLong()}));
  });
  // After a rollback the grid keeps its old names and still matches the database.
  if (written)
    for (int r : rows) browser.setCell(r, shownColumn, choice.currentText());
  platform::dialogs().setBusy(false);
}

void SteuererklaerungenEntsperren(frmBackDatsImpExpBlaettern& browser) {
  const std::vector<int> rows = markedRows(browser);
  if (rows.empty()) {
    message(text("msgExp6"));
    return;
  }
  platform::dialogs().setBusy(true);
  platform::dialogs().progressStart({static_cast<qint32>(rows.size()), text("Bitte Warten"), text("Daten werden übernommen"),
                                     text("Datenimport wird vorbereitet. Dieser Vorgang kann einige Minuten dauern."), 0});
  const bool written = inTransaction([&](platform::Database& db) {
    for (int r : rows)
      clients::take(db.execute(QStringLiteral("UPDATE \"A_SteuerPflV\" SET \"RollstuhlEG\" = 0 WHERE \"SteuerPfVlID\" = ?"),
                               {browser.cell(r, 2).toLongLong()}));
  });
  // The locks that programs left behind when they ended without closing the return.
  std::vector<std::int32_t> ids;
  // This step runs even if the update was rolled back: the left locks are released apart from the
  // transaction.
  for (int r : rows) ids.push_back(static_cast<std::int32_t>(browser.cell(r, 2).toLongLong()));
  const std::vector<std::int32_t> running = clients::releaseLeftLocks(ids);
  platform::dialogs().progressUnload();
  platform::dialogs().setBusy(false);
  // The ids that come back are matched to their rows so that the message can name the returns
  // still being worked on.
  if (!running.empty()) {
    QStringList names;
    for (int r : rows)
      if (std::find(running.begin(), running.end(), static_cast<std::int32_t>(browser.cell(r, 2).toLongLong())) != running.end())
        names << browser.cell(r, 3).trimmed() + QLatin1Char(' ') + browser.cell(r, 5).trimmed();
    message(text("msgErklaerungInArbeit").arg(names.join(QLatin1Char('\n'))));
  }
  // Only the update decides success; returns still in work are reported but do not change it.
  browser.setSuccess(written);
}

void GrossUpSpeichern(frmBackDatsImpExpBlaettern& browser) {
  platform::dialogs().setBusy(true);
  // Every visible row: its tick is the value, marked or not.
  const bool written = inTransaction([&](platform::Database& db) {
    for (int r = kHeaderRows; r < browser.rowCount(); ++r) {
      // Hidden rows keep the value they have in the database.
      if (browser.isHidden(r)) continue;
      const QString tick = browser.cell(r, 0).trimmed();
      // An empty cell or "0" is stored as 0, anything else, such as "1" or "-1", as -1.
      const bool on = !tick.isEmpty() && tick != QLatin1String("0");
      clients::take(db.execute(QStringLiteral("UPDATE \"A_SteuerPflV\" SET \"GrossUp\" = ? WHERE \"SteuerPfVlID\" = ?"),
                               {on ? -1 : 0, browser.cell(r, 2).toLongLong()}));
    }
  });
  platform::dialogs().setBusy(false);
  browser.setSuccess(written);
}

// The action the representative window hands over, run by continue in mode 13.
std::function<void(clients::MarkedRows&)>& pendingChoice() {
  static std::function<void(clients::MarkedRows&)> action;
  return action;
}

class BrowserReturnChooser final : public shell::ReturnChooser {
 public:
  void chooseReturns(const std::function<void(clients::MarkedRows&)>& onOk) override {
    // Must be set before the browser opens, because its continue job for mode 13 reads it. exec()
    // blocks, so onOk stays valid while the browser runs.
    pendingChoice() = onOk;
    frmBackDatsImpExpBlaettern browser;
    browser.mbyteAktuellerTyp = 13;
    // If Load() fails, the browser is not shown and onOk is not called.
    if (browser.Load()) browser.exec();
    // Cleared so that a later browser in mode 13 cannot run an action whose window may be gone.
    pendingChoice() = nullptr;
  }
};

}  // namespace

// Has to run before a browser looks up its job. The plain assignments replace a job already
// entered for the same mode.
void installBatchJobs() {
  auto& jobs = browserJobs().continueJobs;
  jobs[10] = SteuererklaerungenEntsperren;
  // The number is the grid column that shows the chosen name; modes 23 and 24 write different
  // database columns but share grid column 14.
  jobs[12] = [](frmBackDatsImpExpBlaettern& b) { assign(b, "BGRuppe", 12); };
  jobs[23] = [](frmBackDatsImpExpBlaettern& b) { assign(b, "SachbeID", 14); };
  jobs[24] = [](frmBackDatsImpExpBlaettern& b) { assign(b, "MandatID", 14); };
  jobs[16] = GrossUpSpeichern;
  jobs[13] = [](frmBackDatsImpExpBlaettern& b) {
    // The browser itself is passed as the marked rows. Success is reported even when no action is
    // waiting.
    if (pendingChoice()) pendingChoice()(b);
    b.setSuccess(true);
  };
  jobs[14] = [](frmBackDatsImpExpBlaettern& b) {
    clients::UpdatePhoneAreaCodes(b, {});
    b.setSuccess(true);
  };
  jobs[15] = [](frmBackDatsImpExpBlaettern& b) {
    clients::CollectMarkedIds(b);
    b.setSuccess(true);
  };
  // A build that brings its own job for one of these modes keeps it.
  for (std::uint8_t idle : {7, 21, 22}) jobs.try_emplace(idle, [](frmBackDatsImpExpBlaettern&) {});
  // Static because setReturnChooser() is given its address, which must stay valid after this
  // function returns.
  static BrowserReturnChooser chooser;
  shell::setReturnChooser(&chooser);
}

}  // namespace transfer
