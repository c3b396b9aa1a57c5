/*
 * Draws page codes and Aztec marks as PNG files through one shared helper. The Code 39 and Code
 * 128 functions take their content and orientation from the page globals, so both must be set
 * before the call; the Aztec function gets its text from the caller and its turn from the print
 * run. Failures reach the user as a message, not the caller.
 */
#include "exchange/PageCodeSymbols.h"

#include "core/Projekt.h"
#include "exchange/Compression.h"
#include "exchange/SymbolFile.h"
#include "forms/Barcodes.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "platform/Dialogs.h"
#include "platform/TempDir.h"

#include <QImage>

namespace exchange {
namespace {

// Without a temporary folder nothing is drawn and no message appears, even when the path lies
// elsewhere.
void render(Symbology symbology, const QString& content, int rotation, const QString& path, const QString& comment = {}) {
  if (platform::tempDir().isEmpty()) return;
  const SymbolError error = renderSymbolFile(symbology, ansiBytes(content), rotation, path, comment);
  if (error.code != 0)
    platform::dialogs().msgBoxVLM(error.text, 0, QStringLiteral("Error #") + QString::number(error.code));
}

}  // namespace

void DrawCode39(const QString& name) {
  const forms::PageGlobals& g = forms::pageGlobals();
  render(Symbology::Code39, g.gCode39Content, rotationOf(g.gCodeOrientation), forms::Code39WmfPath(name));
}

void DrawCode128(const QString& name) {
  const forms::PageGlobals& g = forms::pageGlobals();
  render(Symbology::Code128, g.gCode128Content, rotationOf(g.gCodeOrientation), forms::Code128WmfPath(name));
}

// `noComment` wins over a given comment, and a comment of blanks counts as none. With Year() 2024,
// OW gets 2023 in the text.
QString aztecComment(const QString& symbolName, const QString& comment, bool noComment) {
  if (noComment) return {};
  if (!comment.trimmed().isEmpty()) return comment;
  const core::Projekt& p = core::gProjekt();
  const QString year = p.Kanton() == QLatin1String("OW") ? QString::number(p.Year() - 1) : p.YearFmt();
  return QStringLiteral("Fiskaro ") + p.Kanton() + QLatin1Char(' ') + year + QStringLiteral(" / ") + symbolName;
}

void DrawAztecSymbol(const QString& content, const QString& symbolName, const QString& comment, const QString& outputPath,
                     bool noComment) {
  const QString path =
      outputPath.isEmpty() ? platform::tempDir() + QStringLiteral("/barcode") + symbolName + QStringLiteral(".png") : outputPath;
  const int rotation = forms::printRun().gPageTurned180 ? 180 : 0;
  render(Symbology::Aztec, content, rotation, path, aztecComment(symbolName, comment, noComment));
}

}  // namespace exchange
