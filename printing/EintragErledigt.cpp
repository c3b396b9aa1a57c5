#include "printing/EintragErledigt.h"

#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "platform/Clock.h"
#include "platform/ColumnCodec.h"
#include "platform/Dialogs.h"
#include "platform/Transaction.h"

#include <QMainWindow>

namespace printing {
namespace {

constexpr int kYesNoQuestion = 4 + 32;
constexpr int kPlainOk = 0;
constexpr int kCritical = 16;

void showNotice(const QString& fileName, int style) {
  platform::RtfMessage message;
  message.fileName = fileName;
  message.style = style;
  message.caption = core::gProjekt().Caption;
  message.owner = core::gProjekt().hwnd.data();
  platform::dialogs().showRtfMessage(message);
}

void report(const platform::DbError& error) {
  platform::dialogs().msgBoxVLM(
      QStringLiteral("EintragErledigt: Error Nr : ") + QString::number(error.number) + QStringLiteral(", ") + error.description(),
      kCritical, core::gProjekt().Caption);
}

// Writes the date into the return's row in one transaction; false when there is no row.
platform::DbResult<bool> stamp(platform::Database& db, std::int32_t returnId, const QVariant& date) {
  auto transaction = platform::Transaction::begin(db);
  if (!transaction.ok()) return transaction.error();
  auto rows = db.select(QStringLiteral("SELECT Erledigt FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), {returnId});
  if (!rows.ok()) return rows.error();
  if (rows->rows.empty()) return false;
  auto written = db.execute(QStringLiteral("UPDATE A_SteuerPflV SET Erledigt = ? WHERE SteuerPfVlID = ?"), {date, returnId});
  if (!written.ok()) return written.error();
  auto committed = transaction.value().commit();
  if (!committed.ok()) return committed.error();
  return true;
}

}  // namespace

void EintragErledigt() {
  core::enterProc(QStringLiteral("EintragErledigt"));
  platform::RtfMessage question;
  question.fileName = QStringLiteral("Druck01.txt");
  question.style = kYesNoQuestion;
  question.caption = core::gProjekt().Caption;
  question.owner = core::gProjekt().hwnd.data();
  if (platform::dialogs().showRtfMessage(question) != core::kBtnJa) return;

  auto& db = core::gKundeDB();
  if (!db) {
    report(platform::dbError(platform::DbErrorKind::Other, QStringLiteral("A_SteuerPflV"), platform::dberr::kObjectClosed));
    return;
  }
  const QString today = platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  auto date = platform::codec::toStored(platform::ColumnType::Date, today);
  if (!date.ok()) {
    report(date.error());
    return;
  }
  auto stamped = stamp(*db, clients::returnContext().gOpenReturnId.trimmed().toInt(), date.value());
  if (!stamped.ok()) {
    report(stamped.error());
    return;
  }
  if (!stamped.value()) {
    showNotice(QStringLiteral("Druck02.txt"), kPlainOk);
    return;
  }
  core::Felder& felder = core::gFelder();
  if (felder.Contains(QStringLiteral("Erledigt"))) felder.Item(QStringLiteral("Erledigt")).Wert = today;
}

}  // namespace printing
