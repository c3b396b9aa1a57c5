/*
 * Reads, edits and stores the list of outstanding documents as one separated text, and builds the
 * letter or e-mail that asks for them. UnterlagenLesen and UnterlagenText are the two directions
 * of the stored format, and loading and saving go through them. BriefErstellen renames the
 * template's placeholders to German, lets SetListe shape the open rows like the line that names
 * them, and only then fills the letter. The report document is built for the e-mail too, but the
 * preview is shown only for the letter.
 */
#include "office/MissingDocuments.h"

#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/FormRows.h"
#include "core/Projekt.h"
#include "core/RtfReader.h"
#include "core/RtfWriter.h"
#include "core/Scrambler.h"
#include "core/SendMail.h"
#include "core/Texts.h"
#include "clients/StammdatenSpeichern.h"
#include "office/EditorPageSettings.h"
#include "office/EditorTemplates.h"
#include "office/LetterPlaceholders.h"
#include "office/PlaceholderNames.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "shell/CommandTargets.h"

namespace office {
namespace {

// Ends the count and each row in the stored value, so no document text may contain it;
// DokumentTextErlaubt tests for that.
constexpr QChar kSep(0x00FF);
const QString kPlaceholder = QStringLiteral("[Fehlende Unterlagen]");
const QString kPage = QStringLiteral("A");
const QString kTable = QStringLiteral("FORMULARE");
const QString kGroup = QStringLiteral("UNT");

void message(const QString& text) { platform::dialogs().msgBoxVLM(text, 0, core::gProjekt().Caption); }

// The last "\par" before `end` that is the whole control word (not "\pard" or "\parN").
qsizetype lastPar(const QString& rtf, qsizetype end) {
  // Searches backwards from just before `end`. The step from position 0 goes to -1 by hand,
  // because lastIndexOf takes a start of -1 as the last character and the search would begin again
  // at the end.
  for (qsizetype at = rtf.lastIndexOf(QStringLiteral("\\par"), end - 1); at >= 0;
       at = at == 0 ? -1 : rtf.lastIndexOf(QStringLiteral("\\par"), at - 1)) {
    const qsizetype next = at + 4;
    // A match may begin before `end` and run past it; only one that lies wholly before it counts.
    if (next > end) continue;
    if (next == rtf.size() || !(rtf.at(next).isLetter() || rtf.at(next).isDigit())) return at;
  }
  return -1;
}

// The piece without its group braces: it is repeated inside each item's own group, where an
// opened or closed group would unbalance the letter.
QString withoutGroups(const QString& piece) {
  QString out;
  for (qsizetype i = 0; i < piece.size(); ++i) {
    const QChar c = piece.at(i);
    // An escaped character is copied together with its backslash, so a literal "\{" stays while a
    // bare "{" is dropped: "\par{\b \{" becomes "\par\b \{".
    if (c == QLatin1Char('\\') && i + 1 < piece.size()) {
      out += c;
      out += piece.at(++i);
    } else if (c != QLatin1Char('{') && c != QLatin1Char('}')) {
      out += c;
    }
  }
  return out;
}

}  // namespace

FehlendeDokumente UnterlagenLesen(const QString& value) {
  QStringList parts = value.split(kSep);
  // Each row ends with the separator, so "2ÿ-1¦Aÿ0¦Bÿ" splits into "2", "-1¦A", "0¦B" and an empty
  // piece. Only that last piece goes; an empty row further up keeps its place. An empty value
  // leaves no parts at all.
  if (!parts.isEmpty() && parts.constLast().isEmpty()) parts.removeLast();
  FehlendeDokumente rows;
  if (!parts.isEmpty()) {
    bool ok = false;
    const int count = parts.constFirst().trimmed().toInt(&ok);
    const qsizetype available = parts.size() - 1;
    // With two rows present, a count of 5 or "x" gives both, and a count of 1 gives the first
    // only.
    const qsizetype n = ok && count >= 0 ? std::min<qsizetype>(count, available) : available;
    for (qsizetype i = 1; i <= n; ++i) {
      const QString& row = parts.at(i);
      const qsizetype bar = row.indexOf(QStringLiteral("¦"));
      // A row without the bar is taken whole as the text of a document not received. Otherwise the
      // first bar divides, so the text itself may contain more of them.
      if (bar < 0) rows.push_back({false, row});
      else rows.push_back({row.left(bar).trimmed() == QLatin1String("-1"), row.mid(bar + 1)});
    }
  }
  // Reached for an empty value as well as a count of 0: the caller gets one blank row, not
  // received.
  if (rows.empty()) rows.push_back({});
  return rows;
}

QString UnterlagenText(const FehlendeDokumente& rows) {
  // An empty list is written as "0ÿ", which UnterlagenLesen turns back into one blank row.
  QString value = QString::number(rows.size()) + kSep;
  for (const FehlendesDokument& row : rows)
    value += (row.erhalten ? QStringLiteral("-1") : QStringLiteral("0")) + QStringLiteral("¦") + row.text + kSep;
  return value;
}

// Windows-1252 can encode U+00FF, so the encoding test alone would let the separator through.
bool DokumentTextErlaubt(const QString& text) { return !text.contains(kSep) && platform::win1252::canEncode(text); }

// A failed read also returns one blank row, like an empty list; the caller can tell them apart
// only through `error`, which is left untouched on success.
FehlendeDokumente UnterlagenLaden(QString* error) {
  const auto stored = core::ReadRecForm(kPage, kGroup, kTable);
  if (!stored.ok()) {
    if (error) *error = stored.error().description();
    return UnterlagenLesen(QString());
  }
  return UnterlagenLesen(stored.value());
}

// Stores the list first and returns at once if that fails, before the date is touched. The date is
// set only where the field exists, and the master data is saved in either case. An empty optional
// means success.
std::optional<QString> UnterlagenSpeichern(const FehlendeDokumente& rows, const QString& datum) {
  std::int32_t id = 0;
  if (const auto failed = core::SaveRecForm(kPage, kTable, core::fnEnDeCr(UnterlagenText(rows)), kGroup, id))
    return failed->description();
  core::Felder& felder = core::gFelder();
  if (felder.Contains(QStringLiteral("UnterlAng"))) felder.Item(QStringLiteral("UnterlAng")).Wert = datum;
  try {
    clients::SaveCurrentStammdaten();
  } catch (const core::Error& failure) {
    return failure.description();
  }
  return std::nullopt;
}

QString FehlendeListe(const FehlendeDokumente& rows) {
  QString list;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].erhalten) continue;
    list += QString::fromLatin1(core::RtfEscape(rows[i].text));
    if (i + 1 < rows.size()) list += QStringLiteral("{\\par }");
  }
  return list;
}

