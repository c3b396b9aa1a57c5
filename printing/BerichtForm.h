#pragma once

#include "printing/ReportDocument.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QPrintPreviewWidget;
class QPrinter;

// The report window: the one window in which documents of the report engine are previewed
// and printed. It binds its document to the standard printer, numbers the pages of list
// footers, sets the fonts of headers and footers of letters and lists, applies the stored
// page set-up of list printouts, and shows amounts of table columns 4 and 6 as amounts.
namespace printing {

// Set by the list printout once its grid is in the document, and the page counter of list
// footers, which the list printout resets to 0 before each list.
struct ListPrintState {
  bool gListGridPrinted = false;
  std::int32_t gListPageCounter = 0;
};
ListPrintState& listPrintState();

// A table cell of columns 4 and 6 as the window shows it: a decimal number as "#,##0.00" in
// the program's amount format, any other text as it is.
QString ReportAmountCell(const QString& text);

class BerichtForm final : public QDialog {
  Q_OBJECT

 public:
  explicit BerichtForm(QWidget* parent = nullptr);
  ~BerichtForm() override;

  ReportDocument& VSPrinter1() { return document_; }
  QPrintPreviewWidget& preview() const { return *preview_; }

  // Name of the schedule window whose schedule is printed; empty for every other document.
  QString strAufForm;
  bool blnBold = false;
  bool blnVDSpecial = false;
  QString strTitel;
  // Numbers in table columns 4 and 6 print as amounts; the list printouts switch it off.
  bool FormatAmountColumns = true;

  // Sets the document's paper bin; a bin the printer refuses is ignored.
  void SetPaperbin1(std::int32_t bin);

  // Makes the standard printer current and binds the document to it; why not when the print
  // system does not know the printer.
  std::optional<QString> Form_Load();
  // Shows the finished document maximised as a modal preview until its close box.
  void ShowPreview();
  // Prints the finished document on the bound printer; why not when that failed (empty when
  // the printer has already told the user).
  std::optional<QString> PrintDoc();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void connectEvents();
  void applyListPageSetup();
  bool footerFontSwitch() const;

  ReportDocument document_;
  std::unique_ptr<QPrinter> previewPrinter_;
  QPrintPreviewWidget* preview_ = nullptr;
};

// The window, loaded on first use and bound to the standard printer; nothing when binding
// failed, with the reason in `error`.
BerichtForm* LoadBerichtForm(QString* error = nullptr);
// The loaded window, or nothing.
BerichtForm* berichtForm();
// Unloads the window: strAufForm is cleared with it.
void UnloadBerichtForm();

}  // namespace printing
