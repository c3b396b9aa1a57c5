#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// The return's barcode data cut for its PDF417 symbols, and the chunk file handed on.
namespace exchange {

inline constexpr int kChunkBytes = 800;

// Chunk n (from 1) of the data: bytes (n - 1) * 800 to n * 800; the last may be shorter.
QByteArray chunk(const QByteArray& data, int n);

// The data cut into segments of at most 800 bytes, one per symbol of a macro PDF417 series.
std::vector<QByteArray> segments(const QByteArray& data);

// The file id of a macro series: two codeword triplets derived from the data.
QByteArray macroFileId(const QByteArray& data);

// Writes the chunk file of gBarcodeData to "barcode.fisk" in the temporary folder: in the
// Geneva build chunk max(0, n - 1) + 1, elsewhere the whole data followed by CR LF. A file
// that cannot be replaced moves on to "barcode1.fisk", "barcode2.fisk" ...; any other failure
// is shown and gives "". The file is written under a temporary name and renamed.
QString fnCreatePDF(std::int16_t n);

// Gives up barcode content that could not be made (its cause already shown): gBarcodeData is
// emptied and the print run notes the failure, so that the barcode page prints without
// symbols and is not marked printed. The empty path, for the content writer to return.
QString barcodeContentFailed();

}  // namespace exchange
