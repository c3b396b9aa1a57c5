#pragma once

#include <QString>

// The renderers of the page codes and Aztec marks: each writes one PNG file into the
// temporary folder; a failure shows the library's text with the title "Error #" and its code
// and leaves no file, so the picture stays empty.
namespace exchange {

// The current Code 39 (Code 128) content into the file of Code39WmfPath(name)
// (Code128WmfPath(name)), turned by the page's code orientation.
void DrawCode39(const QString& name);
void DrawCode128(const QString& name);

// The Aztec symbol's comment: the caller's, or "Fiskaro " + canton + " " + year + " / " +
// symbol name (OW: the year before the program year); empty with `noComment`.
QString aztecComment(const QString& symbolName, const QString& comment, bool noComment);
// An Aztec symbol into the output file (empty: "barcode" + symbol name + ".png" in the
// temporary folder), turned by 180 degrees on a page printed turned; the comment goes into
// the file's text.
void DrawAztecSymbol(const QString& content, const QString& symbolName, const QString& comment, const QString& outputPath,
                     bool noComment);

}  // namespace exchange
