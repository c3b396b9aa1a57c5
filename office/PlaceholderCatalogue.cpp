/*
 * Builds the picker's rows for one editor mode by appending headings and entries in display order
 * to a Catalogue, then moving the rows out. Two languages are at work: labels come from
 * GetSprachText, while `language` only decides how PlaceholderName spells the placeholder. The
 * representative, client and contact groups are in each mode's list; the others depend on the
 * mode.
 */
#include "office/PlaceholderCatalogue.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "office/PlaceholderNames.h"

#include <initializer_list>
#include <utility>

namespace office {
namespace {

using Entries = std::initializer_list<std::pair<const char*, const char*>>;  // placeholder, label key

// Collects rows in call order. An entry has no link to its heading other than its place after it,
// so moving a call can put entries under another heading.
class Catalogue {
 public:
  explicit Catalogue(std::int16_t language) : language_(language) {}
  void heading(const QString& label) { rows_.push_back({label, {}, 0}); }
  // Keys such as "Behörde" hold non-ASCII letters, which is why they are read as UTF-8.
  void headingKey(const char* key) { heading(core::GetSprachText(QString::fromUtf8(key))); }
  // The placeholder is given with brackets in its German form. With language 2, "[Ort]" is stored
  // as "[Lieu]"; a name that has no row in the translation table stays German.
  void entry(const char* placeholder, const QString& label) { rows_.push_back({label, PlaceholderName(QString::fromUtf8(placeholder), language_), 1});
  }
  // The label key need not be unique: "Name" or "PLZ" serves several groups, and the heading above
  // tells the entries apart.
  void entries(Entries list) {
    for (const auto& [placeholder, key] : list) entry(placeholder, core::GetSprachText(QString::fromUtf8(key)));
  }
  // Moves the rows out, so it has to be the last call on the object.
  std::vector<PlaceholderEntry> take() { return std::move(rows_); }

