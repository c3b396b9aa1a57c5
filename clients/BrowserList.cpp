/*
 * Reads the returns for the browser from the client database, converts their stored values to
 * display texts, and deletes returns from both databases. The list query and the password lookup
 * share the same joins, so a return that the joins drop is missing from both. Database failures
 * surface as core::Error; only the deletion catches them and turns them into a message. The column
 * widths travel as one text in which U+00FF follows each value, and the same character encloses
 * the group numbers in the access check.
 */
#include "clients/BrowserList.h"

#include "clients/DbAccess.h"
#include "clients/KundeInit.h"
#include "core/CantonLayer.h"
#include "core/DbState.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "platform/ColumnCodec.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Transaction.h"

#include <QFileInfo>

#include <algorithm>

namespace clients {
namespace {

const QChar kSep(0xFF);

// The joins of the list: a return drops out when one of its rows is missing.
const QString kJoins = QStringLiteral(
    " FROM \"A_SteuerPflV\" v"
    " INNER JOIN \"A_SteuerPfl\" p ON p.\"SteuerPflID\" = v.\"SteuerPflID\""
    " INNER JOIN \"SteTyp\" t ON t.\"SteTypID\" = v.\"SteTypID\""
    " INNER JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\""
    " INNER JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\""
    " INNER JOIN \"Attribut\" a ON a.\"AttributID\" = t.\"StPflTypID\""
    " INNER JOIN \"AttrBez\" b ON b.\"AttributID\" = a.\"AttributID\""
    " INNER JOIN \"VGemeinde\" g ON g.\"VGmdID\" = v.\"VGmdID\""
    " INNER JOIN \"A_Sachbearbeiter\" s ON s.\"SachbID\" = v.\"SachbeID\""
    " INNER JOIN \"A_Mandatsleiter\" m ON m.\"SachbID\" = v.\"MandatID\"");

// The texts of "Ja" and "Nein", looked up once per list.
struct YesNo {
  QString yes = core::GetSprachText(QStringLiteral("Ja"));
  QString no = core::GetSprachText(QStringLiteral("Nein"));
};

QString boolText(const QVariant& stored, const YesNo& texts) {
  // A missing or null value counts as no, and so does text that does not convert to a number.
  const bool set = stored.isValid() && !stored.isNull() && stored.toInt() != 0;
  return set ? texts.yes : texts.no;
}

QString dateText(const QVariant& stored) {
  return platform::codec::fromStored(platform::ColumnType::Date, stored).toString();
}

// Null is answered here, before the value reaches fnEnDeCr.
QString plain(const QVariant& stored) { return stored.isNull() ? QString() : core::fnEnDeCr(stored); }

const std::vector<int> kEarlierWidths = {300, 990, 1095, 540, 1125, 930, 1365, 1275, 1080, 510, 1245,
                                          50,  600, 1245, 1080, 1200, 1305, 930, 660,  600, 1125};

}  // namespace

QString AllEntry(std::int16_t language) {
  return QLatin1Char('(') + core::GetSprachText(QStringLiteral("Alle"), language) + QLatin1Char(')');
}

QString NonEmptyEntry(std::int16_t language) {
  return QLatin1Char('(') + core::GetSprachText(QStringLiteral("Nicht leer"), language) + QLatin1Char(')');
}

bool IsAllEntry(const QString& text) {
  // Tries all three languages, so an entry built before a change of language is still recognised.
  // The comparison is exact, which is why callers trim first.
  for (std::int16_t language = 1; language <= 3; ++language)
    if (text == AllEntry(language)) return true;
  return false;
}

bool IsNonEmptyEntry(const QString& text) {
  for (std::int16_t language = 1; language <= 3; ++language)
    if (text == NonEmptyEntry(language)) return true;
  return false;
}

// Builds the query and its parameters side by side. The placeholders are positional, so each added
// condition must append its values in the same order as its text. The order of the selected
// columns is the order of the cells, and both the column tests below and the grid rely on those
// positions.
std::vector<QStringList> LoadBrowserList(std::int32_t year, const QString& kanton) {
  const core::Projekt& p = core::gProjekt();
  if (year == 0) year = p.Year() - 1;
  QString sql = QStringLiteral(
                    "SELECT b.\"AttrBez\", p.\"SteuerPflID\", v.\"SteuerPfVlID\", p.\"STPflNummer\", v.\"RegisterNr\","
                    " v.\"PID\", v.\"KurzBez\", p.\"NameSt\", p.\"VornameSt\", v.\"PLZ\", v.\"Ort\", j.\"Steuerjahr\","
                    " k.\"KantonBez\", t.\"SteTypName\", g.\"GmdName\", s.\"SachbKurzBez\", v.\"Modified\","
                    " v.\"FormErhalten\", v.\"Erledigt\", v.\"Inaktiv\", v.\"Kommentar\", v.\"NebenDomizil\","
                    " m.\"SachbKurzBez\", v.\"Laufkunde\"") +
                kJoins + QStringLiteral(" WHERE b.\"SpracheID\" = ? AND j.\"Steuerjahr\" = ?");
  QVariantList params = {p.Sprachwahl, year};
  const QString canton = kanton.trimmed();
  if (!canton.isEmpty() && !IsAllEntry(canton)) {
    sql += QStringLiteral(" AND k.\"KantonBez\" = ?");
    params << canton;
  }
  // With User set, an administrator sees every group and others see only the groups in BGruppen.
  // Without it, only returns that have no group are listed.
  if (p.User) {
    if (!p.Admin) {
      // The separators on both sides make the match cover a whole number: group 1 is not found in
      // a list that holds only 12. A return with a null group gives a null search text, so the
      // condition fails and the row is left out.
      sql += QStringLiteral(" AND instr(?, ? || CAST(v.\"BGRuppe\" AS TEXT) || ?) > 0");
      params << p.BGruppen << QString(kSep) << QString(kSep);
    }
  } else {
    sql += QStringLiteral(" AND v.\"BGRuppe\" IS NULL");
  }
  sql += QStringLiteral(
      " ORDER BY k.\"KantonBez\", g.\"GmdName\", v.\"PLZ\", p.\"NameSt\", p.\"VornameSt\", p.\"SteuerPflID\"");
  const YesNo yesNo;
  std::vector<QStringList> list;
  check(kundeDb().selectEach(sql, params, [&](const QVariantList& row) {
    QStringList cells;
    cells.reserve(kBrowserColumns);
    // The cells must be filled from left to right, because column 14 compares the canton already
    // placed in cells.at(12) with the project's canton.
    for (int c = 0; c < kBrowserColumns; ++c) {
      const QVariant& v = row.at(c);
      if (c == 0) {
        // The first selected column is not shown; an empty cell holds its place so that the later
        // positions stay aligned.
        cells << QString();
      } else if ((c >= 3 && c <= 10) || c == 20) {
        cells << plain(v);
      } else if (c == 16) {
        cells << dateText(v).left(10);
      } else if (c == 17 || c == 18) {
        cells << dateText(v);
      } else if (c == 19 || c == 21 || c == 23) {
        cells << boolText(v, yesNo);
      } else if (c == 14 && !v.isNull() && cells.at(12) == p.Kanton()) {
        // A municipality of the build's canton under the name the build shows.
        cells << core::cantonLayer().GetGmdName(v.toString());
      } else {
        cells << (v.isNull() ? QString() : v.toString());
      }
    }
    list.push_back(std::move(cells));
  }));
  return list;
}

std::int32_t HighestClientNo() {
  // The numbers are stored scrambled, so the database cannot determine the maximum; each one is
  // unscrambled and compared here.
  const platform::SqlRows rows = take(kundeDb().select(QStringLiteral("SELECT \"STPflNummer\" FROM \"A_SteuerPfl\"")));
  std::int32_t highest = 0;
  for (const QVariantList& row : rows.rows) {
    bool ok = false;
    const qlonglong number = plain(row.at(0)).trimmed().toLongLong(&ok);
    // The value is parsed as 64 bits so that the range can be tested before narrowing. 2147483648
    // is skipped, not cut down to fit, and negative numbers never exceed the starting 0.
    if (ok && number > highest && number <= std::numeric_limits<std::int32_t>::max())
      highest = static_cast<std::int32_t>(number);
  }
  return highest;
}

std::optional<QString> ReadReturnPassword(std::int32_t returnId) {
  const platform::SqlRows rows =
      take(kundeDb().select(QStringLiteral("SELECT v.\"Password\"") + kJoins +
                                QStringLiteral(" WHERE v.\"SteuerPfVlID\" = ? AND b.\"SpracheID\" = ?"),
                            {returnId, core::gProjekt().Sprachwahl}));
  // No row means that the return does not exist or that one of the joins has no partner for it. A
  // null password, by contrast, comes back from plain as an empty text.
  if (rows.rows.empty()) return std::nullopt;
  return plain(rows.rows.front().at(0));
}

std::vector<int> BrowserColumnWidths(const QString& stored) {
  QString list = stored;
  // Counts separators, not fields. As every value is followed by one, 24 separators mean 24
  // values, and the empty field that split yields after the last one is dropped by the loop bound.
  const qsizetype count = list.count(kSep);
  if (count == 22) {
    list += QStringLiteral("1125") + kSep + QStringLiteral("600") + kSep;
  } else if (count != kBrowserColumns) {
    list.clear();
    for (int width : kEarlierWidths) list += QString::number(width) + kSep;
    list += QStringLiteral("1125") + kSep + QStringLiteral("600") + kSep;
  }
  const QStringList fields = list.split(kSep);
  std::vector<int> widths(kBrowserColumns, 0);
  for (int c = 0; c < kBrowserColumns && c < fields.size(); ++c) widths[c] = fields.at(c).trimmed().toInt();
  // A field that is empty or not a number also reads as 0, so this covers an unreadable width in
  // column 21 as well.
  if (widths[21] == 0) widths[21] = 660;
  return widths;
}

QString StoredColumnWidths(const std::vector<int>& widths) {
  QString stored;
  // The minimum of 50 keeps a column dragged to nothing from being stored as 0. Given 24 widths,
  // the text has the 24 separators that BrowserColumnWidths accepts unchanged.
  for (int width : widths) stored += QString::number(std::max(50, width)) + kSep;
  return stored;
}

// Holds two transactions open together and commits neither until the deletes in both databases
// have succeeded. Any core::Error before the first commit leaves the function with both
// uncommitted. Whether this is the client's only return is the caller's to determine; it is not
// checked here.
bool DeleteReturnData(bool onlyReturn, std::int32_t clientId, std::int32_t returnId) {
  try {
    platform::Database& kunde = kundeDb();
    std::optional<platform::Database> formData;
    // Declared after the database it works on, so that it is destroyed first, while the connection
    // is still open.
    std::optional<platform::Transaction> formTx;
    const QString wanted = GetProjDBPfad(returnId);
    const QString path = wanted.isEmpty() ? QString() : platform::resolvePath(wanted);
    // Without a form-data file there is nothing to delete there; formTx stays empty and only the
    // client database is changed.
    if (!path.isEmpty() && QFileInfo::exists(path)) {
      formData.emplace(take(core::openDatabase(path, {})));
      formTx.emplace(take(platform::Transaction::begin(*formData)));
      // In these tables one character precedes the return id in Kunde_Nr, so "X1234" belongs to
      // return 1234. The id is bound as text because substr yields text, which SQLite does not
      // treat as equal to a number.
      for (const char* table : {"FORMULARE", "ZUSTAND", "UEBERGABE"})
        take(formData->execute(
            QStringLiteral("DELETE FROM \"%1\" WHERE substr(\"Kunde_Nr\", 2) = ?").arg(QLatin1String(table)),
            {QString::number(returnId)}));
      // Here Kunde_Nr is the return id itself, so it is compared whole and bound as a number.
      for (const char* table : {"AUFSTELLUNG", "FRAGEN", "ASSISTENT"})
        take(formData->execute(QStringLiteral("DELETE FROM \"%1\" WHERE \"Kunde_Nr\" = ?").arg(QLatin1String(table)),
                               {returnId}));
    }
    platform::Transaction clientTx = take(platform::Transaction::begin(kunde));
    take(kunde.execute(QStringLiteral("DELETE FROM \"A_Frist\" WHERE \"SteuerPflVID\" = ?"), {returnId}));
    take(kunde.execute(QStringLiteral("DELETE FROM \"A_SteuerPflV\" WHERE \"SteuerPfVlID\" = ?"), {returnId}));
    // clientId matters only in this case; otherwise the client row stays for the client's other
    // returns.
    if (onlyReturn)
      take(kunde.execute(QStringLiteral("DELETE FROM \"A_SteuerPfl\" WHERE \"SteuerPflID\" = ?"), {clientId}));
    // The client database first: form rows left behind by a failure after it are never read
    // again, a return without its form rows would be.
    check(clientTx.commit());
    if (formTx) check(formTx->commit());
    return true;
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()), 0,
                                  core::gProjekt().Caption);
    return false;
  }
}

}  // namespace clients
