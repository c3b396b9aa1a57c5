/*
 * Finds printers by name and keeps the user's standard printer, original-forms printer and three
 * bin numbers in the registry. One static PrinterState holds the name list, the cached bins and
 * the copies; until EnumeratePrinters has filled the list, only the current printer's name is
 * recognised. SelectPrinter makes the printer it finds current, while FindPrinter and
 * FindInstalledPrinter hand it out and leave the current one alone. Reading a bin that is not yet
 * cached runs such a search too, so it can open the printer settings.
 */
#include "printing/Printers.h"

#include "core/ReadFromRegistry.h"
#include "forms/PrintRun.h"
#include "platform/PdfPrinter.h"
#include "platform/Printer.h"
#include "shell/CommandTargets.h"

#include <QStringList>

#include <optional>

namespace printing {
namespace {

PrinterState& state() {
  static PrinterState s;
  return s;
}

const QString& root() { return core::regKeys().gRegKeyRoot; }

bool isPdf(const QString& name) { return name.contains(QLatin1String("Fiskaro PDF")); }

// The entry of the printer collection whose name matches, trimmed and without regard to case.
QString collectionEntry(const QString& name) {
  const QString wanted = name.trimmed().toUpper();
  for (const QString& entry : platform::printers().names())
    if (entry.trimmed().toUpper() == wanted) return entry;
  return {};
}

// The printer of the name: "" for the current one, else its collection entry; none when it is
// found nowhere.
std::optional<QString> installedEntry(const QString& wanted) {
  // The current printer needs an exact match and yields an empty string, which callers must keep
  // apart from nullopt. The name list only decides whether the collection is searched; the entry
  // itself is read from the collection afresh.
  if (platform::currentPrinter().DeviceName() == wanted) return QString();
  if (!state().gPrinterNames.empty()) {
    const QString entry = collectionEntry(wanted);
    if (!entry.isEmpty()) return entry;
  }
  return std::nullopt;
}

// The printer of a found entry ("" the current one) into `found`.
void takeEntry(FoundPrinter& found, const QString& entry) {
  if (entry.isEmpty()) {
    found.printer = &platform::currentPrinter();
  } else {
    found.opened = platform::printers().open(entry);
    found.printer = found.opened.get();
  }
}

// Runs the search of SelectPrinter and FindPrinter: a name found nowhere opens the printer
// settings and is asked for again, until a name is found; a name that comes back unchanged
// from the settings ends the search with the current printer.
template <typename Found>
bool searchPrinter(const QString& name, Found found) {
  // Decided before the settings open, because the standard name may be a different one afterwards.
  const bool standard = name == StandardPrinterName();
  QString wanted = name;
  QStringList tried;
  for (;;) {
    if (const std::optional<QString> entry = installedEntry(wanted)) return found(*entry);
    // All names asked for are remembered, so alternating names end the loop as well: A, then B,
    // then A again stops here. `found` is not called in that case.
    if (tried.contains(wanted)) return true;
    tried << wanted;
    shell::printTargets().frmDrucken();
    wanted = standard ? StandardPrinterName() : OriginalFormsPrinterName();
  }
}

// A cache of 0 means not read yet. The printer's default bin is worked out even when the registry
// holds a value, which also refreshes the bin lists in the state. The value used is written back,
// so a first read stores the default.
std::int16_t storedBin(std::int16_t& cache, const char* name, const QString& printer) {
  if (cache != 0) return cache;
  const QString fallback = QString::number(DefaultPaperBin(printer));
  const QString value = core::ReadRegValue(root(), QLatin1String(name), fallback);
  cache = static_cast<std::int16_t>(value.trimmed().toInt());
  core::WriteRegValue(platform::Hive::CurrentUser, root(), QLatin1String(name), value);
  return cache;
}

}  // namespace

PrinterState& printerState() { return state(); }
void resetPrinterState() { state() = PrinterState(); }

void EnumeratePrinters() { state().gPrinterNames = platform::printers().names(); }

QString StandardPrinterName() {
  // During a PDF run the PDF printer stands in for the standard printer, whatever the registry
  // holds.
  if (forms::printRun().gPdfRun) return platform::kPdfPrinterName;
  const QString current = platform::currentPrinter().DeviceName();
  const QString stored = core::ReadRegValue(root(), QStringLiteral("DefaultPrinter"), current);
  return PrinterExists(stored) ? stored : current;
}

void SaveStandardPrinter(const QString& name) {
  // StandardPrinterName gives this name during a PDF run; storing it would replace the user's own
  // choice.
  if (name == platform::kPdfPrinterName) return;
  core::WriteRegValue(platform::Hive::CurrentUser, root(), QStringLiteral("DefaultPrinter"), name);
}

QString OriginalFormsPrinterName() {
  const QString current = platform::currentPrinter().DeviceName();
  const QString stored = core::ReadRegValue(root(), QStringLiteral("OrginalPrinter"), current);
  return PrinterExists(stored) ? stored : current;
}

void SaveOriginalFormsPrinter(const QString& name) {
  core::WriteRegValue(platform::Hive::CurrentUser, root(), QStringLiteral("OrginalPrinter"), name);
}

// Trims the listed names in place, but not `name`, while it compares. The PDF printer counts as
// existing only while it is the current printer.
bool PrinterExists(const QString& name) {
  if (name == platform::currentPrinter().DeviceName()) return true;
  for (QString& entry : state().gPrinterNames) {
    entry = entry.trimmed();
    if (entry == name && !isPdf(entry)) return true;
  }
  return false;
}

bool SelectPrinter(const QString& name) {
  return searchPrinter(name, [](const QString& entry) {
    if (!entry.isEmpty()) {
      if (std::unique_ptr<platform::Printer> printer = platform::printers().open(entry)) platform::setCurrentPrinter(std::move(printer));
    }
    return true;
  });
}

bool FindPrinter(FoundPrinter& found, const QString& name) {
  found = FoundPrinter();
  return searchPrinter(name, [&](const QString& entry) {
    takeEntry(found, entry);
    return true;
  });
}

bool FindInstalledPrinter(FoundPrinter& found, const QString& name) {
  found = FoundPrinter();
  const std::optional<QString> entry = installedEntry(name);
  if (!entry) return false;
  takeEntry(found, *entry);
  // An entry that is listed but cannot be opened counts as not found.
  return found.printer != nullptr;
}

std::int16_t GetPaperBin0() { return storedBin(state().gBin0, "Bin0", StandardPrinterName()); }
std::int16_t GetPaperBin1() { return storedBin(state().gBin1, "Bin1", OriginalFormsPrinterName()); }
std::int16_t GetPaperBin2() { return storedBin(state().gBin2, "Bin2", StandardPrinterName()); }
void SetBin0(std::int16_t bin) { state().gBin0 = bin; }
void SetBin1(std::int16_t bin) { state().gBin1 = bin; }
void SetBin2(std::int16_t bin) { state().gBin2 = bin; }

std::int16_t DefaultPaperBin(const QString& printerName) {
  FoundPrinter found;
  FindPrinter(found, printerName);
  // The pointer is null when the search ended on a repeated name or the entry did not open; the
  // current printer is examined then.
  const platform::Printer& examined = found.printer ? *found.printer : platform::currentPrinter();
  PrinterState& s = state();
  const std::vector<platform::PaperBin> bins = examined.bins();
  if (bins.empty()) return examined.PaperBin();
  s.gBinNumbers.clear();
  s.gBinNames.clear();
  for (const platform::PaperBin& bin : bins) {
    s.gBinNumbers.push_back(bin.number);
    s.gBinNames.push_back(bin.name);
  }
  // A bin whose name contains "autom" in any case wins over the first one: with 1 "Oben" and 7
  // "Automatisch" the result is 7, without the second it is 1.
  for (const platform::PaperBin& bin : bins)
    if (bin.name.toLower().contains(QLatin1String("autom"))) return bin.number;
  return bins.front().number;
}

void SetPaperBin(std::int16_t bin) {
  try {
    platform::currentPrinter().setPaperBin(bin);
  } catch (const platform::PrinterError&) {
  }
}

void SetPrinterColor(bool wish) {
  forms::PrintRun& run = forms::printRun();
  run.gPrintInColor = wish;
  // The wish is already recorded, but on an A3 sheet past position 0 the printer's mode stays as
  // it is.
  if (run.gA3SheetMode && run.gA3SheetPos != 0) return;
  const std::int16_t mode = wish ? 2 : 1;
  platform::currentPrinter().setColorMode(mode);
  run.gColorMode = mode;
}

bool GetPrinterColor() {
  const bool wish = forms::printRun().gPrintInColor;
  SetPrinterColor(wish);
  return wish;
}

std::int16_t GetCopies() {
  // A count of 0 means not set and becomes 1, for later calls too.
  if (state().gCopies == 0) state().gCopies = 1;
  return state().gCopies;
}

void SetCopies(std::int16_t copies) { state().gCopies = copies; }

void SelectStartupPrinter(const QString& systemDefault) {
  const platform::PrinterCollection& collection = platform::printers();
  // The system default goes first and may come up again among the names. Each candidate is tried
  // until one opens, so a queue that fails does not stop the search.
  std::vector<QString> candidates;
  if (!systemDefault.isEmpty()) candidates.push_back(systemDefault);
  for (const QString& name : collection.names())
    if (!isPdf(name)) candidates.push_back(name);
  for (const QString& name : candidates)
    if (std::unique_ptr<platform::Printer> printer = collection.open(name)) {
      platform::setCurrentPrinter(std::move(printer));
      return;
    }
  platform::setCurrentPrinter(platform::openPdfPrinter());
}

}  // namespace printing
