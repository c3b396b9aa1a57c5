/*
 * Shows the options, the page grid and the schedule list of printing together with the form, on
 * paper or as PDF, while the model holds every value. User input goes into the model, and where it
 * can affect other controls showModel then writes the whole state back to the widgets with their
 * signals blocked. The model must be open before the controls are built, and all controls must
 * exist before showModel runs. Printing goes through RunDruckMitForm, which reports its start and
 * end through a view of callbacks, and closing asks the model first.
 */
#include "printing/DruckMitForm.h"

#include "core/BackgroundPanel.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "forms/FormHelpers.h"
#include "forms/PrintRun.h"
#include "platform/Dialogs.h"
#include "printing/DruckMitFormRun.h"
#include "printing/EintragErledigt.h"
#include "printing/PrintDialogButton.h"
#include "printing/PrintDialogFrame.h"
#include "printing/PrintDialogs.h"
#include "printing/PrintGridHeader.h"
#include "shell/CommandTargets.h"
#include "shell/DialogSkin.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace printing {
namespace {

constexpr int kWidth = 980;
constexpr int kButtonWidth = 170;
constexpr int kButtonHeight = 28;

// The language text of a caption key, else the caption the control carries by design.
QString caption(const char* key, const char* design = nullptr) {
  const QString text = core::GetSprachText(QString::fromUtf8(key));
  if (!text.isEmpty()) return text;
  // With no language text and no design caption the key itself is shown, so "Seite" appears as
  // "Seite", while "chkExtern" falls back to "InternerAusdruck".
  return QString::fromUtf8(design ? design : key);
}

// Signals are blocked because the toggled handlers write to the model, and some call showModel
// again; without the block, showing the model would run back into itself.
template <typename Widget>
void setChecked(Widget* widget, bool on) {
  const QSignalBlocker block(widget);
  widget->setChecked(on);
}

}  // namespace

DruckMitForm::DruckMitForm(QWidget* parent) : QDialog(parent) {
  // buildControls hands the model's tables to the views and setCaptions reads the PDF mode, the
  // client line and the second language, so the model is opened first.
  model_.open();
  buildControls();
  setCaptions();
  resize(kWidth, 900);
  shell::ApplyDialogSkin(*this, *background_);
  if (core::gProjekt().hwnd) core::gProjekt().CentreForm(*this);
  showModel();
  platform::dialogs().setBusy(false);
}

DruckMitForm::~DruckMitForm() = default;

