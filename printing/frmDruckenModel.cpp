/*
 * Holds the choices of the printer dialog between loading and saving. Load reads the printer list
 * and the stored choices, the choose and set methods keep their results in this object, and Store
 * writes printers, copies and bins back. Slots 0 and 1 have a printer each, while bin list 2 hangs
 * on printer 0. Load must run before Store, since until then both printer names are empty.
 */
#include "printing/frmDruckenModel.h"

#include "core/ReadFromRegistry.h"
#include "forms/DecimalValue.h"
#include "platform/PdfPrinter.h"
#include "platform/Printer.h"
#include "printing/Printers.h"

namespace printing {
namespace {

// Fits the 16-bit integer to which Store casts the copies.
constexpr int kMaxCopies = 32000;

}  // namespace

// A stored name is taken only if it is listed exactly; an empty or unknown one gives the first
// printer, and a single printer wins whatever was stored.
QString frmDruckenModel::preselected(const QString& name) const {
  if (printers_.empty()) return {};
  if (printers_.size() < 2) return printers_.front();
  for (const QString& listed : printers_)
    if (!name.isEmpty() && listed == name) return listed;
  return printers_.front();
}

void frmDruckenModel::Load() {
  printers_.clear();
  for (const QString& name : printerState().gPrinterNames) {
    if (name.contains(QLatin1String("Fiskaro PDF")) || name.trimmed().isEmpty()) continue;
    printers_.push_back(name);
  }
  // Without a system printer the PDF printer is what there is to choose.
  if (printers_.empty()) printers_.push_back(platform::kPdfPrinterName);
  choosePrinter(0, preselected(StandardPrinterName()));
  choosePrinter(1, preselected(OriginalFormsPrinterName()));
  setCopiesText(QString::number(GetCopies()));
}

void frmDruckenModel::choosePrinter(int k, const QString& name) {
  shown_.at(static_cast<std::size_t>(k)) = name;
  PaperBinsLesen(k, name);
  if (k == 0) PaperBinsLesen(2, name);
}

void frmDruckenModel::PaperBinsLesen(int k, const QString& printer) {
  std::vector<BinRow>& rows = bins_.at(static_cast<std::size_t>(k));
  int& row = binRow_.at(static_cast<std::size_t>(k));
  rows.clear();
  // Row -1 means that no bin is chosen, which makes Store skip this list.
  row = -1;
  // A printer found nowhere has no bins; asking for it would open this dialog again.
  FoundPrinter found;
  if (!FindInstalledPrinter(found, printer)) return;
  const platform::Printer& examined = *found.printer;
  const QString fallback = QString::number(examined.PaperBin());
  const auto wanted = static_cast<std::int16_t>(
      forms::DecimalValue(core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("Bin") + QString::number(k), fallback)));
  for (const platform::PaperBin& bin : examined.bins())
    if (!bin.name.trimmed().isEmpty()) rows.push_back({bin.name, bin.number});
  if (rows.empty()) return;
  // The first bin stays chosen when the stored number matches no listed bin, for example after a
  // change of printer.
  row = 0;
  if (rows.size() < 2) return;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].number == wanted) {
      row = static_cast<int>(i);
      return;
    }
}

void frmDruckenModel::chooseBin(int k, int row) {
  const std::vector<BinRow>& rows = bins_.at(static_cast<std::size_t>(k));
  if (row >= 0 && row < static_cast<int>(rows.size())) binRow_.at(static_cast<std::size_t>(k)) = row;
}

void frmDruckenModel::setCopiesText(const QString& text) {
  QString digits;
  for (QChar c : text)
    if (c.isDigit() && c.unicode() < 128) digits += c;
  if (digits.isEmpty()) digits = QStringLiteral("0");
  // Long runs of digits are above the limit whatever they say.
  qint64 number = digits.size() > 6 ? kMaxCopies : digits.toLongLong();
  if (number > kMaxCopies) number = kMaxCopies;
  if (number == 0) number = 1;
  copies_ = QString::number(number);
  // Scroll value and copies add up to 32001: typing 12a gives 12 copies and scroll value 31989,
  // and an empty text gives 1 copy and scroll value 32000.
  scroll_ = static_cast<int>(kMaxCopies + 1 - number);
}

void frmDruckenModel::setScrollValue(int value) {
  // Going through setCopiesText keeps text and scroll value in step; a scroll value of 0 is raised
  // to 1 and gives 32000 copies.
  setCopiesText(QString::number(kMaxCopies + 1 - std::clamp(value, 1, kMaxCopies)));
}

void frmDruckenModel::Store() const {
  SaveStandardPrinter(shown_[0]);
  SaveOriginalFormsPrinter(shown_[1]);
  SetCopies(static_cast<std::int16_t>(copies_.toInt()));
  for (int k = 0; k < 3; ++k) {
    const std::vector<BinRow>& rows = bins_.at(static_cast<std::size_t>(k));
    const int row = binRow_.at(static_cast<std::size_t>(k));
    // A printer without bins leaves its stored bin and cache alone.
    if (row < 0 || row >= static_cast<int>(rows.size())) continue;
    const std::int16_t number = rows[static_cast<std::size_t>(row)].number;
    if (k == 0) SetBin0(number);
    else if (k == 1) SetBin1(number);
    else SetBin2(number);
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("Bin") + QString::number(k),
                        QString::number(number));
  }
}

void frmDruckenModel::StoreOriginalFormsPrinter() const { SaveOriginalFormsPrinter(shown_[1]); }

}  // namespace printing
