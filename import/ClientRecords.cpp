#include "import/ClientImport.h"

#include "core/Scrambler.h"

namespace clientimport {
namespace {

QString unscrambled(const QVariant& stored) { return core::fnEnDeCr(stored).trimmed(); }

// An AHV number's digits, so "756.61.345.123" and "75661345123" are one number.
QString ahvDigits(const QString& number) {
  QString digits;
  for (const QChar c : number)
    if (c.isDigit()) digits += c;
  return digits;
}

// Two texts that are both given and differ.
bool contradicts(const QString& stored, const QString& incoming) {
  return !stored.isEmpty() && !incoming.isEmpty() && stored.compare(incoming, Qt::CaseInsensitive) != 0;
}

}  // namespace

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

// The stored client is the index line's person unless they contradict each other: both AHV
// numbers given and different, or else the surname or the birth date.
bool ClientImport::samePerson(const QVariantList& stored, const Identity& incoming) const {
  const QString storedAhv = ahvDigits(unscrambled(stored.at(3)));
  const QString incomingAhv = ahvDigits(incoming.ahv);
  if (!storedAhv.isEmpty() && !incomingAhv.isEmpty()) return storedAhv == incomingAhv;
  return !contradicts(unscrambled(stored.at(1)), incoming.name) &&
         !contradicts(unscrambled(stored.at(4)), incoming.birthDate);
}

// The client's position in the file when no other client has that number, else the next
// number after the highest one in use.
std::optional<QString> ClientImport::newClientNumber(int client, QString& failure) {
  if (!usedNumbers_) {
    const auto numbers = db_.select(QStringLiteral("SELECT \"STPflNummer\" FROM \"A_SteuerPfl\""), {});
    if (!numbers.ok()) {
      failure = numbers.error().text;
      return std::nullopt;
    }
    usedNumbers_.emplace();
    for (const auto& row : numbers->rows) {
      bool ok = false;
      const qint64 number = unscrambled(row.front()).toLongLong(&ok);
      if (ok) usedNumbers_->insert(number);
    }
  }
  qint64 number = client;
  if (usedNumbers_->contains(number)) number = *usedNumbers_->rbegin() + 1;
  usedNumbers_->insert(number);
  return QString::number(number);
}

// The rows whose AlteKNr holds the number, the latest first: the first one that is the index
// line's person is the client; none of them, or none at all, makes a new client.
std::optional<qint64> ClientImport::CreateSteuerPfl(int client, QString& failure) {
  const QString position = QString::number(client);
  const auto found = db_.select(QStringLiteral("SELECT \"SteuerPflID\", \"NameSt\", \"VornameSt\", \"AHVNrSt\", \"GeburtsDSt\""
                                               " FROM \"A_SteuerPfl\" WHERE \"AlteKNr\" = ? ORDER BY \"SteuerPflID\" DESC"),
                                {position});
  if (!found.ok()) {
    failure = found.error().text;
    return std::nullopt;
  }
  const auto identity = identities_.find(client);
  for (const auto& row : found->rows) {
    if (identity != identities_.end() && !samePerson(row, identity->second)) continue;
    if (!created_.contains(client)) updated_.insert(client);
    return row.front().toLongLong();
  }
  const auto number = newClientNumber(client, failure);
  if (!number) return std::nullopt;
  const QString empty = core::fnEnDeCr(QVariant(QString()));
  const auto added = db_.execute(
      QStringLiteral("INSERT INTO \"A_SteuerPfl\" (\"AlteKNr\", \"STPflNummer\", \"NameSt\", \"VornameSt\","
                     " \"GeschlechtID\") VALUES (?, ?, ?, ?, 7)"),
      {position, core::fnEnDeCr(QVariant(*number)), empty, empty});
  if (!added.ok()) {
    failure = added.error().text;
    return std::nullopt;
  }
  created_.insert(client);
  if (!found->rows.empty()) {
    log_(QStringLiteral("Mandant ") + position + QStringLiteral(": der gespeicherte Mandant mit dieser Nummer ist eine andere Person (") +
         identity->second.name + QLatin1Char(' ') + identity->second.firstName + QStringLiteral(") und bleibt unverändert."));
  }
  log_(QStringLiteral("Mandant ") + position + QStringLiteral(" wurde erstellt.") +
       (*number != position ? QStringLiteral(" Mandantennummer: ") + *number : QString()));
  // The newest row of the number is the one just added, within the run's transaction.
  const auto id = db_.select(QStringLiteral("SELECT \"SteuerPflID\" FROM \"A_SteuerPfl\" WHERE \"AlteKNr\" = ?"
                                            " ORDER BY \"SteuerPflID\" DESC LIMIT 1"),
                             {position});
  if (!id.ok() || id->rows.empty()) {
    failure = id.ok() ? QStringLiteral("der neue Mandant fehlt") : id.error().text;
    return std::nullopt;
  }
  return id->rows.front().front().toLongLong();
}

// The case worker of new returns: the one the settings name, else the entry without a name,
// else the first one; said once in the log.
std::optional<QVariant> ClientImport::caseWorker(QString& failure) {
  if (caseWorker_) return caseWorker_;
  const auto first = [&](const QString& sql, const QVariantList& params) -> std::optional<QVariant> {
    const auto rows = db_.select(sql, params);
    if (!rows.ok()) {
      failure = rows.error().text;
      return std::nullopt;
    }
    return rows->rows.empty() ? QVariant() : rows->rows.front().front();
  };
  const QString table = QStringLiteral(" FROM \"A_Sachbearbeiter\"");
  if (!caseWorkerSetting_.trimmed().isEmpty()) {
    const auto named = first(QStringLiteral("SELECT \"SachbID\"") + table + QStringLiteral(" WHERE \"SachbID\" = ?"),
                             {caseWorkerSetting_.trimmed()});
    if (!named) return std::nullopt;
    if (!named->isNull()) {
      log_(QStringLiteral("Neue Steuererklärungen erhalten den Sachbearbeiter ") + named->toString() +
           QStringLiteral(" aus den Einstellungen."));
      return caseWorker_ = *named;
    }
    log_(QStringLiteral("Den Sachbearbeiter ") + caseWorkerSetting_.trimmed() +
         QStringLiteral(" aus den Einstellungen gibt es in der Datenbank nicht."));
  }
  const auto none = first(QStringLiteral("SELECT MIN(\"SachbID\")") + table +
                              QStringLiteral(" WHERE COALESCE(TRIM(\"SachbName\"), '') = '' AND"
                                             " COALESCE(TRIM(\"SachbVorname\"), '') = '' AND COALESCE(TRIM(\"SachbKurzBez\"), '') = ''"),
                          {});
  if (!none) return std::nullopt;
  if (!none->isNull()) {
    log_(QStringLiteral("Neue Steuererklärungen erhalten den Sachbearbeiter ") + none->toString() +
         QStringLiteral(" (der Eintrag ohne Namen)."));
    return caseWorker_ = *none;
  }
  const auto lowest = first(QStringLiteral("SELECT MIN(\"SachbID\")") + table, {});
  if (!lowest) return std::nullopt;
  log_(lowest->isNull() ? QStringLiteral("Die Datenbank hat keinen Sachbearbeiter; neue Steuererklärungen erhalten keinen.")
                        : QStringLiteral("Neue Steuererklärungen erhalten den Sachbearbeiter ") + lowest->toString() +
                              QStringLiteral(" (der erste vorhandene)."));
  return caseWorker_ = *lowest;
}

// The client's last return of the import's year (or one without a return type yet), else a
// new one: a return of another year is never written into.
std::optional<qint64> ClientImport::CreateSteuerPflV(int client, qint64 steuerPflId, QString& failure) {
  const auto found = db_.select(
      QStringLiteral("SELECT r.\"SteuerPfVlID\" FROM \"A_SteuerPflV\" r LEFT JOIN \"SteTyp\" t ON t.\"SteTypID\" = r.\"SteTypID\""
                     " WHERE r.\"SteuerPflID\" = ? AND (r.\"SteTypID\" IS NULL OR t.\"JahrID\" = ?)"
                     " ORDER BY r.\"SteuerPfVlID\" DESC LIMIT 1"),
      {steuerPflId, yearCode_});
  if (!found.ok()) {
    failure = found.error().text;
    return std::nullopt;
  }
  if (!found->rows.empty()) return found->rows.front().front().toLongLong();
  const auto worker = caseWorker(failure);
  if (!worker) return std::nullopt;
  const auto added = db_.execute(
      QStringLiteral("INSERT INTO \"A_SteuerPflV\" (\"SteuerPflID\", \"SachbeID\", \"ZivilstandID\", \"VGmdID\")"
                     " VALUES (?, ?, 9, 3008)"),
      {steuerPflId, *worker});
  if (!added.ok()) {
    failure = added.error().text;
    return std::nullopt;
  }
  log_(QStringLiteral("Steuererklärung zu Mandant ") + QString::number(client) + QStringLiteral(" wurde erstellt."));
  const auto id = db_.select(QStringLiteral("SELECT \"SteuerPfVlID\" FROM \"A_SteuerPflV\" WHERE \"SteuerPflID\" = ?"
                                            " ORDER BY \"SteuerPfVlID\" DESC LIMIT 1"),
                             {steuerPflId});
  if (!id.ok() || id->rows.empty()) {
    failure = id.ok() ? QStringLiteral("die neue Steuererklärung fehlt") : id.error().text;
    return std::nullopt;
  }
  return id->rows.front().front().toLongLong();
}

}  // namespace clientimport
