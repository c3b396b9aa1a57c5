/*
 * Turns export records of the address list into clients and returns in the client database, and
 * carries a newer record into the open return's fields. SyncVertecMarked checks the marked rows,
 * looks up municipality and return type, and hands each record to ImportVertecRecord, which writes
 * the client and passes on to ImportVertecReturn for the return. These two rely on the checks and
 * the transaction of their caller and report failure by exception. The separate path for the open
 * return compares dates, asks the user and changes only gFelder. Personal values are scrambled in
 * the tables but plain in gFelder.
 */
#include "clients/VertecSync.h"

#include "clients/DbAccess.h"
#include "clients/Kunde.h"
#include "clients/ReturnHooks.h"
#include "clients/StammChecks.h"
#include "clients/StammLookups.h"
#include "clients/Vertreter.h"
#include "core/Dates.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Guid.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"
#include "core/Scrambler.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Transaction.h"

#include <QDate>
#include <QStringList>

#include <algorithm>

namespace clients {
namespace {

// Stands in VGmdID of a new return when the municipality was not found, that is, when the lookup
// gave 0.
constexpr std::int32_t kNoGemeinde = 3008;
// The SachbeID and MandatID that a new return starts with.
constexpr std::int32_t kNobody = 1;
// The record's sex is not read: each new client starts with this GeschlechtID.
constexpr std::int32_t kMale = 6;
// ZivilstandID of a new return when the record is for a couple; otherwise kSingle is used. An
// existing return keeps its value.
constexpr std::int32_t kMarried = 9;
constexpr std::int32_t kSingle = 8;
// Longer street texts are cut to this length before they are scrambled and stored.
constexpr int kStreetLength = 50;
constexpr int kYesNoQuestion = 4 + 32;
constexpr int kYes = 6;

// The fields of a record; a field the record lacks is empty.
class Record {
 public:
  // Splitting keeps empty fields, so the positions stay fixed: in "17;03.05.2023;P" field 0 is the
  // id, 1 the date and 2 the kind. A short record reads as empty from its end on.
  explicit Record(const QString& text) : fields_(text.split(QLatin1Char(';'))) {}
  QString operator[](int n) const { return n < fields_.size() ? fields_.at(n) : QString(); }
  bool couple() const { return (*this)[2] == QLatin1String("P"); }

