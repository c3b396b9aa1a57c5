/*
 * Reads reference tables of the client database into display text and corrects single SteTyp rows.
 * Every read goes through rowsOf, which reports a failed select in a message box and then gives
 * nothing, just as it does without a message when no database is open. The list functions turn
 * nothing into an empty text, so their callers cannot tell a failure from an empty list.
 */
#include "core/ReferenceListTexts.h"

#include "core/DbState.h"
#include "core/Projekt.h"
#include "platform/Dialogs.h"

#include <optional>

namespace core {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

void showError(const platform::DbError& error) {
  platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number), 0, gProjekt().Caption);
}

std::optional<platform::SqlRows> rowsOf(const QString& sql, const QVariantList& params) {
  std::optional<platform::Database>& db = gKundeDB();
  if (!db) return std::nullopt;
  auto rows = db->select(sql, params);
  if (!rows.ok()) {
    showError(rows.error());
    return std::nullopt;
  }
  return std::move(rows).value();
}

QString lines(const platform::SqlRows& rows) {
  QString text;
  // A row of 12 and "X" becomes "12: X" with a line break, which the last line has as well. A null
  // column adds an empty text.
  for (const QVariantList& row : rows.rows) text += row.value(0).toString() + QStringLiteral(": ") + row.value(1).toString() + kLineBreak;
  return text;
}

// Gives the SpracheID to filter by. Only BE, FR and VS follow the user's choice, and there any
// Sprachwahl other than 1, even 3, gives 2; elsewhere the canton alone decides.
std::int32_t steTypLanguage() {
  const Projekt& p = gProjekt();
  const QString k = p.Kanton();
  if (k == QStringLiteral("BE") || k == QStringLiteral("FR") || k == QStringLiteral("VS")) return p.Sprachwahl == 1 ? 1 : 2;
  if (k == QStringLiteral("TI")) return 3;
  if (k == QStringLiteral("GE") || k == QStringLiteral("JU") || k == QStringLiteral("NE") || k == QStringLiteral("VD")) return 2;
  return 1;
}

}  // namespace

QString SteTypListText() {
  const Projekt& p = gProjekt();
  // Program year 2015 lists the types of Steuerjahr 2014. The inner joins drop a type whose year,
  // canton or language row is missing.
  const std::optional<platform::SqlRows> rows = rowsOf(
      QStringLiteral("SELECT SteTyp.SteTypID, SteTyp.SteTypName FROM SteTyp "
                     "INNER JOIN Jahr ON SteTyp.JahrID = Jahr.JahrID INNER JOIN Kanton ON SteTyp.KantonID = Kanton.KantonID "
                     "INNER JOIN Sprache ON SteTyp.SpracheID = Sprache.SpracheID "
                     "WHERE Jahr.Steuerjahr = ? AND Kanton.KantonBez = ? AND Sprache.SpracheID = ? "
                     "ORDER BY SteTyp.SteTypID, SteTyp.SteTypName"),
      {p.Year() - 1, p.Kanton(), steTypLanguage()});
  return rows ? lines(*rows) : QString();
}

QString AttrBezListText(std::int32_t attrTyp) {
  if (gProjekt().NatJur == QStringLiteral("J")) return {};
  const std::optional<platform::SqlRows> rows = rowsOf(
      QStringLiteral("SELECT AttrBez.AttributID, AttrBez.AttrBez FROM AttrBez "
                     "INNER JOIN Attribut ON AttrBez.AttributID = Attribut.AttributID "
                     "INNER JOIN AttrTyp ON Attribut.AttrTypID = AttrTyp.AttrTypID "
                     "WHERE AttrTyp.AttrTypID = ? AND AttrBez.SpracheID = 1 ORDER BY AttrBez.AttributID"),
      {attrTyp});
  return rows ? lines(*rows) : QString();
}

void UpdateSteTypRow(std::int32_t steTypId, std::int32_t languageId, const QString& name, const QString& internalName) {
  const std::optional<platform::SqlRows> rows =
      rowsOf(QStringLiteral("SELECT InterneBez FROM SteTyp WHERE SteTypID = ?"), {steTypId});
  // Ends on a failed read, an unknown id or an equal internal name. Only InterneBez is compared,
  // with regard to case, so a difference in language or name alone changes nothing.
  if (!rows || rows->rows.empty() || rows->rows.front().value(0).toString() == internalName) return;
  // The database is open here, since rowsOf gives rows only from an open one.
  auto updated = gKundeDB()->execute(
      QStringLiteral("UPDATE SteTyp SET SpracheID = ?, SteTypName = ?, InterneBez = ? WHERE SteTypID = ?"),
      {languageId, name, internalName, steTypId});
  if (!updated.ok()) showError(updated.error());
}

}  // namespace core
