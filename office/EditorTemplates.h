#pragma once

#include "core/RtfReader.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace printing {
class ReportDocument;
}

// The letter templates of the editor's modes, loaded and saved as the letter editor does and
// by the producers of letters without the window: 0 the single deadline letter (per canton),
// 1 the covering letter of a list, 2 the missing-documents letter, 3 the receipt letter,
// 8 and 9 the invoice head and foot, 10 both, 11 the missing-documents e-mail.
namespace office {

// The second file of a mode: the invoice foot of mode 10.
enum class TemplatePart { Main, Foot };

// The language digit of a template name: none for German (1), "1" French, "2" Italian.
QString TemplateSuffix(std::int16_t language);

// The canton of the deadline letters in modes 0 and 1: gVorlageKanton, which mode 0 makes
// the build's canton when it is blank; empty in the other modes.
QString LetterCanton(std::int16_t mode);
// The language of the mode's templates: the letter canton's in modes 0 and 1, the user's else.
std::int16_t TemplateLanguage(std::int16_t mode, const QString& kanton);

// The setting under the product key that remembers the mode's file; empty where none does.
QString RememberedSetting(std::int16_t mode, const QString& kanton);
// The mode's template in the template folder; empty for modes without a file.
QString DefaultTemplatePath(std::int16_t mode, const QString& kanton, TemplatePart part = TemplatePart::Main);
// The file the mode opens: the remembered path while that file exists, else the default.
QString TemplatePath(std::int16_t mode, const QString& kanton, TemplatePart part = TemplatePart::Main);

// A template file as read.
struct LoadedTemplate {
  enum class State { Rtf, PlainText, Missing, Unreadable };
  QString path;
  State state = State::Missing;
  // RTF as stored; a file of plain text as the RTF of its lines; empty when not read.
  QByteArray rtf;
  core::RtfText text;
  QString error;  // why a file could not be read

  bool read() const { return state == State::Rtf || state == State::PlainText; }
};
LoadedTemplate LoadTemplateFile(const QString& path);

// The templates of the mode as the editor loads them (mode 10: head and foot; mode 11 first
// makes its e-mail template as a copy of the letter when it is missing); none for modes
// without a file. Producers read them so and never save.
std::vector<LoadedTemplate> LoadEditorTemplates(std::int16_t mode);

// Writes the text as the file's RTF and, where the mode remembers its file, remembers the
// path. Nothing on success, else why not.
std::optional<QString> SaveTemplateFile(std::int16_t mode, const QString& kanton, const QString& path,
                                        const core::RtfText& text);

// The page header and footer of a filled letter's template (its RTF as text): empty where the
// template has none.
struct LetterPageTexts {
  QString header;
  QString footer;
};
LetterPageTexts LetterHeaderFooter(const QString& letter);
// The filled letter's page header and footer become the document's running header and footer
// (as plain sections) for the pages from the next one on.
void TakeLetterHeaderFooter(printing::ReportDocument& doc, const QString& letter);

}  // namespace office