 private:
  QStringList fields_;
};

std::optional<QDate> recordDate(const QString& text) {
  // Is_Datum works on a copy, so the caller's text stays as it was. Its result must then parse as
  // day, month and year, or the date counts as missing.
  QString entry = text;
  const QDate date = QDate::fromString(core::Is_Datum(entry, true, QString(), QStringLiteral("DD.MM.YYYY")),
                                       QStringLiteral("dd.MM.yyyy"));
  if (!date.isValid()) return std::nullopt;
  return date;
}

QVariant storedDate(const QString& text) {
  const std::optional<QDate> date = recordDate(text);
  return date ? QVariant(date->toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
}

// An old number from which a birth date can be read.
bool isOldNumber(const QString& number) { return !BirthDateFromAHVNr(number).isEmpty(); }

// An empty text becomes Null instead of a scrambled empty text. The same fnEnDeCr also
// unscrambles, as highestClientNumber shows.
QVariant scrambled(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(core::fnEnDeCr(text)); }

QString today() { return platform::clock::today().toString(QStringLiteral("yyyy-MM-dd")); }

// Sets columns of one row by its id column; every value bound.
void updateRow(const QString& table, const QString& idColumn, std::int32_t id,
               const std::vector<std::pair<QString, QVariant>>& values) {
  // Table and column names go into the SQL text itself, so they must be constants of the code and
  // never record data. The id is added last to match the final placeholder, and the list of values
  // must not be empty.
  QStringList assignments;
  QVariantList params;
  for (const auto& [column, value] : values) {
    assignments << QLatin1Char('"') + column + QStringLiteral("\" = ?");
    params << value;
  }
  params << id;
  take(kundeDb().execute(QStringLiteral("UPDATE \"%1\" SET %2 WHERE \"%3\" = ?")
                             .arg(table, assignments.join(QStringLiteral(", ")), idColumn),
                         params));
}

// The highest numeric client number of the database.
std::int32_t highestClientNumber() {
  // The numbers are stored scrambled, so the database cannot find the maximum; each one is
  // unscrambled and compared here. Texts that are not whole numbers are passed over: "12", "A7"
  // and "9" give 12, an empty table 0.
  std::int32_t highest = 0;
  for (const QVariantList& row : take(kundeDb().select(QStringLiteral("SELECT \"STPflNummer\" FROM \"A_SteuerPfl\""))).rows) {
    bool numeric = false;
    const std::int32_t number = core::fnEnDeCr(row.at(0)).trimmed().toInt(&numeric);
    if (numeric) highest = std::max(highest, number);
  }
  return highest;
}

void setFeld(const char* column, const QString& value) { core::gFelder().Item(QLatin1String(column)).Wert = value; }

}  // namespace

// ImportVertecRecord converts the id without testing it, and a bad one would become 0. The test
// for a whole number that fits 32 bits is therefore made here, before the import.
bool IsUsableVertecRecord(const QString& record) {
  if (!IsImportLineForNatJur(record)) return false;
  const Record fields(record);
  bool whole = false;
  fields[0].trimmed().toInt(&whole);
  return whole && recordDate(fields[1]).has_value();
}

bool SyncVertecMarked(MarkedRows& rows) {
  core::enterProc(QStringLiteral("SyncVertecMarked"));
  const core::Projekt& p = core::gProjekt();
  // Remembered because creating clients counts the shared number up. After a rollback those
  // numbers were not used, so the catch block puts the old value back.
  const std::int32_t highestBefore = gHighestClientNo();
  try {
    auto transaction = take(platform::Transaction::begin(kundeDb()));
    // The counter is only ever raised to the database's maximum, never lowered: a counter of 120
    // and a table maximum of 115 make the next new client 121.
    gHighestClientNo() = std::max(gHighestClientNo(), highestClientNumber());
    const int last = rows.columnCount() - 1;
    for (int row = 0; row < rows.rowCount(); ++row) {
      // Just the text -1 marks a row here, unlike IsMarkedRow, which also takes 1. Unusable
      // records are skipped without a message, and a run without marked rows still gives true.
      if (rows.cell(row, 0).trimmed() != QLatin1String("-1") || rows.isHidden(row)) continue;
      const QString record = rows.cell(row, last);
      if (!IsUsableVertecRecord(record)) continue;
      const QString kanton = rows.cell(row, 4);
      const std::int32_t gemeinde = FindVGmdIDByName(rows.cell(row, 5), kanton);
      // Return types belong to a tax year, so the name is looked up for the program year minus
      // one. An unknown type is passed on as 0, which makes ImportVertecReturn fall back to the
      // project's type for a new client.
      const std::int16_t type =
          core::GetSteTypIDByName(static_cast<std::int16_t>(p.Year() - 1), kanton, rows.cell(row, 6));
      ImportVertecRecord(record, type < 0 ? std::int16_t{0} : type, gemeinde);
    }
    check(transaction.commit());
    return true;
  } catch (const core::Error& error) {
    gHighestClientNo() = highestBefore;
    platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()), 16,
                                  p.Caption);
    return false;
  }
}

void ImportVertecRecord(const QString& record, std::int16_t steTypId, std::int32_t vgmdId) {
  const Record f(record);
  const std::int32_t vertecId = f[0].trimmed().toInt();
  // An old number is stored with the client, any other with the return. The same test in
  // ImportVertecReturn decides the other half, so the two must stay in step.
  const bool oldNumber = isOldNumber(f[7]);
  const auto found = take(kundeDb().select(
      QStringLiteral("SELECT \"SteuerPflID\" FROM \"A_SteuerPfl\" WHERE \"VertecID\" = ? ORDER BY \"SteuerPflID\""),
      {vertecId}));
  if (found.rows.empty()) {
    // Counted up before use, so that several new clients in one run get different numbers although
    // the table maximum was read once.
    const std::int32_t number = ++gHighestClientNo();
    const auto made = take(kundeDb().select(
        QStringLiteral("INSERT INTO \"A_SteuerPfl\" (\"GUI\", \"VertecID\", \"VertecImportDate\", \"NameSt\","
                       " \"VornameSt\", \"GeburtsDSt\", \"GeschlechtID\", \"STPflNummer\", \"AHVNrSt\")"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING \"SteuerPflID\""),
        {core::NewGUID(), vertecId, storedDate(f[1]), scrambled(f[5]), scrambled(f[3]), scrambled(f[9]), kMale,
         scrambled(QString::number(number)), oldNumber ? scrambled(f[7]) : QVariant()}));
    ImportVertecReturn(record, made.rows.front().at(0).toInt(), steTypId, vgmdId, true);
    return;
  }
  // Several clients may carry the same id; each is updated together with its own return of the
  // type. The client number and sex are left alone.
  for (const QVariantList& client : found.rows) {
    const std::int32_t id = client.at(0).toInt();
    std::vector<std::pair<QString, QVariant>> values = {
        {QStringLiteral("VertecImportValue"), scrambled(record)}, {QStringLiteral("VertecImportDate"), storedDate(f[1])},
        {QStringLiteral("NameSt"), scrambled(f[5])},              {QStringLiteral("VornameSt"), scrambled(f[3])},
        {QStringLiteral("GeburtsDSt"), scrambled(f[9])}};
    if (oldNumber) values.emplace_back(QStringLiteral("AHVNrSt"), scrambled(f[7]));
    updateRow(QStringLiteral("A_SteuerPfl"), QStringLiteral("SteuerPflID"), id, values);
    ImportVertecReturn(record, id, steTypId, vgmdId, false);
  }
}

