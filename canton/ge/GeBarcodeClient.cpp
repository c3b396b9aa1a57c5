/*
 * Creates a client and its return from the content of a scanned document and hands back the two
 * new row ids, or a message when no return type fits. CreateBarcodeClient settles the type first,
 * then the municipality and place, and then inserts the client row and the return row that refers
 * to it. Both inserts go through insertRow, which fits the named values to the table's columns.
 * companyData adds further values from the document when it has such a part.
 */
#include "canton/ge/GeBarcodeClient.h"

#include "clients/DbAccess.h"
#include "clients/StammLookups.h"
#include "clients/StammStorage.h"
#include "core/Guid.h"
#include "platform/TableDef.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"
#include "core/Scrambler.h"
#include "platform/Clock.h"

#include <QDate>

#include <algorithm>
#include <utility>
#include <vector>

namespace canton::ge::barcode {
namespace {

using clients::kundeDb;
using clients::take;
using Values = std::vector<std::pair<QString, core::Variant>>;

// Stands in when the postcode leads to no municipality, so the return row still gets an id.
constexpr std::int32_t kNoMunicipality = 3008;
constexpr std::int32_t kNobody = 1;
constexpr std::int32_t kMale = 6;

// -1 marks a text that is no number; it matches none of the group and item codes, and fails the
// test for a usable postcode.
int number(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? value : -1;
}

// The highest numeric client number of the database.
std::int32_t highestClientNumber() {
  // The numbers are stored scrambled, so the database cannot find the maximum itself and each one
  // is unscrambled here. Numbers that are not numeric are passed over, and an empty table gives 0,
  // which makes the first client number 1.
  std::int32_t highest = 0;
  for (const QVariantList& row : take(kundeDb().select(QStringLiteral("SELECT \"STPflNummer\" FROM \"A_SteuerPfl\""))).rows) {
    bool numeric = false;
    const std::int32_t n = core::fnEnDeCr(row.at(0)).trimmed().toInt(&numeric);
    if (numeric) highest = std::max(highest, n);
  }
  return highest;
}

// Inserts a row of the values, each stored by the client rows' rules; the new id back.
std::int32_t insertRow(clients::StammTable kind, const QString& table, const QString& idColumn, const Values& values) {
  // Reading the layout first lets the values be named freely: the stored spelling of a column is
  // used in the statement, and each column's kind decides how its value is stored.
  const platform::TableDef layout = take(kundeDb().tableDef(table));
  QStringList columns;
  QStringList marks;
  QVariantList params;
  for (const auto& item : values) {
    const QString& name = item.first;
    const core::Variant& value = item.second;
    const auto column = std::find_if(layout.columns.begin(), layout.columns.end(),
                                     [&](const platform::ColumnDef& c) { return c.name.compare(name, Qt::CaseInsensitive) == 0; });
    // A value whose column the table lacks is dropped without an error.
    if (column == layout.columns.end()) continue;
    QVariant bound;
    // The row's GUID is bound as it is, past the storing rules; a value that is not a text becomes
    // NULL.
    if (clients::stammKind(kind, *column) == clients::StammKind::RowGuid) {
      bound = value.is<QString>() ? QVariant(*value.as<QString>()) : QVariant();
    } else {
      const clients::StammStored stored = take(clients::stammToStored(kind, *column, value));
      if (!stored.written) continue;
      bound = stored.stored;
    }
    // Empty texts are stored as NULL.
    if (bound.typeId() == QMetaType::QString && bound.toString().isEmpty()) bound = QVariant();
    // The three lists grow together, after every test that can skip a value, so each mark keeps
    // its own column and parameter.
    columns << platform::quoteIdentifier(column->name);
    marks << QStringLiteral("?");
    params << bound;
  }
  // RETURNING delivers the id with the insert itself, so no second query has to find the new row.
  const auto made = take(kundeDb().select(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                                              .arg(platform::quoteIdentifier(table), columns.join(QStringLiteral(", ")),
                                                   marks.join(QStringLiteral(", ")), platform::quoteIdentifier(idColumn)),
                                          params));
  return made.rows.front().at(0).toInt();
}

// yyyymmdd as dd.mm.yyyy; "" for any other text. The business-year columns are texts, stored
// scrambled as every text of the row, since loading the row unscrambles every text column.
QString documentDate(const QString& text) {
  const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("yyyyMMdd"));
  return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// The company data of the "PG1" part: the root's third child, whose first child holds one
// element per item (group, item, …, value).
void companyData(const BarcodeDocumentContent& document, Values& values) {
  // A document without this part is no error: the values stay as they are, and the return is
  // created without company data.
  if (document.elements.size() < 3) return;
  const DocumentElement& part = document.elements[2];
  if (!part.attributes.contains(QStringLiteral("PG1")) || part.children.empty()) return;
  for (const DocumentElement& item : part.children.front().children) {
    // An attribute that is missing reads as an empty text and so becomes -1, which leads to no
    // branch below.
    const int group = number(item.attributes.value(0));
    const int code = number(item.attributes.value(1));
    const QString value = item.attributes.value(3);
    if (group == 1 && code == 1) {
      values.emplace_back(QStringLiteral("Adr1"), value);
      // The short name is the name in small letters without spaces: "Foo Bar SA" becomes
      // "foobarsa".
      values.emplace_back(QStringLiteral("KurzBez"), value.toLower().remove(QLatin1Char(' ')));
    } else if (group == 1 && code == 2) {
      values.emplace_back(QStringLiteral("Adr2"), value);
    } else if (group == 9 && code == 1) {
      values.emplace_back(QStringLiteral("BeginnGJahr"), documentDate(value));
    } else if (group == 9 && code == 2) {
      values.emplace_back(QStringLiteral("EndeGJahr"), documentDate(value));
    } else if (group == 11 && code == 1) {
      values.emplace_back(QStringLiteral("Bank"), value);
    } else if (group == 11 && code == 2) {
      values.emplace_back(QStringLiteral("KontoInhaber"), value);
    }
  }
}

}  // namespace

// The document type "SA" asks for a return with the letter K, any other for one with V, in the
// year before the project's. The result is 0 when nothing fits, which the caller treats as a
// refusal.
std::int16_t BarcodeReturnType(const QString& documentType) {
  const QString letter = documentType.trimmed() == QLatin1String("SA") ? QStringLiteral("K") : QStringLiteral("V");
  const core::Projekt& p = core::gProjekt();
  const auto taxYear = static_cast<std::int16_t>(p.Year() - 1);
  const std::int16_t found = core::FindSteTypID(taxYear, QStringLiteral("GE"), QStringLiteral("J"), p.Language, false, letter, false);
  // Without a fitting type the lookup hands back the program's own: only a Geneva type of
  // the year with the letter counts.
  const auto check = take(kundeDb().select(
      QStringLiteral("SELECT t.\"InterneBez\" FROM \"SteTyp\" t JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\""
                     " JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\""
                     " WHERE t.\"SteTypID\" = ? AND j.\"Steuerjahr\" = ? AND k.\"KantonBez\" = 'GE'"),
      {found, taxYear}));
  if (check.rows.empty()) return 0;
  const QString bez = check.rows.front().at(0).toString();
  // The letter is the 13th character of the internal name, compared without regard to case. A
  // shorter name gives an empty text and so no match.
  return bez.mid(12, 1).compare(letter, Qt::CaseInsensitive) == 0 ? found : std::int16_t{0};
}

std::variant<BarcodeClient, QString> CreateBarcodeClient(const BarcodeDocumentContent& document) {
  const QStringList& id = document.identity.attributes;
  const QString type = id.value(0).trimmed();
  const std::int16_t steTyp = BarcodeReturnType(type);
  // Tested before the first insert, so a refused document leaves no rows behind.
  if (steTyp <= 0)
    return QStringLiteral("Für den Typ \"%1\" gibt es keine Genfer Steuererklärung des Jahres %2.")
        .arg(type, QString::number(core::gProjekt().Year() - 1));

  const QString zip = id.value(3);
  // The field may hold postcode and place together: "1204 Genève" gives "1204" here and "Genève"
  // as a possible place below.
  const QString plz = zip.left(4);
  const int plzNumber = number(plz);
  const std::int32_t found = plzNumber > 0 ? clients::FindVGmdIDByPLZ(plzNumber, QStringLiteral("GE")) : 0;
  const std::int32_t vgmdId = found > 0 ? found : kNoMunicipality;
  // The place has three sources in order: its own field, the text after the postcode, and the name
  // of the municipality found. The last is left out for the substitute municipality, whose name
  // would say nothing about the client.
  QString place = id.value(4).trimmed();
  if (place.isEmpty()) place = zip.mid(4).trimmed();
  if (place.isEmpty() && vgmdId != kNoMunicipality) place = clients::GetGmdNameByID(vgmdId);

  BarcodeClient client;
  // The client row has to come first, because the return row stores its id.
  client.steuerPflId =
      insertRow(clients::StammTable::SteuerPfl, QStringLiteral("A_SteuerPfl"), QStringLiteral("SteuerPflID"),
                {{QStringLiteral("GUI"), core::NewGUID()},
                 {QStringLiteral("NameSt"), id.value(1)},
                 {QStringLiteral("VornameSt"), type},
                 {QStringLiteral("GeschlechtID"), QString::number(kMale)},
                 {QStringLiteral("STPflNummer"), QString::number(highestClientNumber() + 1)}});
  Values values = {{QStringLiteral("GUI"), core::NewGUID()},
                   {QStringLiteral("SteuerPflID"), QString::number(client.steuerPflId)},
                   {QStringLiteral("RegisterNr"), id.value(5)},
                   {QStringLiteral("SteTypID"), QString::number(steTyp)},
                   {QStringLiteral("VGmdID"), QString::number(vgmdId)},
                   {QStringLiteral("Strasse"), id.value(2)},
                   {QStringLiteral("PLZ"), plz},
                   {QStringLiteral("Ort"), place},
                   {QStringLiteral("SachbeID"), QString::number(kNobody)},
                   {QStringLiteral("MandatID"), QString::number(kNobody)},
                   {QStringLiteral("Modified"), core::Variant(platform::clock::today())}};
  // Must come before the insert, which writes the values as they stand at that moment.
  companyData(document, values);
  client.steuerPfVlId =
      insertRow(clients::StammTable::SteuerPflV, QStringLiteral("A_SteuerPflV"), QStringLiteral("SteuerPfVlID"), values);
  return client;
}

}  // namespace canton::ge::barcode
