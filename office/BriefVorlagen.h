#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace printing {
class ReportDocument;
}

// The letter templates of the deadline tools and their page settings, as the letter editor
// loads and applies them: kind 0 the single request letter (per canton), 1 the covering
// letter of a list, 3 the receipt confirmation.
namespace office {

// A template's file and its RTF text; no text when the file is missing or holds no RTF.
struct BriefVorlage {
  QString pfad;
  QByteArray rtf;
  bool ok() const { return !rtf.isEmpty(); }
};

class BriefVorlagen {
 public:
  virtual ~BriefVorlagen() = default;
  // The kind's template. Kind 0 takes the canton gVorlageKanton (the build's when empty,
  // which gVorlageKanton then becomes); kinds 0 and 1 are in that canton's language, kind 3
  // in the user's.
  virtual BriefVorlage Vorlage(std::int16_t kind) = 0;
  // Applies the kind's page settings (paper, bin, orientation, margins) to the document.
  virtual void EinstellungLesen(std::int16_t kind, printing::ReportDocument& document) = 0;
};

// Until the letter editor is installed, templates and settings read as the editor keeps them.
BriefVorlagen& briefVorlagen();
// Installs other templates (the editor, tests); none: the reading above again.
void setBriefVorlagen(std::unique_ptr<BriefVorlagen> vorlagen);

// The file of the kind by the editor's names: the remembered path when that file exists,
// else the template folder, the canton's subfolder (kind 0), the base name, the language
// digit and ".rtf". Empty for other kinds.
QString BriefVorlagePfad(std::int16_t kind, const QString& kanton);

// Applies a page-settings text "size¦bin¦orientation¦left¦right¦top¦bottom¦"; an empty or
// unreadable value keeps the document's.
void SeitenEinstellungAnwenden(const QString& settings, printing::ReportDocument& document);

}  // namespace office
