#pragma once

#include "core/RtfReader.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QTextDocument;

// Our writer of the same rich-text subset the reader reads: font and colour tables,
// paragraphs with their alignment, indents, spacing, tab stops and page breaks, headers and
// footers, runs with font, size, bold, italic, underline and colour, line breaks and tabs. The output is ASCII, Windows-1252 characters as "\'hh", others as
// Unicode escapes. A run is written as one group whose text no control word or line break
// interrupts, so a placeholder typed in pieces stays one piece of the bytes.
namespace core {

// The text of a document: one paragraph per block, adjacent fragments of equal format merged.
// A fragment without a font or size of its own takes the document's default font.
RtfText RtfTextFromDocument(const QTextDocument& document);

// The rich-text source of a text; our reader reads it back to the same paragraphs and runs.
QByteArray WriteRtf(const RtfText& text);

// The rich-text source of the text's page header (footer: its footer) as a report prints it:
// the paragraphs of its "header" or "headerr" group ("footer", "footerr"); empty without one.
QString RtfPageHeaderFooter(const RtfText& text, bool footer);

// Writes the bytes to the file through a temporary file beside it that is renamed over it,
// making the folder when it is missing: the file is either the whole new text or as it was.
// Nothing on success, else why not.
std::optional<QString> SaveRtfFile(const QString& path, const QByteArray& rtf);

}  // namespace core
