#pragma once

#include <QString>

// The tool's own texts in German and French (the log stays German).
namespace clientimport {

enum class Language { German, French };

inline constexpr char kTitle[] = "FISKARO_Import";

struct WindowTexts {
  QString caption, cmdImport, label1, label2, mnuDatei, mnuPfad1, mnuPfad2, mnuDatenImport, mnuBeenden, mnuSprache,
      exportDialogTitle, databaseDialogTitle, exportFilter, databaseFilter;
};
WindowTexts windowTexts(Language language);

// "Warnung: FISKARO.mdb ist schreibgeschützt!" or the French form.
QString openFailureText(Language language);
// The database lacks what the tool needs.
QString layoutFailureText(Language language, const QString& file, const QString& missing);
// The export file cannot be read.
QString exportFailureText(Language language, const QString& file);
// The index lines and the client blocks of the export file do not pair up.
QString outOfStepText(Language language, const QString& file, int indexLines, int clientBlocks);
// "Datenimport abgeschlossen" and what the run did to how many clients.
QString finishedText(Language language, int created, int updated, int refused);

struct ChooserTexts {
  QString caption, cmdok, cmdempty, cmdotherFiltered, cmdotherAll, label2Filtered, label2All, check1;
};
ChooserTexts chooserTexts(Language language);

// The seven lines of the chooser's message.
QString chooserMessage(Language language, const QString& displayName, const QString& place, const QString& postcode);

}  // namespace clientimport
