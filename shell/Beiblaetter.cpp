/*
 * Shows the supplementary sheets of a tax form as four header fields above a four-column grid, and
 * prints them. The grid model keeps no copy of its cells: model, header and printing all go
 * through cell() and setCell() to one flat row of core::VA(). Form_Load reads the form and fills
 * the header, edits write straight back and set gPageChanged, and unloadWindow gives back the menu
 * entry and the shared page pointers. LoadBeiblaetter and UnloadBeiblaetter own the single window.
 */
#include "shell/Beiblaetter.h"

#include "clients/Kunde.h"
#include "clients/StammLookups.h"
#include "clients/StammdatenJurChecks.h"
#include "core/CantonLayer.h"
#include "core/Currency.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/FormHelpers.h"
#include "forms/PageCurrentField.h"
#include "forms/PageWindowState.h"
#include "platform/Dialogs.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"
#include "shell/PageLifecycle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace shell {
namespace {

constexpr int kColumns = 4;
// With the default of 150 rows the grid takes indexes 0 to 599, and the header fields follow at
// 600 to 603.
constexpr int kHeaderFirst = 600;

// A text of the window in the user's language: German, French, Italian.
QString pick(const char* de, const char* fr, const char* it) {
  switch (core::gProjekt().Sprachwahl) {
    case 2: return QString::fromUtf8(fr);
    case 3: return QString::fromUtf8(it);
    default: return QString::fromUtf8(de);
  }
}

// A count of zero or less falls back to 150 rows.
int lines() {
  const int count = core::gProjekt().HilfsFormsNoOfLines;
  return count > 0 ? count : 150;
}

// An index outside the value array reads as empty here and is dropped in setCell, so rows past its
// end show blank instead of failing.
QString cell(int index) {
  const core::ValueArray& va = core::VA();
  return va.contains(0, index) ? va(0, index) : QString();
}

void setCell(int index, const QString& value) {
  core::ValueArray& va = core::VA();
  if (va.contains(0, index)) va(0, index) = value;
}

// A value that cannot be read becomes an empty text, so one failing column does not stop the
// window from loading.
QString master(const char* column) {
  try {
    return core::feldText(QString::fromLatin1(column));
  } catch (const core::Error&) {
    return {};
  }
}

// When the field cannot be read, the sheets count as open for editing.
bool locked() {
  try {
    return core::feldIsTrue(QStringLiteral("RollstuhlEG"));
  } catch (const core::Error&) {
    return false;
  }
}

std::unique_ptr<Beiblaetter>& openSheets() {
  static std::unique_ptr<Beiblaetter> window;
  return window;
}

}  // namespace

// Rounds half away from zero on the scaled integer, without floating point. With two decimals
// 12.345 is raw 123450; adding 50 and dividing by 100 gives 1235 cents, shown as 12.35. Text that
// is not an amount comes back as typed.
QString SheetAmount(const QString& typed, SheetFormat format) {
  if (format == SheetFormat::AsTyped) return typed;
  const std::optional<core::Currency> amount = core::Currency::parse(typed.trimmed());
  if (!amount) return typed;
  const std::int64_t step = format == SheetFormat::TwoDecimals ? 100 : core::Currency::kScale;
  const std::int64_t raw = amount->raw();
  const std::int64_t magnitude = (raw < 0 ? -raw : raw) + step / 2;
  const std::int64_t units = magnitude / step;  // cents or francs, half away from zero
  // The sign is dropped when the rounded amount is zero, so -0.004 becomes 0.00 and not -0.00.
  const QString sign = raw < 0 && units != 0 ? QStringLiteral("-") : QString();
  if (format == SheetFormat::Whole) return sign + QString::number(units);
  // The cents are padded to two digits: 1205 gives 12.05.
  return sign + QStringLiteral("%1.%2").arg(units / 100).arg(units % 100, 2, 10, QLatin1Char('0'));
}

int SheetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lines(); }
int SheetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant SheetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return cell(index.row() * kColumns + index.column());
  if (role == Qt::TextAlignmentRole && index.column() >= 2) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  switch (section) {
    case 0: return pick("Bemerkung 1", "Remarque 1", "Annotazione 1");
    case 1: return pick("Bemerkung 2", "Remarque 2", "Annotazione 2");
    case 2: return pick("Betrag 1", "Montant 1", "Importo 1");
    default: return pick("Betrag 2", "Montant 2", "Importo 2");
  }
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  QString text = value.toString();
  // Amounts are formatted when they are entered, and the formatted text is what gets stored.
  if (index.column() >= 2) text = SheetAmount(text, format_);
  setCell(index.row() * kColumns + index.column(), text);
  core::valueStore().gPageChanged = true;
  emit dataChanged(index, index);
  return true;
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const {
  return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

// The cells can change in core::VA() without the model taking part. The empty reset makes the view
// ask for everything again, at the price of its current index.
void SheetModel::reread() {
  beginResetModel();
  endResetModel();
}

Beiblaetter::Beiblaetter(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Beiblaetter"));
  auto* layout = new QVBoxLayout(this);
  headerFrame_ = new QGroupBox(this);
  auto* head = new QGridLayout(headerFrame_);
  const char* captions[] = {"Titel", "Name && Adr.", "", "Gemeinde"};
  for (int i = 0; i < 4; ++i) {
    labels_[static_cast<std::size_t>(i)] = new QLabel(QString::fromUtf8(captions[i]).replace(QStringLiteral("&&"), QStringLiteral("&")), headerFrame_);
    auto* edit = new QLineEdit(headerFrame_);
    edit->setObjectName(QStringLiteral("Kopf%1").arg(i + 1));
    edit->installEventFilter(this);
    // Two fields to a grid row, each with its label on the left: field 3 has its label in row 1,
    // column 2 and its box in column 3.
    head->addWidget(labels_[static_cast<std::size_t>(i)], i / 2, (i % 2) * 2);
    head->addWidget(edit, i / 2, (i % 2) * 2 + 1);
    header_[static_cast<std::size_t>(i)] = edit;
    // textEdited fires for typing but not for setText, so filling the fields in Form_Load does not
    // pass through here.
    connect(edit, &QLineEdit::textEdited, this, [this, i] {
      setCell(kHeaderFirst + i, headerValue(i));
      core::valueStore().gPageChanged = true;
    });
  }
  model_ = new SheetModel(this);
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("TDBGrid1"));
  grid_->setModel(model_);
  grid_->installEventFilter(this);
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    if (!current.isValid()) return;
    // Keeps the field index on the current cell, in the same numbering as the value array: row 2,
    // column 3 gives 11.
    field_.Index = static_cast<std::int16_t>(current.row() * kColumns + std::max(0, current.column()));
    core::valueStore().gPageChanged = true;
  });
  formatFrame_ = new QGroupBox(this);
  auto* formats = new QHBoxLayout(formatFrame_);
  for (int i = 0; i < 3; ++i) {
    options_[static_cast<std::size_t>(i)] = new QRadioButton(formatFrame_);
    formats->addWidget(options_[static_cast<std::size_t>(i)]);
    // A switch fires toggled for the button going off and for the one going on. Both read the
    // buttons afresh, so the last signal leaves the model with the chosen format.
    connect(options_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this] { model_->setFormat(chosenFormat()); });
  }
  formats->addStretch();
  layout->addWidget(headerFrame_);
  layout->addWidget(grid_, 1);
  layout->addWidget(formatFrame_);
}

// The window can be destroyed without unloadWindow having run. The shared pointers must not
// outlive it, and they are cleared only if they still point here.
Beiblaetter::~Beiblaetter() {
  if (forms::currentField() == &field_) forms::setCurrentField(nullptr);
  if (forms::currentPageWindow() == this) forms::setCurrentPageWindow(nullptr);
}

SheetFormat Beiblaetter::chosenFormat() const {
  if (options_[0]->isChecked()) return SheetFormat::TwoDecimals;
  if (options_[1]->isChecked()) return SheetFormat::Whole;
  // Also the result when no button is chosen.
  return SheetFormat::AsTyped;
}

