#pragma once

#include "platform/PdfPrinter.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A paper feed as CUPS lists it: its "media-source" keyword beside the bin it becomes.
struct CupsSlot {
  std::string keyword;
  platform::PaperBin bin;
};

// The job options of a document for a queue. A bin the queue lacks is not sent, so the
// queue's default feed prints; binMissing says so.
struct CupsJobOptions {
  std::vector<std::pair<std::string, std::string>> options;
  bool binMissing = false;
};
CupsJobOptions cupsJobOptions(const JobSettings& job, const std::vector<CupsSlot>& feeds);

// The bins of a queue's slots: the Windows numbers for automatic, manual, upper, middle and
// lower feed, others numbered from 256; names cut to 24 characters.
std::vector<CupsSlot> cupsSlots(const std::vector<std::pair<std::string, QString>>& keywordsAndNames);

// Told once per printer and bin that a stored bin is missing on the queue.
void setMissingBinNotice(std::function<void(const QString& printer, std::int16_t bin)> notice);
void resetMissingBinNotices();

// A CUPS queue: the job is drawn as PDF with the queue's margins into a spool file of the
// private temporary folder and handed to CUPS with its options; the spool file then goes.
class CupsPrinter final : public QPrinterDevice {
 public:
  explicit CupsPrinter(const QString& queue);

  std::vector<platform::PaperBin> bins() const override;
  bool hasPaper(std::int16_t paper) const override;
  bool hasDuplex(std::int16_t duplex) const override;
  std::optional<QString> printPdfFile(const QString& path, int firstPage, int lastPage, int copies) override;

 protected:
  PageGeometry geometry(std::int16_t paper, std::int16_t orientation) const override;
  QString openOutput(const JobSettings& job) override;
  bool deliver(const QString& drawn, const JobSettings& job) override;
  void discard(const QString& drawn) override;

 private:
  std::vector<CupsSlot> feeds_;
  std::vector<std::int16_t> papers_;
  std::vector<std::int16_t> duplexModes_;
  mutable std::map<std::int16_t, QMarginsF> margins_;
};

// The CUPS queues and the PDF printer; the system's default queue first in line.
std::unique_ptr<PrinterCollection> systemPrinters();

}  // namespace platform
