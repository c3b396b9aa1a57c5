/*
 * Shows a list template in a three-row grid with options beside it and writes the user's changes
 * back into the ListDesigner, which the window holds by reference. Anzeigen copies the designer's
 * state into the widgets, while cellChanged, the header's resize handler and optionsToDesigner
 * carry it the other way. The flag showing_ keeps the first direction from being taken for user
 * input. Grid column 0 holds the row labels, so grid column n stands for columns[n - 1]. Commands
 * that save, print or replace the template call commitEdit first, so that text still in a cell
 * editor is not lost.
 */
#include "office/frmVorlageListe.h"

#include "core/BackgroundPanel.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "office/frmAuswahlFelder.h"
#include "platform/Dialogs.h"
#include "shell/CommandTargets.h"
#include "shell/DialogSkin.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace office {
namespace {

// The keys are read as UTF-8 because some contain umlauts, such as "mnuFeldeinfügen"; read as
// Latin-1 they would not match.
QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The canton menu and the canton box are both filled from this list, in this order. Anzeigen
// selects the designer's canton by its text, so a code absent here would leave the box's selection
// as it was.
constexpr const char* kKantone[] = {"AG", "AI", "AR", "BE", "BL", "BS", "FR", "GE", "GL", "GR", "JU", "LU", "NE", "NW",
                                    "OW", "SG", "SH", "SO", "SZ", "TG", "TI", "UR", "VD", "VS", "ZG", "ZH", "FL"};

// The row labels of the designer in the list language.
QStringList rowLabels(std::int16_t language) {
  // Anzeigen reads the labels by row number, so each language needs three entries in the order
  // heading, field, sort. Any language other than 2 or 3 gets the German ones.
  if (language == 2) return {QStringLiteral("Titre"), QStringLiteral("Champs"), QStringLiteral("Trier par")};
  if (language == 3) return {QStringLiteral("Titolo"), QStringLiteral("Campi"), QStringLiteral("Ordinare")};
  return {QStringLiteral("Kopfzeile"), QStringLiteral("Felder"), QStringLiteral("Sortieren nach")};
}

// The sort boxes of the last row, drawn and toggled in the middle of their cells.
class CentredCheckDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The cell is drawn in two passes: first the normal item with its check indicator switched off,
  // then the indicator alone at checkRect. Cells without a check state are left to the base class.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!index.data(Qt::CheckStateRole).isValid()) return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    // Without this the style would draw a second box at its usual place beside the text.
    plain.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
    QStyleOptionButton box;
    box.rect = checkRect(option);
    box.state = QStyle::State_Enabled |
                (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
  }

  // Toggles on a mouse release inside the drawn box or on the space bar. Clicks elsewhere in the
  // cell change nothing.
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    if (!index.data(Qt::CheckStateRole).isValid()) return QStyledItemDelegate::editorEvent(event, model, option, index);
    const bool click = event->type() == QEvent::MouseButtonRelease &&
                       checkRect(option).contains(static_cast<QMouseEvent*>(event)->position().toPoint());
    const bool key = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    // Presses and double clicks are consumed so that they start no other action in the cell; the
    // toggle waits for the release.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) return true;
    if (!click && !key) return false;
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // Writing through the model makes the table emit cellChanged, which is how the new state
    // reaches the column's sort flag.
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
  }

 private:
  // Shared by paint and editorEvent, so the area that reacts to a click is the one drawn. In a
  // cell 100 pixels wide, a 16 pixel indicator starts 42 pixels from the left edge.
  static QRect checkRect(const QStyleOptionViewItem& option) {
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget);
    const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, widget);
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, QSize(w, h), option.rect);
  }
};

// The designer grid's colour (the stored BGR &H00DEF3FE).
const QColor kCream(254, 243, 222);
constexpr int kLabelWidth = 1500;  // twips

}  // namespace

// The menus and frames must exist before Anzeigen, which writes into their widgets. Kind 5 makes
// the window 420 twips taller, 7500 instead of 7080, for the canton row; buildFrames moves the
// grid and everything below it by the same amount. Qt delays the resize event of a hidden window
// until it is shown, so resizeEvent finds the menu bar already built.
frmVorlageListe::frmVorlageListe(ListDesigner& designer, QWidget* parent)
    : QDialog(parent), designer_(designer), background_(new core::BackgroundPanel(this)) {
  setObjectName(QStringLiteral("frmVorlageListe"));
  const core::Twips t(*this);
  resize(t.toPixelsX(10560), t.toPixelsY(7080 + (designer_.kind() == 5 ? 420 : 0)));
  shell::ApplyDialogSkin(*this, *background_);
  buildMenus();
  buildFrames();
  Anzeigen();
  core::gProjekt().CentreForm(*this);
}

