/*
 * Shows the deadline authorities of one canton in an editable grid and stores them when another
 * canton is chosen or the window closes. KantoneLesen fills the chooser and opens the project's
 * canton; Combo1_Click saves the rows shown so far before BehoerdenAnzeigen loads the new ones
 * into the model. shownIndex_ is the entry whose rows the grid stands for, -1 meaning none. A
 * failed save stops the change or the closing, so the edits stay in the grid.
 */
#include "office/frmFristenBehoerden.h"

#include "clients/DbAccess.h"
#include "core/BackgroundPanel.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "office/FristBehoerdenModell.h"
#include "office/MergedCaptionHeader.h"
#include "platform/Dialogs.h"
#include "shell/DialogSkin.h"
#include "shell/Menu_Mdi.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace office {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// Shows the failing procedure, the description and the number in one line, as in "KantoneLesen:
// description 5".
void showError(const core::Error& error, const char* procedure) {
  platform::dialogs().msgBoxVLM(QString::fromUtf8(procedure) + QStringLiteral(": ") + error.description() +
                                    QLatin1Char(' ') + QString::number(error.number()),
                                0, core::gProjekt().Caption);
}

}  // namespace

frmFristenBehoerden::frmFristenBehoerden(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      label4_(new QLabel(this)),
      combo1_(new QComboBox(this)),
      grid1_(new QTableView(this)),
      header_(new MergedCaptionHeader(grid1_)),
      modell_(new FristBehoerdenModell(this)),
      cmdOKEnd_(new core::SkinnedButton(this)) {
  setWindowTitle(QStringLiteral("Gemeinden Erfassen"));
  shell::ApplyDialogSkin(*this, *background_);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);

  auto* top = new QHBoxLayout;
  top->addWidget(label4_);
  top->addWidget(combo1_);
  top->addStretch(1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(cmdOKEnd_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(grid1_, 1);
  layout->addLayout(bottom);

  grid1_->setHorizontalHeader(header_);
  grid1_->setModel(modell_);
  grid1_->verticalHeader()->hide();
  grid1_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  grid1_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  grid1_->setWordWrap(false);

  label4_->setText(text("Kanton"));
  cmdOKEnd_->setText(text("btnSchliessen"));
  cmdOKEnd_->setAutoDefault(false);
  combo1_->setSizeAdjustPolicy(QComboBox::AdjustToContents);

  connect(header_, &QHeaderView::sectionClicked, this, [this](int column) { modell_->sort(column); });
  // activated is emitted for the user's choice only. The setCurrentIndex calls in KantoneLesen and
  // in the step back after a failed save therefore don't start another change.
  connect(combo1_, &QComboBox::activated, this, [this](int index) { Combo1_Click(index); });
  connect(cmdOKEnd_, &QPushButton::clicked, this, [this] { accept(); });

  resize(1000, 520);
  KantoneLesen();
}

frmFristenBehoerden::~frmFristenBehoerden() = default;

void frmFristenBehoerden::KantoneLesen() {
  combo1_->clear();
  // Nothing is shown yet, so the first Combo1_Click has nothing to save.
  shownIndex_ = -1;
  try {
    const auto rows = clients::take(clients::kundeDb().select(
        QStringLiteral("SELECT \"KantonBez\", \"KantonID\", \"KantonName\" FROM \"Kanton\" ORDER BY \"KantonID\"")));
    for (const QVariantList& row : rows.rows) {
      const QString code = row.at(0).toString();
      const QString name = row.at(2).toString();
      // The item carries code, id and name in this order; Combo1_Click and the search below read
      // them by position.
      combo1_->addItem(name.isEmpty() ? code : code + QStringLiteral("  ") + name,
                       QVariantList{code, row.at(1), name});
    }
  } catch (const core::Error& error) {
    showError(error, "KantoneLesen");
  }
  // A combo selects its first entry by itself when it is filled. This undoes that, so no canton
  // appears chosen when the project's is not in the list.
  combo1_->setCurrentIndex(-1);
  for (int i = 0; i < combo1_->count(); ++i) {
    if (combo1_->itemData(i).toList().at(0).toString() == core::gProjekt().Kanton()) {
      combo1_->setCurrentIndex(i);
      Combo1_Click(i);
      return;
    }
  }
}

void frmFristenBehoerden::Combo1_Click(int index) {
  if (index < 0 || index >= combo1_->count()) return;
  // The edits of the canton shown so far are kept before another one is shown.
  if (shownIndex_ >= 0 && !BehoerdenSpeichern()) {
    // The grid still holds the rows of the former canton, so the chooser goes back to it.
    combo1_->setCurrentIndex(shownIndex_);
    return;
  }
  const QVariantList item = combo1_->itemData(index).toList();
  kantonBez_ = item.at(0).toString();
  kantonId_ = item.at(1).toLongLong();
  kantonName_ = item.at(2).toString();
  shownIndex_ = index;
  BehoerdenAnzeigen();
}

bool frmFristenBehoerden::BehoerdenAnzeigen() {
  setWindowTitle(kantonName_.isEmpty() ? kantonBez_ : kantonName_);
  std::vector<BehoerdeZeile> zeilen;
  bool ok = true;
  try {
    zeilen = BehoerdenLesen(kantonId_, kantonBez_);
  } catch (const core::Error& error) {
    showError(error, "BehoerdenAnzeigen");
    ok = false;
  }
  // After a failed read the list is empty and the grid is cleared, instead of showing the former
  // canton's rows under the new title.
  modell_->setZeilen(std::move(zeilen));
  const QString anschrift = text("Anschrift");
  modell_->setCaptions({anschrift, anschrift, anschrift, text("PLZ"), text("Ort"), text("Datum"), text("Bezeichnung"),
                        QString()});
  grid1_->setColumnHidden(behoerde::Id, true);
  // One width for each column before behoerde::Id, which is hidden; a further visible column needs
  // an entry here, or the loop reads past the end.
  const int widths[] = {190, 150, 150, 55, 130, 85, 180};
  for (int c = 0; c < behoerde::Id; ++c) grid1_->setColumnWidth(c, widths[c]);
  return ok;
}

bool frmFristenBehoerden::BehoerdenSpeichern() {
  // With no canton shown there is nothing to store, and true lets the window close.
  if (shownIndex_ < 0) return true;
  return office::BehoerdenSpeichern(modell_->zeilen());
}

void frmFristenBehoerden::done(int result) {
  // Applies to accept and reject alike: leaving by Escape stores the edits too, and a failed save
  // keeps the window open.
  if (!BehoerdenSpeichern()) return;
  QDialog::done(result);
}

void frmFristenBehoerden::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (centred_) return;
  centred_ = true;
  // Put off until control is back in the event loop, when the showing is complete; centred_ limits
  // it to the first showing, so a window the user has moved is not moved back.
  QTimer::singleShot(0, this, [this] {
    if (QWidget* main = shell::loadedMenuMdi(); main && main->isVisible()) core::gProjekt().CentreForm(*this);
  });
}

void frmFristenBehoerden::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The panel belongs to no layout, so it is fitted by hand and kept behind the controls.
  background_->setGeometry(rect());
  background_->lower();
}

void ShowFristenBehoerden() {
  frmFristenBehoerden window(shell::loadedMenuMdi());
  window.exec();
}

}  // namespace office
