/*
 * Keeps the chunks of the last barcode content in one shared object and prints them as Aztec
 * symbols. setAztecChunks has to run first; AztecSymbolCount then reports their number and flags
 * too many, and PrintAztecSheets prints what does not fit on the first sheet.
 */
#include "exchange/AztecContent.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "exchange/BarcodeSheet.h"
#include "exchange/PageCodeSymbols.h"
#include "forms/PrintRun.h"
#include "platform/Dialogs.h"
#include "platform/TempDir.h"
#include "platform/Win1252.h"

#include <algorithm>

namespace exchange {

AztecContent& aztecContent() {
  static AztecContent content;
  return content;
}

void setAztecChunks(QStringList chunks) {
  AztecContent& content = aztecContent();
  // Counted before the move, which takes the list's content away.
  content.sheets = aztecSheets(static_cast<int>(chunks.size()));
  content.chunks = std::move(chunks);
}

QString aztecChunk(int n) {
  const QStringList& chunks = aztecContent().chunks;
  return n >= 1 && n <= chunks.size() ? chunks.at(n - 1) : QString();
}

// Rounds up: 9 chunks give 17 / 9 = 1 sheet, 10 give 18 / 9 = 2, and none give 0.
int aztecSheets(int chunks) { return (chunks + kAztecPerSheet - 1) / kAztecPerSheet; }

QString aztecText(const QByteArray& bytes) { return platform::win1252::decode(bytes); }

std::int16_t AztecSymbolCount() {
  const auto count = static_cast<int>(aztecContent().chunks.size());
  constexpr int kMost = kAztecPerSheet * kAztecMaxSheets;
  if (count > kMost) {
    platform::dialogs().msgBoxVLM(
        core::GetSprachText(QStringLiteral("msgAztecZuVieleSymbole")).arg(count).arg(kMost), 0, core::gProjekt().Caption);
    // The count is still returned unchanged; this flag is what marks the run as failed.
    forms::printRun().barcodeFailed = true;
  }
  return static_cast<std::int16_t>(count);
}

void PrintAztecSheets() {
  SheetPages& pages = sheetPages();
  // With a limit of two sheets the loop runs once at most, and for a single sheet only endRun is
  // called.
  const int sheets = std::min(aztecContent().sheets, kAztecMaxSheets);
  for (int sheet = 2; sheet <= sheets; ++sheet) {
    pages.Footline();
    pages.nextSheet();
    pages.advanceProgress();
    pages.open(QStringLiteral("BCA BCA"));
    for (int n = 1; n <= kAztecPerSheet; ++n) {
      const int slot = pages.pictureSlot(QStringLiteral("BARCODE%1.WMF").arg(n));
      if (slot == 0) continue;
      // Chunk numbers run on across sheets: the second sheet takes 10 to 18.
      const int index = (sheet - 1) * kAztecPerSheet + n;
      const QString chunk = aztecChunk(index);
      const QString file = platform::tempDir() + QStringLiteral("/barcode%1.png").arg(index);
      if (!chunk.isEmpty()) DrawAztecSymbol(chunk, QString::number(index), QString(), file, false);
      pages.setPicture(slot, chunk.isEmpty() ? QString() : file);
    }
    pages.draw();
    pages.Headline();
  }
  pages.endRun();
}

}  // namespace exchange
