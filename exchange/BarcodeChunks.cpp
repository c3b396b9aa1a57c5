/*
 * Cuts the barcode bytes into pieces of kChunkBytes and derives the id shared by a macro series
 * from the bytes themselves. The cutting functions depend on their arguments alone, while
 * fnCreatePDF and barcodeContentFailed work on the shared gBarcodeData and report failure through
 * the print run's barcodeFailed flag.
 */
#include "exchange/BarcodeChunks.h"

#include "core/Projekt.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "platform/Dialogs.h"
#include "platform/TempDir.h"

#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

namespace exchange {
namespace {

// Bounds the search for a replaceable file: "barcode.fisk", then "barcode1.fisk" up to
// "barcode99.fisk".
constexpr int kMaxNames = 100;

// The print run knows that its barcode data failed.
void showWriteError(const QString& description) {
  forms::printRun().barcodeFailed = true;
  platform::dialogs().msgBoxVLM(QStringLiteral("Errornumber: 75\rDescription: ") + description +
                                    QStringLiteral("\rModule: ModAztec\rProzedure: fnCreatePDF\r"),
                                0, QString());
}

}  // namespace

QString barcodeContentFailed() {
  forms::pageGlobals().gBarcodeData.clear();
  forms::printRun().barcodeFailed = true;
  return {};
}

QByteArray chunk(const QByteArray& data, int n) {
  // n = 0 and n = 1 both give the first chunk; n = 3 starts at byte 1600. A start at or past the
  // end gives an empty chunk.
  const qsizetype start = static_cast<qsizetype>(std::max(0, n - 1)) * kChunkBytes;
  return start < data.size() ? data.mid(start, kChunkBytes) : QByteArray();
}

std::vector<QByteArray> segments(const QByteArray& data) {
  std::vector<QByteArray> result;
  for (qsizetype start = 0; start < data.size(); start += kChunkBytes) result.push_back(data.mid(start, kChunkBytes));
  return result;
}

QByteArray macroFileId(const QByteArray& data) {
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(data.constData()), static_cast<uInt>(data.size()));
  // Both triplets stay within 000 to 899: a CRC of 1000000 gives 100 and 1111 % 900 = 211, so
  // "100211". Equal data gives an equal id.
  return QStringLiteral("%1%2").arg(crc % 900, 3, 10, QLatin1Char('0')).arg((crc / 900) % 900, 3, 10, QLatin1Char('0')).toLatin1();
}

QString fnCreatePDF(std::int16_t n) {
  const QByteArray& data = forms::pageGlobals().gBarcodeData;
  const QByteArray content =
      core::gProjekt().Kanton() == QLatin1String("GE") ? chunk(data, n) : data + QByteArrayLiteral("\r\n");
  const QString folder = platform::tempDir();
  if (folder.isEmpty()) {
    showWriteError(QStringLiteral("no temporary folder"));
    return {};
  }
  for (int counter = 0; counter < kMaxNames; ++counter) {
    const QString name = folder + QStringLiteral("/barcode") + (counter ? QString::number(counter) : QString()) + QStringLiteral(".fisk");
    QSaveFile file(name);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit()) return name;
    // A file there that cannot be replaced: the next name; anything else fails.
    if (!QFileInfo::exists(name)) {
      showWriteError(file.errorString());
      return {};
    }
  }
  showWriteError(QStringLiteral("no free chunk file name"));
  return {};
}

}  // namespace exchange
