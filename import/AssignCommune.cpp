/*
 * Finds the tax commune for an imported client from its postcode and place and stores it in the
 * client's return record. indexLineDone starts this when an index line is complete and then clears
 * the line's fields. AssignCommune tries the commune table first, then a remembered answer, and
 * asks the user last.
 */
#include "import/ClientImport.h"

namespace clientimport {
namespace {

// The postcode as the number WGemeinde holds; nothing for a text that is no number.
std::optional<qint64> postcodeNumber(const QString& postcode) {
  bool ok = false;
  const qint64 n = postcode.toLongLong(&ok);
  return ok ? std::optional<qint64>(n) : std::nullopt;
}

}  // namespace

// The commune of the row with this place and postcode.
std::optional<qint64> ClientImport::communeOf(const QString& place, const QString& postcode) {
  const auto number = postcodeNumber(postcode);
  if (!number) return std::nullopt;
  // Several rows may match; the order by rowid makes the first one win each time.
  const auto rows = db_.select(
      QStringLiteral("SELECT \"VGmdID\" FROM \"WGemeinde\" WHERE \"PLZ\" = ? AND \"WGmdName\" = ? ORDER BY rowid"),
      {*number, place});
  if (!rows.ok() || rows->rows.empty()) return std::nullopt;
  return rows->rows.front().front().toLongLong();
}

void ClientImport::indexLineDone(int client) {
  // The line's own data is committed before the commune is looked up. The fields are cleared only
  // afterwards, since AssignCommune reads them; left standing, they would carry over to a next
  // client without a postcode.
  commit();
  AssignCommune(client);
  postcode_.clear();
  place_.clear();
  displayName_.clear();
  // The next index line is another client: its first name must not meet this surname.
  clientSurname_.clear();
}

void ClientImport::AssignCommune(int client) {
  const auto ids = ids_.find(client);
  if (ids == ids_.end()) {
    log_(QStringLiteral("Datenimport zu Mandant %1: die Indexzeile enthält keine Werte, keine Steuergemeinde zugewiesen.")
             .arg(client));
    return;
  }
  const auto select = [this](const QString& where, const QVariantList& params) {
    auto rows = db_.select(QStringLiteral("SELECT \"VGmdID\" FROM \"WGemeinde\"") + where + QStringLiteral(" ORDER BY rowid"),
                           params);
    // A failed query looks like one without a match, so it leads on to the remembered answer or
    // the question.
    return rows.ok() ? std::move(rows).value().rows : std::vector<QVariantList>{};
  };
  const auto number = postcodeNumber(postcode_);
  std::vector<QVariantList> rows;
  // A postcode that is no number finds no rows. Without a postcode the whole table is read, which
  // decides by itself only if it holds a single row.
  if (!postcode_.isEmpty()) {
    if (number) rows = select(QStringLiteral(" WHERE \"PLZ\" = ?"), {*number});
  } else {
    rows = select(QString(), {});
  }
  // A single hit is accepted without comparing the place; several hits are narrowed by the place
  // name.
  if (rows.size() > 1) {
    rows = postcode_.isEmpty() ? select(QStringLiteral(" WHERE \"WGmdName\" = ?"), {place_})
           : number            ? select(QStringLiteral(" WHERE \"PLZ\" = ? AND \"WGmdName\" = ?"), {*number, place_})
                               : std::vector<QVariantList>{};
  }

  std::optional<qint64> commune;
  QString place = place_;
  if (rows.size() == 1) {
    commune = rows.front().front().toLongLong();
  } else {
    QString postcode = postcode_;
    // Answers are looked up under the imported place and postcode, not under the chosen ones, so
    // the same spelling in a later client is settled without a question.
    if (const auto remembered = wildcards_.find(place_, postcode_)) {
      place = remembered->place;
      postcode = remembered->postcode;
    } else {
      const CommuneChoice choice = chooser_.choose({displayName_, place_, postcode_});
      place = choice.place;
      postcode = choice.postcode;
      // If the answer cannot be remembered, it is only logged; the choice still applies to this
      // client.
      if (choice.remember && !place.isEmpty() && !wildcards_.add(place_, postcode_, place, postcode))
        log_(QStringLiteral("Datenimport zu Mandant %1: die Wahl von %2 wird nicht gemerkt, da sie ein Trennzeichen enthält.")
                 .arg(client)
                 .arg(place));
    }
    // An empty answer leaves the commune unset, and the record is then not touched.
    if (!place.isEmpty() && !postcode.isEmpty()) commune = communeOf(place, postcode);
  }

  if (commune) {
    const auto begun = ensureTransaction();
    const auto failure = begun ? begun : setColumns(Record::Return, ids->second, {{QStringLiteral("VGmdID"), *commune}});
    if (failure) {
      log_(QStringLiteral("Datenimport zu Mandant %1 / Steuergemeinde nicht gespeichert: %2").arg(client).arg(*failure));
      commit();
      return;
    }
    commit();
  }
  // After a direct hit this logs the imported place, otherwise the remembered or chosen one.
  logClient(client, QStringLiteral(" / Steuergemeinde: ") + place);
}

}  // namespace clientimport
