/*
 * Builds the modal window that lists staff rows in a table and edits the current one in five boxes
 * beneath it. Typing changes only the table cell; storeRow writes a row to the database when
 * another row is chosen, before a new one is added and when the window ends. The flag filling_ is
 * on while code fills the table or the boxes, so that the change handlers do not take this for
 * user input. The flag blnSach picks the database table through clients::StaffTable.
 */
#include "shell/frmSach.h"

#include "clients/Vertreter.h"
#include "core/BackgroundPanel.h"
#include "core/DbState.h"
#include "core/Globals.h"
#include "core/Guid.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "shell/DialogSkin.h"
#include "shell/Menu_Mdi.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace shell {
namespace {

constexpr int kYes = 6;
// The order matters: entry i labels box i and heads table column i + 1, because column 0 holds the
// hidden SachbID. "Name" is entry 1, so it belongs to box 1 and column 2.
const char* const kLabels[5] = {"Kurzbezeichnung", "Name", "Vorname", "Tel", "Email"};

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

}  // namespace

frmSach::frmSach(bool sach, QWidget* parent)
    : QDialog(parent), blnSach(sach), background_(new core::BackgroundPanel(this)), list_(new QTableWidget(0, 6, this)) {
  core::enterProc(QStringLiteral("frmSach_Load"));
  const core::Twips t(*this);
  resize(t.toPixelsX(9000), t.toPixelsY(6200));
  ApplyDialogSkin(*this, *background_);
  setWindowTitle(text(blnSach ? "Sachbearbeiter" : "Mandatsleiter"));
  const int margin = t.toPixelsX(150);
  list_->setGeometry(margin, margin, width() - 2 * margin, t.toPixelsY(3000));
  list_->verticalHeader()->hide();
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  QStringList headers = {QString()};
  for (const char* key : kLabels) headers << text(key);
  list_->setHorizontalHeaderLabels(headers);
  list_->setColumnHidden(0, true);
  list_->horizontalHeader()->setStretchLastSection(true);
  const int labelWidth = t.toPixelsX(1800);
  for (int i = 0; i < 5; ++i) {
    const int y = margin + t.toPixelsY(3150) + i * t.toPixelsY(380);
    auto* label = new QLabel(text(kLabels[i]), this);
    label->setGeometry(margin, y, labelWidth, t.toPixelsY(330));
    boxes_[i] = new QLineEdit(this);
    boxes_[i]->setGeometry(margin + labelWidth, y, width() - 2 * margin - labelWidth, t.toPixelsY(330));
    connect(boxes_[i], &QLineEdit::textEdited, this, [this, i](const QString& typed) {
      const int row = list_->currentRow();
      if (filling_ || row < 0) return;
      list_->item(row, i + 1)->setText(typed);
    });
    connect(boxes_[i], &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  }
  const char* const keys[3] = {"btnNeu", "btnSchliessen", "btnLoeschen"};
  const int buttonWidth = t.toPixelsX(1500);
  for (int i = 0; i < 3; ++i) {
    buttons_[i] = new core::SkinnedButton(this);
    buttons_[i]->setText(text(keys[i]));
    // Keeps Enter in a text box from pressing a button; returnPressed moves the focus on instead.
    buttons_[i]->setAutoDefault(false);
    buttons_[i]->setGeometry(margin + i * (buttonWidth + t.toPixelsX(100)), height() - margin - t.toPixelsY(400),
                             buttonWidth, t.toPixelsY(400));
    connect(buttons_[i], &QPushButton::clicked, this, [this, i] { cmdOKEnd_Click(i); });
  }
  connect(list_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
    if (filling_) return;
    // The signal also comes when just the column changes, so a row is written only if it is really
    // left. Going from row 2 to row 4 writes row 2 and then shows row 4.
    if (previous >= 0 && previous != row) storeRow(previous);
    showRow(row);
  });
  fillList();
  if (list_->rowCount() > 0) list_->setCurrentCell(0, 1);
  // Needed for an empty list: no cell becomes current there, currentRow gives -1 and showRow
  // blanks the boxes.
  showRow(list_->currentRow());
  enableBoxes();
  if (QWidget* main = loadedMenuMdi(); main && main->isVisible()) core::gProjekt().CentreForm(*this);
}

void frmSach::fillList() {
  filling_ = true;
  list_->setRowCount(0);
  auto& db = core::gKundeDB();
  if (db) {
    // The table name is put in as text because SQL placeholders can stand for values only, not for
    // names.
    const auto rows = db->select(QStringLiteral("SELECT \"SachbID\", \"SachbKurzBez\", \"SachbName\", \"SachbVorname\","
                                                " \"SachbTel\", \"SachbEmail\" FROM \"%1\" WHERE \"SachbID\" <> 1"
                                                " ORDER BY \"SachbName\"")
                                     .arg(clients::StaffTable(blnSach)));
    if (rows.ok())
      for (const QVariantList& values : rows->rows) {
        const int row = list_->rowCount();
        list_->insertRow(row);
        // A NULL column becomes empty text here; storeRow turns empty text back into NULL.
        for (int c = 0; c < 6; ++c) list_->setItem(row, c, new QTableWidgetItem(values.at(c).toString()));
      }
  }
  filling_ = false;
}

