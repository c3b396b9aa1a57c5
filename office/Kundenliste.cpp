/*
 * Builds the text rows of a client list from one query over the returns of a tax year. The
 * template is cut once into literal pieces and placeholder names, and those names decide which
 * columns the query selects and which further tables are read per row. For each row a map from
 * lower-case name to text is filled from the row's own columns, then from the authority, staff and
 * deadline rows, and last from the representative's data. The first value of a name stays, so the
 * order of these fills decides which source wins. The pieces are then joined in a single pass, so
 * brackets inside a value are left alone.
 */
#include "office/Kundenliste.h"

#include "clients/DbAccess.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "office/FristPlatzhalter.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace office {
namespace {

constexpr QChar kGroupSep(0x00FF);

// The return and client columns the list offers as placeholders.
constexpr const char* kListColumns[] = {
    "GrundFrist", "NeueAHVNrST", "NeueAHVNrEG", "GeburtsDEG", "GeburtsDSt", "DefVeranlagt", "Modified", "Laufkunde",
    "UnterlErh", "UnterlAng", "Selektion", "NebenDomizil", "Postfach", "FakturaBetrag", "TelSteuerK", "SteuerK",
    "LaufNr", "Inaktiv", "BriefAnrede", "Wertschriften", "Schulden", "Kommentar", "Adr1", "Adr2", "Adr3", "S3aWertSt",
    "S3aWertEG", "KurzBez", "PIDEG", "PID", "EhegeNr", "RegisterNr", "AHVNrEG", "VornameEG", "NameEG", "AHVNrSt", "Ort",
    "PLZ", "Strasse", "VornameSt", "NameSt", "STPflNummer", "FormErhalten", "Erledigt", "KontrollNr", "Termin",
    "TelPrivat", "TelGSt", "TelGEG", "EmailSt", "EmailEG", "SelbstEG", "SelbstSt", "MobilSt", "MobilEG", "UploadDatum",
    "KontaktAnrede", "KontaktName1", "KontaktName2", "KontaktStrasse", "KontaktPostfach", "KontaktPLZ", "KontaktOrt",
    "KontaktLand", "Fristdatum", "Vollmacht", "BeginnGJahr", "EndeGJahr", "UID", "KontaktTel", "LetzteFrist",
    "ArbeitgeberEG", "ArbeitgeberSt"};

// Columns of a return with a password show "Streng Vertraulich" instead of their value when they
// are named here.
constexpr const char* kConfidential[] = {"Wertschriften", "Schulden", "S3aWertSt", "S3aWertEG"};

// A piece of the row template: literal text, or a placeholder with its name in lower case.
struct Piece {
  // For a placeholder this is the whole "[Name]" as typed, so an unknown one can be written back
  // unchanged.
  QString text;
  QString name;  // empty: literal
};

// Cuts the template into pieces and collects the lower-case names in the set. "Hi [Ort];[x" gives
// the literal "Hi ", the placeholder "ort" and the literal ";[x".
std::vector<Piece> pieces(const QString& text, QSet<QString>& names) {
  std::vector<Piece> out;
  qsizetype from = 0;
  while (from < text.size()) {
    const qsizetype open = text.indexOf(QLatin1Char('['), from);
    // The closing bracket is searched only behind an opening one, so a stray "]" before it stays
    // in the literal text.
    const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char(']'), open + 1);
    // Covers a missing "[" as well as a "[" that is never closed: the whole rest becomes one
    // literal.
    if (close < 0) {
      out.push_back({text.mid(from), {}});
      break;
    }
    // "[a[b]" : the placeholder is the innermost "[b]".
    const qsizetype inner = text.lastIndexOf(QLatin1Char('['), close);
    // In "[a[b]" the inner bracket is at 2, so "[a" goes out as literal. When the placeholder
    // starts right at "from" no empty literal is added.
    if (inner > from) out.push_back({text.mid(from, inner - from), {}});
    const QString name = text.mid(inner + 1, close - inner - 1).toLower();
    // "[]" yields an empty name, which marks a literal, so it too is written back as it stands.
    out.push_back({text.mid(inner, close - inner + 1), name});
    names.insert(name);
    from = close + 1;
  }
  return out;
}

