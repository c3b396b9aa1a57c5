/*
 * Runs the invoice window: it builds the controls, loads the invoice of the open return into one
 * Invoice object and stores that object on closing. Edits of the total and VAT fields reach the
 * object at once, while number, date, remark, heading and font are collected by takeFields just
 * before a save. Row commands and predefined entries change the object directly and then refresh
 * the grid and the totals. Form_Load has to succeed before the window is run, since done() saves
 * what the object and the fields hold. A locked return blocks row commands, number proposals and
 * saving.
 */
#include "office/FAKTURA.h"

#include "clients/DbAccess.h"
#include "core/BackgroundPanel.h"
#include "core/FeldValues.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/DbState.h"
#include "core/MsgBoxStyle.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "office/Fakt_Def.h"
#include "office/InvoiceGridDelegate.h"
#include "office/InvoiceGridModel.h"
#include "office/InvoiceNumberFile.h"
#include "office/InvoiceStore.h"
#include "office/frmRtfEditor.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/CommandTargets.h"
#include "shell/DialogSkin.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>

namespace office {
namespace {

constexpr int kRemarkLength = 85;
constexpr int kNumberLength = 85;
constexpr int kRetryCancelCritical = 5 + 16;
constexpr int kExclamation = 48;
// The remark box while it holds text (&H00C0FFFF).
const QColor kRemarkYellow(0xFF, 0xFF, 0xC0);

// The keys are read as UTF-8 because some contain umlauts, such as "Zeile löschen".
QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// Existing CR LF pairs are first reduced to LF; otherwise the second step would turn them into CR
// CR LF. "a\r\nb\nc" becomes "a\r\nb\r\nc". takeFields uses this for the stored remark, and withLf
// is the way back for the edit box.
QString withCrLf(QString value) {
  value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return value.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString withLf(QString value) { return value.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

// buildControls must run before InitTexte, which writes captions into the widgets through pointers
// that are null until then. No data is read here apart from the name and address for the title;
// that is Form_Load's work.
FAKTURA::FAKTURA(QWidget* parent) : QDialog(parent), background_(new core::BackgroundPanel(this)) {
  setObjectName(QStringLiteral("FAKTURA"));
  const core::Twips twips(*this);
  resize(twips.toPixelsX(12240), twips.toPixelsY(7740));
  shell::ApplyDialogSkin(*this, *background_);
  buildControls();
  InitTexte();
}

FAKTURA::~FAKTURA() = default;

// Creates the widgets at fixed positions and connects them. Sizes are given in twips, 1440 to the
// inch, and converted by place(), so 120 twips are 8 pixels at 96 dpi. Widgets inside a group box
// are placed relative to that box.
void FAKTURA::buildControls() {
  const core::Twips t(*this);
  const auto place = [&t](QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(t.toPixelsX(x), t.toPixelsY(y), t.toPixelsX(width), t.toPixelsY(height));
  };
  const QString bmps = core::gProjekt().BmpsPfad();
  for (int i = 0; i < 4; ++i) {
    auto* tool = new QToolButton(this);
    tool->setObjectName(QStringLiteral("edit_Cmd%1").arg(i));
    // The number is padded to two digits, so the four buttons use TOOL08.ICO to TOOL11.ICO.
    tool->setIcon(QIcon(platform::resolvePath(bmps + QStringLiteral("TOOL%1.ICO").arg(8 + i, 2, 10, QLatin1Char('0')))));
    tool->setAutoRaise(true);
    place(tool, 120 + i * 420, 120, 390, 360);
    connect(tool, &QToolButton::clicked, this, [this, i] { EditRowCommand(i); });
    tools_[static_cast<std::size_t>(i)] = tool;
  }
  gridCaption_ = new QLabel(this);
  gridCaption_->setAlignment(Qt::AlignCenter);
  place(gridCaption_, 1920, 180, 6600, 285);

  model_ = new InvoiceGridModel(invoice_, this);
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("Grd"));
  grid_->setModel(model_);
  // The delegate reports an edited description through this callback, so a typed text and a chosen
  // list entry both arrive in descriptionEdited.
  grid_->setItemDelegate(new InvoiceGridDelegate(
      [this](int row, int entry, const QString& value) { descriptionEdited(row, entry, value); }, grid_));
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  grid_->verticalHeader()->setDefaultSectionSize(t.toPixelsY(285));
  const int widths[kInvoiceColumns] = {4000, 900, 800, 1000, 1200, 400};
  for (int c = 0; c < kInvoiceColumns; ++c) grid_->setColumnWidth(c, t.toPixelsX(widths[c]));
  // The filter lets eventFilter see Enter before the grid does.
  grid_->installEventFilter(this);
  place(grid_, 120, 540, 9360, 5100);

  vatText_ = new QLineEdit(this);
  vatText_->setObjectName(QStringLiteral("txtMWSTBez"));
  place(vatText_, 120, 5760, 3600, 300);
  vatRate_ = new QLineEdit(this);
  vatRate_->setObjectName(QStringLiteral("txtMWSTSatz"));
  vatRate_->setAlignment(Qt::AlignRight);
  place(vatRate_, 3780, 5760, 720, 300);
  auto* percent = new QLabel(QStringLiteral("%"), this);
  place(percent, 4540, 5790, 240, 285);
  vatAmount_ = new QLabel(this);
  vatAmount_->setObjectName(QStringLiteral("stxMWSTBetrag"));
  vatAmount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  vatAmount_->setFrameShape(QFrame::Panel);
  vatAmount_->setFrameShadow(QFrame::Sunken);
  place(vatAmount_, 8040, 5760, 1440, 300);
  totalText_ = new QLineEdit(this);
  totalText_->setObjectName(QStringLiteral("totalText"));
  place(totalText_, 120, 6120, 4380, 300);
  total_ = new QLineEdit(this);
  total_->setObjectName(QStringLiteral("total"));
  total_->setAlignment(Qt::AlignRight);
  place(total_, 8040, 6120, 1440, 300);

  invoiceFrame_ = new QGroupBox(this);
  place(invoiceFrame_, 9600, 480, 2520, 1500);
  numberLabel_ = new QLabel(invoiceFrame_);
  place(numberLabel_, 120, 270, 1680, 255);
  number_ = new QLineEdit(invoiceFrame_);
  number_->setObjectName(QStringLiteral("txtFakNr"));
  number_->setMaxLength(kNumberLength);
  // Leaving this field is noticed in eventFilter, which then runs NextInvoiceNumber.
  number_->installEventFilter(this);
  place(number_, 120, 510, 2280, 300);
  dateLabel_ = new QLabel(invoiceFrame_);
  place(dateLabel_, 120, 870, 1680, 255);
  date_ = new QLineEdit(invoiceFrame_);
  date_->setObjectName(QStringLiteral("Datum"));
  date_->setInputMask(QStringLiteral("99.99.9999;_"));
  place(date_, 120, 1110, 2280, 300);

  fontFrame_ = new QGroupBox(this);
  place(fontFrame_, 9600, 2040, 2520, 1560);
  fontNameCaption_ = new QLabel(fontFrame_);
  place(fontNameCaption_, 120, 270, 1680, 255);
  fontName_ = new QLabel(fontFrame_);
  place(fontName_, 120, 510, 2280, 285);
  fontSizeCaption_ = new QLabel(fontFrame_);
  place(fontSizeCaption_, 120, 810, 1000, 255);
  fontSize_ = new QLabel(fontFrame_);
  place(fontSize_, 1140, 810, 660, 255);
  heading_ = new QCheckBox(fontFrame_);
  heading_->setObjectName(QStringLiteral("chkFont0"));
  place(heading_, 120, 1140, 2340, 300);

  remarkFrame_ = new QGroupBox(this);
  place(remarkFrame_, 9600, 3660, 2520, 1980);
  remark_ = new QPlainTextEdit(remarkFrame_);
  remark_->setObjectName(QStringLiteral("txtBemerkung"));
  place(remark_, 120, 300, 2280, 1560);

  for (int i = 0; i < 7; ++i) {
    auto* button = new core::SkinnedButton(this);
    button->setObjectName(QStringLiteral("cmdOkEnd%1").arg(i));
    button->setAutoDefault(false);
    // Two rows: the settings, template and font above, preview, print, e-mail and close below.
    static const int slot[7] = {0, 1, 4, 5, 7, 2, 6};
    // The slot gives column (remainder by 4) and row (quotient by 4). Button 4 has slot 7: column
    // 3, row 1, so x = 120 + 3 * 3000 = 9120 and y = 6600 + 540 = 7140.
    place(button, 120 + (slot[i] % 4) * 3000, 6600 + (slot[i] / 4) * 540, 2880, 420);
    buttons_[static_cast<std::size_t>(i)] = button;
  }
  connect(buttons_[0], &QPushButton::clicked, this, [this] {
    // The entries are read again once that window has closed, so changes made there appear in the
    // description list.
    ShowFakt_Def(this);
    LoadTextBlocks();
  });
  connect(buttons_[1], &QPushButton::clicked, this, [this] {
    // The template kind travels in the shared command state, not as an argument, so it is set
    // before the editor is created and loaded.
    shell::commandState().gTemplateKind = 10;
    frmRtfEditor editor(this);
    editor.Form_Load();
    editor.exec();
  });
  connect(buttons_[2], &QPushButton::clicked, this, [this] { PrintFaktura(true, false); });
  connect(buttons_[3], &QPushButton::clicked, this, [this] { PrintFaktura(false, false); });
  connect(buttons_[4], &QPushButton::clicked, this, [this] { close(); });
  connect(buttons_[5], &QPushButton::clicked, this, [this] { ChooseInvoiceFont(); });
  connect(buttons_[6], &QPushButton::clicked, this, [this] { PrintFaktura(false, true); });

  // textEdited fires for input by the user only, so the setText calls in showInvoice and
  // showTotals do not run these handlers. The sums follow each keystroke.
  connect(vatRate_, &QLineEdit::textEdited, this, [this](const QString& rate) {
    invoice_.vatRate = rate;
    RecalcInvoiceTotals(invoice_);
    showTotals();
  });
  // Checked when the field is left or Enter is pressed, not while typing, so a half-typed rate
  // raises no message.
  connect(vatRate_, &QLineEdit::editingFinished, this, [this] { checkVatRate(); });
  connect(vatText_, &QLineEdit::textEdited, this, [this](const QString& value) { invoice_.vatText = value; });
  connect(totalText_, &QLineEdit::textEdited, this, [this](const QString& value) {
    invoice_.cells[kTotalTextCell] = value;
  });
  connect(total_, &QLineEdit::textEdited, this, [this](const QString& value) { invoice_.cells[kTotalCell] = value; });
  connect(remark_, &QPlainTextEdit::textChanged, this, [this] {
    // textChanged also fires for setPlainText, so the flag keeps showInvoice from cutting or
    // colouring a text that is still being loaded.
    if (showing_) return;
    const QString value = remark_->toPlainText();
    // QPlainTextEdit has no maximum length of its own, so a longer text is cut here. setPlainText
    // raises textChanged again: with 90 characters, the nested call sees 85 and sets the colour,
    // which is why this call just returns.
    if (value.size() > kRemarkLength) {
      remark_->setPlainText(value.left(kRemarkLength));
      remark_->moveCursor(QTextCursor::End);
      return;
    }
    colourRemark();
  });
  // An edit through the model can change sums, so the fields below the grid follow it.
  connect(model_, &QAbstractItemModel::dataChanged, this, [this] { showTotals(); });
}

void FAKTURA::InitTexte() {
  const QString caption = text("Faktura") + QStringLiteral(": ") + core::feldText(QStringLiteral("NameSt")) +
                          QLatin1Char(' ') + core::feldText(QStringLiteral("VornameSt")) + QLatin1Char(' ') +
                          core::feldText(QStringLiteral("PLZ")) + QLatin1Char(' ') + core::feldText(QStringLiteral("Ort"));
  setWindowTitle(caption);
  const char* tips[4] = {"Zeile kopieren", "Zeile hinschreiben", "Zeile löschen", "Zeile einfügen"};
  for (int i = 0; i < 4; ++i) tools_[static_cast<std::size_t>(i)]->setToolTip(text(tips[i]));
  gridCaption_->setText(text("Faktura"));
  const char* keys[7] = {"mnuVorgFakt", "mnuVorlFak", "btnVorschau", "btnDrucken",
                         "btnSchliessen", "btnSchriftenEinst", "btnperEmail"};
  for (int i = 0; i < 7; ++i) buttons_[static_cast<std::size_t>(i)]->setText(core::PullAmpersand(text(keys[i])));
  invoiceFrame_->setTitle(text("Faktura"));
  // A long caption is cut to the frame and shown whole as its tool tip.
  const QString fontCaption = text("FakturaPos");
  // The 16 pixels leave room for the frame's own border beside the title.
  fontFrame_->setTitle(fontFrame_->fontMetrics().elidedText(fontCaption, Qt::ElideRight, fontFrame_->width() - 16));
  fontFrame_->setToolTip(fontCaption);
  remarkFrame_->setTitle(text("InterneBemerkung"));
  numberLabel_->setText(text("Nummer"));
  dateLabel_->setText(text("Datum"));
  fontNameCaption_->setText(text("Schriftart"));
  fontSizeCaption_->setText(text("Schriftgrad"));
  heading_->setText(text("UeberschriftDrucken"));
}

// Must be called once before exec(). On false the caller drops the window without running it;
// done() is then not reached, so a failed load cannot be followed by a save of an empty invoice.
bool FAKTURA::Form_Load() {
  core::gProjekt().CentreForm(*this);
  returnId_ = core::feldText(QStringLiteral("SteuerPfVlID")).toInt();
  readOnly_ = core::feldIsTrue(QStringLiteral("RollstuhlEG"));
  LoadTextBlocks();
  platform::DbResult<Invoice> loaded = Invoice{};
  // A failure can arrive in two ways, as a thrown core::Error or as an error result. Both show
  // their message and leave before any field is filled.
  try {
    loaded = office::LoadInvoice(clients::kundeDb(), returnId_);
  } catch (const core::Error& failure) {
    platform::dialogs().msgBoxVLM(failure.description(), 16, core::gProjekt().Caption);
    return false;
  }
  if (!loaded.ok()) {
    platform::dialogs().msgBoxVLM(loaded.error().description(), 16, core::gProjekt().Caption);
    return false;
  }
  invoice_ = std::move(loaded).value();
  model_->setReadOnly(readOnly_);
  // The order matters: showInvoice fills the labels that applyFont reads and the number from which
  // NextInvoiceNumber works.
  showInvoice();
  applyFont();
  NextInvoiceNumber();
  // The grid itself stays enabled so that a locked invoice can still be scrolled; the model was
  // told above that it is read-only. Preview, print, e-mail and close remain usable as well.
  if (readOnly_)
    for (QWidget* w : std::initializer_list<QWidget*>{number_, date_, remark_, vatText_, vatRate_, totalText_, total_,
                                                       tools_[0], tools_[1], tools_[2], tools_[3], buttons_[0],
                                                       buttons_[5], heading_})
      w->setEnabled(false);
  grid_->setCurrentIndex(model_->index(0, colBezeichnung));
  return true;
}

// Emptying the list first means that without an open database, or after a failed read, no entries
// are offered; no message appears.
void FAKTURA::LoadTextBlocks() {
  blocks_.clear();
  if (auto& db = core::gKundeDB()) {
    auto loaded = office::LoadTextBlocks(*db, TextBlockTable(core::gProjekt().Sprachwahl));
    if (loaded.ok()) blocks_ = std::move(loaded).value();
  }
  QStringList names;
  for (const InvoiceTextBlock& block : blocks_) names << block.Bezeichnung;
  // The cast relies on buildControls having installed an InvoiceGridDelegate; another delegate on
  // the grid would make it invalid. The names keep the order of blocks_.
  static_cast<InvoiceGridDelegate*>(grid_->itemDelegate())->setEntryNames(names);
}

// Copies the loaded invoice into the controls; takeFields is the way back. The colour and the
// totals are set after the flag is cleared, because the remark's handler did nothing meanwhile.
void FAKTURA::showInvoice() {
  showing_ = true;
  number_->setText(invoice_.number);
  date_->setText(invoice_.date);
  remark_->setPlainText(withLf(invoice_.remark));
  vatText_->setText(invoice_.vatText);
  vatRate_->setText(invoice_.vatRate);
  heading_->setChecked(invoice_.printHeading);
  // A blank font name replaces name and size together with Verdana 8, even if a size is stored.
  // takeFields reads these labels, so the next save stores the replacement.
  fontName_->setText(invoice_.fontName.trimmed().isEmpty() ? QStringLiteral("Verdana") : invoice_.fontName);
  fontSize_->setText(invoice_.fontName.trimmed().isEmpty() ? QStringLiteral("8") : invoice_.fontSize);
  showing_ = false;
  colourRemark();
  showTotals();
}

// Text is set only when it differs, since setText would move the cursor to the end of a field in
// which the user may be working.
void FAKTURA::showTotals() {
  vatAmount_->setText(invoice_.vatAmount);
  if (totalText_->text() != invoice_.cells[kTotalTextCell]) totalText_->setText(invoice_.cells[kTotalTextCell]);
  if (total_->text() != invoice_.cells[kTotalCell]) total_->setText(invoice_.cells[kTotalCell]);
}

// Cells and total texts are not collected here because their handlers have already written them
// into invoice_. Runs once for each SaveInvoice call, before the first attempt.
void FAKTURA::takeFields() {
  invoice_.number = number_->text();
  // The masked field cannot show every stored text; one the user did not edit stays as stored.
  if (date_->isModified()) invoice_.date = date_->displayText();
  invoice_.remark = withCrLf(remark_->toPlainText());
  invoice_.vatText = vatText_->text();
  invoice_.vatRate = vatRate_->text();
  invoice_.printHeading = heading_->isChecked();
  invoice_.fontName = fontName_->text();
  invoice_.fontSize = fontSize_->text();
}

void FAKTURA::colourRemark() {
  QPalette palette = remark_->palette();
  palette.setColor(QPalette::Base, remark_->toPlainText().isEmpty() ? QColor(Qt::white) : kRemarkYellow);
  remark_->setPalette(palette);
}

// Proposes a number on loading and each time the number field loses the focus. An error is shown
// but does not stop the returned number from being displayed.
void FAKTURA::NextInvoiceNumber() {
  if (readOnly_) return;
  // The office:: prefix is needed: inside the class the plain name finds the member function, not
  // the free function. The same applies to the other prefixed calls that share a member's name.
  const office::NextNumber next = office::NextInvoiceNumber(number_->text(), InvoiceNumberFilePath());
  if (next.error) platform::dialogs().msgBoxVLM(*next.error, kExclamation, core::gProjekt().Caption);
  if (next.number != number_->text()) number_->setText(next.number);
}

void FAKTURA::checkVatRate() {
  const QString rate = vatRate_->text();
  // An empty rate is accepted. The last refused text is remembered before the message opens,
  // because the box takes the focus and can trigger editingFinished again; the same text is
  // therefore not reported twice in a row.
  if (rate.trimmed().isEmpty() || IsVatRate(rate) || rate == lastRateMessage_) return;
  lastRateMessage_ = rate;
  platform::dialogs().msgBoxVLM(text("Der Mehrwertsteuersatz ist keine Zahl") + QStringLiteral(": ") + rate, kExclamation,
                                core::gProjekt().Caption);
}

// An unreadable size, or one of zero or less, leaves the default size of QFont. Bold and italic
// show only on the label with the font name, not in the grid or the total fields.
void FAKTURA::applyFont() {
  QFont font(fontName_->text());
  bool ok = false;
  const double size = fontSize_->text().toDouble(&ok);
  if (ok && size > 0) font.setPointSizeF(size);
  grid_->setFont(font);
  totalText_->setFont(font);
  total_->setFont(font);
  QFont nameFont(fontName_->text());
  nameFont.setBold(bold_);
  nameFont.setItalic(italic_);
  fontName_->setFont(nameFont);
}

void FAKTURA::ChooseInvoiceFont() {
  platform::FontChoice initial;
  initial.name = fontName_->text();
  initial.size = fontSize_->text().toDouble();
  initial.bold = bold_;
  initial.italic = italic_;
  const std::optional<platform::FontChoice> chosen = platform::dialogs().chooseFont(initial);
  if (!chosen) return;
  fontName_->setText(chosen->name);
  fontSize_->setText(QString::number(chosen->size));
  bold_ = chosen->bold;
  italic_ = chosen->italic;
  applyFont();
}

// Without a current cell the view reports row -1; the first row is used then, so callers always
// have a row that is not negative.
int FAKTURA::currentRow() const {
  const int row = grid_->currentIndex().row();
  return row < 0 ? 0 : row;
}

// Needed after each direct change of invoice_. The current cell is read before the refresh and set
// again afterwards, so the user keeps the place in the grid.
void FAKTURA::RefreshGrid() {
  const QModelIndex current = grid_->currentIndex();
  model_->RefreshGrid();
  if (current.isValid()) grid_->setCurrentIndex(current);
  showTotals();
}

void FAKTURA::Do_Vorgaben(int entry) {
  if (readOnly_) return;
  // This text is only a working copy for the call and is dropped afterwards; descriptionEdited, in
  // contrast, stores it in the cell.
  QString shown = invoice_.cell(currentRow(), colBezeichnung);
  if (!office::Do_Vorgaben(invoice_, currentRow(), entry, blocks_, shown)) platform::dialogs().beep();
  RefreshGrid();
}

void FAKTURA::descriptionEdited(int row, int entry, const QString& value) {
  if (readOnly_) return;
  grid_->setCurrentIndex(model_->index(row, colBezeichnung));
  // Starts as the typed text and is passed to the entry function, which may replace it. Whatever
  // it holds afterwards is stored, also after a beep.
  QString shown = value;
  if (!office::Do_Vorgaben(invoice_, row, entry, blocks_, shown)) platform::dialogs().beep();
  EditCell(invoice_, row, colBezeichnung, shown);
  RefreshGrid();
}

void FAKTURA::EditRowCommand(int tool) {
  if (readOnly_) return;
  // The clipboard is a member, so a copied row stays available for pasting until the window
  // closes.
  office::EditRowCommand(invoice_, tool, currentRow(), clipboard_);
  RefreshGrid();
  grid_->setFocus();
}

bool FAKTURA::SaveInvoice() {
  // A locked return counts as success, so done() has to test readOnly_ separately before it
  // touches the number file.
  if (readOnly_) return true;
  takeFields();
  // Each Retry repeats the save with the values already collected. A thrown core::Error is turned
  // into an error result, so both kinds of failure share one message with number and description.
  for (;;) {
    platform::DbResult<void> saved = platform::DbResult<void>{};
    try {
      saved = office::SaveInvoice(clients::kundeDb(), returnId_, invoice_);
    } catch (const core::Error& failure) {
      saved = platform::dbError(platform::DbErrorKind::Other, failure.description(), failure.number());
    }
    if (saved.ok()) return true;
    const QString message = QString::number(saved.error().number) + QLatin1Char(' ') + saved.error().description();
    if (platform::dialogs().msgBoxVLM(message, kRetryCancelCritical, core::gProjekt().Caption) != core::kBtnWiederholen)
      return false;
  }
}

// Escape ends here too, because QDialog::reject calls done(), so that way out also saves. The flag
// stops a second call while a message box is running its own event loop, which would save twice.
// The window closes whatever SaveInvoice returned.
void FAKTURA::done(int result) {
  if (closing_) return;
  closing_ = true;
  if (SaveInvoice() && !readOnly_) {
    // The number is handed out once the invoice is stored, which keeps it; a number file that
    // cannot be written is named, since the next invoice would propose the same number.
    if (const std::optional<QString> failed = UpdateInvoiceNumberFile(number_->text(), InvoiceNumberFilePath()))
      platform::dialogs().msgBoxVLM(*failed, kExclamation, core::gProjekt().Caption);
  }
  QDialog::done(result);
}

void FAKTURA::closeEvent(QCloseEvent* event) {
  // done() hides the window itself. Ignoring the event keeps the title bar's close button on the
  // same path as the close command.
  event->ignore();
  done(QDialog::Accepted);
}

bool FAKTURA::eventFilter(QObject* watched, QEvent* event) {
  if (watched == number_ && event->type() == QEvent::FocusOut) NextInvoiceNumber();
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Enter moves to the next cell, as Tab does.
      QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
      // sendEvent handles the event before it returns, so an event object on the stack is enough.
      // Its key is Tab, so this filter lets it through when it comes round again.
      QCoreApplication::sendEvent(grid_, &tab);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ShowFAKTURA() {
  // The window is a local object; its controls and the model are its children and go with it when
  // the function ends.
  FAKTURA window(core::gProjekt().hwnd.data());
  if (!window.Form_Load()) return;
  window.exec();
}

}  // namespace office