void frmSach::showRow(int row) {
  filling_ = true;
  shownRow_ = row;
  for (int i = 0; i < 5; ++i)
    boxes_[i]->setText(row >= 0 && list_->item(row, i + 1) ? list_->item(row, i + 1)->text() : QString());
  filling_ = false;
}

void frmSach::storeRow(int row) {
  auto& db = core::gKundeDB();
  if (!db || row < 0 || row >= list_->rowCount()) return;
  QVariantList params;
  for (int i = 0; i < 5; ++i) {
    const QString value = list_->item(row, i + 1)->text();
    params << (value.isEmpty() ? QVariant() : QVariant(value));
  }
  // The id fills the sixth placeholder, so it must stay the last parameter, after the five values
  // in column order.
  params << list_->item(row, 0)->text().toInt();
  (void)db->execute(QStringLiteral("UPDATE \"%1\" SET \"SachbKurzBez\" = ?, \"SachbName\" = ?, \"SachbVorname\" = ?,"
                                   " \"SachbTel\" = ?, \"SachbEmail\" = ? WHERE \"SachbID\" = ?")
                        .arg(clients::StaffTable(blnSach)),
                    params);
}

void frmSach::enableBoxes() {
  const bool any = list_->rowCount() > 0;
  for (int i = 0; i < 5; ++i) {
    boxes_[i]->setEnabled(any);
    boxes_[i]->setStyleSheet(any ? QStringLiteral("QLineEdit { background: white; }")
                                 : QStringLiteral("QLineEdit { background: #E0E0E0; }"));
  }
  buttons_[btnLoeschen]->setEnabled(any);
}

void frmSach::cmdOKEnd_Click(int index) {
  auto& db = core::gKundeDB();
  switch (index) {
    case btnNeu: {
      if (!db) return;
      storeRow(list_->currentRow());
      const auto added = db->execute(
          QStringLiteral("INSERT INTO \"%1\" (\"SachbName\", \"GUI\") VALUES ('', ?)").arg(clients::StaffTable(blnSach)),
          {core::NewGUID()});
      if (!added.ok()) return;
      const auto id = db->select(QStringLiteral("SELECT MAX(\"SachbID\") FROM \"%1\"").arg(clients::StaffTable(blnSach)));
      filling_ = true;
      const int row = list_->rowCount();
      list_->insertRow(row);
      list_->setItem(row, 0, new QTableWidgetItem(id.ok() ? id->rows.front().at(0).toString() : QString()));
      for (int c = 1; c < 6; ++c) list_->setItem(row, c, new QTableWidgetItem());
      filling_ = false;
      // The flag is off again by now, so this move runs the change handler for the row being left.
      list_->setCurrentCell(row, 1);
      showRow(row);
      enableBoxes();
      return;
    }
    case btnSchliessen:
      close();
      return;
    case btnLoeschen: {
      const int row = list_->currentRow();
      if (!db || row < 0) return;
      platform::RtfMessage confirm;
      confirm.fileName = QStringLiteral("Sicher.rtf");
      confirm.style = 4 + 48;
      confirm.caption = core::gProjekt().Caption;
      confirm.owner = this;
      if (platform::dialogs().showRtfMessage(confirm) != kYes) return;
      const std::int32_t id = list_->item(row, 0)->text().toInt();
      try {
        // Asked before the delete: staff still in use stay, with a message, and if the question
        // itself fails with an error nothing is deleted either.
        if (clients::StaffInUse(blnSach, id)) {
          platform::dialogs().msgBoxVLM(text("msgBeziehungVorhanden"), 0, core::gProjekt().Caption);
          return;
        }
      } catch (const core::Error&) {
        return;
      }
      const auto deleted = db->execute(
          QStringLiteral("DELETE FROM \"%1\" WHERE \"SachbID\" = ?").arg(clients::StaffTable(blnSach)), {id});
      if (!deleted.ok()) {
        platform::dialogs().msgBoxVLM(QString::number(deleted.error().number) + QLatin1Char(' ') +
                                          deleted.error().description() + QStringLiteral(" Sachbearbeiter löschen"),
                                      0, core::gProjekt().Caption);
        return;
      }
      // Removing a row can change the current cell. With the flag on, the handler does not call
      // storeRow with an index that may already belong to another row; showRow is called by hand
      // afterwards.
      filling_ = true;
      list_->removeRow(row);
      filling_ = false;
      showRow(list_->currentRow());
      enableBoxes();
      return;
    }
    default:
      return;
  }
}

// Closing the window and Escape both arrive here through QDialog::reject. With an empty list the
// current row is -1 and storeRow returns at once.
void frmSach::done(int result) {
  // A pending edit of the current row is kept.
  storeRow(list_->currentRow());
  QDialog::done(result);
}

void ShowSach(bool blnSach) {
  frmSach window(blnSach, loadedMenuMdi());
  window.exec();
}

}  // namespace shell