// TAB separates the cells of a row, so one inside a value would shift the cells behind it. Each
// character is replaced on its own: a CR LF pair becomes two blanks.
QString cleaned(QString value) {
  for (QChar& c : value)
    if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
  return value;
}

using Values = QHash<QString, QString>;

// The first value of a name wins.
void add(Values& values, const QString& name, const QString& value) {
  // Lower case matches the names that pieces() stores; a key kept in mixed case would never be
  // found when the row is filled.
  const QString key = name.toLower();
  if (!values.contains(key)) values.insert(key, value);
}

// Adds the fields of a row that was read. An absent row adds nothing, so its placeholders stay as
// written unless another source gives them. With "mandat" the field "SachbName" is added as
// "MandatName"; under its own name it would lose against the case worker's value.
void addRow(Values& values, const std::optional<FeldZeile>& row, bool mandat = false) {
  if (!row) return;
  for (const auto& [name, value] : *row) {
    QString key = name;
    if (mandat) key.replace(QStringLiteral("Sachb"), QStringLiteral("Mandat"), Qt::CaseInsensitive);
    add(values, key, value);
  }
}

bool needsAny(const QSet<QString>& names, std::initializer_list<const char*> any) {
  for (const char* n : any)
    if (names.contains(QString::fromLatin1(n).toLower())) return true;
  return false;
}

// A selected column with the table it came from. The name is spelled as in the table definition,
// since it goes into the SQL text.
struct Column {
  QString name;
  QString table;
  platform::ColumnDef def;
};

// Makes an SQL identifier; a quote inside the name is doubled, so a"b becomes "a""b".
QString quoted(const QString& name) { return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

// The staff and authority rows, read once per run.
class Lookups {
 public:
  std::optional<FeldZeile> staff(const char* table, const QVariant& id) {
    if (id.isNull()) return std::nullopt;
    // The third letter tells the tables apart: "A_Sachbearbeiter" has an S there,
    // "A_Mandatsleiter" an M. A further staff table would need its own test and cache.
    auto& cache = table[2] == 'S' ? sachb_ : mandat_;
    const qint64 key = id.toLongLong();
    // The result is kept even when it is empty, so an id without a row is queried only once.
    if (!cache.contains(key))
      cache.insert(key, LeseFeldZeile(QLatin1String(table),
                                      QStringLiteral("SELECT \"SachbKurzbez\", \"SachbName\", \"SachbVorname\", \"SachbTel\","
                                                     " \"SachbEmail\" FROM %1 WHERE \"SachbID\" = ?")
                                          .arg(quoted(QLatin1String(table))),
                                      {key}));
    return cache.value(key);
  }
  std::optional<FeldZeile> authority(const QVariant& id) {
    // A blank text counts as no id, because the id may come from the registry; toLongLong would
    // turn it into 0.
    if (id.isNull() || id.toString().trimmed().isEmpty()) return std::nullopt;
    const qint64 key = id.toLongLong();
    if (!behoerden_.contains(key))
      behoerden_.insert(key, LeseFeldZeile(QStringLiteral("FristBehoerde"),
                                           QStringLiteral("SELECT \"FAnschrift1\", \"FAnschrift2\", \"FStrasse\", \"FPLZ\","
                                                          " \"FristName\", \"FristBez\" FROM \"FristBehoerde\""
                                                          " WHERE \"FristBeID\" = ?"),
                                           {key}));
    return behoerden_.value(key);
  }

 private:
  // One cache per table, as the same number can name different rows in each.
  QHash<qint64, std::optional<FeldZeile>> sachb_, mandat_, behoerden_;
};

}  // namespace