// The actions are created for every kind and then shown or hidden: kind 5 offers the canton menu
// in place of New, Open and Save as.
void frmVorlageListe::buildMenus() {
  menuBar_ = new QMenuBar(this);
  QMenu* file = menuBar_->addMenu(text("mnuDatei"));
  QAction* neu = file->addAction(text("mnuNeu"), this, [this] { mnuNeu_Click(); });
  QAction* open = file->addAction(text("mnuOeffnen"), this, [this] { mnuOeffnen_Click(); });
  kantonMenu_ = file->addMenu(text("Kanton"));
  for (const char* k : kKantone) {
    const QString code = QLatin1String(k);
    // The code is captured by value, since the loop's string is gone by the time the action is
    // triggered.
    kantonMenu_->addAction(code, this, [this, code] { KantonWaehlen(code); });
  }
  file->addAction(text("mnuSpeichern"), this, [this] { mnuSpeichern_Click(); });
  QAction* saveAs = file->addAction(text("mnuSpeichernunter"), this, [this] { mnuSpeichernunter_Click(); });
  file->addSeparator();
  file->addAction(text("mnuSeiteeinrichten"), this, [this] { mnuSeiteeinrichten_Click(); });
  file->addAction(designer_.kind() == 6 ? text("btnDrucken") : QStringLiteral("&") + text("Beispieldrucken"), this,
                  [this] { mnuDrucken_Click(); });
  file->addSeparator();
  file->addAction(text("mnuBeenden"), this, [this] { accept(); });
  QMenu* edit = menuBar_->addMenu(text("mnuBearbeiten"));
  edit->addAction(text("mnuFeldeinfügen"), this, [this] { mnuFeldeinfuegen_Click(); });
  edit->addAction(text("mnuSpalteeinfügen"), this, [this] { mnuSpalteeinfuegen_Click(); });
  edit->addAction(text("mnuSpaltelöschen"), this, [this] { mnuSpalteloeschen_Click(); });
  hiddenInKind5_ = {neu, open, saveAs};
  const bool deadline = designer_.kind() == 5;
  for (QAction* a : hiddenInKind5_) a->setVisible(!deadline);
  kantonMenu_->menuAction()->setVisible(deadline);
}

