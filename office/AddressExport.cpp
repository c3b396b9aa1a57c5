/*
 * Turns the tax returns of one year, with their clients, into a semicolon-separated address list
 * and stores it as a file. Exporter first settles which columns appear and where they sit in the
 * query row, then loads the lookup tables, then streams the main query into a byte buffer.
 * Headings and values walk the same column lists in the same order, which keeps them aligned.
 * Kopieren drives this and touches the file only once the bytes are complete. Database errors
 * travel as exceptions inside and leave AddressExportBytes as a result.
 */
#include "office/AddressExport.h"

#include "clients/DbAccess.h"
#include "clients/MarkedReturns.h"
#include "clients/StammStorage.h"
#include "core/CsvCells.h"
#include "core/DateText.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "office/ExportText.h"
#include "platform/ColumnCodec.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/ReplaceFile.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <array>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace office {
namespace {

using platform::ColumnDef;
using platform::ColumnType;

const QChar kGroupSep(0xFF);
constexpr int kDefaultKreisVerwaltung = 31;
constexpr int kMissingMedium = 71;
// The language file's caption of a column is its name after this prefix.
const QString kCaptionPrefix = QStringLiteral("DB");

// Client columns kept out of the file. The export works by exclusion: a column added to the table
// appears in the file unless it is Boolean or its name is listed here.
const char* const kClientLeftOut[] = {"SteuerPflID", "STEID",   "OldID",   "KundeID",          "GUI",
                                      "AlteKNr",     "GeschlechtID", "KelvOID", "VertecID", "VertecImportDate",
                                      "VertecImportValue"};
const char* const kReturnLeftOut[] = {
    "colAChanged",   "colBChanged",    "colDChanged",         "colKChanged",    "colLChanged",   "colMChanged",
    "colUChanged",   "colVChanged",    "colWChanged",         "WHEingabe",      "DAEingabe",     "USEingabe",
    "SVEingabe",     "SVEinagbe",      "SteuerPfVlID",        "SteuerPflID",    "SGmdID",        "KGmd1ID",
    "MobilSt",       "MobilEG",        "KGmd2ID",             "OldID",          "KundeID",       "Password",
    "GUI",           "OldSteuerPfVlID", "OldSteuerPfVlIDLong", "TypGesellID",   "AnzahlLiegID",  "LastKey",
    "LastModus",     "LGmdID",         "InhaberSt",           "InhaberEG",      "KonfKinder",    "SohnDes",
    "Importiert",    "Exportiert",     "Uebernahme",          "TochterDes",     "Registerfuehrer", "DatumAnkunft",
    "Herkommendvon", "SteuerpflVonSt", "SteuerpflVonEG",      "SteuerpflBisEG", "SteuerpflBisSt", "ActivIDSt",
    "ActivIDEG",     "GradSt",         "GradEG",              "BeginnGJahr",    "EndeGJahr",     "VStVorjahr",
    "KonfBezSt",     "KonfBezEG",      "BGRuppe",             "Akonto",         "Zustandig",     "KelvOID",
    "GrossUpID",     "KelvOImport",    "WerteStbGE",          "VertecImportDate", "zubZusatz"};
// Columns of a return exported although they are Boolean, as "X" or an empty cell.
const char* const kReturnFlags[] = {"Inaktiv", "NebenDomizil", "Laufkunde"};
// Their values give way to a fixed text when the return carries a password.
const char* const kConfidential[] = {"S3aWertSt", "S3aWertEG", "Schulden", "Wertschriften"};
const char* const kAttributes[] = {"ZivilstandID", "KonfStID", "KonfEGID"};
const char* const kAuthorityLeftOut[] = {"FristBeID", "KantonID", "GUI"};
const char* const kDeadlineLeftOut[] = {"FristID", "SteuerPflVID", "GUI", "OldID", "KundeID", "Folge"};

template <std::size_t N>
bool named(const QString& name, const char* const (&list)[N]) {
  for (const char* entry : list)
    if (name.compare(QLatin1String(entry), Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool is(const QString& name, const char* column) { return name.compare(QLatin1String(column), Qt::CaseInsensitive) == 0; }

// Turns a failed result into an exception that AddressExportBytes catches, so the steps in between
// need no checks of their own.
template <typename T>
T must(platform::DbResult<T> result) {
  if (!result.ok()) throw result.error();
  return std::move(result).value();
}

void must(const platform::DbResult<void>& result) {
  if (!result.ok()) throw result.error();
}

// How a column's value turns into the text of the file.
enum class Kind { Plain, Flag, Confidential, Attribute, Municipality, ReturnType, Salutation, CaseWorker, MandateLeader };

// The position counts over the whole joined row, client columns first, not within the column's own
// table.
struct Column {
  QString name;
  ColumnDef def;
  int at = 0;  // position in the row of its query
  Kind kind = Kind::Plain;
};

// A staff member's four exported values: name, first name, telephone, e-mail.
using Staff = std::array<QString, 4>;

// The order of the list is the order of the vector, and rows are read back by position, so the two
// must not diverge.
QString quoted(const QString& alias, const std::vector<ColumnDef>& columns) {
  QStringList list;
  for (const ColumnDef& c : columns) list << alias + QLatin1Char('.') + platform::quoteIdentifier(c.name);
  return list.join(QStringLiteral(", "));
}

QString storedText(const QVariant& stored) { return stored.isNull() ? QString() : stored.toString(); }

// The type held decides the form, a date for instance becoming 31.12.2004; a variant holding none
// of the four types gives empty text.
QString variantText(const core::Variant& value) {
  if (const auto* text = value.as<QString>()) return *text;
  if (const auto* number = value.as<core::Currency>()) return number->toString();
  if (const auto* flag = value.as<bool>()) return *flag ? QStringLiteral("True") : QStringLiteral("False");
  if (const auto* day = value.as<QDate>()) return day->toString(QStringLiteral("dd.MM.yyyy"));
  return {};
}

QString stammText(clients::StammTable table, const ColumnDef& def, const QVariant& stored) {
  return variantText(clients::stammFromStored(table, def, stored)).trimmed();
}

// A value of the deadline row: its texts are stored scrambled.
QString deadlineText(const ColumnDef& def, const QVariant& stored) {
  if (stored.isNull()) return {};
  if (platform::isTextType(def.type)) return core::fnEnDeCr(stored).trimmed();
  return platform::codec::fromStored(def.type, stored).toString().trimmed();
}

QString plainText(const ColumnDef& def, const QVariant& stored) {
  if (stored.isNull()) return {};
  return platform::codec::fromStored(def.type, stored).toString().trimmed();
}

// The heading of a column: its caption in the user's language, "_Kontakt" after the contact
// columns; "[name]" for a column without caption.
QString heading(const QString& column) {
  // For "Tel" the caption "DBTel" is looked up; when that is blank the heading is "[Tel]", so a
  // gap in the language file still leaves a recognisable column.
  QString text = core::GetSprachText(kCaptionPrefix + column);
  if (text.trimmed().isEmpty()) return QLatin1Char('[') + column + QLatin1Char(']');
  if (column.startsWith(QLatin1String("Kontakt"))) text += QStringLiteral("_Kontakt");
  return CleanExportHeader(text);
}

QString headingOrName(QString text, const QString& fallback) {
  if (text.trimmed().isEmpty()) return QLatin1Char('[') + fallback + QLatin1Char(']');
  return CleanExportHeader(text);
}

// Four headings for one column of the return, in the order of Staff, because writeLine spreads the
// same column over four cells.
std::array<QString, 4> staffHeadings(bool caseWorker) {
  const QString suffix = caseWorker ? QStringLiteral("_Sachbearbeiter") : QStringLiteral("_Mandatsleiter");
  const QString first = caseWorker ? core::GetSprachText(core::GetSprachText(QStringLiteral("DBSachbeID")))
                                   : core::GetSprachText(QStringLiteral("DBNameSt")) + suffix;
  return {headingOrName(first, caseWorker ? QStringLiteral("SachbeID") : QStringLiteral("MandatID")),
          headingOrName(core::GetSprachText(QStringLiteral("DBVornameSt")) + suffix, QStringLiteral("VornameSt")),
          headingOrName(core::GetSprachText(QStringLiteral("DBTel")) + suffix, QStringLiteral("Tel")),
          QStringLiteral("Email") + suffix};
}

// Serves both staff tables, which share their column names. When an id occurs twice the later row
// replaces the earlier one.
QHash<qint64, Staff> loadStaff(platform::Database& db, const char* table) {
  QHash<qint64, Staff> staff;
  must(db.selectEach(QStringLiteral("SELECT \"SachbID\", \"SachbName\", \"SachbVorname\", \"SachbTel\", \"SachbEmail\" "
                                    "FROM %1")
                         .arg(platform::quoteIdentifier(QLatin1String(table))),
                     {}, [&](const QVariantList& row) {
                       staff.insert(row.at(0).toLongLong(), {storedText(row.at(1)).trimmed(), storedText(row.at(2)).trimmed(),
                                                             storedText(row.at(3)).trimmed(), storedText(row.at(4)).trimmed()});
                     }));
  return staff;
}

// The district administrations of Bern give way to the authority the user chose for them.
qint64 bernAuthority() {
  const core::RegKeys& keys = core::regKeys();
  const QString setting = core::QueryRegValue(core::Hive::CurrentUser, keys.gRegKeyKind + QStringLiteral("\\BE"),
                                              QStringLiteral("KreisVerwaltungID"), QString::number(kDefaultKreisVerwaltung));
  // A setting that is not a whole number falls back to the default: "34" gives 34, while "abc" or
  // an empty text gives 31.
  bool whole = false;
  const qint64 id = setting.trimmed().toLongLong(&whole);
  return whole ? id : kDefaultKreisVerwaltung;
}

// The columns of a table in table order without those left out, and the rows of another
// query keyed by their first value, for the authority and deadline groups.
struct Group {
  std::vector<ColumnDef> columns;
  // Each list holds one text per entry of columns, in the same order; putGroup relies on this when
  // it indexes both with one counter.
  QHash<qint64, QStringList> rows;
};

// Meant for a single run: prepareColumns and the output buffer append to members, so a second run
// on the same object would double the columns. The database is held by reference and has to
// outlive the object.
class Exporter {
 public:
  // The marked ids come as text with "#" around each id, such as "#12#15#"; an empty text switches
  // the filter off.
  Exporter(platform::Database& db, bool withHeadings, const QString& markedIds)
      : db_(db), withHeadings_(withHeadings), marked_(markedIds) {}

  std::optional<QByteArray> run() {
    prepareColumns();
    loadLookups();
    // The export covers the year before the project's: with 2004 set, returns of tax year 2003.
    // This value belongs to the first placeholder, and mainQuery appends its own behind it.
    QVariantList params = {core::gProjekt().Year() - 1};
    const QString sql = mainQuery(params);
    bool any = false;
    must(db_.selectEach(sql, params, [&](const QVariantList& row) {
      // Headings wait for the first row, so a query without rows produces no bytes at all. The
      // flag is set before the filter on marked ids, so an empty result means that the query found
      // nothing, not that nothing was marked.
      if (!any && withHeadings_) writeHeadings();
      any = true;
      const QString id = storedText(row.at(returnId_));
      // The "#" on both sides prevents partial hits: id 12 is not found in "#112#".
      if (!marked_.isEmpty() && !marked_.contains(QLatin1Char('#') + id + QLatin1Char('#'))) return;
      writeLine(row);
    }));
    if (!any) return std::nullopt;
    return out_;
  }

 private:
  // Positions are counted over all columns, even those left out, since the query selects both
  // tables in full. With 40 client columns, the first column of the return sits at position 40.
  void prepareColumns() {
    const platform::TableDef client = must(db_.tableDef(QStringLiteral("A_SteuerPfl")));
    const platform::TableDef ret = must(db_.tableDef(QStringLiteral("A_SteuerPflV")));
    clientDefs_ = client.columns;
    returnDefs_ = ret.columns;
    int at = 0;
    for (const ColumnDef& c : client.columns) {
      if (is(c.name, "NameSt")) nameSt_ = at;
      if (!named(c.name, kClientLeftOut) && c.type != ColumnType::Boolean) clientColumns_.push_back({c.name, c, at, Kind::Plain});
      ++at;
    }
    for (const ColumnDef& c : ret.columns) {
      if (is(c.name, "SteuerPfVlID")) returnId_ = at;
      if (is(c.name, "Password")) password_ = at;
      if (is(c.name, "Adr1")) adr1_ = at;
      const bool flag = named(c.name, kReturnFlags);
      // A name on the left-out list loses in any case; a Boolean column passes only when it is one
      // of kReturnFlags.
      if (!named(c.name, kReturnLeftOut) && (c.type != ColumnType::Boolean || flag))
        returnColumns_.push_back({c.name, c, at, kindOf(c.name, flag)});
      ++at;
    }
    // These six positions follow the extra columns at the end of mainQuery's select list, in the
    // same order. A column added or moved there has to be added or moved here too.
    kantonAt_ = at++;
    typeKindAt_ = at++;
    typeNameAt_ = at++;
    gmdNameAt_ = at++;
    fristJurAt_ = at++;
    fristNatAt_ = at++;
    // The authority group keeps its Boolean columns, while the deadline group drops them.
    authority_.columns = keptColumns(QStringLiteral("FristBehoerde"), kAuthorityLeftOut, false);
    deadline_.columns = keptColumns(QStringLiteral("A_Frist"), kDeadlineLeftOut, true);
  }

  // Decides once per column how writeLine treats it, so that names are not compared again for each
  // row.
  static Kind kindOf(const QString& name, bool flag) {
    if (flag) return Kind::Flag;
    if (named(name, kConfidential)) return Kind::Confidential;
    if (named(name, kAttributes)) return Kind::Attribute;
    if (is(name, "VGmdID")) return Kind::Municipality;
    if (is(name, "SteTypID")) return Kind::ReturnType;
    if (is(name, "BriefAnrede")) return Kind::Salutation;
    if (is(name, "SachbeID")) return Kind::CaseWorker;
    if (is(name, "MandatID")) return Kind::MandateLeader;
    return Kind::Plain;
  }

  template <std::size_t N>
  std::vector<ColumnDef> keptColumns(const QString& table, const char* const (&leftOut)[N], bool withoutFlags) {
    std::vector<ColumnDef> kept;
    for (const ColumnDef& c : must(db_.tableDef(table)).columns)
      if (!named(c.name, leftOut) && !(withoutFlags && c.type == ColumnType::Boolean)) kept.push_back(c);
    return kept;
  }

  // Holds the lookup tables in memory, so that writing a line needs no further query. It needs the
  // kept columns of both groups, so prepareColumns has to run first.
  void loadLookups() {
    caseWorkers_ = loadStaff(db_, "A_Sachbearbeiter");
    mandateLeaders_ = loadStaff(db_, "A_Mandatsleiter");
    // Only names in the user's language are loaded; an attribute without one ends up as an empty
    // cell.
    must(db_.selectEach(QStringLiteral("SELECT a.\"AttributID\", b.\"AttrBez\" FROM \"Attribut\" a JOIN \"AttrBez\" b "
                                       "ON b.\"AttributID\" = a.\"AttributID\" WHERE b.\"SpracheID\" = ?"),
                        {core::gProjekt().Sprachwahl}, [&](const QVariantList& row) {
                          attributes_.insert(row.at(0).toLongLong(), storedText(row.at(1)).trimmed());
                        }));
    must(db_.selectEach(QStringLiteral("SELECT \"FristBeID\", %1 FROM \"FristBehoerde\"").arg(quoted(QStringLiteral("FristBehoerde"), authority_.columns)),
                        {}, [&](const QVariantList& row) {
                          const qint64 id = row.at(0).toLongLong();
                          // The first row for an authority id is kept and later ones are ignored.
                          if (authority_.rows.contains(id)) return;
                          QStringList values;
                          for (std::size_t i = 0; i < authority_.columns.size(); ++i) {
                            const ColumnDef& c = authority_.columns[i];
                            // The key takes position 0 of the row, which shifts each column by
                            // one.
                            QString value = plainText(c, row.at(static_cast<int>(i) + 1));
                            // A deadline keeps its day and month and moves to the project's year:
                            // "15.03.2001" keeps the six characters "15.03." and becomes
                            // "15.03.2004" when that year is 2004. Text that does not read as a
                            // date stays as it is.
                            if (is(c.name, "Frist") && core::readDate(value))
                              value = value.left(6) + QString::number(core::gProjekt().Year());
                            values << value;
                          }
                          authority_.rows.insert(id, values);
                        }));
    // A return can have several deadlines but has one line in the file, so the one with the lowest
    // FristID stands for it.
    must(db_.selectEach(QStringLiteral("SELECT d.\"SteuerPflVID\", %1 FROM \"A_Frist\" d WHERE d.\"FristID\" IN "
                                       "(SELECT MIN(\"FristID\") FROM \"A_Frist\" GROUP BY \"SteuerPflVID\")")
                            .arg(quoted(QStringLiteral("d"), deadline_.columns)),
                        {}, [&](const QVariantList& row) {
                          QStringList values;
                          for (std::size_t i = 0; i < deadline_.columns.size(); ++i)
                            values << deadlineText(deadline_.columns[i], row.at(static_cast<int>(i) + 1));
                          deadline_.rows.insert(row.at(0).toLongLong(), values);
                        }));
    bernAuthority_ = bernAuthority();
  }

  // Appends its parameters in the order of the placeholders, behind the tax year already in the
  // list. The inner joins drop returns without a matching type or year; the left joins keep those
  // whose client, canton or municipality is absent, with nulls in these columns.
  QString mainQuery(QVariantList& params) const {
    const core::Projekt& p = core::gProjekt();
    QString sql = QStringLiteral("SELECT ") + quoted(QStringLiteral("p"), clientDefs_) + QStringLiteral(", ") +
                  quoted(QStringLiteral("v"), returnDefs_) +
                  QStringLiteral(
                      ", k.\"KantonBez\", t.\"StPflTypID\", t.\"SteTypName\", g.\"GmdName\", g.\"FristJurID\", "
                      "g.\"FristNatID\" FROM \"A_SteuerPflV\" v JOIN \"SteTyp\" t ON t.\"SteTypID\" = v.\"SteTypID\" "
                      "JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\" LEFT JOIN \"A_SteuerPfl\" p ON p.\"SteuerPflID\" = "
                      "v.\"SteuerPflID\" LEFT JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\" LEFT JOIN "
                      "\"VGemeinde\" g ON g.\"VGmdID\" = v.\"VGmdID\" WHERE j.\"Steuerjahr\" = ?");
    // With a user set, an administrator gets the returns of all groups and others get those of
    // their own groups. Without a user, only returns that belong to no group are exported.
    if (p.User) {
      if (!p.Admin) {
        // The separator around the group number prevents partial hits, so group 1 does not match
        // inside 11. A return without a group makes the condition null and is left out for these
        // users.
        sql += QStringLiteral(" AND instr(?, ? || CAST(v.\"BGRuppe\" AS TEXT) || ?) > 0");
        params << p.BGruppen << QString(kGroupSep) << QString(kGroupSep);
      }
    } else {
      sql += QStringLiteral(" AND v.\"BGRuppe\" IS NULL");
    }
    // Returns of the same client stand together, and the order is the same on each run over the
    // same data.
    return sql + QStringLiteral(" ORDER BY v.\"SteuerPflID\", v.\"SteuerPfVlID\"");
  }

  // Cleaning comes before the CSV form, which has to see the final text. Each cell ends with a
  // semicolon, the last one of a line included.
  void put(QString value) {
    CleanExportValue(value);
    value = core::CsvCell(value);
    for (QChar c : std::as_const(value)) {
      // A character that Windows-1252 lacks becomes "?" rather than failing the whole export.
      const std::optional<unsigned char> byte = platform::win1252::fromUnicode(c);
      out_.append(byte ? static_cast<char>(*byte) : '?');
    }
    out_.append(';');
  }
  void endLine() { out_.append("\r\n"); }

  // Has to put exactly as many cells as writeLine, in the same order: client columns, canton,
  // return columns, authority, deadline. A change to one of the two methods needs its counterpart
  // in the other.
  void writeHeadings() {
    for (const Column& c : clientColumns_) put(heading(c.name));
    put(headingOrName(core::GetSprachText(QStringLiteral("Kanton")), QStringLiteral("Kanton")));
    for (const Column& c : returnColumns_) {
      if (c.kind == Kind::CaseWorker || c.kind == Kind::MandateLeader) {
        for (const QString& h : staffHeadings(c.kind == Kind::CaseWorker)) put(h);
      } else {
        put(heading(c.name));
      }
    }
    for (const ColumnDef& c : authority_.columns) put(heading(c.name));
    for (const ColumnDef& c : deadline_.columns) put(heading(c.name));
    endLine();
  }

  void writeLine(const QVariantList& row) {
    using clients::StammTable;
    for (const Column& c : clientColumns_) put(stammText(StammTable::SteuerPfl, c.def, row.at(c.at)));
    put(storedText(row.at(kantonAt_)).trimmed());
    // The password is stored scrambled, so it is unscrambled before the test for emptiness. A
    // table without that column counts as having no password.
    const bool confidential =
        password_ >= 0 && !core::fnEnDeCr(row.at(password_)).trimmed().isEmpty();
    for (const Column& c : returnColumns_) {
      const QVariant& stored = row.at(c.at);
      switch (c.kind) {
        case Kind::Plain: put(stammText(StammTable::SteuerPflV, c.def, stored)); break;
        case Kind::Flag: put(stored.toLongLong() != 0 ? QStringLiteral("X") : QString()); break;
        case Kind::Confidential:
          // The fixed text appears even where the value is empty, so the cell does not reveal
          // whether there is one.
          put(confidential ? QStringLiteral("Streng vertraulich") : stammText(StammTable::SteuerPflV, c.def, stored));
          break;
        case Kind::Attribute: put(stored.isNull() ? QString() : attributes_.value(stored.toLongLong())); break;
        // The cell shows the joined name instead of the stored id; an id without a municipality
        // gives an empty cell.
        case Kind::Municipality: put(stored.isNull() ? QString() : storedText(row.at(gmdNameAt_)).trimmed()); break;
        case Kind::ReturnType: put(storedText(row.at(typeNameAt_)).trimmed()); break;
        case Kind::Salutation: put(salutation(row, stammText(StammTable::SteuerPflV, c.def, stored))); break;
        case Kind::CaseWorker:
        case Kind::MandateLeader: {
          const auto& staff = c.kind == Kind::CaseWorker ? caseWorkers_ : mandateLeaders_;
          // A missing or unknown staff id still gives four empty texts, so the cells that follow
          // stay under their headings.
          const Staff member = stored.isNull() ? Staff{} : staff.value(stored.toLongLong());
          for (const QString& value : member) put(value);
          break;
        }
      }
    }
    putGroup(authority_, authorityOf(row));
    putGroup(deadline_, row.at(returnId_).toLongLong());
    endLine();
  }

  // A stored salutation wins. Otherwise it is built from the form of address and the client's
  // name: "Herr" and "Muster" give "Sehr geehrter Herr Muster". The comparison is exact, and any
  // other form of address gets the general salutation without a name.
  QString salutation(const QVariantList& row, const QString& stored) const {
    if (!stored.isEmpty()) return stored;
    const QString name = nameSt_ >= 0 ? stammText(clients::StammTable::SteuerPfl, clientDefs_[static_cast<std::size_t>(nameSt_)],
                                                  row.at(nameSt_))
                                      : QString();
    const QString adr1 = adr1_ >= 0 ? core::fnEnDeCr(row.at(adr1_)).trimmed() : QString();
    if (adr1 == QLatin1String("Herr und Frau")) return QStringLiteral("Sehr geehrte Herr und Frau ") + name;
    if (adr1 == QLatin1String("Herr")) return QStringLiteral("Sehr geehrter Herr ") + name;
    if (adr1 == QLatin1String("Frau")) return QStringLiteral("Sehr geehrte Frau ") + name;
    return QStringLiteral("Sehr geehrte Damen und Herren");
  }

  // The authority of the return's municipality by the type's kind; 0 for none.
  qint64 authorityOf(const QVariantList& row) const {
    const qint64 kind = row.at(typeKindAt_).toLongLong();
    // Kind 14 reads FristJurID and kind 13 FristNatID; any other kind has no authority and leaves
    // the group empty.
    const QVariant& id = kind == 14 ? row.at(fristJurAt_) : kind == 13 ? row.at(fristNatAt_) : QVariant();
    if (id.isNull()) return 0;
    const qint64 authority = id.toLongLong();
    // Ids 30 to 35 are all replaced by the configured authority: with the default, 33 becomes 31,
    // while 36 stays 36.
    return authority >= 30 && authority <= 35 ? bernAuthority_ : authority;
  }

  // Without a row for the key, one empty cell per column is written, which keeps later cells in
  // place. Key 0 stands for no key and is not looked up.
  void putGroup(const Group& group, qint64 key) {
    const auto found = key != 0 ? group.rows.constFind(key) : group.rows.constEnd();
    for (std::size_t i = 0; i < group.columns.size(); ++i)
      put(found != group.rows.constEnd() ? found->at(static_cast<qsizetype>(i)) : QString());
  }

  platform::Database& db_;
  bool withHeadings_;
  QString marked_;
  QByteArray out_;
  // All columns of the two tables in select order, for the query and for positions; the Column
  // lists below hold just the exported ones.
  std::vector<ColumnDef> clientDefs_;
  std::vector<ColumnDef> returnDefs_;
  std::vector<Column> clientColumns_;
  std::vector<Column> returnColumns_;
  // password_, adr1_ and nameSt_ stay -1 when the table lacks the column, and the code reading
  // them tests for that first.
  int returnId_ = -1, password_ = -1, adr1_ = -1, nameSt_ = -1;
  int kantonAt_ = 0, typeKindAt_ = 0, typeNameAt_ = 0, gmdNameAt_ = 0, fristJurAt_ = 0, fristNatAt_ = 0;
  Group authority_;
  Group deadline_;
  QHash<qint64, Staff> caseWorkers_;
  QHash<qint64, Staff> mandateLeaders_;
  QHash<qint64, QString> attributes_;
  qint64 bernAuthority_ = kDefaultKreisVerwaltung;
};

// Writes the file whole beside the target and renames it over; 0 or the system's error.
int writeWhole(const QString& path, const QByteArray& bytes) {
  std::error_code error;
  std::filesystem::create_directories(QFile::encodeName(QFileInfo(path).absolutePath()).toStdString(), error);
  if (error) return error.value();
  // The temporary file is placed beside the target because a rename replaces a file in one step
  // only within the same file system.
  QByteArray temp = QFile::encodeName(platform::besideTarget(path, QStringLiteral(".XXXXXX")));
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return errno;
  // Takes the error number as an argument, so it is read before close and unlink can overwrite
  // errno.
  auto fail = [&](int number) {
    ::close(fd);
    ::unlink(temp.constData());
    return number;
  };
  // mkstemp creates the file readable by its owner alone. The mode of an existing target is
  // carried over, and a new file gets 0644.
  struct stat existing {};
  const QByteArray target = QFile::encodeName(path);
  ::fchmod(fd, ::stat(target.constData(), &existing) == 0 ? existing.st_mode & 07777 : 0644);
  // A write may take fewer bytes than offered, so the loop goes on from where it stopped; an
  // interrupted call is simply repeated.
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    done += n;
  }
  // Closing can still report a failed write, so it is checked before the rename. The fail helper
  // is not used from here on, as it would close the descriptor a second time.
  if (::close(fd) != 0) {
    const int number = errno;
    ::unlink(temp.constData());
    return number;
  }
  // Up to this call a reader of the target sees the previous file, and a failure leaves that file
  // untouched.
  if (::rename(temp.constData(), target.constData()) != 0) {
    const int number = errno;
    ::unlink(temp.constData());
    return number;
  }
  return 0;
}

// Shows nothing when the language has no text of its own.
void tellFailure(int number, const QString& reason) {
  if (const auto text = AddressExportErrorText(core::gProjekt().Sprachwahl, number, reason))
    platform::dialogs().msgBoxVLM(*text, 16, core::gProjekt().Caption);
}

}  // namespace

// The folder is joined without a separator, so DbPfad has to end with one.
QString AdressenCsvPfad() { return core::gProjekt().DbPfad + QStringLiteral("Serienbrief/Adressen.csv"); }

platform::DbResult<std::optional<QByteArray>> AddressExportBytes(platform::Database& db, bool withHeadings,
                                                                 const QString& markedIds) {
  // Only database errors become a failed result; other exceptions pass through to the caller.
  try {
    return Exporter(db, withHeadings, markedIds).run();
  } catch (const platform::DbError& error) {
    return error;
  }
}

// Languages 1, 2 and 3 give German, French and Italian text, any other gives none. For the missing
// medium the reason is ignored and the first character of DbPfad is named as the drive.
std::optional<QString> AddressExportErrorText(std::int16_t language, int number, const QString& reason) {
  const QString drive = core::gProjekt().DbPfad.left(1);
  if (number == kMissingMedium) {
    switch (language) {
      case 1:
        return QStringLiteral("In Laufwerk ") + drive + QStringLiteral(" ist kein Datenträger eingelegt.\n") +
               QStringLiteral("Legen Sie einen Datenträger ein, und versuchen Sie es erneut.");
      case 2:
        return QStringLiteral("Il n'y a pas de disque dans le dispositif ") + drive + QStringLiteral(".\n") +
               QStringLiteral("Introduisez un disque, puis recommencer.");
      case 3:
        return QStringLiteral("Nell'unità ") + drive + QStringLiteral(" non è stato inserito un dischetto.\n") +
               QStringLiteral("Inserire un dischetto e riprovare.");
      default: return std::nullopt;
    }
  }
  const QString nr = QStringLiteral(" ") + QString::number(number);
  switch (language) {
    case 1: return reason + QStringLiteral(" Err. Nr. ") + nr + QStringLiteral("\nÜbernahme nicht durchgeführt.");
    case 2:
      return reason + QStringLiteral(" Err. N° ") + nr + QStringLiteral("\nLe transfert des données n'a pas été accompli.");
    case 3:
      return reason + QStringLiteral(" Err. No ") + nr + QStringLiteral("\nIl trasferimento dei dati non è stato compiuto.");
    default: return std::nullopt;
  }
}

// Returns true only when the file has been written. The bytes are complete before the disk is
// touched, so a database error leaves an earlier export as it was.
bool Kopieren(bool withHeadings) {
  core::enterProc(QStringLiteral("Kund_Exp.Kopieren"));
  platform::Database& db = clients::kundeDb();
  auto bytes = AddressExportBytes(db, withHeadings, clients::gMarkedIds());
  if (!bytes.ok()) {
    tellFailure(bytes.error().number, bytes.error().description());
    return false;
  }
  if (!bytes.value()) {
    // The file of an earlier export stays, and is not opened as if it were this one.
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("msgAdressenKeineErklaerung")), 48,
                                  core::gProjekt().Caption);
    return false;
  }
  const QString path = AdressenCsvPfad();
  // Repeats only while the medium is missing and the user chooses to retry; the same bytes are
  // written again without a new query.
  for (;;) {
    const int number = writeWhole(path, *bytes.value());
    if (number == 0) return true;
    if (number == ENOMEDIUM) {
      const auto text = AddressExportErrorText(core::gProjekt().Sprachwahl, kMissingMedium, QString());
      if (!text) return false;
      if (platform::dialogs().msgBoxVLM(*text, 21, core::gProjekt().Caption) == core::kBtnWiederholen) continue;
      return false;
    }
    // Other system errors share one error number in the message; the system's text and the path
    // tell them apart.
    tellFailure(core::errc::kPathFileAccess,
                QString::fromLocal8Bit(std::strerror(number)) + QStringLiteral(": ") + path);
    return false;
  }
}

}  // namespace office
