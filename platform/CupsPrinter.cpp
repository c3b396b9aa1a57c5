/*
 * Drives a print queue through CUPS, taking paper sizes, duplex modes and margins from Qt and
 * paper feeds from CUPS itself. The constructor reads the queue's abilities once, and cupsSlots
 * gives each feed a number that a job can name. For a job, openOutput creates an empty spool file;
 * after drawing, deliver translates the settings with cupsJobOptions, submits the file and deletes
 * it, while discard just deletes it. The notice about a missing feed and the record of those
 * already given are shared by all printers in the process.
 */
#include "platform/CupsPrinter.h"

#include "platform/Dialogs.h"
#include "platform/TempDir.h"

#include <QFile>
#include <QPageSize>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cups/cups.h>

#include <algorithm>
#include <set>

namespace platform {
namespace {

// The CupsPrinter constructor dereferences this result unchecked, so each paper in its list needs
// a case here.
std::optional<QPageSize::PageSizeId> pageSizeId(std::int16_t paper) {
  switch (paper) {
    case PaperLetter: return QPageSize::Letter;
    case PaperLegal: return QPageSize::Legal;
    case PaperA3: return QPageSize::A3;
    case PaperA4: return QPageSize::A4;
    default: return std::nullopt;
  }
}

// Unlike pageSizeId, this has an answer for every code: an unlisted paper is printed as A4.
const char* mediaName(std::int16_t paper) {
  switch (paper) {
    case PaperLetter: return "na_letter_8.5x11in";
    case PaperLegal: return "na_legal_8.5x14in";
    case PaperA3: return "iso_a3_297x420mm";
    default: return "iso_a4_210x297mm";
  }
}

// The codes are the ones cupsJobOptions reads back: 2 for the long edge, 3 for the short edge, 1
// for one-sided.
std::int16_t duplexCode(QPrinter::DuplexMode mode) {
  switch (mode) {
    case QPrinter::DuplexLongSide: return 2;
    case QPrinter::DuplexShortSide: return 3;
    default: return 1;
  }
}

std::function<void(const QString&, std::int16_t)>& notice() {
  static std::function<void(const QString&, std::int16_t)> installed = [](const QString& printer, std::int16_t bin) {
    dialogs().msgBoxVLM(printer + QStringLiteral(": paper bin ") + QString::number(bin) +
                            QStringLiteral(" is missing; the default feed prints."),
                        48, QString());
  };
  return installed;
}

// Pairs of printer and bin already reported. Being static, the set outlasts a single CupsPrinter,
// so reopening the printer does not repeat the notice.
std::set<std::pair<QString, std::int16_t>>& noticed() {
  static std::set<std::pair<QString, std::int16_t>> told;
  return told;
}

// Gives each feed's keyword with its readable name. An unknown queue, or one that reports no
// feeds, gives an empty list rather than an error.
std::vector<std::pair<std::string, QString>> querySlots(const QString& queue) {
  std::vector<std::pair<std::string, QString>> result;
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
  if (!dest) return result;
  if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
    if (ipp_attribute_t* attr = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_SOURCE)) {
      for (int i = 0; i < ippGetCount(attr); ++i) {
        const char* keyword = ippGetString(attr, i, nullptr);
        if (!keyword) continue;
        const char* localized = cupsLocalizeDestValue(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_SOURCE, keyword);
        // Copies both strings, since the result outlives the CUPS structures freed below.
        result.emplace_back(keyword, QString::fromUtf8(localized ? localized : keyword));
      }
    }
    cupsFreeDestInfo(info);
  }
  cupsFreeDests(1, dest);
  return result;
}

}  // namespace