// Positions are given in twips and converted by place, relative to the widget's parent. Controls
// inside a group box therefore need no shift of their own; they move with the box.
void frmVorlageListe::buildFrames() {
  const core::Twips t(*this);
  const auto place = [&t](QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(t.toPixelsX(x), t.toPixelsY(y), t.toPixelsX(width), t.toPixelsY(height));
  };
  const bool deadline = designer_.kind() == 5;
  const int shift = deadline ? 420 : 0;
  kantonLabel_ = new QLabel(text("Kanton"), this);
  kanton_ = new QComboBox(this);
  for (const char* k : kKantone) kanton_->addItem(QLatin1String(k));
  place(kantonLabel_, 120, 420, 900, 315);
  place(kanton_, 1080, 400, 1200, 330);
  kantonLabel_->setVisible(deadline);
  kanton_->setVisible(deadline);
  // The signal activated comes only from a choice by the user, so the setCurrentText in Anzeigen
  // does not choose the canton again.
  connect(kanton_, &QComboBox::activated, this, [this](int index) { KantonWaehlen(kanton_->itemText(index)); });

  grid_ = new QTableWidget(3, 1, this);
  grid_->setObjectName(QStringLiteral("Grid1"));
  grid_->verticalHeader()->hide();
  // The table does not take ownership of a row delegate; passing the grid as its parent gets it
  // deleted with the grid.
  grid_->setItemDelegateForRow(2, new CentredCheckDelegate(grid_));
  grid_->horizontalHeader()->setMinimumSectionSize(t.toPixelsX(150));
  QPalette cream = grid_->palette();
  cream.setColor(QPalette::Base, kCream);
  grid_->setPalette(cream);
  place(grid_, 120, 420 + shift, 10320, 2100);
  connect(grid_, &QTableWidget::cellChanged, this, [this](int row, int column) { cellChanged(row, column); });
  // Only the field row opens the field picker; a double click in the heading row is left to the
  // normal cell editing.
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    if (row == 1) mnuFeldeinfuegen_Click();
  });
  // Stores a dragged column width in twips, so that it does not depend on the screen's resolution.
  // Grid section 3 writes columns[2]; the label column has no counterpart in the template, and
  // widths set by Anzeigen are skipped through showing_.
  connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    if (showing_ || section == 0) return;
    const core::Twips tw(*grid_);
    const auto c = static_cast<std::size_t>(section - 1);
    if (c >= designer_.columns.size()) return;
    designer_.columns[c].width = tw.fromPixelsX(size);
    designer_.modified = true;
  });

  options_ = new QGroupBox(text("Optionen"), this);
  place(options_, 120, 2640 + shift, 6600, 3120);
  chkVertreter_ = new QCheckBox(text("Vertreteradr"), options_);
  place(chkVertreter_, 120, 300, 3000, 300);
  auto* ausrichtung = new QGroupBox(text("Ausrichtung"), options_);
  place(ausrichtung, 120, 720, 3000, 1020);
  optHoch_ = new QRadioButton(text("Hochformat"), ausrichtung);
  optQuer_ = new QRadioButton(text("Querformat"), ausrichtung);
  place(optHoch_, 120, 300, 2700, 300);
  place(optQuer_, 120, 630, 2700, 300);
  chkZeile_ = new QCheckBox(text("Leerzeile"), options_);
  place(chkZeile_, 3360, 300, 3000, 300);
  chkTrennL_ = new QCheckBox(text("Zeilentrennlinie"), options_);
  place(chkTrennL_, 3360, 720, 3000, 300);
  auto* grad = new QLabel(text("Schriftgrad"), options_);
  place(grad, 3360, 1140, 1800, 300);
  text1_ = new QLineEdit(options_);
  place(text1_, 5280, 1120, 700, 315);

  output_ = new QGroupBox(text("Ausgabemodus"), this);
  place(output_, 6840, 2640 + shift, 3600, 3120);
  optShow_ = new QRadioButton(text("Bildschirm"), output_);
  optPrint_ = new QRadioButton(text("Drucker"), output_);
  place(optShow_, 120, 300, 3000, 300);
  place(optPrint_, 120, 630, 3000, 300);
  auto* kopien = new QLabel(text("Anzahl Kopien"), output_);
  place(kopien, 120, 1140, 2000, 300);
  txtNrOfCopies_ = new QLineEdit(output_);
  place(txtNrOfCopies_, 2200, 1120, 700, 315);
  output_->setVisible(designer_.kind() == 6);
  chkVertreter_->setVisible(designer_.kind() != 6);

  // The signal toggled also fires when Anzeigen sets a box; optionChanged drops those calls.
  for (QCheckBox* box : {chkVertreter_, chkZeile_, chkTrennL_})
    connect(box, &QCheckBox::toggled, this, [this] { optionChanged(); });
  // One of the two buttons is enough: they exclude each other within their group box, so choosing
  // either one toggles this one.
  connect(optHoch_, &QRadioButton::toggled, this, [this] { optionChanged(); });
  // The font size is taken on Enter or when the field loses the focus, so a half-typed number is
  // not saved.
  connect(text1_, &QLineEdit::editingFinished, this, [this] { optionChanged(); });
  connect(optShow_, &QRadioButton::toggled, this, [this](bool on) { designer_.preview = on; });
  // Anything but a positive whole number counts as one copy: "3" gives 3, while "", "0" and "abc"
  // give 1. The typed text itself is left alone.
  connect(txtNrOfCopies_, &QLineEdit::textChanged, this, [this](const QString& value) {
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    designer_.copies = ok && n > 0 ? n : 1;
  });

  const QString print = designer_.kind() == 6 ? text("btnDrucken") : QStringLiteral("&") + text("Beispiel");
  const QString captions[3] = {QStringLiteral("&OK"), print, text("btnSeiteeinrichten")};
  // The buttons start at 120, 3600 and 7080 twips, which leaves gaps of 240. They are not
  // auto-default, so Enter in a text field does not press one of them.
  for (int i = 0; i < 3; ++i) {
    buttons_[static_cast<std::size_t>(i)] = new core::SkinnedButton(this);
    buttons_[static_cast<std::size_t>(i)]->setText(captions[i]);
    buttons_[static_cast<std::size_t>(i)]->setAutoDefault(false);
    place(buttons_[static_cast<std::size_t>(i)], 120 + i * 3480, 6000 + shift, 3240, 420);
  }
  connect(buttons_[0], &QPushButton::clicked, this, [this] { accept(); });
  connect(buttons_[1], &QPushButton::clicked, this, [this] { mnuDrucken_Click(); });
  connect(buttons_[2], &QPushButton::clicked, this, [this] { mnuSeiteeinrichten_Click(); });
}

