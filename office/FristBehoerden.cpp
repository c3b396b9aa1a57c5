#include "office/FristBehoerden.h"

#include "clients/DbAccess.h"
#include "core/Fristen.h"
#include "core/Projekt.h"
#include "office/FristenTransaktion.h"

#include <QDate>

#include <algorithm>

namespace office {
namespace {

// The canton's default deadline on every row, else dates of earlier years moved to the
// program year.
void StandardFrist(std::vector<BehoerdeZeile>& zeilen, const QString& kantonBez) {
  const core::Projekt& p = core::gProjekt();
  QString art;
  QString name = QStringLiteral("v1");
  QString ende;
  const QString regel = core::GetFristRegel(false, false, kantonBez, art, name, 0, ende);
  if (QDate::fromString(regel, QStringLiteral("dd.MM.yyyy")).isValid()) {
    for (BehoerdeZeile& z : zeilen) z[behoerde::Datum] = regel;
    return;
  }
  for (BehoerdeZeile& z : zeilen) {
    QString& datum = z[behoerde::Datum];
    // A date of an earlier year keeps day and month in the program year, written in full so
    // that a short form ("1.4.2013") is not cut apart; 29 February becomes the month's end.
    const QDate d = QDate::fromString(datum.trimmed(), QStringLiteral("d.M.yyyy"));
    if (!d.isValid() || d.year() >= p.Year()) continue;
    const QDate month(p.Year(), d.month(), 1);
    datum = QDate(p.Year(), d.month(), std::min(d.day(), month.daysInMonth())).toString(QStringLiteral("dd.MM.yyyy"));
  }
}

}  // namespace

std::vector<BehoerdeZeile> BehoerdenLesen(std::int64_t kantonId, const QString& kantonBez) {
  const bool natuerlich = core::gProjekt().NatJur == QLatin1String("N");
  const QString sql =
      QStringLiteral(
          "SELECT DISTINCT b.\"FAnschrift1\", b.\"FAnschrift2\", b.\"FStrasse\", b.\"FPLZ\", b.\"FristName\", "
          "b.\"Frist\", b.\"FristBez\", b.\"FristBeID\" FROM \"FristBehoerde\" b "
          "JOIN \"Kanton\" k ON k.\"KantonID\" = b.\"KantonID\" "
          "JOIN \"VGemeinde\" g ON b.\"FristBeID\" = g.\"%1\" "
          "WHERE b.\"KantonID\" = ? AND b.\"FristBeID\" <> 0 ORDER BY b.\"FristName\", b.\"FristBeID\"")
          .arg(natuerlich ? QStringLiteral("FristNatID") : QStringLiteral("FristJurID"));
  std::vector<BehoerdeZeile> zeilen;
  for (const QVariantList& row : clients::take(clients::kundeDb().select(sql, {QVariant::fromValue(kantonId)})).rows) {
    BehoerdeZeile z;
    for (int c = 0; c < behoerde::Anzahl; ++c) z[c] = row.at(c).isNull() ? QString() : row.at(c).toString();
    zeilen.push_back(std::move(z));
  }
  StandardFrist(zeilen, kantonBez);
  return zeilen;
}

bool BehoerdenSpeichern(const std::vector<BehoerdeZeile>& zeilen) {
  return FristenTransaktion(QStringLiteral("BehoerdenSpeichern"), [&](platform::Database& db) {
    for (const BehoerdeZeile& z : zeilen) {
      // An authority deleted meanwhile changes no row and is skipped.
      must(db.execute(QStringLiteral("UPDATE \"FristBehoerde\" SET \"FAnschrift1\" = ?, \"FAnschrift2\" = ?, "
                                     "\"FStrasse\" = ?, \"FPLZ\" = ?, \"FristName\" = ?, \"Frist\" = ?, "
                                     "\"FristBez\" = ? WHERE \"FristBeID\" = ?"),
                      {z[behoerde::Anschrift1], z[behoerde::Anschrift2], z[behoerde::Strasse], z[behoerde::PLZ],
                       z[behoerde::Ort], z[behoerde::Datum], z[behoerde::Bezeichnung], z[behoerde::Id].toLongLong()}));
    }
  });
}

}  // namespace office