void ImportVertecReturn(const QString& record, std::int32_t steuerPflId, std::int16_t steTypId, std::int32_t vgmdId,
                        bool newClient) {
  const Record f(record);
  // When a client has several returns of the type, the one with the lowest id is taken.
  const auto found = take(kundeDb().select(QStringLiteral("SELECT \"SteuerPfVlID\" FROM \"A_SteuerPflV\" WHERE"
                                                          " \"SteuerPflID\" = ? AND \"SteTypID\" = ?"
                                                          " ORDER BY \"SteuerPfVlID\" LIMIT 1"),
                                           {steuerPflId, steTypId}));
  std::int32_t returnId = 0;
  if (found.rows.empty()) {
    // A known client without a return of this type gets none from the import; a return is created
    // just for a client made in the same call.
    if (!newClient) return;
    std::int16_t type = steTypId;
    if (type <= 0) {
      platform::dialogs().msgBoxVLM(QStringLiteral("Sitzkanton fehlt"), 0, core::gProjekt().Caption);
      type = core::gProjekt().STETyp;
    }
    const auto made = take(kundeDb().select(
        QStringLiteral("INSERT INTO \"A_SteuerPflV\" (\"GUI\", \"SteuerPflID\", \"VGmdID\", \"SteTypID\","
                       " \"SachbeID\", \"MandatID\", \"ZivilstandID\") VALUES (?, ?, ?, ?, ?, ?, ?)"
                       " RETURNING \"SteuerPfVlID\""),
        {core::NewGUID(), steuerPflId, vgmdId == 0 ? kNoGemeinde : vgmdId, type, kNobody, kNobody,
         f.couple() ? kMarried : kSingle}));
    returnId = made.rows.front().at(0).toInt();
  } else {
    returnId = found.rows.front().at(0).toInt();
  }

  // From here on new and existing returns are treated alike: the insert above sets keys and
  // defaults, and this update fills in the address data.
  std::vector<std::pair<QString, QVariant>> values;
  if (!isOldNumber(f[7])) values.emplace_back(QStringLiteral("NeueAHVNrST"), scrambled(f[7]));
  values.insert(values.end(), {{QStringLiteral("VertecImportDate"), storedDate(f[1])},
                               {QStringLiteral("Adr1"), scrambled(f[11])},
                               {QStringLiteral("Strasse"), scrambled(f[12].left(kStreetLength))},
                               {QStringLiteral("PLZ"), scrambled(f[13])},
                               {QStringLiteral("Ort"), scrambled(f[14])},
                               {QStringLiteral("Land"), scrambled(f[15])},
                               {QStringLiteral("TelGSt"), scrambled(f[16])},
                               {QStringLiteral("TelPrivat"), scrambled(f[17])}});
  // The spouse's columns are written just for a couple, so a single person's record does not empty
  // them. Both kinds of the spouse's number belong to the return, unlike the client's own.
  if (f.couple()) {
    values.insert(values.end(), {{QStringLiteral("NameEG"), scrambled(f[6])},
                                 {QStringLiteral("VornameEG"), scrambled(f[4])},
                                 {QStringLiteral("GeburtsDEG"), scrambled(f[10])}});
    values.emplace_back(isOldNumber(f[8]) ? QStringLiteral("AHVNrEG") : QStringLiteral("NeueAHVNrEG"), scrambled(f[8]));
  }
  values.insert(values.end(), {{QStringLiteral("EmailSt"), scrambled(f[18])}, {QStringLiteral("Modified"), today()}});
  updateRow(QStringLiteral("A_SteuerPflV"), QStringLiteral("SteuerPfVlID"), returnId, values);
}