std::vector<QString> KundenlisteZeilen(const QString& rowTemplate, std::int32_t returnId, qint64 fristId) {
  QSet<QString> names;
  const std::vector<Piece> layout = pieces(rowTemplate, names);
  platform::Database& db = clients::kundeDb();
  const FeldZeilenLauf run;
  const platform::TableDef returns = clients::take(db.tableDef(QStringLiteral("A_SteuerPflV")));
  const platform::TableDef clientsDef = clients::take(db.tableDef(QStringLiteral("A_SteuerPfl")));
  const auto find = [](const platform::TableDef& def, const QString& name) -> const platform::ColumnDef* {
    for (const platform::ColumnDef& c : def.columns)
      if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
  };
  std::vector<Column> columns;
  for (const char* listed : kListColumns) {
    const QString name = QLatin1String(listed);
    // A name the template does not use is left out of the query.
    if (!names.contains(name.toLower())) continue;
    // The return's column goes before the client's when both tables have the name.
    // FillLetterPlaceholders asks them the other way round.
    if (const auto* c = find(returns, name)) columns.push_back({c->name, QStringLiteral("A_SteuerPflV"), *c});
    else if (const auto* p = find(clientsDef, name)) columns.push_back({p->name, QStringLiteral("A_SteuerPfl"), *p});
  }
  const platform::ColumnDef* password = find(returns, QStringLiteral("Password"));

  const core::Projekt& projekt = core::gProjekt();
  // These eleven columns are read by their position, 0 to 10, further down. A new fixed column
  // must go behind them and raise kFixed, or the listed columns shift.
  QString sql = QStringLiteral(
      "SELECT v.\"SteuerPfVlID\", v.\"SachbeID\", v.\"MandatID\", v.\"Password\", t.\"StPflTypID\", g.\"GmdName\","
      " t.\"SteTypName\", j.\"Steuerjahr\", k.\"KantonBez\", g.\"FristJurID\", g.\"FristNatID\"");
  for (const Column& c : columns)
    sql += (c.table == QLatin1String("A_SteuerPflV") ? QStringLiteral(", v.") : QStringLiteral(", p.")) + quoted(c.name);
  // The inner joins drop a return without type, year or client; the left joins keep one without
  // community or canton, with NULL in those columns.
  sql += QStringLiteral(
      " FROM \"A_SteuerPflV\" v JOIN \"SteTyp\" t ON t.\"SteTypID\" = v.\"SteTypID\""
      " JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\" JOIN \"A_SteuerPfl\" p ON p.\"SteuerPflID\" = v.\"SteuerPflID\""
      " LEFT JOIN \"VGemeinde\" g ON g.\"VGmdID\" = v.\"VGmdID\" LEFT JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\""
      " WHERE j.\"Steuerjahr\" = ?");
  // The values must be added in the order of the question marks in the SQL text.
  QVariantList params{projekt.Year() - 1};
  if (returnId != -1) {
    sql += QStringLiteral(" AND v.\"SteuerPfVlID\" = ?");
    params << returnId;
  }
  if (projekt.User) {
    if (!projekt.Admin) {
      // The separator on both sides keeps group 1 from being found in 12. The user's list must
      // therefore begin and end with it too. A return without a group gives NULL here and is not
      // listed.
      sql += QStringLiteral(" AND instr(?, ? || CAST(v.\"BGRuppe\" AS TEXT) || ?) > 0");
      params << projekt.BGruppen << QString(kGroupSep) << QString(kGroupSep);
    }
  } else {
    sql += QStringLiteral(" AND v.\"BGRuppe\" IS NULL");
  }
  sql += QStringLiteral(" ORDER BY v.\"SteuerPflID\"");
  const platform::SqlRows rows = clients::take(db.select(sql, params));

  // These values are the same for every row, so each is filled once, by running its own
  // placeholder through VertreterPlatzhalter.
  Values representative;
  for (const char* n : {"VerName", "VerVorname", "VerAdresse", "VerHausNr", "VerPLZ", "VerOrt", "VerTel", "VerEmail",
                        "VerFaxNr", "MWSTNr"}) {
    QString filled = QLatin1Char('[') + QLatin1String(n) + QLatin1Char(']');
    VertreterPlatzhalter(filled, PlatzhalterZiel::Liste);
    add(representative, QLatin1String(n), filled);
  }
  // These flags spare the further queries per row when the template uses none of their fields.
  const bool wantsAuthority = needsAny(names, {"FAnschrift1", "FAnschrift2", "FStrasse", "FPLZ", "FristName", "FristBez"});
  const bool wantsSachb = needsAny(names, {"SachbKurzbez", "SachbName", "SachbVorname", "SachbTel", "SachbEmail"});
  const bool wantsMandat = needsAny(names, {"MandatKurzbez", "MandatName", "MandatVorname", "MandatTel", "MandatEmail"});
  const bool wantsFrist = needsAny(names, {"FristID", "Eingereicht", "AntragBis", "Bewilligt"});
  const QString kreis = wantsAuthority ? core::ReadRegValue(core::regKeys().gRegKeyKind + QStringLiteral("\\BE"),
                                                            QStringLiteral("KreisVerwaltungID"), QStringLiteral("31"))
                                       : QString();
  Lookups lookups;
  // Number of fixed columns at the start of the SELECT; listed column i is found at 11 + i.
  constexpr int kFixed = 11;
  std::vector<QString> out;
  out.reserve(rows.rows.size());
  for (const QVariantList& row : rows.rows) {
    Values values;
    const bool secret =
        password && !GeladenerWert(QStringLiteral("A_SteuerPflV"), *password, row.at(3)).trimmed().isEmpty();
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const Column& c = columns[i];
      const bool hidden = secret && std::any_of(std::begin(kConfidential), std::end(kConfidential), [&](const char* n) {
                            return c.name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
                          });
      const QVariant& stored = row.at(kFixed + static_cast<int>(i));
      // A yes/no column is never empty: an unset one reads as no.
      const bool unsetFlag = c.def.type == platform::ColumnType::Boolean && stored.isNull();
      add(values, c.name,
          hidden      ? QStringLiteral("Streng Vertraulich")
          : unsetFlag ? core::GetSprachText(QStringLiteral("Nein"))
                      : GeladenerWert(c.table, c.def, stored));
    }
    // NULL becomes an empty text that is still added, so the placeholder prints nothing instead of
    // staying in the row.
    const auto plain = [&](int i) { return row.at(i).isNull() ? QString() : row.at(i).toString(); };
    add(values, QStringLiteral("SteuerPfVlID"), plain(0));
    add(values, QStringLiteral("SachbeID"), plain(1));
    add(values, QStringLiteral("MandatID"), plain(2));
    add(values, QStringLiteral("StPflTypID"), plain(4));
    add(values, QStringLiteral("GmdName"), plain(5));
    add(values, QStringLiteral("SteTypName"), plain(6));
    add(values, QStringLiteral("Steuerjahr"), plain(7));
    add(values, QStringLiteral("KantonBez"), plain(8));
    if (wantsAuthority) {
      // Return type 13 takes FristNatID, or for canton BE the id from the registry; other types
      // take FristJurID. Without a community both columns are NULL and no authority is read.
      const bool natural = row.at(4).toInt() == 13;
      const QVariant id = natural ? (plain(8) == QLatin1String("BE") ? QVariant(kreis) : row.at(10)) : row.at(9);
      addRow(values, lookups.authority(id));
    }
    if (wantsSachb) addRow(values, lookups.staff("A_Sachbearbeiter", row.at(1)));
    if (wantsMandat) addRow(values, lookups.staff("A_Mandatsleiter", row.at(2)), true);
    if (wantsFrist) {
      QString fristSql = QStringLiteral(
          "SELECT \"FristID\", \"Eingereicht\", \"AntragBis\", \"Bewilligt\" FROM \"A_Frist\" WHERE \"SteuerPflVID\" = ?");
      QVariantList fristParams{row.at(0)};
      if (fristId != -1) {
        fristSql += QStringLiteral(" AND \"FristID\" = ?");
        fristParams << fristId;
      }
      // Without a given deadline the one with the lowest FristID is taken.
      const auto frist = LeseFeldZeile(QStringLiteral("A_Frist"), fristSql + QStringLiteral(" ORDER BY \"FristID\" LIMIT 1"),
                                       fristParams);
      if (frist) addRow(values, frist);
      else
        for (const char* n : {"FristID", "Eingereicht", "AntragBis", "Bewilligt"}) add(values, QLatin1String(n), {});
    }
    // Added last, so that a field of the same name from the row or its lookups goes first.
    for (auto it = representative.cbegin(); it != representative.cend(); ++it) add(values, it.key(), it.value());

    QString filled;
    for (const Piece& p : layout) {
      if (p.name.isEmpty()) {
        filled += p.text;
        continue;
      }
      const auto value = values.constFind(p.name);
      filled += value == values.cend() ? p.text : cleaned(value.value());
    }
    // Must follow the filling, to catch semicolons in values and literal text alike: "A;B" becomes
    // "AB".
    filled.remove(QLatin1Char(';'));
    out.push_back(std::move(filled));
  }
  return out;
}

}  // namespace office
