#include "office/LetterPlaceholders.h"

#include "core/Projekt.h"
#include "core/Strings.h"
#include "office/FristPlatzhalter.h"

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

const QString* valueOf(const FeldZeile& row, QLatin1String name) {
  for (const auto& [field, value] : row)
    if (field.compare(name, Qt::CaseInsensitive) == 0) return &value;
  return nullptr;
}

void fillRow(QString& text, const std::optional<FeldZeile>& row, bool mandat = false) {
  if (!row) return;
  for (const auto& [name, value] : *row) {
    QString key = name;
    if (mandat) key.replace(QStringLiteral("Sachb"), QStringLiteral("Mandat"));
    FeldPlatzhalter(text, key, value, PlatzhalterZiel::Rtf);
  }
}

}  // namespace

LetterSteps InvoiceSteps(const QString& versanddatum, const QString& fakturaNr) {
  return {false, [versanddatum, fakturaNr](QString& text) {
            VertreterPlatzhalter(text, PlatzhalterZiel::Rtf);
            FeldPlatzhalter(text, QStringLiteral("Versanddatum"), versanddatum, PlatzhalterZiel::Rtf);
            FeldPlatzhalter(text, QStringLiteral("FakturaNr"), fakturaNr, PlatzhalterZiel::Rtf);
          }};
}

LetterSteps MissingDocumentsSteps(const QString& listRtf, const QString& versanddatum) {
  return {true, [listRtf, versanddatum](QString& text) {
            // The list is rich text already.
            core::Austauschen(text, QStringLiteral("[Fehlende Unterlagen]"), listRtf);
            FeldPlatzhalter(text, QStringLiteral("Versanddatum"), versanddatum, PlatzhalterZiel::Rtf);
            VertreterPlatzhalter(text, PlatzhalterZiel::Rtf);
          }};
}

void FillLetterPlaceholders(QString& text, std::int32_t returnId, const LetterSteps& steps) {
  const FristBriefZeilen rows = LeseFristBriefZeilen(returnId, 0);
  if (rows.kunde) {
    FeldZeile record;
    for (const char* column : kRecord)
      if (const QString* value = valueOf(*rows.kunde, QLatin1String(column))) record.emplace_back(QLatin1String(column), *value);
    fillRow(text, record);
  }
  if (steps.taxYearAndType) {
    FeldPlatzhalter(text, QStringLiteral("Steuerjahr"), QString::number(core::gProjekt().Year() - 1), PlatzhalterZiel::Rtf);
    fillRow(text, rows.typ);
  }
  fillRow(text, rows.sachb);
  fillRow(text, rows.mandat, true);
  if (steps.closing) steps.closing(text);
}

}  // namespace office
