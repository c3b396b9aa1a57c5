/*
 * Reads the returns of one tax period from the client database and turns them into the text cells
 * of the deadline grid. FristenGridLaden first deletes repeated requests, then runs the one query
 * that sql() builds for the mode, converts each row and notes those without a due date. After the
 * query it computes these dates from the configuration file's rules. Field order, parameter order
 * and grid columns depend on each other: the position in kFields is the grid column, and the
 * placeholders in sql() must match the parameter list.
 */
#include "office/FristenGridLaden.h"

#include "clients/DbAccess.h"
#include "core/ConfigLists.h"
#include "core/Fristen.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "core/XmlDocument.h"
#include "office/FristenSpalten.h"
#include "office/FristenTransaktion.h"
#include "platform/Dialogs.h"

#include <QDate>
#include <QSet>

#include <array>

namespace office {
namespace {

const QChar kSep(0xFF);

// The query's fields in column order, then the return type and business-year end that the
// due-date rule reads.
const char* const kFields[] = {
    "NULL",              "p.\"SteuerPflID\"",  "v.\"SteuerPfVlID\"", "b.\"FristBeID\"",    "s.\"SachbKurzBez\"",
    "p.\"STPflNummer\"", "v.\"KurzBez\"",      "p.\"NameSt\"",       "p.\"VornameSt\"",    "v.\"KontrollNr\"",
    "v.\"FormErhalten\"", "v.\"Termin\"",      "v.\"Erledigt\"",     "k.\"KantonBez\"",    "b.\"FPLZ\"",
    "b.\"FristName\"",   "f.\"Eingereicht\"",  "f.\"AntragBis\"",    "f.\"Bewilligt\"",    "v.\"Inaktiv\"",
    "v.\"NebenDomizil\"", "v.\"Selektion\"",   "v.\"Kommentar\"",    "v.\"VerName\"",      "m.\"SachbKurzBez\"",
    "v.\"Laufkunde\"",   "v.\"DefVeranlagt\"", "v.\"NeueAHVNrST\"",  "v.\"NeueAHVNrEG\"",  "v.\"LaufNr\"",
    "v.\"GrundFrist\"",  "v.\"SelbstSt\"",     "v.\"SelbstEG\"",     "v.\"Fristdatum\"",   "v.\"Vollmacht\"",
    "v.\"QuellenSteuer\"", "t.\"SteTypName\"", "v.\"LetzteFrist\"",  "v.\"MutationFrist\"", "f.\"FristID\""};
// The two extra fields follow the 40 grid columns at 40 and 41. In receipt mode the request id is
// gone and they move down to 39 and 40, hence the "- 1" where they are read.
constexpr int kSteTypField = kFristenSpalten;
constexpr int kEndeGJahrField = kFristenSpalten + 1;

// Columns stored scrambled.
constexpr std::array<int, 18> kScrambled = {5, 6, 7, 8, 9, 16, 17, 18, 21, 22, 23, 27, 28, 29, 30, 33, 37, 38};
// Date columns of the return row (stored yyyy-mm-dd).
constexpr std::array<int, 4> kDates = {10, 11, 12, 26};

bool isEmpfang(const QString& mode) { return mode == modus::EMPFANGSEL; }
bool isKundenliste(const QString& mode) {
  return mode == modus::KUNDENLISTEDRUCK || mode == modus::KUNDENLISTESPEICHERN;
}

QString plain(const QVariant& stored) {
  if (stored.isNull()) return {};
  // Fifteen significant digits keep larger numbers out of exponent form: 1234567.0 becomes
  // "1234567".
  if (stored.typeId() == QMetaType::Double) return QString::number(stored.toDouble(), 'g', 15);
  return stored.toString();
}

QString sql(const QString& mode) {
  QStringList fields;
  for (const char* field : kFields) fields << QLatin1String(field);
  if (isEmpfang(mode)) {
    // These fields come from the FristBehoerde and A_Frist joins, which this mode leaves out. NULL
    // holds their places so that the later fields still match their grid columns; the request id
    // stands last and can simply be dropped.
    for (int c : {3, 14, 15, 16, 17, 18}) fields[c] = QStringLiteral("NULL");
    fields.removeLast();
  }
  fields << QStringLiteral("v.\"SteTypID\"") << QStringLiteral("v.\"EndeGJahr\"");
  QString text = QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")) +
                 QStringLiteral(
                     " FROM \"A_SteuerPflV\" v"
                     " JOIN \"A_SteuerPfl\" p ON p.\"SteuerPflID\" = v.\"SteuerPflID\""
                     " LEFT JOIN \"A_Sachbearbeiter\" s ON s.\"SachbID\" = v.\"SachbeID\""
                     " LEFT JOIN \"A_Mandatsleiter\" m ON m.\"SachbID\" = v.\"MandatID\""
                     " JOIN \"SteTyp\" t ON t.\"SteTypID\" = v.\"SteTypID\""
                     " JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\""
                     " JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\""
                     " LEFT JOIN \"VGemeinde\" g ON g.\"VGmdID\" = v.\"VGmdID\"");
  // The inner join drops a return whose municipality leads to no authority of its canton. The left
  // join keeps a return without requests as one row, while a return with three requests gives
  // three rows.
  if (!isEmpfang(mode))
    text += QStringLiteral(
        " JOIN \"FristBehoerde\" b ON b.\"KantonID\" = k.\"KantonID\" AND b.\"FristBeID\" = g.\"FristJurID\""
        " LEFT JOIN \"A_Frist\" f ON f.\"SteuerPflVID\" = v.\"SteuerPfVlID\"");
  text += QStringLiteral(" WHERE t.\"StPflTypID\" = ? AND j.\"Steuerjahr\" = ?");
  if (isEmpfang(mode)) {
    text += QStringLiteral(" AND IFNULL(v.\"Inaktiv\", 0) = 0");
  } else if (isKundenliste(mode)) {
    // The client lists put no condition on Inaktiv or Laufkunde, so returns with these flags
    // appear in them, unlike in the branch below.
    text += QStringLiteral(" AND b.\"FristBeID\" <> 0");
  } else {
    text += QStringLiteral(" AND IFNULL(v.\"Inaktiv\", 0) = 0 AND IFNULL(v.\"Laufkunde\", 0) = 0 AND b.\"FristBeID\" <> 0");
    if (mode == modus::BESTIMMTERKUNDE) text += QStringLiteral(" AND v.\"Erledigt\" IS NULL");
  }
  const core::Projekt& p = core::gProjekt();
  if (p.User) {
    // The separators around the group keep group 1 from matching inside 12, which requires the
    // user's list to have a separator on both sides of each group. A return with no group yields
    // NULL and is left out. An administrator gets no group condition and so no extra parameters.
    if (!p.Admin) text += QStringLiteral(" AND instr(?, ? || CAST(v.\"BGRuppe\" AS TEXT) || ?) > 0");
  } else {
    text += QStringLiteral(" AND v.\"BGRuppe\" IS NULL");
  }
  if (isEmpfang(mode))
    text += QStringLiteral(" ORDER BY p.\"SteuerPflID\", v.\"SteuerPfVlID\", k.\"KantonBez\", p.\"NameSt\"");
  else if (isKundenliste(mode))
    text += QStringLiteral(
        " ORDER BY p.\"SteuerPflID\", v.\"SteuerPfVlID\", k.\"KantonBez\", b.\"FPLZ\", b.\"FristName\", p.\"NameSt\"");
  else
    text += QStringLiteral(
        " ORDER BY v.\"SteuerPfVlID\", p.\"SteuerPflID\", k.\"KantonBez\", b.\"FPLZ\", b.\"FristName\", p.\"NameSt\"");
  // Several requests of one return keep their order.
  if (!isEmpfang(mode)) text += QStringLiteral(", f.\"FristID\"");
  return text;
}

}  // namespace

QString FristenDatumAngezeigt(const QVariant& stored) {
  if (stored.isNull()) return {};
  const QString text = stored.toString();
  // Only the first ten characters are parsed, so "2024-03-31 00:00:00" shows as 31.03.2024; when
  // they are no date, the whole text is returned.
  const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
  return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : text;
}

int FristenSpaltenZahl(const QString& mode) { return isEmpfang(mode) ? kFristenSpaltenEmpfang : kFristenSpalten; }

bool FristenRegelnLesbar() {
  const auto doc = core::XmlDocument::load(core::configFilePath());
  if (!doc || !doc->root()) return false;
  // Tests only that a "Fristen" element stands under the root, not what its rules contain.
  return !doc->children(doc->root(), "Fristen").empty();
}

int DoppelteFristenEntfernen() {
  std::vector<qint64> repeated;
  const QString select = QStringLiteral(
      "SELECT f.\"FristID\", f.\"SteuerPflVID\", f.\"Eingereicht\", f.\"AntragBis\", f.\"Bewilligt\""
      " FROM \"A_Frist\" f JOIN \"A_SteuerPflV\" v ON v.\"SteuerPfVlID\" = f.\"SteuerPflVID\""
      " JOIN \"SteTyp\" t ON t.\"SteTypID\" = v.\"SteTypID\" JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\""
      " WHERE j.\"Steuerjahr\" = ? ORDER BY f.\"SteuerPflVID\", f.\"FristID\"");
  QVariant current;
  QSet<QString> seen;
  clients::check(clients::kundeDb().selectEach(select, {core::gProjekt().Year() - 1}, [&](const QVariantList& row) {
    // The query delivers the requests of a return together and by rising id, so the set can be
    // emptied at each new return and the lowest id is the one kept. If requests 5, 8 and 9 of one
    // return have the same dates, 8 and 9 are deleted and the result is 2.
    if (row.at(1) != current) {
      current = row.at(1);
      seen.clear();
    }
    // Compares the values as stored, without unscrambling; NULL counts as empty text, so requests
    // with no dates at all repeat each other as well.
    const QString key = (row.at(2).toString() + row.at(3).toString() + row.at(4).toString()).trimmed();
    if (seen.contains(key)) repeated.push_back(row.at(0).toLongLong());
    else seen.insert(key);
  }));
  if (repeated.empty()) return 0;
  const bool done = FristenTransaktion(core::GetSprachText(QStringLiteral("FristenDoppelteEntfernen")),
                                       [&](platform::Database& db) {
                                         for (qint64 id : repeated)
                                           must(db.execute(QStringLiteral("DELETE FROM \"A_Frist\" WHERE \"FristID\" = ?"),
                                                           {id}));
                                       });
  return done ? static_cast<int>(repeated.size()) : 0;
}

FristenLadung FristenGridLaden(std::int16_t kind, const QString& mode, bool tellUnreadable) {
  // Must run before the query, or repeated requests would appear as extra grid rows. Loading the
  // grid can therefore change the database.
  DoppelteFristenEntfernen();
  const core::Projekt& p = core::gProjekt();
  QVariantList params = {kind, p.Year() - 1};
  // The order follows the placeholders in sql(): kind, tax year (Year 2025 reads 2024), then the
  // group list and its two separators under the same condition as there.
  if (p.User && !p.Admin) params << p.BGruppen << QString(kSep) << QString(kSep);
  const int columns = FristenSpaltenZahl(mode);
  const QString ja = core::GetSprachText(QStringLiteral("Ja"));
  const QString nein = core::GetSprachText(QStringLiteral("Nein"));
  FristenLadung ladung;
  struct Missing {
    std::size_t row;
    std::int16_t steTypId;
    QString endeGJahr;
  };
  std::vector<Missing> missing;
  clients::check(clients::kundeDb().selectEach(sql(mode), params, [&](const QVariantList& row) {
    QStringList cells;
    cells.reserve(columns);
    // Fills every cell plainly first; the loops below then overwrite the special columns from the
    // raw row, not from this text.
    for (int c = 0; c < columns; ++c) cells << plain(row.at(c));
    for (int c : kScrambled)
      if (c < columns) cells[c] = core::fnEnDeCr(row.at(c));
    for (int c : kDates) cells[c] = FristenDatumAngezeigt(row.at(c));
    for (int c = 0; c < columns; ++c)
      if (IsJaNeinSpalte(c)) cells[c] = row.at(c).toInt() != 0 ? ja : nein;
    cells[spalte::Mark].clear();
    // Removing the dots makes an empty date mask such as "  .  .    " count as missing. The row is
    // noted by index, because rows still grows and a reference into it could become invalid.
    if (QString(cells.at(spalte::Fristdatum)).remove(QLatin1Char('.')).trimmed().isEmpty())
      missing.push_back({ladung.rows.size(), static_cast<std::int16_t>(row.at(columns == kFristenSpalten ? kSteTypField : kSteTypField - 1).toInt()),
                         row.at(columns == kFristenSpalten ? kEndeGJahrField : kEndeGJahrField - 1).toString()});
    ladung.rows.push_back(std::move(cells));
  }));
  if (missing.empty()) return ladung;
  // Reached only when a due date is missing, so a complete grid loads without the configuration
  // file.
  if (!FristenRegelnLesbar()) {
    ladung.rulesUnreadable = true;
    if (tellUnreadable)
      platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("FristenRegelnFehlen")) + QLatin1Char(' ') +
                                      core::configFilePath(),
                                  0, p.Caption);
    return ladung;
  }
  for (Missing& m : missing) {
    QStringList& cells = ladung.rows[m.row];
    if (core::IsUJSteTyp(m.steTypId)) continue;
    QString art;
    QString name;
    QString ende = core::fnEnDeCr(m.endeGJahr);
    // Compares with the same translated text that the yes/no loop wrote, so it relies on that
    // conversion having run.
    const bool neben = cells.at(spalte::NebenDomizil) == ja;
    const QString due = core::GetFristRegel(false, neben, cells.at(spalte::Kanton), art, name, 0, ende);
    // Without a rule the cell stays empty and dueDateComputed is not set by this row. A computed
    // date goes into the loaded rows only; nothing here writes it to the database.
    if (due.isEmpty()) continue;
    cells[spalte::Fristdatum] = due;
    ladung.dueDateComputed = true;
  }
  return ladung;
}

}  // namespace office