void DruckMitForm::buildControls() {
  const PrintDialogFrame frame = MakePrintDialogFrame(*this, model_.grid());
  background_ = frame.background;
  grid_ = frame.grid;
  header_ = frame.header;
  QVBoxLayout* layout = frame.layout;
  // The hidden columns belong to the same table as the visible ones, so column numbers in clicks
  // and in the model agree.
  for (int c = kPageLetters; c < kPageColumns; ++c) grid_->setColumnHidden(c, true);
  grid_->verticalHeader()->setSectionsClickable(true);
  grid_->setColumnWidth(0, 340);
  grid_->setColumnWidth(1, 120);
  grid_->setColumnWidth(2, 100);
  grid_->setColumnWidth(3, 90);
  for (int c = kMark1; c < kMark1 + 4; ++c) grid_->setColumnWidth(c, 60);
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) { Grd_Click(index.row(), index.column()); });
  // A click on the row header has no column and is passed on as -1.
  connect(grid_->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int row) { Grd_Click(row, -1); });
  layout->addWidget(grid_, 3);

  schedules_ = new QTableView(background_);
  schedules_->setModel(&model_.schedules());
  schedules_->setSelectionBehavior(QAbstractItemView::SelectRows);
  schedules_->setSelectionMode(QAbstractItemView::SingleSelection);
  schedules_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  schedules_->verticalHeader()->setDefaultSectionSize(22);
  // The columns take the widths of the page grid's: the title those of the form and page
  // captions, the mark those of the four page boxes.
  schedules_->setColumnHidden(1, true);
  schedules_->setColumnWidth(0, grid_->columnWidth(0) + grid_->columnWidth(1));
  schedules_->setColumnWidth(2, grid_->columnWidth(2));
  schedules_->setColumnWidth(3, grid_->columnWidth(3));
  schedules_->setColumnWidth(4, 4 * grid_->columnWidth(kMark1));
  layout->addWidget(schedules_, 1);

  frame0_ = new QGroupBox(background_);
  // Two rows of option frames: sides, paper and tray over the other options, place and date
  // and the PDF options.
  auto* options = new QGridLayout(frame0_);
  // Builds a frame of radio buttons whose ids are their array indexes, so the id from a click is
  // the value the model stores and showModel uses as an index again. It returns the column layout
  // so that the caller can add more below the buttons.
  auto radioGroup = [&](QGroupBox*& frame, auto& buttons, auto handler) {
    frame = new QGroupBox(frame0_);
    auto* column = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      buttons[i] = new QRadioButton(frame);
      group->addButton(buttons[i], static_cast<int>(i));
      column->addWidget(buttons[i]);
    }
    // idClicked comes from clicks of the user and not from setChecked, so showing the model does
    // not call the handler.
    connect(group, &QButtonGroup::idClicked, this, handler);
    return column;
  };
  radioGroup(frame4_, option2_, [this](int id) {
    model_.setSides(static_cast<std::int16_t>(id));
    // The model's flags, such as paperEnabled and trayEnabled, are shown again at once, so that
    // the controls match the new choice.
    showModel();
  });
  options->addWidget(frame4_, 0, 0);
  QVBoxLayout* paper = radioGroup(frame6_, option0_, [this](int id) {
    model_.setPaper(static_cast<std::int16_t>(id));
    showModel();
  });
  turn180_ = new QCheckBox(frame6_);
  paper->addWidget(turn180_);
  connect(turn180_, &QCheckBox::toggled, this, [this](bool on) { model_.setTurn180(on); });
  options->addWidget(frame6_, 0, 1);
  radioGroup(frame5_, option1_, [this](int id) { model_.setPrintedSideUp(id == 1); });
  options->addWidget(frame5_, 0, 2);

  frame3_ = new QGroupBox(frame0_);
  auto* other = new QVBoxLayout(frame3_);
  colour_ = new QCheckBox(frame3_);
  watermark_ = new QCheckBox(frame3_);
  other->addWidget(colour_);
  other->addWidget(watermark_);
  auto* languages = new QButtonGroup(frame3_);
  for (int i = 0; i < 2; ++i) {
    language_[static_cast<std::size_t>(i)] = new QRadioButton(frame3_);
    languages->addButton(language_[static_cast<std::size_t>(i)], i);
    other->addWidget(language_[static_cast<std::size_t>(i)]);
  }
  connect(languages, &QButtonGroup::idClicked, this, [this](int id) { model_.setLanguage(static_cast<std::int16_t>(id)); });
  connect(colour_, &QCheckBox::toggled, this, [this](bool on) { model_.setColour(on); });
  connect(watermark_, &QCheckBox::toggled, this, [this](bool on) {
    model_.setWatermark(on);
    showModel();
  });
  options->addWidget(frame3_, 1, 0);

  frame2_ = new QGroupBox(frame0_);
  auto* place = new QGridLayout(frame2_);
  for (int i = 0; i < 2; ++i) {
    labels_[static_cast<std::size_t>(i)] = new QLabel(frame2_);
    texts_[static_cast<std::size_t>(i)] = new QLineEdit(frame2_);
    place->addWidget(labels_[static_cast<std::size_t>(i)], i, 0);
    place->addWidget(texts_[static_cast<std::size_t>(i)], i, 1);
    // textEdited is emitted for typing and not for setText, so showModel does not feed its own
    // text back. The model takes both texts together, with the date at index 0 and the place at
    // index 1.
    connect(texts_[static_cast<std::size_t>(i)], &QLineEdit::textEdited, this,
            [this] { model_.setTexts(texts_[0]->text(), texts_[1]->text()); });
  }
  leaveEmpty_ = new QCheckBox(frame2_);
  fieldEmpty_ = new QCheckBox(frame2_);
  place->addWidget(leaveEmpty_, 2, 0, 1, 2);
  place->addWidget(fieldEmpty_, 3, 0, 1, 2);
  connect(leaveEmpty_, &QCheckBox::toggled, this, [this](bool on) {
    model_.setLeaveEmpty(on);
    showModel();
  });
  connect(fieldEmpty_, &QCheckBox::toggled, this, [this](bool on) { model_.setFieldEmptyOnly(on); });
  options->addWidget(frame2_, 1, 1);

  pdfFrame_ = new QGroupBox(frame0_);
  auto* pdf = new QVBoxLayout(pdfFrame_);
  pdfShow_ = new QCheckBox(pdfFrame_);
  pdfFile_ = new QCheckBox(pdfFrame_);
  pdfPrint_ = new QCheckBox(pdfFrame_);
  pdf->addWidget(pdfShow_);
  pdf->addWidget(pdfFile_);
  pdf->addWidget(pdfPrint_);
  connect(pdfShow_, &QCheckBox::toggled, this, [this](bool on) { model_.setPdfShow(on); });
  connect(pdfFile_, &QCheckBox::toggled, this, [this](bool on) { model_.setPdfFile(on); });
  connect(pdfPrint_, &QCheckBox::toggled, this, [this](bool on) { model_.setPdfPrint(on); });
  options->addWidget(pdfFrame_, 1, 2);
  layout->addWidget(frame0_);

  auto* lower = new QHBoxLayout;
  frame1_ = new QGroupBox(background_);
  auto* marking = new QHBoxLayout(frame1_);
  auto skinned = [](QWidget* parent) { return PrintDialogButton(parent, {kButtonWidth, kButtonHeight}); };
  for (int i = 0; i < 4; ++i) {
    command3_[static_cast<std::size_t>(i)] = skinned(frame1_);
    marking->addWidget(command3_[static_cast<std::size_t>(i)]);
    connect(command3_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
  }
  // The button is hidden but still exists, because setCaptions and showModel go through the array
  // without a null check.
  command3_[2]->setVisible(false);
  lower->addWidget(frame1_);
  auto* checks = new QVBoxLayout;
  printerChange_ = new QCheckBox(background_);
  grossUp_ = new QCheckBox(background_);
  checks->addWidget(printerChange_);
  checks->addWidget(grossUp_);
  connect(printerChange_, &QCheckBox::toggled, this, [this](bool on) { model_.setPrinterChange(on); });
  connect(grossUp_, &QCheckBox::toggled, this, [this](bool on) { model_.setGrossUp(on); });
  lower->addLayout(checks);
  lower->addStretch();
  layout->addLayout(lower);

  buttonBar_ = new QWidget(background_);
  // The bar is 36 high, which leaves 4 above and 4 below a button of height 28 placed at y 4.
  buttonBar_->setFixedHeight(kButtonHeight + 8);
  // The bar has no layout, so its buttons get their places only when a resize reaches eventFilter.
  // All four must exist before the first resize, as placeButtons moves them unchecked.
  buttonBar_->installEventFilter(this);
  command3_[4] = skinned(buttonBar_);
  connect(command3_[4], &QPushButton::clicked, this, [this] { Command3_Click(4); });
  for (int i = 0; i < 3; ++i) {
    command1_[static_cast<std::size_t>(i)] = skinned(buttonBar_);
    connect(command1_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
  layout->addWidget(buttonBar_);
}

void DruckMitForm::setCaptions() {
  const bool pdf = model_.pdfMode();
  setWindowTitle(pdf ? core::PullAmpersand(caption("mnuDruckPDF")) : caption("Ausdruck mit Formular", "Druck PC_Steuerformular"));
  model_.grid().setCaptions(QStringList{caption("Formular"), caption("Seite"), caption("Zustand"), caption("Am")} + forms::PageColumnCaptions());
  header_->setGroupTitles(model_.clientLine(), caption("Seiten"));
  // Five captions are needed although column 1 is hidden, since captions go by column number.
  model_.schedules().setCaptions(
      {caption("Aufstellungen"), QStringLiteral("(Bei)blatt"), caption("Zustand"), caption("Am"), caption("Drucken")});
  frame0_->setTitle(caption("Ausdruck"));
  frame4_->setTitle(caption("Einseitig / Doppelseitig"));
  option2_[0]->setText(caption("Einseitig"));
  option2_[1]->setText(caption("Doppelseitig"));
  option2_[2]->setText(QStringLiteral("Duple&x"));
  frame6_->setTitle(caption("Papier-Format"));
  option0_[0]->setText(caption("DIN-A4 (210 x 297 mm)"));
  option0_[1]->setText(caption("DIN-A3 (297 x 420 mm)"));
  turn180_->setText(caption("A3: Innenseite 180° drehen"));
  frame5_->setTitle(caption("Druckauswurf"));
  option1_[0]->setText(caption("Bedruckte Seite unten"));
  option1_[1]->setText(caption("Bedruckte Seite oben"));
  frame3_->setTitle(caption("Sonstige Optionen"));
  colour_->setText(caption("Farbig drucken"));
  watermark_->setText(caption("Wasserzeichen KOPIE"));
  language_[0]->setText(caption("Deutsche Formulare"));
  const QString second = model_.options().secondLanguageCaption;
  // The temporary byte array lives until the end of this statement, so its pointer is valid
  // throughout the call of caption. An empty name gives a button without text.
  language_[1]->setText(second.isEmpty() ? QString() : caption(second.toUtf8().constData()));
  frame2_->setTitle(caption("Ausdruck Ort Datum"));
  labels_[0]->setText(caption("Datum"));
  labels_[1]->setText(caption("Ort"));
  leaveEmpty_->setText(caption("chkLeer"));
  fieldEmpty_->setText(caption("Nur falls entspr. Feld leer"));
  pdfFrame_->setTitle(caption("PDFOptionen"));
  pdfShow_->setText(caption("PDF-Datei anzeigen"));
  pdfFile_->setText(caption("Eingabe PDF-Dateiname"));
  pdfPrint_->setText(caption("PDF-Datei drucken"));
  frame1_->setTitle(caption("Formulare markieren"));
  // The order follows the button indexes that Command3_Click passes to markButton.
  const char* marks[] = {"btnErfasste", "btnMarkAufheben", "btnAlle", "btnErfGedr"};
  for (int i = 0; i < 4; ++i) command3_[static_cast<std::size_t>(i)]->setText(caption(marks[i]));
  command3_[4]->setText(caption("btnEintrag", "Ein&trag erledigt"));
  command1_[0]->setText(pdf ? QStringLiteral("&OK") : caption("btnDrucken"));
  command1_[1]->setText(caption("btnSchliessen"));
  command1_[2]->setText(caption("btnDruckEinst"));
  printerChange_->setText(caption("Druckerwechsel anzeigen"));
  grossUp_->setText(caption("chkExtern", "InternerAusdruck"));
}

void DruckMitForm::placeButtons() {
  // The done button at the left, print, printer settings and close at the right; in PDF mode
  // the printer settings go and the others close up towards the middle.
  const int width = buttonBar_->width();
  const int y = 4;
  int done = 0;
  // In a bar 960 wide, print starts at 426, settings at 604 and close at 790. The bar needs a
  // width of 704 or more, below which print would overlap the done button.
  int print = width - 3 * (kButtonWidth + 8);
  const int settings = width - 2 * (kButtonWidth + 8);
  int close = width - kButtonWidth;
  // At the same width, done moves to 85, print to 511 and close to 705.
  if (model_.pdfMode()) {
    done += kButtonWidth / 2;
    print += kButtonWidth / 2;
    close -= kButtonWidth / 2;
  }
  command3_[4]->move(done, y);
  command1_[0]->move(print, y);
  command1_[2]->move(settings, y);
  command1_[1]->move(close, y);
  command1_[2]->setVisible(!model_.pdfMode());
}

// Writes the whole model state to the widgets and changes nothing in the model, so it can be
// called after any change. A new option needs a line here, or its control will go on showing an
// old value.
void DruckMitForm::showModel() {
  const DruckMitFormOptions& o = model_.options();
  const bool pdf = model_.pdfMode();
  // sides must be 0 to 2 and paper 0 or 1, because the arrays are indexed without a range check.
  setChecked(option2_[static_cast<std::size_t>(o.sides)], true);
  setChecked(option0_[static_cast<std::size_t>(o.paper)], true);
  for (QRadioButton* b : option0_) b->setEnabled(o.paperEnabled);
  setChecked(option1_[o.printedSideUp ? 1 : 0], true);
  frame5_->setEnabled(o.trayEnabled);
  setChecked(colour_, o.colour);
  colour_->setEnabled(o.colourEnabled);
  setChecked(watermark_, o.watermark);
  setChecked(turn180_, o.turn180);
  turn180_->setEnabled(o.turn180Enabled);
  setChecked(printerChange_, o.printerChange);
  printerChange_->setEnabled(o.printerChangeEnabled);
  printerChange_->setVisible(!pdf);
  setChecked(pdfShow_, o.pdfShow);
  setChecked(pdfFile_, o.pdfFile);
  setChecked(pdfPrint_, o.pdfPrint);
  pdfFrame_->setVisible(pdf);
  for (QCheckBox* box : {pdfShow_, pdfFile_, pdfPrint_}) box->setEnabled(pdf);
  setChecked(leaveEmpty_, o.leaveEmpty);
  setChecked(fieldEmpty_, o.fieldEmptyOnly);
  setChecked(grossUp_, o.grossUp);
  grossUp_->setVisible(o.grossUpVisible);
  for (QRadioButton* b : language_) b->setVisible(o.languageVisible);
  // The language is used as an index only when the choice is visible.
  if (o.languageVisible) setChecked(language_[static_cast<std::size_t>(o.language)], true);
  for (int i = 0; i < 2; ++i) {
    const QSignalBlocker block(texts_[static_cast<std::size_t>(i)]);
    const QString& text = i == 0 ? o.date : o.place;
    // setText moves the cursor to the end and drops the undo history, so a field that already
    // shows the text is left alone.
    if (texts_[static_cast<std::size_t>(i)]->text() != text) texts_[static_cast<std::size_t>(i)]->setText(text);
  }
  const bool running = model_.printing();
  // Button 1 is left out because it is the cancel button during a run.
  for (int i : {0, 2}) command1_[static_cast<std::size_t>(i)]->setEnabled(!running);
  for (core::SkinnedButton* b : command3_) b->setEnabled(!running);
  frame0_->setEnabled(!running);
  grid_->setEnabled(!running);
  schedules_->setEnabled(!running);
  // The row is limited to the last one: with 5 rows, a current row of 7 selects row 4.
  if (model_.grid().rowCount() > 0) grid_->selectRow(std::min(model_.currentRow(), model_.grid().rowCount() - 1));
}

void DruckMitForm::Grd_Click(int row, int column) {
  model_.gridClick(row, column);
  showModel();
}

void DruckMitForm::Command3_Click(int index) {
  // The done button has its own action and does not touch the marks.
  if (index == 4) {
    EintragErledigt();
    return;
  }
  model_.markButton(index);
  showModel();
}

void DruckMitForm::Command1_Click(int index) {
  switch (index) {
    case 0:
      RunDruckMitForm(model_, runView());
      // The run can have changed the state in the model, so everything is shown again once it has
      // returned.
      showModel();
      break;
    case 1:
      // The same button cancels during a run and closes otherwise; a cancel leaves the window
      // open.
      if (model_.printing()) CancelDruckMitForm(model_);
      else reject();
      break;
    case 2:
      shell::printTargets().frmDrucken();
      // The model is given the paper choice on show once more after the printer settings, and
      // showModel then brings the controls into line with it.
      model_.setPaper(option0_[1]->isChecked() ? 1 : 0);
      showModel();
      break;
    default:
      break;
  }
}

// The callback for the printing state holds this dialog's pointer, so the view must not be used
// after the dialog is gone.
DruckMitFormView DruckMitForm::runView() {
  DruckMitFormView view;
  view.SetPrintingState = [this](bool printing) { SetPrintingState(printing); };
  view.printerSettings = [] { shell::printTargets().frmDrucken(); };
  return view;
}

// True means that a run is under way, the opposite of the callback with the same name in
// DruckAufFormEPSON. The model is set first because showModel reads its printing state to lock the
// controls.
void DruckMitForm::SetPrintingState(bool printing) {
  model_.setPrinting(printing);
  command1_[1]->setText(printing ? caption(model_.pdfMode() ? "btnAbbrechen" : "btnDruckAbbrechen") : caption("btnSchliessen"));
  showModel();
}

bool DruckMitForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == buttonBar_ && event->type() == QEvent::Resize) placeButtons();
  // The event is passed on and not consumed, so the bar still handles its own resize.
  return QDialog::eventFilter(watched, event);
}

void DruckMitForm::reject() {
  // Escape and the close box of a QDialog also end up here, so a refusal by the model keeps the
  // window open whichever way it was to be closed. unload runs only after the model has agreed.
  if (!model_.queryUnload()) return;
  model_.unload();
  QDialog::reject();
}

void RegisterDruckMitForm() {
  // Only a factory is registered; the dialog and its model come into being when it is called.
  RegisterPrintDialog(QStringLiteral("DruckMitForm"),
                      [](QWidget* parent) -> std::unique_ptr<QDialog> { return std::make_unique<DruckMitForm>(parent); });
}

}  // namespace printing
