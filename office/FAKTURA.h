#pragma once

#include "office/InvoiceCells.h"
#include "office/InvoiceEntries.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QToolButton;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The fee invoice of the open return: 49 positions with predefined entries in the description
// column, subtotals, the VAT line and the total, the number, date and internal remark. It
// loads the return's invoice on opening and saves it when it closes.
namespace office {

class InvoiceGridModel;

class FAKTURA final : public QDialog {
  Q_OBJECT

 public:
  explicit FAKTURA(QWidget* parent = nullptr);
  ~FAKTURA() override;

  // Opens the return's invoice; false (its message shown) when it could not be read.
  bool Form_Load();

  // Applies entry `entry` of the description column's list to the current row; a beep when
  // none is chosen or it cannot be applied.
  void Do_Vorgaben(int entry);
  void RefreshGrid();
  // Copy, paste, delete and insert on the current row.
  void EditRowCommand(int tool);
  void LoadTextBlocks();
  void ChooseInvoiceFont();
  // Stores the invoice; false (told with Retry and Cancel) when that failed and the user
  // chose Cancel, true after a save or a Retry that worked. A locked return saves nothing.
  bool SaveInvoice();
  // Preview, print or e-mail of the invoice as the window shows it.
  void PrintFaktura(bool vorschau, bool blnEmail);
  // A description typed or chosen for the current row: the entry (or -1) applied, then the
  // text stored.
  void descriptionEdited(int row, int entry, const QString& text);

  Invoice& invoice() { return invoice_; }
  const std::vector<InvoiceTextBlock>& textBlocks() const { return blocks_; }
  QTableView& Grd() const { return *grid_; }
  InvoiceGridModel& gridModel() const { return *model_; }
  core::SkinnedButton& cmdOkEnd(int index) const { return *buttons_[static_cast<std::size_t>(index)]; }
  QToolButton& edit_Cmd(int index) const { return *tools_[static_cast<std::size_t>(index)]; }
  QLineEdit& txtFakNr() const { return *number_; }
  QLineEdit& dateField() const { return *date_; }
  QPlainTextEdit& txtBemerkung() const { return *remark_; }
  QLineEdit& txtMWSTBez() const { return *vatText_; }
  QLineEdit& txtMWSTSatz() const { return *vatRate_; }
  QLabel& stxMWSTBetrag() const { return *vatAmount_; }
  QLineEdit& totalText() const { return *totalText_; }
  QLineEdit& total() const { return *total_; }
  QLabel& fontNameLabel() const { return *fontName_; }
  QLabel& fontSizeLabel() const { return *fontSize_; }
  QCheckBox& chkFont() const { return *heading_; }
  bool readOnly() const { return readOnly_; }
  bool fontBold() const { return bold_; }
  bool fontItalic() const { return italic_; }
  // The left margin of the printed invoice in twips, from the page settings.
  int leftMargin() const { return leftMargin_; }

  void done(int result) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void InitTexte();
  // The window's fields from the invoice and back.
  void showInvoice();
  void takeFields();
  void showTotals();
  void NextInvoiceNumber();
  void applyFont();
  void colourRemark();
  void checkVatRate();
  int currentRow() const;

  Invoice invoice_;
  std::vector<InvoiceTextBlock> blocks_;
  RowClipboard clipboard_{};
  std::int32_t returnId_ = 0;
  bool readOnly_ = false;
  bool bold_ = false;
  bool italic_ = false;
  bool showing_ = false;
  bool closing_ = false;
  int leftMargin_ = 1440;
  QString lastRateMessage_;

  core::BackgroundPanel* background_;
  InvoiceGridModel* model_ = nullptr;
  QLabel* gridCaption_ = nullptr;
  QTableView* grid_ = nullptr;
  std::array<QToolButton*, 4> tools_{};
  std::array<core::SkinnedButton*, 7> buttons_{};
  QGroupBox* invoiceFrame_ = nullptr;
  QGroupBox* fontFrame_ = nullptr;
  QGroupBox* remarkFrame_ = nullptr;
  QLabel* numberLabel_ = nullptr;
  QLabel* dateLabel_ = nullptr;
  QLabel* fontNameCaption_ = nullptr;
  QLabel* fontSizeCaption_ = nullptr;
  QLineEdit* number_ = nullptr;
  QLineEdit* date_ = nullptr;
  QPlainTextEdit* remark_ = nullptr;
  QLineEdit* vatText_ = nullptr;
  QLineEdit* vatRate_ = nullptr;
  QLabel* vatAmount_ = nullptr;
  QLineEdit* totalText_ = nullptr;
  QLineEdit* total_ = nullptr;
  QLabel* fontName_ = nullptr;
  QLabel* fontSize_ = nullptr;
  QCheckBox* heading_ = nullptr;
};

// The dispatcher's invoice: the window of the open return, shown modally.
void ShowFAKTURA();

}  // namespace office
