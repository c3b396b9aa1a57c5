#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/TableDef.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// Filling the placeholders of deadline letters and due lists: "[" field name "]", replaced
// without regard to case by the field's value; the first replacement wins. The letters and
// list entries take the French and Italian names of the placeholders too (PlaceholderNames).
namespace office {

// Where the filled text goes: a rich-text letter (values escaped) or a list row (plain).
enum class PlatzhalterZiel { Rtf, Liste };

// One row's fields, each value as the letters show it: texts unscrambled, GUI as stored,
// dates dd.mm.yyyy, Booleans the "Ja"/"Nein" texts, numbers plain decimal, NULL empty.
using FeldZeile = std::vector<std::pair<QString, QString>>;

// The row of the table that the query (with its bound values) selects; nothing when it
// selects none. A database error is thrown as core::Error.
std::optional<FeldZeile> LeseFeldZeile(const QString& table, const QString& sql, const QVariantList& params);

// A stored value as the letters show it, by the load rule of its table (see FeldZeile).
QString GeladenerWert(const QString& table, const platform::ColumnDef& column, const QVariant& stored);

// While one lives, LeseFeldZeile reads each table's column definitions once (a run over many
// returns of one database).
class FeldZeilenLauf {
 public:
  FeldZeilenLauf();
  ~FeldZeilenLauf();
  FeldZeilenLauf(const FeldZeilenLauf&) = delete;
  FeldZeilenLauf& operator=(const FeldZeilenLauf&) = delete;
};

// The rows a deadline letter of one return reads.
struct FristBriefZeilen {
  std::optional<FeldZeile> behoerde;  // FristBehoerde
  std::optional<FeldZeile> kunde;     // A_SteuerPfl and A_SteuerPflV of the return
  std::optional<FeldZeile> typ;       // the return type with its year and canton
  std::optional<FeldZeile> sachb;     // the case worker
  std::optional<FeldZeile> mandat;    // the mandate leader
  std::optional<FeldZeile> frist;     // the request (due list only)
};
// The columns of the client and return rows that a run reads: those its texts name as
// placeholders, the ids that lead to the staff rows and the client's name. The other columns
// of the two wide tables are neither read nor converted.
struct FristBriefSpalten {
  QStringList steuerPfl;   // A_SteuerPfl, in table order
  QStringList steuerPflV;  // A_SteuerPflV, in table order
};
FristBriefSpalten FristBriefSpaltenFuer(const QStringList& texte);

// Reads them for the return and, for the due list, the request id (0: none).
FristBriefZeilen LeseFristBriefZeilen(std::int32_t returnId, qint64 fristId, const FristBriefSpalten& spalten);

// The browser's fields that a request letter shows.
struct FristBriefFelder {
  QString steuerperiode;   // "Steuerperiode"
  QString eingereicht;     // "Eingereicht am"
  QString verlaengernBis;  // "Verlängern bis"
};

// Replaces "[" name "]" (the name trimmed) by the value, escaped for a rich-text letter; in a
// letter an empty value stands marked until LeerePlatzhalterEntfernen.
void FeldPlatzhalter(QString& text, const QString& name, const QString& value, PlatzhalterZiel ziel);
// Ends a rich-text letter's filling: a placeholder without a value (empty, or filled by no
// step) prints nothing, and takes with it the separator that would dangle ("Name, [Tel]"
// becomes "Name", "[Ort], le …" becomes "le …", "([Tel])" goes whole).
void LeerePlatzhalterEntfernen(QString& text);
// The representative placeholders from the firm in use (gVertreterFelder).
void VertreterPlatzhalter(QString& text, PlatzhalterZiel ziel);
// An extension-request letter.
void FristBriefPlatzhalter(QString& text, PlatzhalterZiel ziel, const FristBriefZeilen& zeilen,
                           const FristBriefFelder& felder);
// A receipt letter: the client and return, "[Versanddatum]" today, the return type, case
// worker, mandate leader and the representative firm.
void EmpfangsBriefPlatzhalter(QString& text, const FristBriefZeilen& zeilen);
// One entry of the due list; without a request row its placeholders become empty.
void FaelligListePlatzhalter(QString& text, PlatzhalterZiel ziel, const FristBriefZeilen& zeilen);

}  // namespace office
