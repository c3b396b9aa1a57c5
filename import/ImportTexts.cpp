/*
 * Supplies the German and French wording of the window, the messages and the commune chooser. The
 * functions keep no state: each picks by the language passed in and fills in the caller's values,
 * so a change of language takes effect when the texts are fetched again. French is tested for, and
 * German is the answer for everything else. Each language has its own full sentences, so a change
 * in wording or markers has to be made twice.
 */
#include "import/ImportTexts.h"

#include <QStringList>

namespace clientimport {

// The fourteen strings are matched to the members of WindowTexts by position alone. Swapping two
// of them still compiles and puts a text in the wrong place, so both lists must keep the same
// order.
WindowTexts windowTexts(Language language) {
  if (language == Language::French)
    return {QStringLiteral("Reprise des données ORSA"),
            QStringLiteral("Importation des données"),
            QStringLiteral("Chemin du fichier d'importation:"),
            QStringLiteral("Chemin du fichier \"fiskaro.mdb\":"),
            QStringLiteral("Fichier"),
            QStringLiteral("Changer le chemin du fichier d'importation"),
            QStringLiteral("Changer le chemin du fichier FISKARO.mdb"),
            QStringLiteral("Importation"),
            QStringLiteral("Fermer"),
            QStringLiteral("Langue"),
            QStringLiteral("Choisir le fichier d'importation"),
            QStringLiteral("Choisir la base de données Fiskaro"),
            QStringLiteral("Fichier de texte(txt)|*.txt"),
            QStringLiteral("Fichier Access(mdb)|*.mdb")};
  // The last two strings are a label and a pattern parted by a bar. The window's caseBlindFilter
  // splits them there, so a label must not contain a bar itself.
  return {QStringLiteral("Datenimport ORSA"),
          QStringLiteral("Daten importieren"),
          QStringLiteral("Pfad der Textdatei:"),
          QStringLiteral("Pfad \"FISKARO.mdb\":"),
          QStringLiteral("Datei"),
          QStringLiteral("Pfad zur Textdatei ändern"),
          QStringLiteral("Pfad zu FISKARO.mdb ändern"),
          QStringLiteral("Daten Import"),
          QStringLiteral("Beenden"),
          QStringLiteral("Sprache"),
          QStringLiteral("Import Textdatei auswählen"),
          QStringLiteral("Fiskaro Datenbank auswählen"),
          QStringLiteral("Textdatei(txt)|*.txt"),
          QStringLiteral("Access Datenbank(mdb)|*.mdb")};
}

// Takes no cause: the same sentence is shown whether the file is missing, locked or damaged, and
// the log line written before it names the reason.
QString openFailureText(Language language) {
  return language == Language::French ? QStringLiteral("Attention: FISKARO.mdb est protégé!")
                                      : QStringLiteral("Warnung: FISKARO.mdb ist schreibgeschützt!");
}

// File and missing part are filled in by one call. With two calls in a row, a "%2" inside the path
// would be taken for the second marker.
QString layoutFailureText(Language language, const QString& file, const QString& missing) {
  return language == Language::French
             ? QStringLiteral("Le fichier %1 n'est pas une base de données Fiskaro utilisable: il y manque %2.")
                   .arg(file, missing)
             : QStringLiteral("Die Datei %1 ist keine passende Fiskaro Datenbank: es fehlt %2.").arg(file, missing);
}

QString exportFailureText(Language language, const QString& file) {
  return language == Language::French ? QStringLiteral("Le fichier %1 ne peut pas être lu.").arg(file)
                                      : QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(file);
}

// The index lines come before the client blocks, in the parameters as in the text: 12 and 11 read
// "12 Indexzeilen für 11 Mandantenblöcke". The closing sentence holds because the run compares the
// counts before it stores anything; a call at a later point would make it untrue.
QString outOfStepText(Language language, const QString& file, int indexLines, int clientBlocks) {
  return language == Language::French
             ? QStringLiteral("Le fichier %1 n'est pas cohérent: il contient %2 lignes d'index pour %3 blocs de mandants. "
                              "Rien n'a été importé.")
                   .arg(file)
                   .arg(indexLines)
                   .arg(clientBlocks)
             : QStringLiteral("Die Datei %1 ist nicht stimmig: sie enthält %2 Indexzeilen für %3 Mandantenblöcke. "
                              "Es wurde nichts importiert.")
                   .arg(file)
                   .arg(indexLines)
                   .arg(clientBlocks);
}

// The lines are parted by \r, unlike those of chooserMessage, which are joined with \n. Only
// numbers are filled in, so no value can bring a marker of its own into the text.
QString finishedText(Language language, int created, int updated, int refused) {
  if (language == Language::French)
    return QStringLiteral("Importation des données terminée\rMandants créés: %1\rMandants mis à jour: %2\r"
                          "Mandants avec des valeurs refusées: %3")
        .arg(created)
        .arg(updated)
        .arg(refused);
  return QStringLiteral("Datenimport abgeschlossen\rErstellte Mandanten: %1\rAktualisierte Mandanten: %2\r"
                        "Mandanten mit abgewiesenen Werten: %3")
      .arg(created)
      .arg(updated)
      .arg(refused);
}

// Filled by position like the window's texts, here with eight strings. The label in check1 is the
// same for both languages and therefore stands before the choice; it belongs to the remember flag
// of CommuneChoice.
ChooserTexts chooserTexts(Language language) {
  const QString check1 = QStringLiteral("immer diesen Ort bei selbigen Angaben");
  if (language == Language::French)
    return {QStringLiteral("Veuillez choisir"),        QStringLiteral("choisir"),
            QStringLiteral("Entrée vide"),             QStringLiteral("Montrer tous les lieux"),
            QStringLiteral("Montrer les lieux filtrés"), QStringLiteral("Propositions similes:"),
            QStringLiteral("Tous les propositions:"),  check1};
  return {QStringLiteral("bitte wählen"),         QStringLiteral("auswählen"),
          QStringLiteral("Leereintrag"),          QStringLiteral("alle Orte anzeigen"),
          QStringLiteral("gefilterte Orte anzeigen"), QStringLiteral("Ähnliche Vorschläge:"),
          QStringLiteral("Alle Vorschläge:"),     check1};
}

QString chooserMessage(Language language, const QString& displayName, const QString& place, const QString& postcode) {
  const bool french = language == Language::French;
  QString reason;
  // Both missing has to be tested first, or the next branch would report the postcode alone. The
  // last branch is reached when both are given, so there the reason is that the database had no
  // match. A place without a postcode gives "Die Postleitzahl fehlt."
  if (place.isEmpty() && postcode.isEmpty())
    reason = french ? QStringLiteral("Raison: le lieu et le NPA manquent.")
                    : QStringLiteral("Grund: Die Ortschaftsangabe und die Postleitzahl fehlen.");
  else if (postcode.isEmpty())
    reason = french ? QStringLiteral("Raison: le N° NPA manque.") : QStringLiteral("Grund: Die Postleitzahl fehlt.");
  else if (place.isEmpty())
    reason = french ? QStringLiteral("Raison: le lieu manque.") : QStringLiteral("Grund: Die Ortschaftsangabe fehlt.");
  else
    reason = french ? QStringLiteral("Raison: le lieu et le N° NPA n'ont pas été trouvés dans la base de données.")
                    : QStringLiteral("Grund: Die Ortschaft oder die Postleitzahl wurde in der Datenbank nicht gefunden.");
  // A question mark stands in for a missing value, so the lines at the end of the message are
  // never left blank after the colon.
  const QString shownPlace = place.isEmpty() ? QStringLiteral("?") : place;
  const QString shownPostcode = postcode.isEmpty() ? QStringLiteral("?") : postcode;
  // The empty strings become blank lines that set the reason, the request and the details apart.
  // The name is joined with plus rather than filled into a marker, so a percent sign in it appears
  // as written.
  const QStringList lines =
      french ? QStringList{QStringLiteral("Le lieu pour ") + displayName +
                               QStringLiteral(" ne pouvait pas être assigné automatiquement."),
                           reason, QString(), QStringLiteral("Veuillez choisir le lieu correspondant."), QString(),
                           QStringLiteral("Lieu: ") + shownPlace, QStringLiteral("NPA: ") + shownPostcode}
             : QStringList{QStringLiteral("Die Gemeinde für ") + displayName +
                               QStringLiteral(" konnte nicht automatisch zugeweisen werden."),
                           reason, QString(), QStringLiteral("Bitte wählen Sie die entsprechende Ortschaft aus."),
                           QString(), QStringLiteral("Ortschaft: ") + shownPlace,
                           QStringLiteral("Postleitzahl: ") + shownPostcode};
  return lines.join(QLatin1Char('\n'));
}

}  // namespace clientimport
