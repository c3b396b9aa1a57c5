/*
 * Fills the securities kinds list from the client database, first for the open return's type and
 * then, if that has no rows, for the previous year's type.
 */
#include "forms/ReadArt.h"

#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"

#include <algorithm>

namespace forms {
namespace {

// DISTINCT folds the repeats that the join yields when several CodeWertschr rows share a CodeID.
// The reader below takes columns 0 and 2, so their order must stay.
const QString kArtQuery = QStringLiteral(
    "SELECT DISTINCT CodeBez.Code, CodeWertschr.CodeID, CodeBez.CodeBez FROM CodeBez "
    "INNER JOIN CodeWertschr ON CodeBez.CodeID = CodeWertschr.CodeID "
    "WHERE CodeBez.STETypID = ? ORDER BY CodeBez.Code");

}  // namespace

ArtList ReadArt() {
  ArtList list;
  std::optional<platform::Database>& db = core::gKundeDB();
  if (!db) return list;
  const core::Projekt& p = core::gProjekt();
  auto rows = db->select(kArtQuery, {static_cast<int>(p.STETyp)});
  if (!rows.ok()) return list;
  // Only an empty result leads to the fallback; a failed query has already returned.
  if (rows->rows.empty()) {
    // The program's own returns are of tax year Year - 1; the year before is Year - 2.
    const std::int16_t previous = core::FindSteTypID(static_cast<std::int16_t>(p.Year() - 2), p.Kanton(), p.NatJur, p.Sprachwahl,
                                                     p.Unterj, QString(), false);
    rows = db->select(kArtQuery, {static_cast<int>(previous)});
    if (!rows.ok()) return list;
  }
  for (const QVariantList& row : rows->rows) list.rows << row.value(0).toString() + QLatin1Char('\t') + row.value(2).toString();
  list.visibleRows = std::min(10, static_cast<int>(list.rows.size()));
  return list;
}

}  // namespace forms
