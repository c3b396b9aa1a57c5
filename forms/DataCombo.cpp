/*
 * Fills a two-column drop-down list and works out whether an activated row was picked by mouse or
 * keyboard. setRows rebuilds the model and sizes the table view, and the filter on the view, the
 * popup overrides and the key and wheel handlers keep pick_ and closedForPick_ up to date.
 * takePick turns these two flags into one answer and clears them, so it has to be read once per
 * activated row.
 */
#include "forms/DataCombo.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace forms {

DataCombo::DataCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setMaxVisibleItems(10);
  // setRows and reset cast model() to QStandardItemModel without a check, so this model must not
  // be replaced by another type.
  setModel(new QStandardItemModel(0, 2, this));
  table_ = new QTableView(this);
  table_->horizontalHeader()->hide();
  table_->verticalHeader()->hide();
  table_->setShowGrid(false);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setWordWrap(false);
  setView(table_);
  // Mouse events of the view arrive at its viewport and key events at the view itself, so
  // eventFilter has to watch both.
  table_->viewport()->installEventFilter(this);
  table_->installEventFilter(this);
  lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
  setContextMenuPolicy(Qt::NoContextMenu);
}

void DataCombo::setRows(const core::DropDownRows& rows, const QFont& font, double pixelsPerMm) {
  pixelsPerMm_ = pixelsPerMm;
  auto* items = static_cast<QStandardItemModel*>(model());
  // Removing rows and clearing the current index can change the edit text, so the text is saved
  // here and put back last.
  const QString keep = currentText();
  items->removeRows(0, items->rowCount());
  const QFontMetricsF metrics(font);
  double width0 = rows.minWidth0 * pixelsPerMm;
  double width1 = 0;
  for (const QString& row : rows.rows) {
    const qsizetype tab = row.indexOf(QLatin1Char('\t'));
    const QString first = tab < 0 ? row : row.left(tab);
    const QString second = tab < 0 ? QString() : row.mid(tab + 1);
    QList<QStandardItem*> cells{new QStandardItem(first), new QStandardItem(second)};
    for (QStandardItem* cell : cells) cell->setFont(font);
    items->appendRow(cells);
    width0 = std::max(width0, metrics.horizontalAdvance(first) + 8);
    if (!second.isEmpty()) width1 = std::max(width1, metrics.horizontalAdvance(second) + 8);
  }
  table_->setColumnWidth(0, static_cast<int>(std::ceil(width0)));
  table_->setColumnWidth(1, static_cast<int>(std::ceil(width1)));
  // Without any second text column 1 is hidden, and columnWidth reports 0 for it.
  table_->setColumnHidden(1, width1 <= 0);
  table_->verticalHeader()->setDefaultSectionSize(static_cast<int>(std::ceil(metrics.height() + 4)));
  table_->setMinimumWidth(static_cast<int>(std::ceil(width0 + width1)) + 20);
  setCurrentIndex(-1);
  setEditText(keep);
}

void DataCombo::reset() {
  hidePopup();
  auto* items = static_cast<QStandardItemModel*>(model());
  items->removeRows(0, items->rowCount());
}

QStringList DataCombo::rows() const {
  QStringList list;
  for (int r = 0; r < model()->rowCount(); ++r) {
    const QString second = model()->index(r, 1).data().toString();
    const QString first = model()->index(r, 0).data().toString();
    list << (second.isEmpty() ? first : first + QLatin1Char('\t') + second);
  }
  return list;
}

double DataCombo::columnWidth(int column) const {
  if (table_->isColumnHidden(column)) return 0;
  return table_->columnWidth(column) / pixelsPerMm_;
}

DataCombo::Pick DataCombo::takePick() {
  // A row chosen in the open list without the mouse was chosen with the keyboard.
  if (pick_ == Pick::None && closedForPick_) pick_ = Pick::Enter;
  closedForPick_ = false;
  return std::exchange(pick_, Pick::None);
}

void DataCombo::showPopup() {
  popupShown_ = true;
  QComboBox::showPopup();
}

void DataCombo::hidePopup() {
  // A row activated right after the list closes was chosen in it; keys and the wheel on the
  // closed combo choose rows of their own.
  if (popupShown_) closedForPick_ = true;
  popupShown_ = false;
  QComboBox::hidePopup();
}

void DataCombo::keyPressEvent(QKeyEvent* event) {
  // A key that reaches the combo itself ends the link to the list closed before, so a row it
  // selects is not reported as Enter.
  closedForPick_ = false;
  QComboBox::keyPressEvent(event);
}

void DataCombo::wheelEvent(QWheelEvent* event) {
  closedForPick_ = false;
  QComboBox::wheelEvent(event);
}

bool DataCombo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_->viewport() && event->type() == QEvent::MouseButtonRelease) pick_ = Pick::Mouse;
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) pick_ = Pick::Enter;
  }
  return QComboBox::eventFilter(watched, event);
}

}  // namespace forms
