#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

// The Aztec symbols of a build without PDF417: the chunks that the canton's content writer
// leaves here, one symbol each, nine to a barcode sheet, and the sheets after the first.
namespace exchange {

// Symbols on one barcode sheet, and the sheets the barcode page can place.
inline constexpr int kAztecPerSheet = 9;
inline constexpr int kAztecMaxSheets = 2;

// The chunks of the last content written (numbered from 1) and the barcode sheets they take.
struct AztecContent {
  QStringList chunks;
  int sheets = 0;
};
AztecContent& aztecContent();
// Replaces the chunks; the sheets are their count over nine, rounded up.
void setAztecChunks(QStringList chunks);
// Chunk n (from 1); "" beyond the list.
QString aztecChunk(int n);
// Barcode sheets for a number of chunks.
int aztecSheets(int chunks);

// Bytes as the text that carries them into a symbol: one character per byte through the
// program's Windows-1252 table, which gives each back its byte when the symbol is encoded.
QString aztecText(const QByteArray& bytes);

// The number of Aztec symbols the content writer left. More than the barcode sheets can place
// is refused: the message names the symbols needed and the run's barcode counts as failed, so
// that the barcode page is neither printed nor stamped.
std::int16_t AztecSymbolCount();

// The barcode sheets after the first: for each, the foot line, a new sheet and the barcode
// page drawn again with the next nine chunks in its placeholders "BARCODE1.WMF" …
// "BARCODE9.WMF" (a placeholder without a chunk stays empty); the printed page gets its own
// symbols back afterwards.
void PrintAztecSheets();

}  // namespace exchange