// Known keywords get their fixed number; the others, and those whose number is taken, count up
// from 256. For "auto", "top", "upper", "envelope" the numbers are 7, 1, 256 and 257: "upper"
// would be 1 as well, but "top" has it. The numbers from 256 on therefore depend on the order of
// the list.
std::vector<CupsSlot> cupsSlots(const std::vector<std::pair<std::string, QString>>& keywordsAndNames) {
  static const std::pair<const char*, std::int16_t> windowsBins[] = {
      {"auto", 7}, {"manual", 4}, {"top", 1}, {"upper", 1}, {"middle", 3}, {"bottom", 2}, {"lower", 2}};
  std::vector<CupsSlot> result;
  std::int16_t next = 256;
  for (const auto& [keyword, name] : keywordsAndNames) {
    CupsSlot slot;
    slot.keyword = keyword;
    slot.bin.name = name.left(24);
    for (const auto& [word, number] : windowsBins)
      if (keyword == word) slot.bin.number = number;
    // Numbers must be unique, because cupsJobOptions finds a feed by its number alone.
    const bool taken = std::any_of(result.begin(), result.end(), [&](const CupsSlot& s) { return s.bin.number == slot.bin.number; });
    if (slot.bin.number == 0 || taken) slot.bin.number = next++;
    result.push_back(std::move(slot));
  }
  return result;
}

// Works only on its arguments and needs no print queue. A missing feed is reported through
// binMissing and the media-source option is left out, so the job can still print from the default
// feed.
CupsJobOptions cupsJobOptions(const JobSettings& job, const std::vector<CupsSlot>& feeds) {
  CupsJobOptions result;
  result.options.emplace_back("media", mediaName(job.paperSize));
  result.options.emplace_back("sides", job.duplex == 2   ? "two-sided-long-edge"
                                       : job.duplex == 3 ? "two-sided-short-edge"
                                                         : "one-sided");
  // Bin 0 asks for no particular feed and is not reported as missing.
  if (job.paperBin != 0) {
    const auto slot = std::find_if(feeds.begin(), feeds.end(), [&](const CupsSlot& s) { return s.bin.number == job.paperBin; });
    if (slot != feeds.end())
      result.options.emplace_back("media-source", slot->keyword);
    else
      result.binMissing = true;
  }
  result.options.emplace_back("print-color-mode", job.colorMode == 2 ? "color" : "monochrome");
  // A count of zero or less still prints one copy.
  result.options.emplace_back("copies", std::to_string(std::max<int>(1, job.copies)));
  return result;
}

void setMissingBinNotice(std::function<void(const QString&, std::int16_t)> n) { notice() = std::move(n); }
void resetMissingBinNotices() { noticed().clear(); }

CupsPrinter::CupsPrinter(const QString& queue) : QPrinterDevice(queue) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
  for (std::int16_t paper : {PaperLetter, PaperLegal, PaperA3, PaperA4}) {
    const QList<QPageSize> sizes = info.supportedPageSizes();
    if (std::any_of(sizes.begin(), sizes.end(), [&](const QPageSize& s) { return s.id() == *pageSizeId(paper); }))
      papers_.push_back(paper);
  }
  for (QPrinter::DuplexMode mode : info.supportedDuplexModes())
    if (mode != QPrinter::DuplexAuto) duplexModes_.push_back(duplexCode(mode));
  // The feeds are read once; numbers given out by bins and looked up in deliver come from this
  // same list.
  feeds_ = cupsSlots(querySlots(queue));
}

std::vector<platform::PaperBin> CupsPrinter::bins() const {
  std::vector<platform::PaperBin> result;
  for (const CupsSlot& slot : feeds_) result.push_back(slot.bin);
  return result;
}

bool CupsPrinter::hasPaper(std::int16_t paper) const {
  return std::find(papers_.begin(), papers_.end(), paper) != papers_.end();
}

// Prints pages of an existing PDF and leaves the file in place, unlike deliver. Returns nothing on
// success and the CUPS error text on failure.
std::optional<QString> CupsPrinter::printPdfFile(const QString& path, int firstPage, int lastPage, int copies) {
  cups_option_t* options = nullptr;
  // cupsAddOption may move the array and returns the new count, so both are carried from call to
  // call and freed together.
  int count = cupsAddOption("page-ranges", QStringLiteral("%1-%2").arg(firstPage).arg(lastPage).toUtf8().constData(), 0, &options);
  count = cupsAddOption("copies", QByteArray::number(copies).constData(), count, &options);
  const int id = cupsPrintFile(DeviceName().toUtf8().constData(), QFile::encodeName(path).constData(), "Fiskaro", count, options);
  cupsFreeOptions(count, options);
  if (id > 0) return std::nullopt;
  return QString::fromUtf8(cupsLastErrorString());
}