void Beiblaetter::Form_Load() {
  core::Projekt& p = core::gProjekt();
  core::TaxForm& form = core::gTaxForm();
  forms::setCurrentPageWindow(this);
  // The current field is taken over only when nobody holds it; the destructor and unloadWindow
  // check for the same reason.
  if (forms::currentField() == nullptr) forms::setCurrentField(&field_);
  field_.Name = QStringLiteral("VA");
  platform::dialogs().setBusy(true);
  if (p.FD) {
    showMinimized();
  } else if (menuState().current) {
    menuId_ = menuState().current->hMenu;
  }
  // Must be tested before FB is set below, otherwise the condition could never hold.
  if (!p.FB && !p.FD) MenusTopEnable(0);
  p.FB = true;
  // The menu entry that opened the window stays disabled while it is open. unloadWindow enables it
  // again through the same menuId_.
  if (!p.FD) p.MenuEnable(menuId_, false);

  labels_[2]->setText(core::GetSprachText(QStringLiteral("DBRegisterNr")));
  labels_[0]->setText(pick("Titel", "Titre", "Titolo"));
  labels_[1]->setText(pick("Name & Adr.", "Nom, Adresse", "Cognome, Ind."));
  labels_[3]->setText(pick("Gemeinde", "Commune", "Comune"));
  formatFrame_->setTitle(pick("Format (3. + 4. Kol)", "Format 3ème+4ème col.", "Formattare 3a e 4a colonna ."));
  options_[0]->setText(pick("Mit 2 Dez.-Stellen", "Avec 2 décimales", "Con 2 decimali"));
  options_[1]->setText(pick("Ohne Dez.-Stellen", "Sans décimales", "Senza decimali"));
  options_[2]->setText(pick("Wie erfasst", "Comme introduit", "Come introdotto"));
  setWindowTitle(windowCaption());

  core::CantonLayer& canton = core::cantonLayer();
  forms::PageWindowState& state = forms::pageWindowState();
  // The main form's values are read only while gMainFormLoaded is unset. If that form is not in
  // the list, the pages ABCD are read.
  if (!state.gMainFormLoaded) {
    core::valueStore().mainForm.clear();
    const core::TaxForm* main = core::gTaxForms().Item(QStringLiteral("GHS GHA"));
    canton.KantonLesen(QStringLiteral("GHS GH"), main ? main->Pages : QStringLiteral("ABCD"));
    state.gMainFormLoaded = true;
  }
  state.gLoadedFormName = form.Name;
  // The pages of the form shown before are dropped before the new ones are read. The header fields
  // can be filled only afterwards, since they look at the stored values first.
  core::valueStore().pages.clear();
  canton.KantonLesen(form.DBField + QLatin1Char(' ') + form.Name, form.Pages);

  // Header fields: the stored values, empty ones filled from the master data.
  const QString filled[] = {QString(), master("NameSt") + QStringLiteral(", ") + master("Strasse"), master("RegisterNr"),
                            clients::GetGmdName()};
  // The register number shows through the master data's mask of the return's canton.
  const QString mask = clients::StammMask(QStringLiteral("RegisterNr"), clients::gKunde().Kanton, p.Year());
  // An empty mask switches masking off, and headerValue then returns the plain text.
  header(2).setInputMask(mask.isEmpty() ? QString() : clients::InputMaskOf(mask));
  for (int i = 0; i < 4; ++i) {
    // The title, field 0, has no master data and stays empty. The other defaults are written into
    // the value array and not just shown, so SheetDocument prints them too.
    if (cell(kHeaderFirst + i).trimmed().isEmpty() && i > 0) setCell(kHeaderFirst + i, filled[i]);
    header(i).setText(i == 2 && !mask.isEmpty() ? clients::FitToMask(mask, cell(kHeaderFirst + i)) : cell(kHeaderFirst + i));
  }
  core::valueStore().gPageChanged = false;
  forms::SetFormToolbar();
  platform::dialogs().setBusy(false);
  QApplication::processEvents();
  canton.MakeGrids();
  // Cleared a second time because the events processed and the grids made since the first time may
  // have set it. A sheet just loaded counts as unchanged.
  core::valueStore().gPageChanged = false;
  RefreshGrid();
}

void Beiblaetter::Form_Activate() {
  const bool open = !locked();
  grid_->setEnabled(open);
  formatFrame_->setEnabled(open);
  headerFrame_->setEnabled(open);
}

void Beiblaetter::RefreshGrid() {
  // The model reset clears the view's current cell. Only the row and column of this copy are used
  // afterwards, to build a new index.
  const QModelIndex current = grid_->currentIndex();
  grid_->setVisible(false);
  model_->reread();
  if (current.isValid()) grid_->setCurrentIndex(model_->index(current.row(), current.column()));
  grid_->setVisible(true);
}

QString Beiblaetter::windowCaption() const {
  const core::TaxForm& form = core::gTaxForm();
  return form.Caption + QLatin1Char(' ') + form.Caption2;
}

void Beiblaetter::unloadWindow() {
  // Both closeEvent and UnloadBeiblaetter come through here, and the work must happen once.
  if (unloaded_) return;
  unloaded_ = true;
  // Runs while this window is still registered as the current page; the pointers are released only
  // at the end.
  FormsQueryUnload();
  core::Projekt& p = core::gProjekt();
  p.FB = false;
  if (!p.FD) p.MenuEnable(menuId_, true);
  if (forms::currentPageWindow() == this) forms::setCurrentPageWindow(nullptr);
  if (forms::currentField() == &field_) forms::setCurrentField(nullptr);
}

// Closing hides the window, but the object stays in openSheets() until UnloadBeiblaetter or the
// next load.
void Beiblaetter::closeEvent(QCloseEvent* event) {
  unloadWindow();
  event->accept();
}

void Beiblaetter::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int width = grid_->viewport()->width();
  if (width <= 0) return;
  // The shares add up to 0.90: a viewport of 1000 gives 350, 250, 150 and 150 and leaves 100 free.
  const double shares[] = {0.35, 0.25, 0.15, 0.15};
  for (int c = 0; c < kColumns; ++c) grid_->setColumnWidth(c, static_cast<int>(width * shares[c]));
}

