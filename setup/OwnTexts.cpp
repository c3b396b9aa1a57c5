#include "setup/OwnTexts.h"

namespace setup {
namespace {

struct Texts {
  const char* german;
  const char* french;
  const char* italian;
};

Texts textsOf(OwnText text) {
  switch (text) {
    case OwnText::FileMissing:
      return {"Datei nicht gefunden: %1", "Fichier introuvable : %1", "File non trovato: %1"};
    case OwnText::LineWithoutEqual:
      return {"Zeile %1 von %2 hat kein \"=\"", "La ligne %1 de %2 n'a pas de \"=\"", "La riga %1 di %2 non ha \"=\""};
    case OwnText::BadParameter:
      return {"Ungültiger Wert in parameters.txt: %1=%2", "Valeur non valable dans parameters.txt : %1=%2",
              "Valore non valido in parameters.txt: %1=%2"};
    case OwnText::RefusedLine:
      return {"Das Update-Paket wird nicht ausgeführt.\rZeile %1 von orders.txt: %2 \"%3\" ist nicht erlaubt.",
              "Le paquet de mise à jour n'est pas exécuté.\rLigne %1 de orders.txt : %2 \"%3\" n'est pas admis.",
              "Il pacchetto di aggiornamento non viene eseguito.\rRiga %1 di orders.txt: %2 \"%3\" non è ammesso."};
    case OwnText::RefusedTarget:
      return {"der Zielordner", "le dossier cible", "la cartella di destinazione"};
    case OwnText::RefusedFileName:
      return {"der Dateiname", "le nom de fichier", "il nome del file"};
    case OwnText::RefusedSourceFolder:
      return {"der Quellordner", "le dossier source", "la cartella di origine"};
    case OwnText::RefusedSource:
      return {"die Quelldatei", "le fichier source", "il file di origine"};
    case OwnText::RefusedKey:
      return {"der Schlüssel", "la clé", "la chiave"};
    case OwnText::RefusedValueName:
      return {"der Wertname", "le nom de valeur", "il nome del valore"};
    case OwnText::SettingsWriteFailed:
      return {"Der Wert %2 = \"%3\" kann nicht in %1 geschrieben werden",
              "La valeur %2 = \"%3\" ne peut pas être écrite dans %1", "Il valore %2 = \"%3\" non può essere scritto in %1"};
    case OwnText::NoFreeLogNumber:
      return {"Kein freier Eintrag unter %1", "Aucune entrée libre sous %1", "Nessuna voce libera sotto %1"};
    case OwnText::FolderFailed:
      return {"Ordner kann nicht angelegt werden: %1", "Le dossier ne peut pas être créé : %1",
              "La cartella non può essere creata: %1"};
    case OwnText::FolderIsLink:
      return {"Der Ordner %1 ist ein Verweis auf einen anderen Ort; das Update schreibt nicht dorthin",
              "Le dossier %1 est un lien vers un autre emplacement ; la mise à jour n'y écrit pas",
              "La cartella %1 è un collegamento verso un altro luogo; l'aggiornamento non vi scrive"};
    case OwnText::FolderOutside:
      return {"Der Ordner %1 liegt nicht im Programm- oder Datenordner",
              "Le dossier %1 ne se trouve pas dans le dossier du programme ou des données",
              "La cartella %1 non si trova nella cartella del programma o dei dati"};
  }
  return {"", "", ""};
}

}  // namespace

QString ownText(OwnText text, int language) {
  const Texts texts = textsOf(text);
  return QString::fromUtf8(language == 2 ? texts.french : language == 3 ? texts.italian : texts.german);
}

}  // namespace setup
