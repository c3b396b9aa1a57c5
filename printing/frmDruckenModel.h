#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// "Druckereinstellungen" without its window: the standard printer with its bins for A4 and
// A3, the original-forms printer with its bin, and the copies of a print run.
namespace printing {

struct BinRow {
  QString name;
  std::int16_t number = 0;
};

class frmDruckenModel {
 public:
  // Set-up: both printer lists (the PDF printer only when the system has none), their bins
  // and the copies.
  void Load();

  // The printer shown in list k (0 standard, 1 original forms) changed: its bins again, for
  // the standard printer also the A3 bins.
  void choosePrinter(int k, const QString& name);
  // Fills bin list k (0 A4, 1 original forms, 2 A3) with the bins of the printer; a printer
  // that is not installed has none.
  void PaperBinsLesen(int k, const QString& printer);
  void chooseBin(int k, int row);

  // The copies typed: digits only, 1 to 32000; the scroll bar follows inverted.
  void setCopiesText(const QString& text);
  void setScrollValue(int value);

  // "btnSpeichern": printers, copies and bins stored.
  void Store() const;
  // "btnKonfiguration": the original-forms printer stored before the bins per form sheet.
  void StoreOriginalFormsPrinter() const;

  const std::vector<QString>& printers() const { return printers_; }
  const QString& printer(int k) const { return shown_.at(static_cast<std::size_t>(k)); }
  const std::vector<BinRow>& bins(int k) const { return bins_.at(static_cast<std::size_t>(k)); }
  int binRow(int k) const { return binRow_.at(static_cast<std::size_t>(k)); }
  const QString& copiesText() const { return copies_; }
  int scrollValue() const { return scroll_; }

 private:
  QString preselected(const QString& name) const;

  std::vector<QString> printers_;
  std::array<QString, 2> shown_;
  std::array<std::vector<BinRow>, 3> bins_;
  std::array<int, 3> binRow_{-1, -1, -1};
  QString copies_ = QStringLiteral("1");
  int scroll_ = 32000;
};

}  // namespace printing