bool Beiblaetter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Enter moves on to the next field, and the key goes no further.
      focusNextChild();
      return true;
    }
    // Escape closes the sheets as the power icon closes a page: saved, with the return.
    if (key->key() == Qt::Key_Escape) {
      // Queued, so that this filter has returned before the click closes the window it belongs to.
      if (Menu_Mdi* main = loadedMenuMdi()) QMetaObject::invokeMethod(main, [main] { main->Tool_Click(0); }, Qt::QueuedConnection);
      return true;
    }
  }
  if (event->type() == QEvent::FocusOut && watched != grid_) {
    for (int i = 0; i < 4; ++i)
      if (watched == header_[static_cast<std::size_t>(i)] && header(i).isModified()) setCell(kHeaderFirst + i, headerValue(i));
  }
  return QWidget::eventFilter(watched, event);
}

QString Beiblaetter::headerValue(int index) const {
  const QLineEdit& edit = header(index);
  // Under a mask, text() leaves out the blank positions and would shift what follows them.
  // displayText keeps each character in its place, and only the outer spaces are cut.
  return edit.inputMask().isEmpty() ? edit.text() : edit.displayText().trimmed();
}

SheetList Beiblaetter::SheetDocument(bool a3) {
  SheetList document;
  document.a3 = a3;
  QString title = core::GetSprachText(QStringLiteral("Hilfsblätter"));
  // Removes the shortcut mark that the text carries for use in a menu.
  title.remove(QLatin1Char('&'));
  document.header = {title, QString(), cell(600), cell(601),
                     core::GetSprachText(QStringLiteral("DBRegisterNr")) + QStringLiteral(": ") + cell(602),
                     pick("Gemeinde", "Commune", "Comune") + QStringLiteral(": ") + cell(603)};
  document.footer = QStringLiteral("||") + core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral(" %d");
  document.columnWidths = {35, 25, 15, 15};
  int last = -1;
  // Looks for the last filled cell from the end. If that is cell 9, rows 0 to 2 are printed, with
  // empty rows in between kept; if all cells are empty, last stays -1 and the document has no
  // rows.
  for (int i = lines() * kColumns - 1; i >= 0; --i) {
    if (!cell(i).trimmed().isEmpty()) {
      last = i;
      break;
    }
  }
  for (int r = 0; last >= 0 && r <= last / kColumns; ++r) {
    QStringList row;
    for (int c = 0; c < kColumns; ++c) row << cell(r * kColumns + c);
    document.rows << row;
  }
  return document;
}

// Any target other than PRINTER is ignored, since the window draws itself through its widgets.
void Beiblaetter::Draw_Form(const forms::DrawFormArgs& args) {
  if (args.target.compare(QStringLiteral("PRINTER"), Qt::CaseInsensitive) != 0) return;
  PrintList(args.a3);
}

// Returns true only when the printer reports no failure. A failure that is neither about paper nor
// carries a text returns false without a message.
bool Beiblaetter::PrintList(bool a3) {
  const core::TaxForm& form = core::gTaxForm();
  platform::dialogs().setBusy(true);
  const std::optional<SheetPrintFailure> failure = sheetListPrinter().PrintSheetList(SheetDocument(a3), form.Name + form.page);
  platform::dialogs().setBusy(false);
  if (!failure) return true;
  if (failure->paper) {
    platform::dialogs().msgBoxVLM(pick("Ausdruck mit Format A3 nicht möglich", "L'impression sur format A3 n'est pas implementée.",
                                       "Stampa formato A3 non è possibile"),
                                  0, core::gProjekt().Caption);
  } else if (!failure->text.isEmpty()) {
    platform::dialogs().msgBoxVLM(failure->text, 0, core::gProjekt().Caption);
  }
  return false;
}

void LoadBeiblaetter() {
  // The old window goes through its full unload first; replacing the pointer alone would skip the
  // menu and the unload query.
  UnloadBeiblaetter();
  Menu_Mdi* main = loadedMenuMdi();
  openSheets() = std::make_unique<Beiblaetter>(main ? main->pageArea() : nullptr);
  Beiblaetter& window = *openSheets();
  // The values must be loaded before the window is shown. Form_Activate comes last and applies the
  // lock to the finished widgets.
  window.Form_Load();
  if (main) {
    window.setGeometry(main->pageArea()->rect());
  }
  window.show();
  window.Form_Activate();
}

void UnloadBeiblaetter() {
  if (!openSheets()) return;
  // Must come before reset(), because the destructor clears only the shared pointers and does not
  // enable the menu entry again.
  openSheets()->unloadWindow();
  openSheets().reset();
}

// Null when no window is loaded; a window that was closed but not unloaded is still returned.
Beiblaetter* beiblaetterWindow() { return openSheets().get(); }

}  // namespace shell
