/*
 * Resolves, loads and saves the template files of the editor's modes, and takes page headers and
 * footers out of filled letters. LoadEditorTemplates fixes the canton, lets TemplatePath choose
 * between the remembered and the default file, and has LoadTemplateFile turn each one into RTF and
 * parsed text. Saving writes the registry value that TemplatePath reads, so the next load finds
 * the file that was saved. The canton of modes 0 and 1 lives in the shared command state.
 */
#include "office/EditorTemplates.h"

#include "clients/StammLookups.h"
#include "clients/StammWindowServices.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/RtfWriter.h"
#include "platform/Paths.h"
#include "platform/ReplaceFile.h"
#include "platform/Win1252.h"
#include "printing/ReportDocument.h"
#include "shell/CommandTargets.h"
#include "shell/FolderText.h"

#include <QFile>

namespace office {
namespace {

// An empty name marks a mode without a file; DefaultTemplatePath and LoadEditorTemplates both rely
// on that. Only mode 10 looks at the part, and it shares its two files with modes 8 and 9.
QString baseName(std::int16_t mode, TemplatePart part) {
  switch (mode) {
    case 0:
      return QStringLiteral("FristenBriefEinzel");
    case 1:
      return QStringLiteral("FristenBriefListe");
    case 2:
      return QStringLiteral("FehlendeUnterlagen");
    case 3:
      return QStringLiteral("Empfang");
    case 8:
      return QStringLiteral("BriefFakturaKopf");
    case 9:
      return QStringLiteral("BriefFakturaFuss");
    case 10:
      return part == TemplatePart::Main ? QStringLiteral("BriefFakturaKopf") : QStringLiteral("BriefFakturaFuss");
    case 11:
      return QStringLiteral("FehlendeUnterlagenEmail");
    default:
      return {};
  }
}

}  // namespace

QString TemplateSuffix(std::int16_t language) { return language > 1 ? QString::number(language - 1) : QString(); }

QString LetterCanton(std::int16_t mode) {
  // Taken by reference, so the canton filled in for mode 0 stays in the command state and a later
  // mode 1 call sees it.
  QString& kanton = shell::commandState().gVorlageKanton;
  if (mode == 0 && kanton.trimmed().isEmpty()) kanton = core::gProjekt().Kanton();
  return mode == 0 || mode == 1 ? kanton : QString();
}

std::int16_t TemplateLanguage(std::int16_t mode, const QString& kanton) {
  return mode == 0 || mode == 1 ? clients::GetKantonSprache(kanton) : core::gProjekt().Sprachwahl;
}

// BriefVorlagePfad reads the same registry values for 0, 1 and 3, so a name changed here must
// change there too. In mode 0 each pair of canton and NatJur remembers its own file.
QString RememberedSetting(std::int16_t mode, const QString& kanton) {
  const QString& natJur = core::gProjekt().NatJur;
  switch (mode) {
    case 0:
      return QStringLiteral("BriefEinzel") + kanton + natJur;
    case 1:
      return QStringLiteral("BriefListe");
    case 3:
      return QStringLiteral("FileNameEMPFANGSEL") + natJur;
    default:
      return {};
  }
}

QString DefaultTemplatePath(std::int16_t mode, const QString& kanton, TemplatePart part) {
  const QString base = baseName(mode, part);
  if (base.isEmpty()) return {};
  QString folder = clients::GetVorlagePfad();
  if (mode == 0) folder += kanton + QLatin1Char('/');
  // The template folder must end in a separator, as none is added. Mode 3 in language 3 gives
  // "Empfang2.rtf" directly in that folder.
  return folder + base + TemplateSuffix(TemplateLanguage(mode, kanton)) + QStringLiteral(".rtf");
}

QString TemplatePath(std::int16_t mode, const QString& kanton, TemplatePart part) {
  // Has to run before the remembered value of this canton is read below.
  if (mode == 0) clients::MigrateBriefEinzelKeys(kanton);
  if (const QString setting = RememberedSetting(mode, kanton); !setting.isEmpty()) {
    const QString path = core::ReadRegValue(core::regKeys().gRegKeyRoot, setting, QString()).trimmed();
    if (!path.isEmpty() && shell::fileExists(path)) return path;
  }
  return DefaultTemplatePath(mode, kanton, part);
}

LoadedTemplate LoadTemplateFile(const QString& path) {
  LoadedTemplate loaded;
  loaded.path = path;
  // The state is still Missing here, which keeps an absent file apart from one that exists but
  // cannot be opened.
  if (!shell::fileExists(path)) return loaded;
  QFile file(platform::resolvePath(path));
  if (!file.open(QIODevice::ReadOnly)) {
    loaded.state = LoadedTemplate::State::Unreadable;
    loaded.error = file.errorString();
    return loaded;
  }
  const QByteArray bytes = file.readAll();
  if (core::IsRtf(bytes)) {
    loaded.state = LoadedTemplate::State::Rtf;
    // From "{\rtf" on, so that the producers, which print from the first brace, see rich text.
    loaded.rtf = core::RtfSource(bytes);
  } else {
    // A file of another kind shows its text, line by line.
    loaded.state = LoadedTemplate::State::PlainText;
    loaded.rtf = core::RtfFromPlainText(platform::win1252::decode(bytes));
  }
  // Parsed from the converted RTF and not from the raw bytes, so text and rtf agree for plain
  // files too.
  loaded.text = core::ReadRtf(loaded.rtf);
  return loaded;
}

std::vector<LoadedTemplate> LoadEditorTemplates(std::int16_t mode) {
  const QString kanton = LetterCanton(mode);
  // Modes 2 and 11 both use the user's language, so the copy keeps its digit:
  // "FehlendeUnterlagen1.rtf" becomes "FehlendeUnterlagenEmail1.rtf". An existing e-mail template
  // is not overwritten, and the copy must come before the load below.
  if (mode == 11) {
    const QString email = TemplatePath(11, kanton);
    const QString letter = DefaultTemplatePath(2, kanton);
    // A failed copy leaves the e-mail template missing, which its load then reports.
    if (!shell::fileExists(email) && shell::fileExists(letter)) platform::replaceFile(platform::resolvePath(letter), email);
  }
  std::vector<LoadedTemplate> loaded;
  if (baseName(mode, TemplatePart::Main).isEmpty()) return loaded;
  loaded.push_back(LoadTemplateFile(TemplatePath(mode, kanton)));
  // The head is always first and the foot second. A file that fails to load still gets its entry,
  // so callers check the state and not the count.
  if (mode == 10) loaded.push_back(LoadTemplateFile(TemplatePath(mode, kanton, TemplatePart::Foot)));
  return loaded;
}

std::optional<QString> SaveTemplateFile(std::int16_t mode, const QString& kanton, const QString& path,
                                        const core::RtfText& text) {
  // The path is remembered before the file is written. If writing fails and no such file exists,
  // TemplatePath falls back to the default.
  if (const QString setting = RememberedSetting(mode, kanton); !setting.isEmpty())
    core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyRoot, setting, path);
  return core::SaveRtfFile(platform::resolvePath(path), core::WriteRtf(text));
}

LetterPageTexts LetterHeaderFooter(const QString& letter) {
  // The letter holds RTF source as text, while the reader takes bytes. Latin-1 steps in when the
  // Windows-1252 encoding yields nothing.
  const core::RtfText filled = core::ReadRtf(platform::win1252::encode(letter).value_or(letter.toLatin1()));
  return {core::RtfPageHeaderFooter(filled, false), core::RtfPageHeaderFooter(filled, true)};
}

void TakeLetterHeaderFooter(printing::ReportDocument& doc, const QString& letter) {
  const LetterPageTexts texts = LetterHeaderFooter(letter);
  // Assigned even when empty, so a header or footer of the previous letter does not carry over to
  // this one.
  doc.Header = texts.header;
  doc.Footer = texts.footer;
  doc.RichHeaderFooter = false;
}

}  // namespace office
