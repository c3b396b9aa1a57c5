#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>

// Small text routines shared by the whole program.
namespace core {

// The number with at least three digits ("007", "065", "1234"): the key of a field index.
QString FnKey(std::int16_t number);

// The letter of the page index (0 "A" .. 3 "D") when the pages text holds it (exact case),
// else "".
QString HasThisPage(std::int16_t pageIndex, const QString& pages);

// The text without blanks at both ends, cut to the length or padded with blanks in front
// (LPad) or behind (Rpad). A negative length is an invalid-argument error.
QString LPad(const QString& text, std::int16_t length);
QString Rpad(const QString& text, std::int16_t length);

// The text without the first occurrence of the part at or after the 1-based start (exact
// case). A start below 1 is an invalid-argument error.
QString PullOutChar(const QString& text, const QString& part, std::int16_t start);

// A caption as plain text: single "&" removed, "&&" made one "&", and a trailing "..."
// removed once.
QString PullAmpersand(const QString& caption);

// Replaces, without regard to case, every occurrence of `find` by the text of the
// replacement, searching on behind each inserted value; nothing for an empty or blank
// `find`. A replacement without a text form is reported in the message box.
void Austauschen(QString& text, const QString& find, const QVariant& replacement);

// For a string of a PDF form-data file: every character above code 128 as "\" and its code
// in octal ("Zürich" gives "Z\374rich").
QString ReplaceUmlaute(const QString& text);

// A user's text as a literal LIKE pattern: "[" to "[[]", '"' to '["]', "'" to "?", "#" to
// "[#]", "*" to "[*]", NUL to "?". Written back into the argument and returned. A pure text
// function: callers bind the result as a parameter, never splice it into SQL.
QString EscapeLikePattern(QString& value);

// The text without the characters of codes 0 to 31.
QString StripControlChars(const QString& text);

}  // namespace core