QString SetListe(const QString& letterRtf, const QString& listRtf) {
  const qsizetype placeholder = letterRtf.indexOf(kPlaceholder);
  if (placeholder < 0) return {};
  const qsizetype par = lastPar(letterRtf, placeholder);
  if (par < 0) return listRtf;
  QString list = listRtf;
  // With "\par\pard\li567 " before the placeholder, "A{\par }B" becomes "A{\par\pard\li567 }B".
  // The replacement itself starts with "\par", but replace does not search inserted text again.
  list.replace(QStringLiteral("\\par "), withoutGroups(letterRtf.mid(par, placeholder - par)));
  return list;
}

void BriefErstellen(const FehlendeDokumente& rows, const QString& datum, bool email) {
  const std::int16_t mode = email ? 11 : 2;
  // Set before the templates are loaded, to the same mode that is passed to LoadEditorTemplates.
  shell::commandState().gTemplateKind = mode;
  const std::vector<LoadedTemplate> templates = LoadEditorTemplates(mode);
  if (templates.empty() || !templates.front().read()) {
    const QString path = templates.empty() ? QString() : templates.front().path;
    message(core::GetSprachText(QStringLiteral("msgBriefVorlageFehlt")).replace(QStringLiteral("%1"), path));
    return;
  }
  QString error;
  printing::BerichtForm* report = printing::LoadBerichtForm(&error);
  if (!report) {
    message(error);
    return;
  }
  EinstellungLesen(mode, *report);
  printing::ReportDocument& doc = report->VSPrinter1();
  doc.Copies = printing::GetCopies();
  report->SetPaperbin1(printing::GetPaperBin0());
  doc.StartDoc();
  doc.Header.clear();
  doc.Footer.clear();
  QString letter = platform::win1252::decode(templates.front().rtf);
  // The list takes the format of the line that names it, in any of the template languages.
  PlaceholdersToGerman(letter);
  // SetListe needs the letter with its placeholder still in place and under its German name, hence
  // after the renaming and before the filling.
  const QString list = SetListe(letter, FehlendeListe(rows));
  try {
    FillLetterPlaceholders(letter, core::feldText(QStringLiteral("SteuerPfVlID")).toInt(), MissingDocumentsSteps(list, datum));
  } catch (const core::Error& failure) {
    // The document begun above is closed before the message, and neither preview nor mail follows.
    doc.EndDoc();
    message(failure.description());
    return;
  }
  // The template's own header and footer, filled as its text, are the page's.
  TakeLetterHeaderFooter(doc, letter);
  doc.Paragraph(letter);
  doc.EndDoc();
  if (!email) {
    report->ShowPreview();
    return;
  }
  platform::MailMessage mail;
  mail.subject = core::GetSprachText(QStringLiteral("Fehlende Unterlagen"));
  // Where the filled letter cannot be encoded in Windows-1252, its Latin-1 form is read instead.
  mail.body = core::ReadRtf(platform::win1252::encode(letter).value_or(letter.toLatin1())).plainText();
  const QString address = core::feldText(QStringLiteral("EmailSt")).trimmed();
  // Without an address the mail is still handed over, just with no recipient.
  if (!address.isEmpty()) mail.recipients.push_back({address, address});
  core::SendMail(mail);
}

}  // namespace office
