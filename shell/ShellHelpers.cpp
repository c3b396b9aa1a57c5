/*
 * Answers small questions about the canton, the printer and the build, and updates captions and
 * entry marks from the current project and form. Most routines read the global project or form at
 * each call and store nothing themselves. The exception is the printer query, which one setter
 * replaces and TwipsPerPixel reads.
 */
#include "shell/ShellHelpers.h"

#include "core/CantonLayer.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "platform/PdfPrinter.h"

#include <algorithm>

#include <array>

namespace shell {
namespace {

constexpr std::array<const char*, 28> kCantons{"CH", "AG", "AI", "AR", "BE", "BL", "BS", "FR", "GE", "GL",
                                               "GR", "JU", "LU", "NE", "NW", "OW", "SG", "SH", "SO", "SZ",
                                               "TG", "TI", "UR", "VD", "VS", "ZG", "ZH", "FL"};

// The horizontal and vertical resolution of the current printer, as device capabilities 88 and 90.
int printerResolution(std::int32_t capability) {
  if (capability == 88) return platform::currentPrinter().capability(platform::DeviceCap::LogPixelsX);
  if (capability == 90) return platform::currentPrinter().capability(platform::DeviceCap::LogPixelsY);
  return 0;
}

// The replaceable query lives here for the whole run; while it is empty, TwipsPerPixel asks the
// current printer.
std::function<int(std::int32_t)>& capabilityQuery() {
  static std::function<int(std::int32_t)> query;
  return query;
}

bool isOneOf(const QString& kanton, std::initializer_list<const char*> cantons) {
  for (const char* code : cantons)
    if (kanton == QLatin1String(code)) return true;
  return false;
}

}  // namespace

QString KantonCode(std::int16_t index) {
  // The table has 28 entries, so 0 to 27 are valid; the check on negatives must come before the
  // cast to an unsigned index.
  if (index < 0 || index >= static_cast<std::int16_t>(kCantons.size())) return QString();
  return QString::fromLatin1(kCantons[static_cast<std::size_t>(index)]);
}

std::optional<double> TwipsPerPixel(std::int32_t capability) {
  core::enterProc(QStringLiteral("TwipsPerPixel"));
  const int answer = capabilityQuery() ? capabilityQuery()(capability) : printerResolution(capability);
  // Zero or less means no usable resolution; returning here also avoids the division by zero.
  if (answer <= 0) return std::nullopt;
  // An inch has 1440 twips, so a printer answering 600 gives 2.4 twips per pixel.
  return 1440.0 / answer;
}

void setPrinterCapability(std::function<int(std::int32_t)> query) { capabilityQuery() = std::move(query); }

void SetNotErfasst(const QString& text, const QString& pageLetter) {
  const core::TaxForm& current = core::gTaxForm();
  // Without a key and a name no form is current, and there is no page to mark.
  if (current.key.isEmpty() && current.Name.isEmpty()) return;
  // The page's key is the form's field, a blank, its name and the page letter; a key without a
  // page is ignored. Text that is not blank clears the mark again.
  core::TaxForm* page = core::gTaxForms().Item(current.curDBField + QLatin1Char(' ') + current.curName + pageLetter);
  if (page) page->NotErfasst = text.trimmed().isEmpty();
}

bool IsNotGeVdNatPers() {
  const core::Projekt& p = core::gProjekt();
  // GE with NatJur "J" gives true, as does any canton but GE and VD.
  return !((p.Kanton() == QLatin1String("GE") || p.Kanton() == QLatin1String("VD")) && p.NatJur != QLatin1String("J"));
}

bool IsPdfPrinterInstalled() {
  const std::vector<QString> names = platform::printers().names();
  return std::find(names.begin(), names.end(), platform::kPdfPrinterName) != names.end();
}

void AddFederalForms(std::int16_t mode) {
  const QString kanton = core::gProjekt().Kanton();
  core::FederalForms& federal = core::federalForms();
  if (!isOneOf(kanton, {"GR", "LU", "SH"})) federal.UpdateSalaryCertificateCaptions(mode);
  // The sheet series of the build: any mode but 0 puts back the stored captions.
  if (isOneOf(kanton, {"GR", "AR"})) core::cantonLayer().SeriesMenuCaptions(mode != 0);
  if (kanton == QLatin1String("TI")) federal.UpdateSalaryCertificateCaptions(mode);
  if (!isOneOf(kanton, {"BE", "BL", "BS", "GE", "JU", "NE", "VD", "VS", "ZG", "ZH"})) {
    // GR passes 9, LU 4 and the other cantons that get here 0; SH, for example, skips the salary
    // captions above but still passes 0 here.
    std::int16_t highestSheet = kanton == QLatin1String("GR") ? 9 : kanton == QLatin1String("LU") ? 4 : 0;
    federal.UpdateFormMACaptions(mode, highestSheet);
  }
}

// The arguments are ignored: every field gets the same -1.
void ResetHelpContext(const QString&, const QString&, std::int16_t) { core::runState().gHelpContext = -1; }

}  // namespace shell
