/*
 * Declares the adapter through which the form engine reaches the barcode functions; it has no data
 * members, so what lasts between calls lives in shared state outside it.
 */
#pragma once

#include "forms/Barcodes.h"

namespace exchange {

// The page codes, marks and PDF417 symbols behind the form engine's barcode routines.
class BarcodeRoutinesImpl final : public forms::BarcodeRoutines {
 public:
  QString Code39Content(const QString& pictureName, std::int16_t pageNumber) override;
  QString Code128Content(const QString& pictureName, std::int16_t pageNumber, const QString& text, const QString& pageKey) override;
  void DrawCode39(const QString& name, bool keepPictureBox) override;
  void DrawCode128(const QString& name, bool keepPictureBox, bool option, const QString& pageKey) override;
  void DrawAztecSymbol(const QString& content, const QString& symbolName, const QString& comment, const QString& outputPath,
                       bool noComment) override;
  bool EncodeStart(const QString& fileName) override;
  // More than a getter: counting may first have the canton layer write the barcode content, and
  // may show an error.
  std::int16_t AnzahlBarcodes() override;
  void PrintAztecSheets() override;
  std::int16_t BarcodesPerPage() override;
};

}  // namespace exchange