QString FindVertecClient(QString& steTypName, QString& gmdName, QString& kanton, std::int32_t vertecId) {
  const std::int16_t year = static_cast<std::int16_t>(core::gProjekt().Year() - 1);
  QString date;
  const auto clients = take(kundeDb().select(
      QStringLiteral("SELECT \"SteuerPflID\", \"VertecImportDate\" FROM \"A_SteuerPfl\" WHERE \"VertecID\" = ?"
                     " ORDER BY \"SteuerPflID\""),
      {vertecId}));
  // Later clients overwrite earlier results. The date is that of the last client, while the three
  // names come from the last one that has a return of that year; they stay untouched when there is
  // none.
  for (const QVariantList& client : clients.rows) {
    const QDate stored = QDate::fromString(client.at(1).toString(), QStringLiteral("yyyy-MM-dd"));
    date = stored.isValid() ? stored.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    const auto found = take(kundeDb().select(
        QStringLiteral("SELECT t.\"SteTypName\", g.\"GmdName\", k.\"KantonBez\" FROM \"A_SteuerPflV\" r"
                       " INNER JOIN \"SteTyp\" t ON t.\"SteTypID\" = r.\"SteTypID\""
                       " INNER JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\""
                       " INNER JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\""
                       " LEFT JOIN \"VGemeinde\" g ON g.\"VGmdID\" = r.\"VGmdID\""
                       " WHERE r.\"SteuerPflID\" = ? AND j.\"Steuerjahr\" = ? ORDER BY r.\"SteuerPfVlID\" LIMIT 1"),
        {client.at(0), year}));
    if (found.rows.empty()) continue;
    steTypName = found.rows.front().at(0).toString();
    gmdName = found.rows.front().at(1).toString();
    kanton = found.rows.front().at(2).toString();
  }
  return date;
}

std::int32_t FindVGmdIDByName(const QString& gmdName, const QString& kanton) {
  const QString canton = kanton.isEmpty() ? gKunde().Kanton : kanton;
  const auto rows = take(kundeDb().select(QStringLiteral("SELECT g.\"VGmdID\" FROM \"VGemeinde\" g"
                                                         " INNER JOIN \"Bezirk\" b ON b.\"BezirkID\" = g.\"BezirkID\""
                                                         " INNER JOIN \"Kanton\" k ON k.\"KantonID\" = b.\"KantonID\""
                                                         " WHERE g.\"GmdName\" = ? AND k.\"KantonBez\" = ?"
                                                         " ORDER BY g.\"VGmdID\" LIMIT 1"),
                                          {gmdName, canton}));
  // 0 means not found, which ImportVertecReturn replaces with kNoGemeinde.
  return rows.rows.empty() ? 0 : rows.rows.front().at(0).toInt();
}

void OfferVertecUpdate(const QString& importValue, const QString& importDate) {
  if (importDate.trimmed().isEmpty() || importValue.isEmpty()) return;
  const std::optional<QDate> returnDate = recordDate(importDate);
  const std::optional<QDate> recordDay = recordDate(Record(importValue)[1]);
  // Equal dates raise no question: a return of 03.05.2023 is offered a record of 04.05.2023, but
  // not one of 03.05.2023. If either date is unreadable, nothing is asked.
  if (!returnDate || !recordDay || *returnDate >= *recordDay) return;
  const int answer = platform::dialogs().msgBoxVLM(
      QStringLiteral("Die Adressdaten sind in Vertec aktualisiert worden. Soll diese Aktualisierung auch für diese "
                     "Steuererklärung vorgenommen werden?"),
      kYesNoQuestion, QStringLiteral("Adressdatenaktualisierung"));
  if (answer == kYes) ApplyVertecToFelder(importValue);
}

void ApplyVertecToFelder(const QString& record) {
  const Record f(record);
  // Taking over the record's date as well keeps OfferVertecUpdate from offering the same record
  // again once this value is stored.
  setFeld("VertecImportDate", f[1]);
  setFeld("VornameSt", f[3]);
  setFeld("VornameEG", f[4]);
  setFeld("NameSt", f[5]);
  setFeld("NameEG", f[6]);
  setFeld(isOldNumber(f[7]) ? "AHVNrSt" : "NeueAHVNrST", f[7]);
  setFeld(isOldNumber(f[8]) ? "AHVNrEG" : "NeueAHVNrEG", f[8]);
  setFeld("GeburtsDSt", f[9]);
  setFeld("GeburtsDEG", f[10]);
  setFeld("Adr1", f[11]);
  setFeld("Strasse", f[12]);
  setFeld("PLZ", f[13]);
  setFeld("Ort", f[14]);
  setFeld("Land", f[15]);
  setFeld("TelGSt", f[16]);
  setFeld("TelPrivat", f[17]);
  setFeld("EmailSt", f[18]);
  // Nothing is written to the database here; the flag marks the field set as changed.
  core::gFelder().Changed = true;
}

}  // namespace clients