bool CupsPrinter::hasDuplex(std::int16_t duplex) const {
  // One-sided printing is accepted for every queue, even one that reports no duplex modes.
  return duplex == 1 || std::find(duplexModes_.begin(), duplexModes_.end(), duplex) != duplexModes_.end();
}

// Replaces the base class's margins with the printer's own. They are read through a QPrinter on
// first use and cached per paper, unrotated, so one entry serves both orientations.
PageGeometry CupsPrinter::geometry(std::int16_t paper, std::int16_t orientation) const {
  PageGeometry page = Printer::geometry(paper, orientation);
  auto found = margins_.find(paper);
  if (found == margins_.end()) {
    QPrinter printer(QPrinterInfo::printerInfo(DeviceName()), QPrinter::HighResolution);
    if (const auto id = pageSizeId(paper)) printer.setPageSize(QPageSize(*id));
    found = margins_.emplace(paper, printer.pageLayout().margins(QPageLayout::Millimeter)).first;
  }
  const QMarginsF m = found->second;
  // Landscape turns the sheet so that its top edge becomes the left one. Margins of left 3, top 5,
  // right 4 and bottom 12 become left 5, top 4, right 12 and bottom 3.
  if (orientation == 2) {
    page.leftMm = m.top();
    page.topMm = m.right();
    page.rightMm = m.bottom();
    page.bottomMm = m.left();
  } else {
    page.leftMm = m.left();
    page.topMm = m.top();
    page.rightMm = m.right();
    page.bottomMm = m.bottom();
  }
  return page;
}

// Reserves a unique spool file and returns its path, or an empty string when there is no folder or
// the file cannot be created.
QString CupsPrinter::openOutput(const JobSettings&) {
  const QString folder = tempDir();
  if (folder.isEmpty()) return {};
  QTemporaryFile spool(folder + QStringLiteral("/spool-XXXXXX.pdf"));
  // The file must outlive this object, as only its name is returned; deliver or discard removes it
  // later.
  spool.setAutoRemove(false);
  if (!spool.open()) return {};
  return spool.fileName();
}

bool CupsPrinter::deliver(const QString& drawn, const JobSettings& job) {
  const CupsJobOptions built = cupsJobOptions(job, feeds_);
  // The insert runs only for a missing feed and succeeds only the first time, so each printer and
  // bin is reported once until resetMissingBinNotices. The job goes on either way.
  if (built.binMissing && noticed().insert({DeviceName(), job.paperBin}).second) notice()(DeviceName(), job.paperBin);
  cups_option_t* options = nullptr;
  int count = 0;
  for (const auto& [name, value] : built.options) count = cupsAddOption(name.c_str(), value.c_str(), count, &options);
  const int id = cupsPrintFile(DeviceName().toUtf8().constData(), QFile::encodeName(drawn).constData(), "Fiskaro", count, options);
  cupsFreeOptions(count, options);
  // cupsPrintFile has handed over the data by the time it returns, so the file goes whether or not
  // the job was accepted.
  QFile::remove(drawn);
  if (id > 0) return true;
  dialogs().msgBoxVLM(DeviceName() + QStringLiteral(": ") + QString::fromUtf8(cupsLastErrorString()), 16, QString());
  return false;
}

void CupsPrinter::discard(const QString& drawn) { QFile::remove(drawn); }

namespace {

class SystemPrinters final : public PrinterCollection {
 public:
  std::vector<QString> names() const override {
    std::vector<QString> result;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) result.push_back(name);
    // The PDF printer is no system queue, so it is added to the list here and handled separately
    // in open.
    result.push_back(kPdfPrinterName);
    return result;
  }
  QString defaultName() const override { return QPrinterInfo::defaultPrinterName(); }
  std::unique_ptr<Printer> open(const QString& name) const override {
    if (name == kPdfPrinterName) return openPdfPrinter();
    // An unknown name gives a null pointer, so callers must test the result before using it.
    if (!QPrinterInfo::availablePrinterNames().contains(name)) return nullptr;
    return std::make_unique<CupsPrinter>(name);
  }
};

}  // namespace

std::unique_ptr<PrinterCollection> systemPrinters() { return std::make_unique<SystemPrinters>(); }

}  // namespace platform
