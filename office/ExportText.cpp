/*
 * Cleans values and captions for a text file that has no quoting, and fetches the readable text
 * behind an id from the database. The cleaning functions work on the string alone; the lookup
 * picks one query by field name and runs it through a helper that reads the first column of the
 * first row. No error is reported: a failed query, a missing row and NULL all give the caller an
 * empty text.
 */
#include "office/ExportText.h"

#include "core/Projekt.h"
#include "platform/Database.h"

namespace office {
namespace {

QString firstValue(platform::Database& db, const QString& sql, const QVariantList& params) {
  const auto rows = db.select(sql, params);
  if (!rows.ok() || rows->rows.empty()) return {};
  const QVariant& value = rows->rows.front().at(0);
  return value.isNull() ? QString() : value.toString();
}

QString staffColumn(const QString& part) {
  if (part == QLatin1String("Name")) return QStringLiteral("SachbName");
  if (part == QLatin1String("Vorname")) return QStringLiteral("SachbVorname");
  if (part == QLatin1String("Email")) return QStringLiteral("SachbEmail");
  if (part == QLatin1String("Tel")) return QStringLiteral("SachbTel");
  return {};
}

}  // namespace

// CR and LF are replaced one by one, so a Windows line end leaves two blanks: "a;b" CR LF "c"
// becomes "ab  c".
QString CleanExportValue(QString& text) {
  text.remove(QLatin1Char(';')).remove(QLatin1Char('\'')).remove(QLatin1Char('"')).remove(QLatin1Char('\t'));
  text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text;
}

// For example "Tel.-Nr. 1" becomes "Tel_Nr_1".
QString CleanExportHeader(QString& text) {
  text.replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char('-'), QLatin1Char('_'));
  for (QChar c : {u'.', u':', u';', u'\t', u'\'', u'"'}) text.remove(c);
  return text;
}

QString LookupExportText(platform::Database& db, std::int64_t id, const QString& field, const QString& part) {
  if (field == QLatin1String("VGmdID"))
    return firstValue(db, QStringLiteral("SELECT \"GmdName\" FROM \"VGemeinde\" WHERE \"VGmdID\" = ?"), {static_cast<qlonglong>(id)});
  if (field == QLatin1String("SachbeID") || field == QLatin1String("MandatID")) {
    const QString column = staffColumn(part);
    // An unknown part stops here, before any statement is built.
    if (column.isEmpty()) return {};
    const QString table = field == QLatin1String("SachbeID") ? QStringLiteral("A_Sachbearbeiter")
                                                              : QStringLiteral("A_Mandatsleiter");
    // Identifiers cannot be bound as parameters, so they are quoted into the statement; only the
    // id is bound.
    return firstValue(db,
                      QStringLiteral("SELECT %1 FROM %2 WHERE \"SachbID\" = ?")
                          .arg(platform::quoteIdentifier(column), platform::quoteIdentifier(table)),
                      {static_cast<qlonglong>(id)});
  }
  if (field == QLatin1String("SteTypID"))
    return firstValue(db, QStringLiteral("SELECT \"SteTypName\" FROM \"SteTyp\" WHERE \"SteTypID\" = ?"), {static_cast<qlonglong>(id)});
  // Taken for the remaining field names, which play no part in the query. The parameters follow
  // the question marks: language first, then id.
  return firstValue(db,
                    QStringLiteral("SELECT b.\"AttrBez\" FROM \"Attribut\" a JOIN \"AttrBez\" b ON b.\"AttributID\" = "
                                   "a.\"AttributID\" WHERE b.\"SpracheID\" = ? AND a.\"AttributID\" = ?"),
                    {core::gProjekt().Sprachwahl, static_cast<qlonglong>(id)});
}

}  // namespace office