// Fills the widgets from the designer, and must run after every command that may change the
// template from outside the grid. It can be called repeatedly, since setItem deletes the item it
// replaces.
void frmVorlageListe::Anzeigen() {
  showing_ = true;
  // The former value is put back at the end rather than false, so a caller that had already set
  // the flag keeps it.
  const bool loading = designer_.loading;
  designer_.loading = true;
  setWindowTitle(designer_.path());
  if (designer_.kind() == 5) kanton_->setCurrentText(designer_.kanton());
  const core::Twips t(*grid_);
  const ListenSpalten& columns = designer_.columns;
  grid_->setColumnCount(static_cast<int>(columns.size()) + 1);
  grid_->setHorizontalHeaderLabels(QStringList(QString()) << QStringList(QList<QString>(columns.size())));
  const QStringList labels = rowLabels(designer_.language());
  for (int r = 0; r < 3; ++r) {
    auto* label = new QTableWidgetItem(labels.at(r));
    // Without the selectable and editable flags the labels can be neither chosen nor overwritten.
    label->setFlags(Qt::ItemIsEnabled);
    label->setBackground(palette().button());
    grid_->setItem(r, 0, label);
  }
  grid_->setColumnWidth(0, t.toPixelsX(kLabelWidth));
  QFont bold = grid_->font();
  bold.setBold(true);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const int col = static_cast<int>(c) + 1;
    auto* heading = new QTableWidgetItem(columns[c].heading);
    heading->setFont(bold);
    grid_->setItem(0, col, heading);
    grid_->setItem(1, col, new QTableWidgetItem(columns[c].field));
    auto* sort = new QTableWidgetItem;
    // The editable flag is missing on purpose of the row: the cell can be toggled but opens no
    // text editor.
    sort->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    sort->setCheckState(columns[c].sort ? Qt::Checked : Qt::Unchecked);
    sort->setTextAlignment(Qt::AlignCenter);
    grid_->setItem(2, col, sort);
    // A width below 150 twips is shown as 150. The template keeps its own value, because showing_
    // stops the resize handler from storing the larger one.
    grid_->setColumnWidth(col, std::max(t.toPixelsX(150), t.toPixelsX(columns[c].width)));
  }
  const ListenOptionen& o = designer_.options;
  chkVertreter_->setChecked(o.vertreter);
  (o.hoch ? optHoch_ : optQuer_)->setChecked(true);
  chkZeile_->setChecked(o.leerzeile);
  chkTrennL_->setChecked(o.trennlinie);
  // Size 0 means that none is set and appears as an empty field, which optionsToDesigner reads
  // back as 0.
  text1_->setText(o.schriftgrad > 0 ? QString::number(o.schriftgrad) : QString());
  (designer_.preview ? optShow_ : optPrint_)->setChecked(true);
  txtNrOfCopies_->setText(QString::number(designer_.copies));
  designer_.loading = loading;
  showing_ = false;
}

// Takes over a change in one cell, whether typed, committed by commitEdit or toggled by the check
// delegate. Row 0 is the heading, row 1 the field text and row 2 the sort flag.
void frmVorlageListe::cellChanged(int row, int column) {
  if (showing_ || column < 1) return;
  const auto c = static_cast<std::size_t>(column - 1);
  if (c >= designer_.columns.size()) return;
  QTableWidgetItem* item = grid_->item(row, column);
  if (!item) return;
  ListenSpalte& target = designer_.columns[c];
  if (row == 0) target.heading = item->text();
  else if (row == 1) target.field = item->text();
  else target.sort = item->checkState() == Qt::Checked;
  designer_.modified = true;
}

// Both the label column and a grid without a current cell give -1; grid column 1 gives 0.
int frmVorlageListe::currentColumn() const {
  const int column = grid_->currentColumn();
  return column >= 1 ? column - 1 : -1;
}

void frmVorlageListe::optionsToDesigner() {
  ListenOptionen& o = designer_.options;
  o.vertreter = chkVertreter_->isChecked();
  o.hoch = optHoch_->isChecked();
  o.leerzeile = chkZeile_->isChecked();
  o.trennlinie = chkTrennL_->isChecked();
  bool ok = false;
  const int size = text1_->text().trimmed().toInt(&ok);
  // Sizes from 1 to 72 are accepted; "80", "-4", "abc" and an empty field all become 0.
  o.schriftgrad = ok && size > 0 && size <= 72 ? size : 0;
}

