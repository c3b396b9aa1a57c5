/*
 * Turns the bracketed names in letter and list texts into values read from the client database. A
 * run first picks the client and return columns that its texts name, then reads the rows of one
 * return, and a filler puts them into the text row by row. The order of the steps in a filler
 * matters, because a name is gone once a step has replaced it. In a letter, blank values leave a
 * marker character that a last pass removes together with dangling punctuation. Table definitions
 * are shared through one static cache, kept while a FeldZeilenLauf is alive.
 */
#include "office/FristPlatzhalter.h"

#include "clients/DbAccess.h"
#include "clients/StammStorage.h"
#include "clients/Vertreter.h"
#include "core/FeldValues.h"
#include "core/RtfReader.h"
#include "core/Scrambler.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "office/PlaceholderNames.h"
#include "platform/Clock.h"
#include "platform/ColumnCodec.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

#include <map>

namespace office {
namespace {

// Stands in a letter for a placeholder without a value until the letter is finished, so that
// the separators around it can go with it.
const QChar kLeer(0x1F);

// A blank value becomes the marker in a letter, while a list takes the value unchanged. Escaping
// comes before the line breaks turn into \line, otherwise the backslash of that control word would
// be escaped too and print as text. CR LF is folded to LF first, so that one break gives one
// \line.
QString shown(const QString& value, PlatzhalterZiel ziel) {
  if (ziel == PlatzhalterZiel::Liste) return value;
  if (value.trimmed().isEmpty()) return QString(kLeer);
  QString text = QString::fromLatin1(core::RtfEscape(value));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\n'), QStringLiteral("\\line "));
  return text;
}

void replace(QString& text, const QString& name, const QString& value, PlatzhalterZiel ziel) {
  core::Austauschen(text, QLatin1Char('[') + name.trimmed() + QLatin1Char(']'), shown(value, ziel));
}

// An absent row leaves its placeholders standing: in a letter the closing pass takes them out, in
// a list they stay visible. Both staff rows carry the same Sachb column names, so for the mandate
// leader the names are changed on the way and SachbTel fills [MandatTel].
void replaceRow(QString& text, const std::optional<FeldZeile>& row, PlatzhalterZiel ziel, bool mandat = false) {
  if (!row) return;
  for (const auto& [name, value] : *row) {
    QString key = name;
    if (mandat) key.replace(QStringLiteral("Sachb"), QStringLiteral("Mandat"), Qt::CaseInsensitive);
    replace(text, key, value, ziel);
  }
}

QString valueText(const platform::ColumnDef& column, const QVariant& stored) {
  if (stored.isNull()) return {};
  switch (column.type) {
    case platform::ColumnType::Boolean:
      return core::GetSprachText(stored.toInt() != 0 ? QStringLiteral("Ja") : QStringLiteral("Nein"));
    case platform::ColumnType::Date: {
      // The first ten characters are read as an ISO date, so 2024-03-31 with a time behind it
      // shows 31.03.2024. Text that is no such date is shown as stored.
      const QDate date = QDate::fromString(stored.toString().left(10), QStringLiteral("yyyy-MM-dd"));
      return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : stored.toString();
    }
    case platform::ColumnType::Single:
    case platform::ColumnType::Double:
      // Fifteen significant digits hide binary rounding: the sum of 0.1 and 0.2 shows 0.3, not
      // 0.30000000000000004.
      return QString::number(stored.toDouble(), 'g', 15);
    case platform::ColumnType::Currency:
      return platform::codec::fromStored(column.type, stored).toString();
    default:
      return stored.toString();
  }
}

bool isSeparator(QChar c) {
  return c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('/') || c == QLatin1Char('|') ||
         c == QLatin1Char('-') || c == QChar(0x2013);
}

// Whether the text before `at` ends a group brace or an RTF control word: the start of a
// line's text rather than text of the line.
bool afterControl(const QString& text, qsizetype at) {
  if (at == 0) return true;
  const QChar last = text.at(at - 1);
  if (last == QLatin1Char('{') || last == QLatin1Char('}')) return true;
  // Walks back over letters, digits and minus signs to a possible backslash, so \par, \b0 and
  // \li-200 count as control words and a plain word does not.
  qsizetype i = at;
  while (i > 0 && (text.at(i - 1).isLetterOrNumber() || text.at(i - 1) == QLatin1Char('-'))) --i;
  return i < at && i > 0 && text.at(i - 1) == QLatin1Char('\\');
}

}  // namespace

// Works from marker to marker, left to right. Each turn cuts at least the marker and resumes at
// the cut, so the loop ends, and a list with an empty tail shrinks item by item: "A, [x], [y]}"
// becomes "A, [y]}" and then "A}".
void LeerePlatzhalterEntfernen(QString& text) {
  // A placeholder that no step filled has no value either.
  static const QRegularExpression unfilled(QStringLiteral("\\[[\\p{L}\\p{N}_]+\\]"));
  // Bracketed text with blanks or punctuation inside, such as "[see below]", does not match and
  // stays in the letter.
  text.replace(unfilled, QString(kLeer));
  const auto space = [&](qsizetype i) { return text.at(i) == QLatin1Char(' '); };
  for (qsizetype at = text.indexOf(kLeer); at >= 0; at = text.indexOf(kLeer, at)) {
    qsizetype before = at;
    while (before > 0 && space(before - 1)) --before;
    qsizetype after = at + 1;
    while (after < text.size() && space(after)) ++after;
    // The end of the text counts like a closing brace, so a marker there is the last thing on its
    // line.
    const QChar next = after < text.size() ? text.at(after) : QLatin1Char('}');
    // When a separator, brace, control word or another marker comes next, a separator in front
    // would dangle. In "A, [x] B" text does follow, so the comma is kept and the result is "A, B".
    const bool lineGoesOn = !(isSeparator(next) || next == QLatin1Char('}') || next == QLatin1Char('\\') ||
                              next == kLeer);
    // The default cut takes the blanks before the marker but not those after it, so "Herr [x]
    // Meier" keeps a single blank.
    qsizetype from = before;
    qsizetype to = at + 1;
    // In "Tel ([x])" the marker stands at 5: from goes to 4 and over the blank to 3, to becomes 7,
    // and "Tel" is left.
    if (before > 0 && text.at(before - 1) == QLatin1Char('(') && next == QLatin1Char(')')) {
      // "(" and ")" around nothing, with the blank before them.
      from = before - 1;
      while (from > 0 && space(from - 1)) --from;
      to = after + 1;
    } else if (before > 0 && isSeparator(text.at(before - 1)) && !lineGoesOn) {
      // The last item of a list: its separator goes.
      from = before - 1;
    } else if (afterControl(text, before)) {
      // The first item of a line: the separator after it goes, the line's start stays.
      from = at;
      // The cut starts at the marker here, not at the blanks before it, because the blank that
      // ends a control word must survive: "\par [Ort], le" becomes "\par le", whereas "\parle"
      // would read as a different control word.
      to = after;
      if (isSeparator(next)) {
        to = after + 1;
        while (to < text.size() && space(to)) ++to;
      }
    }
    text.remove(from, to - from);
    at = from;
  }
}

namespace {

// Sets which only when it returns true.
bool isStammTable(const QString& table, clients::StammTable& which) {
  if (table.compare(QLatin1String("A_SteuerPfl"), Qt::CaseInsensitive) == 0) which = clients::StammTable::SteuerPfl;
  else if (table.compare(QLatin1String("A_SteuerPflV"), Qt::CaseInsensitive) == 0) which = clients::StammTable::SteuerPflV;
  else return false;
  return true;
}

// The value of a stored column by the load rule of its table.
QString loaded(const QString& table, const platform::ColumnDef& column, const QVariant& stored) {
  clients::StammTable which{};
  if (isStammTable(table, which)) {
    // Text and memo columns of the two client tables go through the client store's own load rule;
    // a result that is no string shows as empty.
    if (column.type == platform::ColumnType::Text || column.type == platform::ColumnType::Memo) {
      const core::Variant value = clients::stammFromStored(which, column, stored);
      if (const QString* text = value.as<QString>()) return *text;
      return {};
    }
    return valueText(column, stored);
  }
  const bool scrambled = table.compare(QLatin1String("A_Frist"), Qt::CaseInsensitive) == 0 ||
                         table.compare(QLatin1String("A_Vertreter"), Qt::CaseInsensitive) == 0;
  const bool plainColumn = column.name.compare(QLatin1String("GUI"), Qt::CaseInsensitive) == 0 ||
                           column.name.compare(QLatin1String("KundeID"), Qt::CaseInsensitive) == 0;
  // Memo columns of these two tables do not take this way, nor do GUI and KundeID, which are shown
  // as stored.
  if (scrambled && column.type == platform::ColumnType::Text && !plainColumn) return core::fnEnDeCr(stored);
  return valueText(column, stored);
}

}  // namespace

QString GeladenerWert(const QString& table, const platform::ColumnDef& column, const QVariant& stored) {
  return loaded(table, column, stored);
}

namespace {

struct Lauf {
  // The number of FeldZeilenLauf objects alive; definitions are cached only while it is above
  // zero.
  int tiefe = 0;
  std::map<QString, platform::TableDef> definitionen;
};

Lauf& lauf() {
  static Lauf l;
  return l;
}

// A table's definition, read once while a run lasts.
const platform::TableDef& tabelle(const QString& name) {
  // The returned reference stays valid while further tables are added, because a std::map does not
  // move its elements. It ends when the outermost FeldZeilenLauf clears the map.
  auto& definitionen = lauf().definitionen;
  auto cached = definitionen.find(name);
  if (cached == definitionen.end())
    cached = definitionen.emplace(name, clients::take(clients::kundeDb().tableDef(name))).first;
  return cached->second;
}

}  // namespace

FeldZeilenLauf::FeldZeilenLauf() { ++lauf().tiefe; }

FeldZeilenLauf::~FeldZeilenLauf() {
  // Runs may nest: FristBriefSpaltenFuer opens its own inside a caller's, so the depth goes 1, 2,
  // 1 and the cache stays. At 0 it is emptied, and a later run reads the definitions afresh.
  if (--lauf().tiefe == 0) lauf().definitionen.clear();
}

// Takes the first row and ignores further ones. A column that the table's definition does not
// hold, such as one joined from another table, is shown as stored, without the table's load rule.
std::optional<FeldZeile> LeseFeldZeile(const QString& table, const QString& sql, const QVariantList& params) {
  platform::Database& db = clients::kundeDb();
  platform::TableDef read;
  // Outside a run nothing would empty the cache, so the definition is read into this local, which
  // def then refers to.
  if (lauf().tiefe == 0) read = clients::take(db.tableDef(table));
  const platform::TableDef& def = lauf().tiefe > 0 ? tabelle(table) : read;
  const platform::SqlRows rows = clients::take(db.select(sql, params));
  if (rows.rows.empty()) return std::nullopt;
  FeldZeile zeile;
  zeile.reserve(static_cast<std::size_t>(rows.columns.size()));
  auto next = def.columns.begin();
  for (int i = 0; i < rows.columns.size(); ++i) {
    const QString& name = rows.columns.at(i);
    const auto same = [&](const platform::ColumnDef& c) { return c.name.compare(name, Qt::CaseInsensitive) == 0; };
    // The columns are mostly selected in the table's order: look on from the last one first.
    auto column = std::find_if(next, def.columns.end(), same);
    // With table columns a, b, c, d and a query for c, a: c is found from the start and next moves
    // to d; a is not found from there, so the part before next is searched. If that fails too,
    // next stays where it is.
    if (column == def.columns.end()) {
      const auto before = std::find_if(def.columns.begin(), next, same);
      if (before != next) column = before;
    }
    if (column != def.columns.end()) next = column + 1;
    const QVariant& stored = rows.rows.front().at(i);
    zeile.emplace_back(name, column == def.columns.end() ? (stored.isNull() ? QString() : stored.toString())
                                                         : loaded(table, *column, stored));
  }
  return zeile;
}

namespace {

// The placeholder names of the texts, in lower case.
QSet<QString> platzhalter(const QStringList& texte) {
  QSet<QString> namen;
  for (QString text : texte) {
    // The fillers translate the names in the same way, so it has to happen here too; otherwise the
    // column behind a French or Italian name would not be selected. The loop variable is a copy,
    // which leaves the caller's texts as they are.
    PlaceholdersToGerman(text);
    for (qsizetype open = text.indexOf(QLatin1Char('[')); open >= 0; open = text.indexOf(QLatin1Char('['), open + 1)) {
      const qsizetype close = text.indexOf(QLatin1Char(']'), open + 1);
      if (close < 0) break;
      const QString name = text.mid(open + 1, close - open - 1);
      // In "[a [Tel]" the first bracket yields "a [Tel", which is dropped, and the second yields
      // "Tel".
      if (!name.contains(QLatin1Char('['))) namen.insert(name.toLower());
    }
  }
  return namen;
}

// Goes through the table's columns rather than the names, which gives table order without
// duplicates and drops names that belong to other tables.
QStringList gewaehlt(const platform::TableDef& def, const QSet<QString>& namen,
                     std::initializer_list<const char*> immer) {
  QStringList columns;
  for (const platform::ColumnDef& column : def.columns) {
    bool needed = namen.contains(column.name.toLower());
    for (const char* name : immer)
      needed = needed || column.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    if (needed) columns << column.name;
  }
  return columns;
}

QString auswahl(const QStringList& columns, const char* table, const char* key) {
  QStringList quoted;
  // A table without the chosen columns still answers whether the row exists.
  if (columns.isEmpty()) quoted << QLatin1Char('"') + QLatin1String(key) + QLatin1Char('"');
  for (QString column : columns)
    quoted << QLatin1Char('"') + column.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
  // A single arg call fills the three slots in one pass, so a percent sign in a column name is not
  // taken for a slot.
  return QStringLiteral("SELECT %1 FROM \"%2\" WHERE \"%3\" = ?")
      .arg(quoted.join(QStringLiteral(", ")), QLatin1String(table), QLatin1String(key));
}

}  // namespace

FristBriefSpalten FristBriefSpaltenFuer(const QStringList& texte) {
  const FeldZeilenLauf definitionen;
  const QSet<QString> namen = platzhalter(texte);
  // The ids are read even if no text names them, because LeseFristBriefZeilen finds the client and
  // both staff rows through them.
  return {gewaehlt(tabelle(QStringLiteral("A_SteuerPfl")), namen, {"NameSt", "VornameSt"}),
          gewaehlt(tabelle(QStringLiteral("A_SteuerPflV")), namen, {"SteuerPflID", "SachbeID", "MandatID"})};
}

FristBriefZeilen LeseFristBriefZeilen(std::int32_t returnId, qint64 fristId, const FristBriefSpalten& spalten) {
  FristBriefZeilen z;
  // Without a return row this gives NULL, and a comparison with NULL selects nothing, so the
  // client and staff rows stay absent too. An empty id field becomes 0.
  const auto idOf = [](const std::optional<FeldZeile>& row, const char* name) {
    if (!row) return QVariant();
    for (const auto& [field, value] : *row)
      if (field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return QVariant(value.toLongLong());
    return QVariant();
  };
  const auto v = LeseFeldZeile(QStringLiteral("A_SteuerPflV"),
                               auswahl(spalten.steuerPflV, "A_SteuerPflV", "SteuerPfVlID"), {returnId});
  const auto p = LeseFeldZeile(QStringLiteral("A_SteuerPfl"), auswahl(spalten.steuerPfl, "A_SteuerPfl", "SteuerPflID"),
                               {idOf(v, "SteuerPflID")});
  if (p || v) {
    // Client fields come first, so where both tables have a column of the same name the client's
    // value fills the placeholder.
    FeldZeile kunde = p.value_or(FeldZeile{});
    for (const auto& field : v.value_or(FeldZeile{})) kunde.push_back(field);
    z.kunde = std::move(kunde);
  }
  // Type, year and canton must exist for a row to come back. The municipality is joined left, so a
  // return without one still gets its type row, with GmdName empty.
  z.typ = LeseFeldZeile(QStringLiteral("SteTyp"),
                        QStringLiteral("SELECT t.\"StPflTypID\", g.\"GmdName\", t.\"SteTypName\", j.\"Steuerjahr\","
                                       " k.\"KantonBez\" FROM \"SteTyp\" t JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\""
                                       " JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\""
                                       " JOIN \"A_SteuerPflV\" v ON v.\"SteTypID\" = t.\"SteTypID\""
                                       " LEFT JOIN \"VGemeinde\" g ON g.\"VGmdID\" = v.\"VGmdID\""
                                       " WHERE v.\"SteuerPfVlID\" = ?"),
                        {returnId});
  // The authority must match both the municipality's FristJurID and the canton of the return type;
  // a return without a municipality gets no row.
  z.behoerde = LeseFeldZeile(
      QStringLiteral("FristBehoerde"),
      QStringLiteral("SELECT b.\"FAnschrift1\", b.\"FAnschrift2\", b.\"FStrasse\", b.\"FPLZ\", b.\"FristName\","
                     " b.\"FristBez\" FROM \"FristBehoerde\" b JOIN \"VGemeinde\" g ON g.\"FristJurID\" = b.\"FristBeID\""
                     " JOIN \"A_SteuerPflV\" v ON v.\"VGmdID\" = g.\"VGmdID\""
                     " JOIN \"SteTyp\" t ON t.\"SteTypID\" = v.\"SteTypID\" AND t.\"KantonID\" = b.\"KantonID\""
                     " WHERE v.\"SteuerPfVlID\" = ?"),
      {returnId});
  // The table name goes in as text, already quoted, because SQL cannot bind a name as a parameter.
  const QString staff = QStringLiteral(
      "SELECT \"SachbName\", \"SachbKurzBez\", \"SachbVorname\", \"SachbTel\", \"SachbEmail\" FROM %1 WHERE \"SachbID\" = ?");
  z.sachb = LeseFeldZeile(QStringLiteral("A_Sachbearbeiter"), staff.arg(QStringLiteral("\"A_Sachbearbeiter\"")),
                          {idOf(v, "SachbeID")});
  z.mandat = LeseFeldZeile(QStringLiteral("A_Mandatsleiter"), staff.arg(QStringLiteral("\"A_Mandatsleiter\"")),
                           {idOf(v, "MandatID")});
  if (fristId > 0)
    z.frist = LeseFeldZeile(QStringLiteral("A_Frist"),
                            QStringLiteral("SELECT \"Eingereicht\", \"AntragBis\", \"Bewilligt\" FROM \"A_Frist\""
                                           " WHERE \"FristID\" = ?"),
                            {fristId});
  return z;
}

void FeldPlatzhalter(QString& text, const QString& name, const QString& value, PlatzhalterZiel ziel) {
  replace(text, name, value, ziel);
}

void VertreterPlatzhalter(QString& text, PlatzhalterZiel ziel) {
  const core::Felder& firm = clients::gVertreterFelder();
  const std::pair<const char*, const char*> fields[] = {
      {"VerName", "VName"}, {"VerVorname", "VVorname"}, {"VerAdresse", "VAdresse"}, {"VerHausNr", "VHausNr"},
      {"VerPLZ", "VPLZ"},   {"VerOrt", "VOrt"},         {"VerTel", "VTel"},         {"VerEmail", "VEmail"},
      {"VerFaxNr", "FAXNr"}, {"MWSTNr", "MWSTNr"},      {"MandNr", "MandNr"}};
  for (const auto& [placeholder, column] : fields)
    replace(text, QLatin1String(placeholder), core::feldTextIn(firm, QLatin1String(column)), ziel);
}

void FristBriefPlatzhalter(QString& text, PlatzhalterZiel ziel, const FristBriefZeilen& zeilen,
                           const FristBriefFelder& felder) {
  PlaceholdersToGerman(text);
  // The tax period from the browser goes in before the type row, which brings a Steuerjahr of its
  // own; the other way round the database year would win.
  replace(text, QStringLiteral("Steuerjahr"), felder.steuerperiode, ziel);
  replace(text, QStringLiteral("Steuerperiode"), felder.steuerperiode, ziel);
  replaceRow(text, zeilen.typ, ziel);
  replaceRow(text, zeilen.behoerde, ziel);
  replaceRow(text, zeilen.kunde, ziel);
  replaceRow(text, zeilen.sachb, ziel);
  replaceRow(text, zeilen.mandat, ziel, true);
  replace(text, QStringLiteral("Eingereicht"), felder.eingereicht, ziel);
  replace(text, QStringLiteral("AntragBis"), felder.verlaengernBis, ziel);
  VertreterPlatzhalter(text, ziel);
  if (ziel == PlatzhalterZiel::Rtf) LeerePlatzhalterEntfernen(text);
}

// No step here fills the authority's names, so in a receipt they vanish in the last step like
// other names without a value.
void EmpfangsBriefPlatzhalter(QString& text, const FristBriefZeilen& zeilen) {
  const PlatzhalterZiel ziel = PlatzhalterZiel::Rtf;
  PlaceholdersToGerman(text);
  replaceRow(text, zeilen.kunde, ziel);
  replace(text, QStringLiteral("Versanddatum"), platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")), ziel);
  replaceRow(text, zeilen.typ, ziel);
  replaceRow(text, zeilen.sachb, ziel);
  replaceRow(text, zeilen.mandat, ziel, true);
  VertreterPlatzhalter(text, ziel);
  LeerePlatzhalterEntfernen(text);
}

void FaelligListePlatzhalter(QString& text, PlatzhalterZiel ziel, const FristBriefZeilen& zeilen) {
  PlaceholdersToGerman(text);
  replaceRow(text, zeilen.sachb, ziel);
  replaceRow(text, zeilen.behoerde, ziel);
  replaceRow(text, zeilen.typ, ziel);
  // No browser field supplies the period here, so [Steuerperiode] takes the Steuerjahr of the type
  // row.
  if (zeilen.typ)
    for (const auto& [name, value] : *zeilen.typ)
      if (name.compare(QLatin1String("Steuerjahr"), Qt::CaseInsensitive) == 0)
        replace(text, QStringLiteral("Steuerperiode"), value, ziel);
  replaceRow(text, zeilen.mandat, ziel, true);
  replaceRow(text, zeilen.kunde, ziel);
  // The closing pass does not run for a list, so without the empty values these three names would
  // stay readable in brackets.
  if (zeilen.frist) replaceRow(text, zeilen.frist, ziel);
  else
    for (const char* name : {"Eingereicht", "AntragBis", "Bewilligt"}) replace(text, QLatin1String(name), {}, ziel);
  VertreterPlatzhalter(text, ziel);
  if (ziel == PlatzhalterZiel::Rtf) LeerePlatzhalterEntfernen(text);
}

}  // namespace office
