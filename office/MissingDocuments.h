#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The documents still needed from a client, per return, and the letter that asks for them.
namespace office {

struct FehlendesDokument {
  bool erhalten = false;
  QString text;

  bool operator==(const FehlendesDokument&) const = default;
};
using FehlendeDokumente = std::vector<FehlendesDokument>;

// The stored plain value: the row count, then per row the check text ("-1" received, "0"
// not), "¦" and the document text, each followed by U+00FF. A count that is no number, or
// that names more rows than follow, gives the rows there are; never less than one row.
FehlendeDokumente UnterlagenLesen(const QString& value);
QString UnterlagenText(const FehlendeDokumente& rows);

// Whether a document text can be stored: no U+00FF and only what Windows-1252 carries.
bool DokumentTextErlaubt(const QString& text);

// The list of the open return ("UNT" of page "A"), and saving it with the request date
// (master-data value UnterlAng). Database errors are handed back.
FehlendeDokumente UnterlagenLaden(QString* error = nullptr);
std::optional<QString> UnterlagenSpeichern(const FehlendeDokumente& rows, const QString& datum);

// The RTF list of the documents not received, each escaped, joined by "{\par }" (none after
// the grid's last row).
QString FehlendeListe(const FehlendeDokumente& rows);
// The list with every "\par " replaced by the RTF between the last "\par" control word
// before the first "[Fehlende Unterlagen]" of the letter and the placeholder, so that each
// item keeps the placeholder line's paragraph format; empty when the letter has none.
QString SetListe(const QString& letterRtf, const QString& listRtf);

// The letter for the open return: filled from the letter template (or, for the e-mail, the
// e-mail template) and shown in the report window's preview, or handed to the mail program
// as plain text addressed to the client. A template that cannot be read is named in a
// message and nothing is shown or sent.
void BriefErstellen(const FehlendeDokumente& rows, const QString& datum, bool email);

}  // namespace office
