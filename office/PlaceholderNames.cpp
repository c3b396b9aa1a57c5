/*
 * Translates letter placeholders in both directions from one table. PlaceholderName goes from
 * German to a template's language and scans the rows; PlaceholdersToGerman goes back over a whole
 * text through a hash built from the same rows. A new row in kNames therefore works both ways. The
 * way back must run before anything that looks for German names, as BriefErstellen does before it
 * places its list.
 */
#include "office/PlaceholderNames.h"

#include <QHash>
#include <QRegularExpression>

namespace office {
namespace {

// Names are kept without brackets; bracketed() adds them wherever a placeholder is compared or
// written.
struct Names {
  const char* de;
  const char* fr;
  const char* it;
};

// One row per placeholder the letters fill. The names are ASCII without blanks, so that they
// match in a template's RTF as typed; none is the German name of another placeholder.
constexpr Names kNames[] = {
    // The representative firm.
    {"VerName", "RepNom", "RapNome"},
    {"VerVorname", "RepPrenom", "RapResponsabile"},
    {"VerAdresse", "RepAdresse", "RapIndirizzo"},
    {"VerHausNr", "RepNoRue", "RapNumCivico"},
    {"VerPLZ", "RepNPA", "RapNPA"},
    {"VerOrt", "RepLieu", "RapLocalita"},
    {"VerTel", "RepTel", "RapTel"},
    {"VerEmail", "RepEmail", "RapEmail"},
    {"VerFaxNr", "RepFax", "RapFax"},
    {"MWSTNr", "NoTVA", "NumIVA"},
    {"MandNr", "NoMandataire", "NumRappresentante"},
    {"Versanddatum", "DateEnvoi", "DataInvio"},
    // The authority and the deadline.
    {"FAnschrift1", "AutAdresse1", "AutIndirizzo1"},
    {"FAnschrift2", "AutAdresse2", "AutIndirizzo2"},
    {"FStrasse", "AutRue", "AutVia"},
    {"FPLZ", "AutNPA", "AutNPA"},
    {"FristName", "AutLieu", "AutLocalita"},
    {"FristBez", "AutNom", "AutNome"},
    {"Eingereicht", "DeposeLe", "InoltratoIl"},
    {"AntragBis", "DemandeJusquau", "RichiestoFino"},
    {"Bewilligt", "AccordeJusquau", "ConcessoFino"},
    {"Steuerperiode", "PeriodeFiscale", "PeriodoFiscale"},
    {"GrundFrist", "DelaiOrdinaire", "TermineOrdinario"},
    {"LetzteFrist", "DernierDelai", "UltimoTermine"},
    // The return, its case worker and its mandate leader.
    {"Steuerjahr", "AnneeFiscale", "AnnoFiscale"},
    {"SteTypName", "TypeDeclaration", "TipoDichiarazione"},
    {"KantonBez", "Canton", "Cantone"},
    {"GmdName", "Commune", "Comune"},
    {"SachbKurzBez", "CollabAbrege", "CollabSigla"},
    {"SachbName", "CollabNom", "CollabCognome"},
    {"SachbVorname", "CollabPrenom", "CollabNome"},
    {"SachbTel", "CollabTel", "CollabTel"},
    {"SachbEmail", "CollabEmail", "CollabEmail"},
    {"MandatKurzBez", "RespAbrege", "RespSigla"},
    {"MandatName", "RespNom", "RespCognome"},
    {"MandatVorname", "RespPrenom", "RespNome"},
    {"MandatTel", "RespTel", "RespTel"},
    {"MandatEmail", "RespEmail", "RespEmail"},
    // The client.
    {"STPflNummer", "NoClient", "NumCliente"},
    {"KurzBez", "Abrege", "Sigla"},
    {"RegisterNr", "NoRegistre", "NumRegistro"},
    {"PID", "PID", "PID"},
    {"UID", "IDE", "IDI"},
    {"BeginnGJahr", "DebutExercice", "InizioEsercizio"},
    {"EndeGJahr", "FinExercice", "FineEsercizio"},
    {"LaufNr", "NoDossier", "NumPratica"},
    {"Adr1", "Civilite", "Appellativo"},
    {"Adr2", "AdrLigne1", "IndRiga1"},
    {"Adr3", "AdrLigne2", "IndRiga2"},
    {"NameSt", "Nom", "Nome"},
    {"VornameSt", "Prenom", "NomeProprio"},
    {"Strasse", "Rue", "Via"},
    {"Postfach", "CasePostale", "CasellaPostale"},
    {"PLZ", "NPA", "NPA"},
    {"Ort", "Lieu", "Localita"},
    {"TelPrivat", "TelPrive", "TelPrivato"},
    {"TelGSt", "TelProf", "TelUfficio"},
    {"EmailSt", "Email", "Email"},
    {"MobilSt", "Mobile", "Cellulare"},
    {"VornameEG", "Fax", "Fax"},
    {"BriefAnrede", "Salutation", "Saluto"},
    {"Selektion", "Categorie", "Categoria"},
    {"Modified", "Modifie", "Modificato"},
    {"FormErhalten", "RecuLe", "RicevutoIl"},
    {"Fristdatum", "ADeposerLe", "DaInoltrareIl"},
    {"KontrollNr", "NoControle", "NumControllo"},
    {"Erledigt", "Traite", "Evaso"},
    {"UploadDatum", "DateTransfert", "DataTrasferimento"},
    {"Termin", "Echeance", "Scadenza"},
    {"DefVeranlagt", "TaxeDefinitive", "TassazioneDefinitiva"},
    {"Kommentar", "Commentaire", "Commento"},
    {"SteuerK", "Taxateur", "Tassatore"},
    {"TelSteuerK", "TelTaxateur", "TelTassatore"},
    {"FakturaBetrag", "MontantFacture", "ImportoFattura"},
    {"UnterlAng", "DocsDemandes", "DocRichiesti"},
    {"UnterlErh", "DocsRecus", "DocRicevuti"},
    {"Inaktiv", "Inactif", "Inattivo"},
    {"NebenDomizil", "DomicileSecondaire", "DomicilioSecondario"},
    {"Laufkunde", "ClientCourant", "ClienteCorrente"},
    {"Vollmacht", "Procuration", "Procura"},
    // The contact address.
    {"KontaktAnrede", "ContactCivilite", "ContattoAppellativo"},
    {"KontaktName1", "ContactLigne1", "ContattoRiga1"},
    {"KontaktName2", "ContactLigne2", "ContattoRiga2"},
    {"KontaktStrasse", "ContactRue", "ContattoVia"},
    {"KontaktPostfach", "ContactCasePostale", "ContattoCasella"},
    {"KontaktPLZ", "ContactNPA", "ContattoNPA"},
    {"KontaktOrt", "ContactLieu", "ContattoLocalita"},
    {"KontaktLand", "ContactPays", "ContattoPaese"},
    {"KontaktTel", "ContactTel", "ContattoTel"},
    // The producers' own values.
    {"Fehlende Unterlagen", "DocumentsManquants", "DocumentiMancanti"},
    {"FakturaNr", "NoFacture", "NumFattura"},
};

// QLatin1String reads the name byte by byte, which suits the table because its names are ASCII.
QString bracketed(const char* name) { return QLatin1Char('[') + QLatin1String(name) + QLatin1Char(']'); }

// The French and Italian names in lower case, each with its German placeholder.
const QHash<QString, QString>& toGerman() {
  // Built once, at the first call, and then shared; the returned reference stays valid until the
  // program ends.
  static const QHash<QString, QString> names = [] {
    QHash<QString, QString> h;
    // A later insert replaces an earlier one with the same key. That does no harm within a row,
    // where French and Italian may agree ("AutNPA", "Fax") and lead to the same German name. Two
    // rows sharing a name would send both to the later row's placeholder, and a name that is
    // German elsewhere would be rewritten in German templates too.
    for (const Names& n : kNames) {
      // The key is lower case because the lookup lowers what it finds; the value has its brackets
      // already and is inserted as it is.
      h.insert(QString::fromLatin1(n.fr).toLower(), bracketed(n.de));
      h.insert(QString::fromLatin1(n.it).toLower(), bracketed(n.de));
    }
    return h;
  }();
  return names;
}

}  // namespace

QString PlaceholderName(const QString& german, std::int16_t language) {
  // German and any unknown language number take the name unchanged.
  if (language != 2 && language != 3) return german;
  // The comparison includes the brackets and ignores case: "[ort]" gives "[Lieu]" for 2 and
  // "[Localita]" for 3. A name passed without brackets matches no row and comes back as it was.
  for (const Names& n : kNames)
    if (german.compare(bracketed(n.de), Qt::CaseInsensitive) == 0) return bracketed(language == 2 ? n.fr : n.it);
  return german;
}

void PlaceholdersToGerman(QString& text) {
  // Only ASCII letters, digits and underscores may stand between the brackets. "[Fehlende
  // Unterlagen]" has a blank and is never matched, so it stays as the German name it already is. A
  // name split by an RTF control word is not matched either.
  static const QRegularExpression placeholder(QStringLiteral("\\[([A-Za-z0-9_]+)\\]"));
  const QHash<QString, QString>& names = toGerman();
  QString out;
  // End of the last replaced placeholder in `text`. What lies behind it has not yet been copied to
  // `out`.
  qsizetype copied = 0;
  // `text` must not change inside the loop, since the match positions and the views copied from it
  // refer to its original form.
  for (auto it = placeholder.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const auto german = names.constFind(m.captured(1).toLower());
    // Unknown names, most German ones among them, are passed over without moving `copied`, so they
    // go out with the next stretch of text or with the tail.
    if (german == names.constEnd()) continue;
    // In "Nr [NoFacture] vom [Datum]" the match spans 3 to 14: "Nr " and "[FakturaNr]" are added
    // and `copied` becomes 14. "[Datum]" is not in the table, so " vom [Datum]" follows as the
    // tail.
    out += QStringView(text).mid(copied, m.capturedStart() - copied);
    out += *german;
    copied = m.capturedEnd();
  }
  // A replaced placeholder ends beyond position 0, so 0 means that nothing was replaced and the
  // text can stay untouched.
  if (copied == 0) return;
  out += QStringView(text).mid(copied);
  text = std::move(out);
}

}  // namespace office
