#include "import/ClientImport.h"

#include "core/Scrambler.h"

namespace clientimport {

std::optional<QString> ClientImport::ensureRecords(int client) {
  if (ids_.contains(client)) return std::nullopt;
  QString failure;
  const auto steuerPflId = CreateSteuerPfl(client, failure);
  if (!steuerPflId) return failure;
  const auto steuerPfVlId = CreateSteuerPflV(client, *steuerPflId, failure);
  if (!steuerPfVlId) return failure;
  ids_[client] = {*steuerPflId, *steuerPfVlId};
  return std::nullopt;
}

// The client record whose AlteKNr holds the number (the last of them), else a new one.
std::optional<qint64> ClientImport::CreateSteuerPfl(int client, QString& failure) {
  const QString number = QString::number(client);
  const QString find = QStringLiteral(
      "SELECT \"SteuerPflID\" FROM \"A_SteuerPfl\" WHERE \"AlteKNr\" = ? ORDER BY \"SteuerPflID\" DESC LIMIT 1");
  auto found = db_.select(find, {number});
  if (found.ok() && found->rows.empty()) {
    const QString empty = core::fnEnDeCr(QVariant(QString()));
    const auto added = db_.execute(
        QStringLiteral("INSERT INTO \"A_SteuerPfl\" (\"AlteKNr\", \"STPflNummer\", \"NameSt\", \"VornameSt\","
                       " \"GeschlechtID\") VALUES (?, ?, ?, ?, 7)"),
        {number, core::fnEnDeCr(QVariant(number)), empty, empty});
    if (!added.ok()) {
      failure = added.error().text;
      return std::nullopt;
    }
    log_(QStringLiteral("Mandant ") + number + QStringLiteral(" wurde erstellt."));
    found = db_.select(find, {number});
  }
  if (!found.ok()) {
    failure = found.error().text;
    return std::nullopt;
  }
  return found->rows.front().front().toLongLong();
}

// The client's last return, else a new one.
std::optional<qint64> ClientImport::CreateSteuerPflV(int client, qint64 steuerPflId, QString& failure) {
  const QString find = QStringLiteral(
      "SELECT \"SteuerPfVlID\" FROM \"A_SteuerPflV\" WHERE \"SteuerPflID\" = ? ORDER BY \"SteuerPfVlID\" DESC LIMIT 1");
  auto found = db_.select(find, {steuerPflId});
  if (found.ok() && found->rows.empty()) {
    const auto added = db_.execute(
        QStringLiteral("INSERT INTO \"A_SteuerPflV\" (\"SteuerPflID\", \"SachbeID\", \"ZivilstandID\", \"VGmdID\")"
                       " VALUES (?, 1, 9, 3008)"),
        {steuerPflId});
    if (!added.ok()) {
      failure = added.error().text;
      return std::nullopt;
    }
    log_(QStringLiteral("Steuererklärung zu Mandant ") + QString::number(client) + QStringLiteral(" wurde erstellt."));
    found = db_.select(find, {steuerPflId});
  }
  if (!found.ok()) {
    failure = found.error().text;
    return std::nullopt;
  }
  return found->rows.front().front().toLongLong();
}

}  // namespace clientimport
