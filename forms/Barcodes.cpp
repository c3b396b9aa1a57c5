/*
 * Holds the one set of barcode routines through which pages and printing get their codes, and
 * builds the paths of the linear code files. Until a library installs its own set, the defaults
 * here draw nothing and report no content.
 */
#include "forms/Barcodes.h"

#include "forms/PageGlobals.h"
#include "platform/TempDir.h"

namespace forms {
namespace {

// Created on first use, so callers during start-up already find the defaults.
std::unique_ptr<BarcodeRoutines>& installed() {
  static auto routines = std::make_unique<BarcodeRoutines>();
  return routines;
}

QString symbolPath(QString name, const QString& programWide, const QString& removed) {
  if (name.isEmpty()) name = programWide;
  // Stripped after the fallback, so both name sources are covered: "*AB/1*" becomes "AB1" for Code
  // 39. A remaining slash would point into another folder.
  for (QChar c : removed) name.remove(c);
  return platform::tempDir() + QLatin1Char('/') + name + QStringLiteral(".png");
}

}  // namespace

QString BarcodeRoutines::Code39Content(const QString&, std::int16_t) {
  pageGlobals().gCode39Content.clear();
  return {};
}

QString BarcodeRoutines::Code128Content(const QString&, std::int16_t, const QString&, const QString&) {
  pageGlobals().gCode128Content.clear();
  return {};
}

void BarcodeRoutines::DrawCode39(const QString&, bool) {}
void BarcodeRoutines::DrawCode128(const QString&, bool, bool, const QString&) {}
void BarcodeRoutines::DrawAztecSymbol(const QString&, const QString&, const QString&, const QString&, bool) {}
bool BarcodeRoutines::EncodeStart(const QString&) { return true; }
std::int16_t BarcodeRoutines::AnzahlBarcodes() { return 0; }
void BarcodeRoutines::PrintAztecSheets() {}
std::int16_t BarcodeRoutines::BarcodesPerPage() { return 0; }

BarcodeRoutines& barcodeRoutines() { return *installed(); }

std::unique_ptr<BarcodeRoutines> setBarcodeRoutines(std::unique_ptr<BarcodeRoutines> routines) {
  // The old set passes to the caller, so a reference obtained earlier from barcodeRoutines() is
  // valid only as long as the caller keeps it.
  auto previous = std::move(installed());
  installed() = routines ? std::move(routines) : std::make_unique<BarcodeRoutines>();
  return previous;
}

QString Code39WmfPath(const QString& name) {
  return symbolPath(name, pageGlobals().gCode39Content, QStringLiteral("*/"));
}

QString Code128WmfPath(const QString& name) { return symbolPath(name, pageGlobals().gCode128Content, QStringLiteral("/")); }

}  // namespace forms
