#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <vector>

class QTextDocument;

// Our reader of the rich-text subset that the notice files of the TEXT folder use: groups,
// the font and colour tables, paragraphs, line breaks and tabs, bold, italic, underline,
// font size, alignment, Windows-1252 and Unicode characters. Groups of pictures, style
// sheets, document information and "\*" destinations are skipped, and so is every other
// control word. Malformed input gives the text read so far, never an error.
namespace core {

enum class RtfAlignment { Left, Center, Right };

struct RtfCharFormat {
  QString fontName;  // empty: the document's default font
  int halfPoints = 24;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  QColor color;  // invalid: the automatic colour

  bool operator==(const RtfCharFormat&) const = default;
};

struct RtfRun {
  QString text;  // a line break inside a paragraph is QChar::LineSeparator
  RtfCharFormat format;
};

struct RtfParagraph {
  RtfAlignment alignment = RtfAlignment::Left;
  std::vector<RtfRun> runs;
};

// A text as read: its paragraphs with their runs of equal format.
struct RtfText {
  std::vector<RtfParagraph> paragraphs;
  // Pictures, objects or tables were met and left out (a table's cells are read as text).
  bool skippedParts = false;

  // The text without formats: paragraphs and line breaks as "\n", tabs as "\t".
  QString plainText() const;
  // Replaces the document's content by the formatted text.
  void writeTo(QTextDocument& document) const;
};

// True when the bytes start as a rich-text file does ("{\rtf").
bool IsRtf(const QByteArray& source);

// Reads rich-text bytes; characters outside the escapes are Windows-1252.
RtfText ReadRtf(const QByteArray& source);

// A value made safe for the body of a rich-text source: "\", "{" and "}" escaped, every
// other non-ASCII character as "\'hh", or as a Unicode escape where Windows-1252 lacks it.
QByteArray RtfEscape(const QString& value);

// The rich-text source of a plain text, one paragraph per line.
QByteArray RtfFromPlainText(const QString& text);

}  // namespace core
