/*
 * Fills the placeholders of an RTF letter by replacing them in one text, source after source: the
 * return's record, on request the tax year and return type, the two staff rows, the producer's
 * closing steps. Names are turned into German first, since the steps know only the German ones,
 * and what is still unfilled is removed last. Each step works on the text the one before it left,
 * so their order is part of the result. InvoiceSteps and MissingDocumentsSteps only describe the
 * closing steps; they run when FillLetterPlaceholders calls them.
 */
#include "office/LetterPlaceholders.h"

#include "core/Projekt.h"
#include "core/Strings.h"
#include "office/FristPlatzhalter.h"
#include "office/PlaceholderNames.h"

namespace office {
namespace {

// The columns of the record, in the order they are replaced.
constexpr const char* kRecord[] = {
    "SachbeID",       "MandatID",       "GrundFrist",     "NeueAHVNrST",     "NeueAHVNrEG",   "GeburtsDEG",
    "GeburtsDSt",     "DefVeranlagt",   "Modified",       "Laufkunde",       "UnterlErh",     "UnterlAng",
    "Selektion",      "NebenDomizil",   "Postfach",       "FakturaBetrag",   "TelSteuerK",    "SteuerK",
    "LaufNr",         "Inaktiv",        "BriefAnrede",    "Wertschriften",   "Schulden",      "Kommentar",
    "Adr1",           "Adr2",           "Adr3",           "S3aWertSt",       "S3aWertEG",     "KurzBez",
    "PIDEG",          "PID",            "EhegeNr",        "RegisterNr",      "AHVNrEG",       "VornameEG",
    "NameEG",         "AHVNrSt",        "Ort",            "PLZ",             "Strasse",       "VornameSt",
    "NameSt",         "STPflNummer",    "FormErhalten",   "Erledigt",        "KontrollNr",    "Termin",
    "TelPrivat",      "TelGSt",         "TelGEG",         "EmailSt",         "EmailEG",       "SelbstEG",
    "SelbstSt",       "MobilSt",        "MobilEG",        "UploadDatum",     "KontaktAnrede", "KontaktName1",
    "KontaktName2",   "KontaktStrasse", "KontaktPostfach", "KontaktPLZ",     "KontaktOrt",    "KontaktLand",
    "Fristdatum",     "Vollmacht",      "BeginnGJahr",    "EndeGJahr",       "UID",           "KontaktTel",
    "LetzteFrist",    "ArbeitgeberEG",  "ArbeitgeberSt"};

// Finds a field without regard to case. The pointer refers into the row, so it is good only while
// the row lives unchanged. Null means no such field, which is not the same as an empty value.
const QString* valueOf(const FeldZeile& row, QLatin1String name) {
  for (const auto& [field, value] : row)
    if (field.compare(name, Qt::CaseInsensitive) == 0) return &value;
  return nullptr;
}

// Replaces one placeholder per field of the row; an absent row leaves the text alone. With
// "mandat" the value of "SachbName" goes to "[MandatName]", so that both staff tables can share
// one SELECT.
void fillRow(QString& text, const std::optional<FeldZeile>& row, bool mandat = false) {
  if (!row) return;
  for (const auto& [name, value] : *row) {
    QString key = name;
    if (mandat) key.replace(QStringLiteral("Sachb"), QStringLiteral("Mandat"));
    FeldPlatzhalter(text, key, value, PlatzhalterZiel::Rtf);
  }
}

}  // namespace

// The strings are captured by value, because the function runs later, when the caller's own may be
// gone.
LetterSteps InvoiceSteps(const QString& versanddatum, const QString& fakturaNr) {
  return {false, [versanddatum, fakturaNr](QString& text) {
            VertreterPlatzhalter(text, PlatzhalterZiel::Rtf);
            FeldPlatzhalter(text, QStringLiteral("Versanddatum"), versanddatum, PlatzhalterZiel::Rtf);
            FeldPlatzhalter(text, QStringLiteral("FakturaNr"), fakturaNr, PlatzhalterZiel::Rtf);
          }};
}

LetterSteps MissingDocumentsSteps(const QString& listRtf, const QString& versanddatum) {
  // The list goes in before the other two steps, so these also work on the list's text.
  return {true, [listRtf, versanddatum](QString& text) {
            // The list is rich text already.
            core::Austauschen(text, QStringLiteral("[Fehlende Unterlagen]"), listRtf);
            FeldPlatzhalter(text, QStringLiteral("Versanddatum"), versanddatum, PlatzhalterZiel::Rtf);
            VertreterPlatzhalter(text, PlatzhalterZiel::Rtf);
          }};
}

void FillLetterPlaceholders(QString& text, std::int32_t returnId, const LetterSteps& steps) {
  PlaceholdersToGerman(text);
  const auto v = LeseFeldZeile(QStringLiteral("A_SteuerPflV"),
                               QStringLiteral("SELECT * FROM \"A_SteuerPflV\" WHERE \"SteuerPfVlID\" = ?"), {returnId});
  // Without the return only the closing steps can fill anything, so date and representative still
  // appear in the letter.
  if (!v) {
    // Closing is empty by default, and calling an empty std::function would throw.
    if (steps.closing) steps.closing(text);
    LeerePlatzhalterEntfernen(text);
    return;
  }
  const QString* client = valueOf(*v, QLatin1String("SteuerPflID"));
  // Without a client id NULL is bound. It equals no row, so the record is then built from the
  // return alone.
  const auto p = LeseFeldZeile(QStringLiteral("A_SteuerPfl"),
                               QStringLiteral("SELECT * FROM \"A_SteuerPfl\" WHERE \"SteuerPflID\" = ?"),
                               {client ? QVariant(client->toLongLong()) : QVariant()});
  FeldZeile record;
  for (const char* column : kRecord) {
    // The client's value goes before the return's. A client column that exists but is empty counts
    // as found and is not looked up in the return.
    const QString* value = p ? valueOf(*p, QLatin1String(column)) : nullptr;
    if (!value) value = valueOf(*v, QLatin1String(column));
    if (value) record.emplace_back(QLatin1String(column), *value);
  }
  fillRow(text, record);
  if (steps.taxYearAndType) {
    // Set before the row below, which brings a Steuerjahr of its own: with program year 2025 the
    // letter says 2024.
    FeldPlatzhalter(text, QStringLiteral("Steuerjahr"), QString::number(core::gProjekt().Year() - 1), PlatzhalterZiel::Rtf);
    fillRow(text, LeseFeldZeile(QStringLiteral("SteTyp"),
                                QStringLiteral("SELECT t.\"StPflTypID\", g.\"GmdName\", t.\"SteTypName\", j.\"Steuerjahr\","
                                               " k.\"KantonBez\" FROM \"SteTyp\" t JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\""
                                               " JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\""
                                               " JOIN \"A_SteuerPflV\" v ON v.\"SteTypID\" = t.\"SteTypID\""
                                               " LEFT JOIN \"VGemeinde\" g ON g.\"VGmdID\" = v.\"VGmdID\""
                                               " WHERE v.\"SteuerPfVlID\" = ?"),
                                {returnId}));
  }
  const QString staff = QStringLiteral(
      "SELECT \"SachbKurzBez\", \"SachbName\", \"SachbVorname\", \"SachbTel\", \"SachbEmail\" FROM \"%1\" WHERE \"SachbID\" = ?");
  // A missing or empty id becomes NULL, which matches no staff row; toLongLong alone would make 0
  // of it and ask for that id.
  const auto id = [&](const char* column) {
    const QString* value = valueOf(*v, QLatin1String(column));
    return value && !value->isEmpty() ? QVariant(value->toLongLong()) : QVariant();
  };
  fillRow(text, LeseFeldZeile(QStringLiteral("A_Sachbearbeiter"), staff.arg(QStringLiteral("A_Sachbearbeiter")), {id("SachbeID")}));
  fillRow(text, LeseFeldZeile(QStringLiteral("A_Mandatsleiter"), staff.arg(QStringLiteral("A_Mandatsleiter")), {id("MandatID")}), true);
  if (steps.closing) steps.closing(text);
  // Has to stay last, as it removes the placeholders that are still open.
  LeerePlatzhalterEntfernen(text);
}

}  // namespace office
