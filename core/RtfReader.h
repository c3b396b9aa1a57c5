#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <vector>

class QTextBlockFormat;
class QTextDocument;

// Our reader of the rich-text subset that the notice files of the TEXT folder and the letter
// templates use: groups, the font and colour tables, paragraphs, line breaks and tabs, bold,
// italic, underline, font size, alignment, paragraph indents, spacing and tab stops, page
// breaks, headers and footers, Windows-1252 and Unicode characters. Groups of pictures, style
// sheets, document information and "\*" destinations are skipped, and so is every other
// control word. Malformed input gives the text read so far, never an error.
namespace core {

enum class RtfAlignment { Left, Center, Right, Justify };

enum class RtfTabKind { Left, Center, Right };

struct RtfTabStop {
  int twips = 0;  // from the left margin
  RtfTabKind kind = RtfTabKind::Left;

  bool operator==(const RtfTabStop&) const = default;
};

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

// A paragraph; distances in twips.
struct RtfParagraph {
  RtfAlignment alignment = RtfAlignment::Left;
  std::vector<RtfRun> runs;
  int leftIndent = 0;
  int rightIndent = 0;
  int firstIndent = 0;  // of the first line, against the left indent
  int spaceBefore = 0;
  int spaceAfter = 0;
  // 0: single; with lineMultiple in 240ths of a line, else at least (> 0) or exactly (< 0).
  int lineSpacing = 0;
  bool lineMultiple = false;
  std::vector<RtfTabStop> tabs{};
  bool pageBreakBefore = false;

  // True when the formats of the paragraphs, not their runs, are equal.
  bool sameFormat(const RtfParagraph& other) const;
};

// A header or footer group: its kind as the control word names it ("header", "footerf" …).
struct RtfHeaderFooter {
  QByteArray kind;
  std::vector<RtfParagraph> paragraphs;
};

// A text as read: its paragraphs with their runs of equal format.
struct RtfText {
  std::vector<RtfParagraph> paragraphs;
  // Pictures, objects, tables, fields, footnotes, lists, borders or character effects were met
  // that this text cannot hold; they are left out (a table's cells are read as text).
  bool skippedParts = false;
  // In the order met; never part of the paragraphs.
  std::vector<RtfHeaderFooter> headersFooters{};

  // The text without formats: paragraphs and line breaks as "\n", tabs as "\t".
  QString plainText() const;
  // Replaces the document's content by the formatted text.
  void writeTo(QTextDocument& document) const;
};

// Twips per unit of the editor's document (a pixel at 96 dots per inch): the paragraph
// distances pass through it both ways.
inline constexpr double kTwipsPerDocumentUnit = 15.0;

// The block format of the editor's document for the paragraph's format.
QTextBlockFormat RtfBlockFormat(const RtfParagraph& paragraph);

// True when the bytes start as a rich-text file does ("{\rtf"), after blanks, line breaks or
// a UTF-8 byte-order mark.
bool IsRtf(const QByteArray& source);
// The bytes from their "{\rtf" on when IsRtf; else the bytes as they are.
QByteArray RtfSource(const QByteArray& source);

// Reads rich-text bytes (from their "{\rtf" when only blanks or a byte-order mark stand
// before it); characters outside the escapes are Windows-1252.
RtfText ReadRtf(const QByteArray& source);

// A value made safe for the body of a rich-text source: "\", "{" and "}" escaped, every
// other non-ASCII character as "\'hh", or as a Unicode escape where Windows-1252 lacks it.
QByteArray RtfEscape(const QString& value);

// The rich-text source of a plain text, one paragraph per line.
QByteArray RtfFromPlainText(const QString& text);

}  // namespace core
