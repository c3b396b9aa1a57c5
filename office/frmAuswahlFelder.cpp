/*
 * Lets the user pick a placeholder from a two-column tree of headings and entries.
 * FeldListeFuellen turns the catalogue for a mode and language into rows, and AddPlaceholderRow
 * hangs each entry below the heading added last, so the catalogue's order makes the groups. OK
 * writes the chosen placeholder to the shared gAuswahlText; cancelling leaves that text alone.
 */
#include "office/frmAuswahlFelder.h"

#include "core/BackgroundPanel.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "office/PlaceholderCatalogue.h"
#include "shell/DialogSkin.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace office {
namespace {

// Both roles are stored on column 0, so the code need not rely on the visible texts.
constexpr int kPlaceholderRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;

}  // namespace

QString& gAuswahlText() {
  // One string for the whole process, created on first use; callers get a reference and can write
  // to it.
  static QString text;
  return text;
}

frmAuswahlFelder::frmAuswahlFelder(std::int16_t mode, QWidget* parent, std::int16_t language)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      grid_(new QTreeWidget(this)),
      ok_(new core::SkinnedButton(this)),
      cancel_(new core::SkinnedButton(this)),
      language_(language) {
  setObjectName(QStringLiteral("frmAuswahlFelder"));
  shell::ApplyDialogSkin(*this, *background_);
  setWindowTitle(core::GetSprachText(QStringLiteral("Felder")));
  grid_->setObjectName(QStringLiteral("Grid1"));
  grid_->setColumnCount(2);
  grid_->setHeaderHidden(true);
  grid_->setRootIsDecorated(true);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  ok_->setObjectName(QStringLiteral("cmdOkEnd0"));
  cancel_->setObjectName(QStringLiteral("cmdOkEnd1"));
  ok_->setText(QStringLiteral("&OK"));
  cancel_->setText(core::GetSprachText(QStringLiteral("btnAbbrechen")));
  ok_->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);

  connect(ok_, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
  connect(grid_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    // A double click on a heading does not confirm the dialog.
    if (item && item->data(0, kLevelRole).toInt() == 1) cmdOk_Click();
  });

  setFixedSize(520, 560);
  FeldListeFuellen(mode);
  if (parent) move(parent->geometry().center() - rect().center());
}

void frmAuswahlFelder::FeldListeFuellen(std::int16_t mode) {
  grid_->clear();
  // clear() deletes the tree items, so the old heading pointer must be dropped before new rows are
  // added.
  heading_ = nullptr;
  for (const PlaceholderEntry& entry : PlaceholderCatalogue(mode, language_)) AddPlaceholderRow(entry.placeholder, entry.label, entry.level);
  grid_->expandAll();
}

void frmAuswahlFelder::AddPlaceholderRow(const QString& placeholder, const QString& label, int level) {
  // An entry that arrives before the first heading is placed at the top level instead of being
  // lost.
  auto* item = level == 0 || !heading_ ? new QTreeWidgetItem(grid_) : new QTreeWidgetItem(heading_);
  item->setText(0, label);
  item->setText(1, placeholder);
  item->setData(0, kPlaceholderRole, placeholder);
  item->setData(0, kLevelRole, level);
  if (level == 0) {
    QFont bold = item->font(0);
    bold.setBold(true);
    item->setFont(0, bold);
    heading_ = item;
  }
}

// With a heading or nothing selected the dialog is still accepted, but gAuswahlText keeps the
// caller's text.
void frmAuswahlFelder::cmdOk_Click() {
  if (const QTreeWidgetItem* item = grid_->currentItem(); item && item->data(0, kLevelRole).toInt() == 1)
    gAuswahlText() = item->data(0, kPlaceholderRole).toString();
  accept();
}

void frmAuswahlFelder::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The background is not part of the layout and has to be sized by hand.
  background_->setGeometry(rect());
  // Brings the grid to its new size before its width is read. A grid 500 wide leaves 476, which
  // gives columns of 278 and 183.
  layout()->activate();
  const int width = grid_->width() - 24;
  grid_->setColumnWidth(0, static_cast<int>(width * 0.6) - 7);
  grid_->setColumnWidth(1, static_cast<int>(width * 0.4) - 7);
}

}  // namespace office