// Passes each change on at once. The template's modified flag is not touched here, as options and
// columns are tracked apart.
void frmVorlageListe::optionChanged() {
  if (showing_) return;
  optionsToDesigner();
  designer_.SaveListOptions();
}

void frmVorlageListe::commitEdit() {
  // The grid places no widgets of its own, so a widget at the current cell is its editor.
  const QModelIndex index = grid_->currentIndex();
  QWidget* editor = index.isValid() ? grid_->indexWidget(index) : nullptr;
  if (!editor) return;
  QAbstractItemDelegate* delegate = grid_->itemDelegateForIndex(index);
  // The order matters: commitData makes the view write the editor's text into the model, which
  // runs cellChanged, and only then may the editor be closed. Closing it first would drop the
  // text.
  emit delegate->commitData(editor);
  emit delegate->closeEditor(editor);
}

void frmVorlageListe::mnuNeu_Click() {
  commitEdit();
  designer_.New();
  Anzeigen();
}

void frmVorlageListe::mnuOeffnen_Click() {
  commitEdit();
  designer_.Open();
  Anzeigen();
}

// The title is set again because it shows the designer's path.
void frmVorlageListe::mnuSpeichern_Click() {
  commitEdit();
  designer_.Save();
  setWindowTitle(designer_.path());
}

void frmVorlageListe::mnuSpeichernunter_Click() {
  commitEdit();
  designer_.SaveAs();
  setWindowTitle(designer_.path());
}

void frmVorlageListe::mnuSeiteeinrichten_Click() {
  designer_.PageSetup();
  Anzeigen();
}

// The options are read again because a font size still being typed may not have sent
// editingFinished when the command comes from the menu.
void frmVorlageListe::mnuDrucken_Click() {
  commitEdit();
  optionsToDesigner();
  setCursor(Qt::WaitCursor);
  designer_.Druckvorschau(-1);
  unsetCursor();
}

void frmVorlageListe::mnuFeldeinfuegen_Click() {
  const int c = currentColumn();
  if (c < 0) return;
  // The shared selection text carries the field in both directions: it is preset with the present
  // text, and whatever it holds after the picker closes goes to SetField. A picker that leaves it
  // alone thus hands back the same text.
  gAuswahlText() = designer_.columns[static_cast<std::size_t>(c)].field;
  frmAuswahlFelder picker(designer_.kind(), this);
  picker.exec();
  designer_.SetField(c, gAuswahlText());
  Anzeigen();
}

void frmVorlageListe::mnuSpalteeinfuegen_Click() {
  const int c = currentColumn();
  // Without a current list column the new one goes to the end: with four columns InsertColumn gets
  // 4.
  designer_.InsertColumn(c < 0 ? static_cast<int>(designer_.columns.size()) : c);
  Anzeigen();
}

void frmVorlageListe::mnuSpalteloeschen_Click() {
  const int c = currentColumn();
  if (c < 0) return;
  // When the designer refuses the deletion, the template is unchanged, so the grid is not filled
  // again.
  if (!designer_.DeleteColumn(c)) {
    platform::dialogs().msgBoxVLM(text("msgListeLetzteSpalte"), 0, core::gProjekt().Caption);
    return;
  }
  Anzeigen();
}

// Reached from the canton menu and the canton box. The open edit and the options go to the
// designer before ChooseCanton, because Anzeigen then overwrites the widgets. It also sets the box
// to the designer's canton, so a choice from the menu shows there too.
void frmVorlageListe::KantonWaehlen(const QString& kanton) {
  commitEdit();
  optionsToDesigner();
  designer_.SaveListOptions();
  designer_.ChooseCanton(kanton);
  Anzeigen();
}

// OK, the menu's exit command, Escape and the close box all end here, so the options are stored
// whatever the result code is.
void frmVorlageListe::done(int result) {
  commitEdit();
  optionsToDesigner();
  designer_.SaveListOptions();
  QDialog::done(result);
}

// The window has no layout, so the background and the menu bar are fitted by hand; lowering the
// background keeps it behind the controls.
void frmVorlageListe::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  background_->setGeometry(rect());
  background_->lower();
  menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
}

void ShowVorlageListe() {
  const std::int16_t kind = shell::commandState().gTemplateKind;
  if (kind < 5 || kind > 7) return;
  // The designer is declared before the window and so outlives it, as the window keeps a reference
  // to it. When Load fails, no window is created.
  ListDesigner designer(kind);
  if (!designer.Load()) return;
  frmVorlageListe window(designer, core::gProjekt().hwnd.data());
  window.exec();
}

}  // namespace office
