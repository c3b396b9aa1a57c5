#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Printer;
}

// The installed printers, the standard and original-forms printers and the three paper bins
// kept per user, and the copies count of a print run.
namespace printing {

struct PrinterState {
  std::vector<QString> gPrinterNames;
  std::int16_t gBin0 = 0;
  std::int16_t gBin1 = 0;
  std::int16_t gBin2 = 0;
  std::vector<std::int16_t> gBinNumbers;
  std::vector<QString> gBinNames;
  std::int16_t gCopies = 0;
};

PrinterState& printerState();
void resetPrinterState();

void EnumeratePrinters();
QString StandardPrinterName();
void SaveStandardPrinter(const QString& name);
QString OriginalFormsPrinterName();
void SaveOriginalFormsPrinter(const QString& name);
bool PrinterExists(const QString& name);
bool SelectPrinter(const QString& name);
// A printer found by name: the current one, or one opened from the collection.
struct FoundPrinter {
  std::unique_ptr<platform::Printer> opened;
  const platform::Printer* printer = nullptr;
};
// The named printer, or the current one when the names agree; a name found nowhere opens
// the printer settings and is asked for again, as SelectPrinter does.
bool FindPrinter(FoundPrinter& found, const QString& name);
// The same without asking: false, and no printer, when the name is found nowhere.
bool FindInstalledPrinter(FoundPrinter& found, const QString& name);
std::int16_t GetPaperBin0();
std::int16_t GetPaperBin1();
std::int16_t GetPaperBin2();
void SetBin0(std::int16_t bin);
void SetBin1(std::int16_t bin);
void SetBin2(std::int16_t bin);
std::int16_t DefaultPaperBin(const QString& printerName);
void SetPaperBin(std::int16_t bin);
void SetPrinterColor(bool wish);
bool GetPrinterColor();
std::int16_t GetCopies();
void SetCopies(std::int16_t copies);

// Makes the system's default queue current, else the first queue, else the PDF printer.
void SelectStartupPrinter(const QString& systemDefault);

}  // namespace printing
