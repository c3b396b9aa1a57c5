/*
 * Works out, column by column, what the new return row takes from last year's row. CarryOverRecord
 * walks the new row's columns, skips the untouched ones, applies a rule where the column has one
 * and copies the rest as stored. It writes nothing itself: the caller gets name and value pairs
 * and sets them. Rules that read or compute text go through the scrambler, while plain copies do
 * not.
 */
#include "transfer/CarryOverRecord.h"

#include "clients/StammLookups.h"
#include "clients/StammStorage.h"
#include "core/DelimitedFields.h"
#include "core/Fristen.h"
#include "core/Guid.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"
#include "core/Scrambler.h"
#include "platform/Clock.h"
#include "transfer/CarryOverDates.h"

#include <map>
#include <set>

namespace transfer {
namespace {

// Columns that stay as the new row has them: stamps of last year's row, the amounts and
// deadlines of its own year, and the export lock, which copied would lock the new return.
const std::set<QString>& untouched() {
  // The names are kept in lower case, so a lookup must use the lower-cased column name.
  static const std::set<QString> columns = [] {
    std::set<QString> names;
    for (const char* name :
         {"SteuerPfVlID", "FormErhalten", "Erledigt", "OldID", "KundeID", "LastKey", "Importiert", "Exportiert",
          "Uebernahme", "SteuerpflVonEG", "SteuerpflBisEG", "Zeit", "Akonto", "AkontoBund", "S3aWertEG", "S3aWertSt",
          "Wertschriften", "Schulden", "DefVeranlagt", "UploadDatum", "LetzteFrist", "MutationFrist", "GrundFrist",
          "WerteStbGE", "VStVorjahr", "Termin", "RollstuhlEG"})
      names.insert(QString::fromLatin1(name).toLower());
    return names;
  }();
  return columns;
}


// A flag may arrive as a bool or as a number. Any number but 0 counts as true, -1 included, and an
// empty text counts as false.
bool isTrue(const QVariant& value) { return value.typeId() == QMetaType::Bool ? value.toBool() : value.toInt() != 0; }

QString deadline(const OldColumn& old, const QString& oldEnd, const CarryOverRecordOptions& options) {
  // Either of the two columns is enough. The rule is asked with the old year end moved on by one
  // year, but with the old row's return type.
  const bool selbst = isTrue(old(QStringLiteral("SelbstSt"))) || isTrue(old(QStringLiteral("SelbstEG")));
  QString art;
  QString name;
  QString end = NextYear(oldEnd);
  return core::GetFristRegel(selbst, isTrue(old(QStringLiteral("NebenDomizil"))), options.kanton, art, name,
                             static_cast<std::int16_t>(old(QStringLiteral("SteTypID")).toInt()), end);
}

}  // namespace

bool storesScrambled(const platform::ColumnDef& column) {
  const clients::StammKind kind = clients::stammKind(clients::StammTable::SteuerPflV, column);
  return kind == clients::StammKind::Text || kind == clients::StammKind::TextAsTyped;
}

QString NextRegisterNr(const QString& plainValue, int year) {
  QString value = plainValue;
  value.replace(QLatin1Char(' '), QLatin1Char('.'));
  // Blanks and dots count as the same separator. The twelve digits checked are the eleven of the
  // first four groups and the first one of the year part.
  const QString digits = QString(value).remove(QLatin1Char('.')).left(12);
  bool numeric = !digits.isEmpty();
  // isDigit also accepts digits of other scripts; the limit of 128 leaves only 0 to 9.
  for (const QChar c : digits) numeric = numeric && c.isDigit() && c.unicode() < 128;
  // The fourth group must end where the year part begins, or the first 14 characters would
  // cut the number elsewhere.
  if (digits.size() < 12 || !numeric || value.size() < 15 || value.at(3) != QLatin1Char('.') ||
      value.at(7) != QLatin1Char('.') || value.at(11) != QLatin1Char('.') || value.at(14) != QLatin1Char('.'))
    return {};
  // The year part is the tax year in two digits and a zero: 2010 gives 09 and so 090, the padding
  // keeping the length.
  return value.left(14) + QLatin1Char('.') + QStringLiteral("%1").arg((year - 1) % 100, 2, 10, QLatin1Char('0')) +
         QLatin1Char('0');
}

std::vector<std::pair<QString, QVariant>> CarryOverRecord(const OldColumn& old,
                                                          const std::vector<platform::ColumnDef>& columns,
                                                          const CarryOverRecordOptions& options) {
  const core::Projekt& p = core::gProjekt();
  const int year = p.Year();
  std::map<QString, bool> scrambled;
  // Keyed in lower case, as the rules below look columns up by lower-cased name.
  for (const platform::ColumnDef& def : columns) scrambled[def.name.toLower()] = storesScrambled(def);
  // A column's text as it reads, and a computed text as the column stores it.
  const auto plain = [&](const char* name) {
    const QVariant value = old(QString::fromLatin1(name));
    return scrambled[QString::fromLatin1(name).toLower()] ? core::fnEnDeCr(value) : value.toString();
  };
  std::vector<std::pair<QString, QVariant>> values;
  for (const platform::ColumnDef& def : columns) {
    const QString& column = def.name;
    const QString key = column.toLower();
    if (untouched().count(key)) continue;
    const auto write = [&](const QVariant& value) { values.emplace_back(column, value); };
    // fnEnDeCr works in both directions: plain uses it to read a stored text, and this uses it to
    // store a readable one.
    const auto writeText = [&](const QString& text) { write(scrambled[key] ? core::fnEnDeCr(text) : text); };
    // A text that is no date leaves the column out of the result, so the new row keeps what it
    // has.
    const auto nextDate = [&](const char* name) {
      const QString next = NextYear(plain(name));
      if (!next.isEmpty()) writeText(next);
    };
    if (key == QLatin1String("kontrollnr")) {
      if (options.kontrollnummer) write(old(column));
    } else if (key == QLatin1String("fristdatum")) {
      writeText(deadline(old, plain("EndeGJahr"), options));
    } else if (key == QLatin1String("bgruppe")) {
      // A group on the old row is kept. Without one, a value is taken from BGruppen only if User
      // is set and Admin is not; otherwise the column is left out.
      const QVariant group = old(column);
      if (!group.toString().isEmpty())
        write(group);
      else if (p.User && !p.Admin)
        write(core::Parse_Out_Direct(p.BGruppen, 2).toInt());
    } else if (key == QLatin1String("steuerpflvonst")) {
      // The test mode is asked first and wins over zweiJ. In program year 2015 it gives
      // 01.01.2014, while zweiJ gives 01.01.2013.
      if (options.test)
        writeText(QStringLiteral("01.01.%1").arg(year - 1));
      else if (options.zweiJ)
        writeText(QStringLiteral("01.01.%1").arg(year - 2));
      else
        nextDate("SteuerpflVonSt");
    } else if (key == QLatin1String("steuerpflbisst")) {
      if (options.test)
        writeText(QStringLiteral("31.12.%1").arg(year - 1));
      else
        nextDate("SteuerpflBisSt");
    } else if (key == QLatin1String("beginngjahr")) {
      nextDate("BeginnGJahr");
    } else if (key == QLatin1String("endegjahr")) {
      nextDate("EndeGJahr");
    } else if (key == QLatin1String("gui")) {
      write(core::NewGUID());
    } else if (key == QLatin1String("modified")) {
      write(platform::clock::now());
    } else if (key == QLatin1String("oldsteuerpfvlidlong")) {
      write(options.oldId);
    } else if (key == QLatin1String("stetypid")) {
      // Without a matching type the column is left out, since writing 0 would replace the type an
      // existing new row already has.
      const std::int16_t type = NewReturnType(old(column).toInt());
      if (type != 0) write(type);
    } else if (key == QLatin1String("laufnr")) {
      // In BE the number goes up by one, 41 becoming 42. A text that is no whole number leaves the
      // column out.
      if (p.Kanton() == QLatin1String("BE")) {
        bool numeric = false;
        const qlonglong number = plain("LaufNr").trimmed().toLongLong(&numeric);
        if (numeric) writeText(QString::number(number + 1));
      }
    } else if (key == QLatin1String("lgmdid")) {
      // Filled from the old VGmdID, not from the old LGmdID, whatever the rule for VGmdID below
      // decides.
      write(old(QStringLiteral("VGmdID")));
    } else if (key == QLatin1String("vgmdid")) {
      const QString arrival = plain("DatumAnkunft").trimmed();
      // Concerns arrivals two years before the program year: in 2015, a date ending in 2013. The
      // municipality is then looked up anew by the postcode.
      if (options.kanton == QLatin1String("ZH") && arrival.endsWith(QString::number(year - 2)))
        write(clients::FindVGmdIDByPLZ(plain("PLZ").trimmed().toInt(), options.kanton));
      else
        write(old(column));
    } else if (key == QLatin1String("mandatid")) {
      const QVariant mandat = old(column);
      // An empty or NULL mandate becomes 1.
      write(mandat.toString().isEmpty() ? QVariant(1) : mandat);
    } else if (key == QLatin1String("registernr") && options.kanton == QLatin1String("VS")) {
      writeText(NextRegisterNr(plain("RegisterNr"), year));
    } else {
      write(old(column));
    }
  }
  return values;
}

std::int16_t NewReturnType(int oldType) {
  // The type is sought for the tax year, one below the program year: 2014 when the program year is
  // 2015.
  return core::FindRelatedSteTypID(static_cast<std::int16_t>(oldType), core::gProjekt().Year() - 1, QString());
}

}  // namespace transfer