 private:
  std::int16_t language_;
  std::vector<PlaceholderEntry> rows_;
};

}  // namespace

std::vector<PlaceholderEntry> PlaceholderCatalogue(std::int16_t mode, std::int16_t language) {
  Catalogue c(language);
  c.headingKey("Vertreter");
  c.entries({{"[VerName]", "Name"},
             {"[VerVorname]", "Zuständig"},
             {"[VerAdresse]", "Adresse"},
             {"[VerHausNr]", "Hausnummer"},
             {"[VerPLZ]", "PLZ"},
             {"[VerOrt]", "Ort"},
             {"[VerTel]", "Tel"},
             {"[VerEmail]", "Email"},
             {"[VerFaxNr]", "Telefax"},
             {"[MWSTNr]", "MWSTNr"},
             {"[MandNr]", "VertreterNr"}});
  // No heading comes first, so in mode 3 the sending date closes the representative's group.
  if (mode == 3) c.entries({{"[Versanddatum]", "Versanddatum"}});
  // Modes 0 and 1 and all from 6 upwards get the authority and its deadlines; 2 to 5 do not.
  if (mode == 0 || mode == 1 || mode > 5) {
    c.headingKey("Behörde");
    // The label, not the placeholder's name, tells what is offered: "[FristName]" appears as the
    // place, and its French name is "AutLieu".
    c.entries({{"[FAnschrift1]", "Adr1"},
               {"[FAnschrift2]", "Name"},
               {"[FStrasse]", "Adresse"},
               {"[FPLZ]", "PLZ"},
               {"[FristName]", "Ort"}});
    c.headingKey("Fristen");
    c.entries({{"[Eingereicht]", "Eingereicht am"},
               {"[AntragBis]", "Beantragt bis"},
               {"[Bewilligt]", "Bewill. bis"},
               {"[Steuerperiode]", "Steuerjahr"},
               {"[GrundFrist]", "GrundFrist"},
               {"[LetzteFrist]", "letzteFrist"}});
  }
  // A different set from the one above: mode 5 gets these groups but not the authority, while mode
  // 8 gets the authority but not these.
  if ((mode >= 0 && mode <= 3) || (mode >= 5 && mode <= 7) || mode == 10) {
    c.headingKey("Steuererklärung");
    c.entries({{"[Steuerjahr]", "Steuerjahr"}, {"[SteTypName]", "Typ"}, {"[KantonBez]", "Kanton"}, {"[GmdName]", "VGemeinde"}});
    c.headingKey("Sachbearbeiter");
    c.entries({{"[SachbKurzBez]", "Kurzbezeichnung"},
               {"[SachbName]", "Name"},
               {"[SachbVorname]", "Vorname"},
               {"[SachbTel]", "Tel"},
               {"[SachbEmail]", "Email"}});
    c.headingKey("Mandatsleiter");
    c.entries({{"[MandatKurzBez]", "Kurzbezeichnung"},
               {"[MandatName]", "Name"},
               {"[MandatVorname]", "Vorname"},
               {"[MandatTel]", "Tel"},
               {"[MandatEmail]", "Email"}});
  }
  c.headingKey("Steuerpfl");
  c.entries({{"[STPflNummer]", "KundenNr"},
             {"[KurzBez]", "Kurzbezeichnung"},
             {"[RegisterNr]", "RegNr"},
             {"[PID]", "PID"},
             {"[UID]", "UID"},
             {"[BeginnGJahr]", "Beginn Geschäftsjahr"},
             {"[EndeGJahr]", "Ende Geschäftsjahr"}});
  // Only the label depends on the canton: GE shows a fixed French text whatever the user's
  // language. The placeholder is the same everywhere.
  c.entry("[LaufNr]", core::gProjekt().Kanton() == QLatin1String("GE") ? QStringLiteral("Code déclaration")
                                                                       : core::GetSprachText(QStringLiteral("Fallnummer")));
  // These continue the client group begun above. "[VornameEG]" is offered as the fax number, in
  // line with its translation "Fax".
  c.entries({{"[Adr1]", "Adr1"},
             {"[Adr2]", "1. Adresszeile"},
             {"[Adr3]", "2. Adresszeile"},
             {"[NameSt]", "Name"},
             {"[VornameSt]", "Vorname"},
             {"[Strasse]", "Adresse"},
             {"[Postfach]", "Postfach"},
             {"[PLZ]", "PLZ"},
             {"[Ort]", "Ort"},
             {"[TelPrivat]", "TelP"},
             {"[TelGSt]", "TelG"},
             {"[EmailSt]", "Email"},
             {"[MobilSt]", "Mobiltelefon"},
             {"[VornameEG]", "Telefax"},
             {"[BriefAnrede]", "Briefanrede"},
             {"[Selektion]", "Kategorie"},
             {"[Modified]", "Zuletzt geändert"},
             {"[FormErhalten]", "Erh. am"},
             {"[Fristdatum]", "Einzureichen bis"},
             {"[KontrollNr]", "Kontroll-Nr."},
             {"[Erledigt]", "Erledigt"},
             {"[UploadDatum]", "UploadamNeu"},
             {"[Termin]", "Abgabetermin"},
             {"[DefVeranlagt]", "DefinitivVeranlagt"},
             {"[Kommentar]", "Kommentar"},
             {"[SteuerK]", "Steuerkommissar"},
             {"[TelSteuerK]", "DBTelSteuerK"},
             {"[FakturaBetrag]", "DBFakturaBetrag"},
             {"[UnterlAng]", "FehlendeUnterlagenAngefordert"},
             {"[UnterlErh]", "FehlendeUnterlagenErhalten"}});
  // Still under the client heading, so this has to stay before the contact heading.
  if (mode == 6)
    c.entries({{"[Inaktiv]", "Inaktiv"}, {"[NebenDomizil]", "Nebensteuerdomizil"}, {"[Laufkunde]", "Laufkunde"}, {"[Vollmacht]", "Vollmacht"}});
  c.headingKey("Kontaktadresse");
  c.entries({{"[KontaktAnrede]", "Adr1"},
             {"[KontaktName1]", "1. Adresszeile"},
             {"[KontaktName2]", "2. Adresszeile"},
             {"[KontaktStrasse]", "Adresse"},
             {"[KontaktPostfach]", "Postfach"},
             {"[KontaktPLZ]", "PLZ"},
             {"[KontaktOrt]", "Ort"},
             {"[KontaktLand]", "Land"},
             {"[KontaktTel]", "TelP"}});
  if (mode == 2) {
    c.headingKey("Fehlende Unterlagen");
    // The first name must stay exactly as SetListe searches for it in the letter. Offered in
    // French it reads "[DocumentsManquants]", which PlaceholdersToGerman turns back before that
    // search.
    c.entries({{"[Fehlende Unterlagen]", "Fehlende Unterlagen"}, {"[Versanddatum]", "Versanddatum"}});
  }
  if (mode == 10) {
    // A fixed text used as it stands in each language, unlike the headings that go through
    // headingKey.
    c.heading(QStringLiteral("Faktura"));
    c.entries({{"[Versanddatum]", "Versanddatum"}, {"[FakturaNr]", "Fakturanummer"}});
  }
  return c.take();
}

}  // namespace office
