/*
 * Connects the form engine and the command layer to the barcode functions of this namespace.
 * installExchange registers one object for each side, and their methods forward to free functions
 * of mostly the same names. The page-code contents also stay in the shared page globals, where
 * later drawing code can read them.
 */
#include "exchange/BarcodeRoutinesImpl.h"

#include "core/Projekt.h"
#include "exchange/AztecContent.h"
#include "exchange/BarcodeChecks.h"
#include "exchange/BarcodeLayout.h"
#include "exchange/BarcodeSheet.h"
#include "exchange/InstallExchange.h"
#include "exchange/PageCodeSymbols.h"
#include "exchange/PageCodes.h"
#include "forms/PageGlobals.h"
#include "shell/CommandTargets.h"

#include <memory>

namespace exchange {

// The reference makes the assignment write the page global; the caller receives a copy of the same
// text.
QString BarcodeRoutinesImpl::Code39Content(const QString& pictureName, std::int16_t pageNumber) {
  QString& content = forms::pageGlobals().gCode39Content;
  content = code39Content(pictureName, pageNumber);
  return content;
}

QString BarcodeRoutinesImpl::Code128Content(const QString& pictureName, std::int16_t pageNumber, const QString& text,
                                            const QString& pageKey) {
  QString& content = forms::pageGlobals().gCode128Content;
  content = code128Content(pictureName, pageNumber, text, pageKey);
  return content;
}

// The picture box and the page key have no part in a file renderer; the option bit of the
// social-security mark has no counterpart in the library.
void BarcodeRoutinesImpl::DrawCode39(const QString& name, bool) { exchange::DrawCode39(name); }

void BarcodeRoutinesImpl::DrawCode128(const QString& name, bool, bool, const QString&) { exchange::DrawCode128(name); }

void BarcodeRoutinesImpl::DrawAztecSymbol(const QString& content, const QString& symbolName, const QString& comment,
                                          const QString& outputPath, bool noComment) {
  exchange::DrawAztecSymbol(content, symbolName, comment, outputPath, noComment);
}

// The namespace qualifier is essential: inside the class the plain name means this method, which
// would call itself without end. The same goes for the forwarding methods below.
bool BarcodeRoutinesImpl::EncodeStart(const QString& fileName) { return exchange::EncodeStart(fileName); }

std::int16_t BarcodeRoutinesImpl::AnzahlBarcodes() { return exchange::AnzahlBarcodes(); }
void BarcodeRoutinesImpl::PrintAztecSheets() { exchange::PrintAztecSheets(); }

// PDF417 builds take the count from the canton table, the others use one fixed count for Aztec
// sheets.
std::int16_t BarcodeRoutinesImpl::BarcodesPerPage() {
  return core::gProjekt().PDF417 ? barcodesPerPage(currentBuildKind()) : std::int16_t{kAztecPerSheet};
}

namespace {

class BarcodeCommands final : public shell::BarcodeTargets {
 public:
  bool CheckBarcode(bool quiet) override { return exchange::CheckBarcode(quiet); }
  void SaveBarcodeFile() override { exchange::SaveBarcodeFile(); }
};

}  // namespace

// Ownership of both objects passes to the registries.
void installExchange() {
  forms::setBarcodeRoutines(std::make_unique<BarcodeRoutinesImpl>());
  shell::setBarcodeTargets(std::make_unique<BarcodeCommands>());
}

}  // namespace exchange
