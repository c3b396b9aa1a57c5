/*
 * Runs a modal folder chooser in which a drive change moves the tree and a new current entry of
 * the tree writes its path into the text box. The text box, not the tree, supplies the result on
 * take-over. current_ is the folder the list was last opened on and the base for the arrow keys.
 * The model reads folders in the background, so the start folder is scrolled to again as rows
 * arrive, until the user acts in the tree.
 */
#include "shell/frmAuswahlVerzeichnis.h"

#include "core/BackgroundPanel.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/DialogSkin.h"
#include "shell/FolderText.h"
#include "shell/Menu_Mdi.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

namespace shell {
namespace {

constexpr int kOkOnly = 0;

// The folder as the list names it: native, without a trailing separator but at a root.
QString listPath(const QString& folder) { return QDir::cleanPath(platform::resolvePath(folder)); }

QString notFound(const QString& folder) { return QStringLiteral("Path not found: ") + folder; }

}  // namespace

frmAuswahlVerzeichnis::frmAuswahlVerzeichnis(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      frame_(new QGroupBox(core::GetSprachText(QStringLiteral("Verzeichnis wählen")), this)),
      drives_(new QComboBox(frame_)),
      folders_(new QTreeView(frame_)),
      text_(new QLineEdit(frame_)),
      takeOver_(new core::SkinnedButton(this)),
      cancel_(new core::SkinnedButton(this)) {
  setFixedSize(420, 400);
  ApplyDialogSkin(*this, *background_);
  frame_->setGeometry(12, 8, 396, 336);
  drives_->setGeometry(12, 24, 372, 26);
  folders_->setGeometry(12, 58, 372, 230);
  text_->setGeometry(12, 296, 372, 26);
  takeOver_->setText(core::GetSprachText(QStringLiteral("btnUebernehmen")));
  takeOver_->setGeometry(188, 356, 104, 30);
  cancel_->setText(core::GetSprachText(QStringLiteral("btnAbbrechen")));
  cancel_->setGeometry(304, 356, 104, 30);

  // Filled before currentIndexChanged is connected further down, so adding the first drive does
  // not run Drive1_Change.
  for (const QFileInfo& drive : QDir::drives()) drives_->addItem(drive.absoluteFilePath());
  model_.setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_.setRootPath(QString());
  folders_->setModel(&model_);
  // Leaves just the name in column 0; the model's further columns hold size, type and date.
  for (int column = 1; column < model_.columnCount(); ++column) folders_->hideColumn(column);
  folders_->header()->hide();
  folders_->installEventFilter(this);

  // The folders are read and sorted in the background: as they come in, the open folder is
  // kept in view until the user moves in the list.
  const auto keepInView = [this] {
    if (!keepInView_) return;
    // The zero timer lets the view take in the new rows before it scrolls. The flag is tested
    // again inside, because the user may have moved in the meantime.
    QTimer::singleShot(0, this, [this] {
      if (keepInView_) folders_->scrollTo(folders_->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
  };
  connect(&model_, &QFileSystemModel::directoryLoaded, this, keepInView);
  connect(&model_, &QFileSystemModel::rowsInserted, this, keepInView);
  connect(&model_, &QFileSystemModel::layoutChanged, this, keepInView);
  // Key presses arrive at the tree itself, mouse presses and wheel turns at its viewport, so the
  // filter sits on both.
  folders_->viewport()->installEventFilter(this);
  connect(drives_, &QComboBox::currentIndexChanged, this, &frmAuswahlVerzeichnis::Drive1_Change);
  connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this, &frmAuswahlVerzeichnis::Dir1_Change);
  // A click on the folder that is already current raises no currentChanged; this connection still
  // puts its path back over a typed text.
  connect(folders_, &QTreeView::clicked, this, &frmAuswahlVerzeichnis::Dir1_Change);
  connect(takeOver_, &QPushButton::clicked, this, [this] {
    result_ = text_->text();
    accept();
  });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmAuswahlVerzeichnis::openAuswahlVerzeichnis(const QString& strTitleForm, const QString& strTitleFrame,
                                                      const QString& strDirDefault, bool bolSetDefault) {
  // Lays down the result for cancelling before the dialog runs; the take-over button overwrites
  // it.
  result_ = bolSetDefault ? strDirDefault : QString();
  setWindowTitle(strTitleForm);
  frame_->setTitle(strTitleFrame);
  QString folder = strDirDefault;
  if (!showFolder(folder)) {
    platform::dialogs().msgBoxVLM(notFound(folder), kOkOnly, QString());
    folder = withTrailingSeparator(core::runState().gProgDrive);
    if (!showFolder(folder)) {
      platform::dialogs().msgBoxVLM(notFound(folder), kOkOnly, QString());
      return {};
    }
  }
  // Replaces the path that selecting the folder may have written, so the box starts with the
  // folder as the caller spelt it.
  text_->setText(folder);
  core::gProjekt().CentreForm(*this);
  exec();
  return result_;
}

QString frmAuswahlVerzeichnis::selectedFolder() const { return model_.filePath(folders_->currentIndex()); }

bool frmAuswahlVerzeichnis::showFolder(const QString& folder) {
  if (folder.isEmpty() || !folderExists(folder)) return false;
  const QString path = listPath(folder);
  for (int i = 0; i < drives_->count(); ++i) {
    // Both sides use forward slashes, so the path C:/Daten matches the drive entry C:/ whatever
    // the case of the letter.
    if (path.startsWith(drives_->itemText(i), Qt::CaseInsensitive)) {
      // Without the blocker the new index would run Drive1_Change and move the list to the root of
      // the drive.
      const QSignalBlocker quiet(drives_);
      drives_->setCurrentIndex(i);
      break;
    }
  }
  current_ = path;
  selectFolder(path);
  return true;
}

void frmAuswahlVerzeichnis::selectFolder(const QString& folder) {
  const QModelIndex index = model_.index(folder);
  // Opens the folders above first, since a collapsed parent would hide the target: for C:/A/B it
  // expands A, then C:/, and B itself afterwards.
  for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) folders_->expand(above);
  folders_->expand(index);
  folders_->setCurrentIndex(index);
  folders_->scrollTo(index);
}

void frmAuswahlVerzeichnis::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Scrolls once more, because the position found before showing was worked out without the final
  // layout.
  folders_->scrollTo(folders_->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void frmAuswahlVerzeichnis::Drive1_Change(int index) {
  const QString drive = drives_->itemText(index);
  // A drive that cannot be read, such as an empty card reader, leaves current_, the tree and the
  // text as they were.
  if (!folderExists(drive)) {
    platform::dialogs().msgBoxVLM(notFound(drive), kOkOnly, QString());
    return;
  }
  current_ = listPath(drive);
  selectFolder(current_);
}

void frmAuswahlVerzeichnis::Dir1_Change() { text_->setText(selectedFolder()); }

bool frmAuswahlVerzeichnis::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel || event->type() == QEvent::KeyPress)
    keepInView_ = false;
  if (watched != folders_ || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key == Qt::Key_Left) {
    // Left works in two steps. With current_ C:/A and C:/A/B selected, the first press returns to
    // C:/A and the next one moves up to C:/. At a root it stays there.
    if (selectedFolder() != current_) {
      selectFolder(current_);
    } else {
      const QFileInfo folder(current_);
      if (!folder.isRoot()) current_ = folder.absolutePath();
      selectFolder(current_);
    }
    // Reports the key as handled, so the tree does not also collapse or move by its own rules.
    return true;
  }
  if (key == Qt::Key_Right) {
    // Makes the selected folder the new base, so a following Left goes to its parent.
    current_ = selectedFolder();
    selectFolder(current_);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

QString openAuswahlVerzeichnis(const QString& strTitleForm, const QString& strTitleFrame, const QString& strDirDefault,
                               bool bolSetDefault) {
  frmAuswahlVerzeichnis dialog(loadedMenuMdi());
  return dialog.openAuswahlVerzeichnis(strTitleForm, strTitleFrame, strDirDefault, bolSetDefault);
}

}  // namespace shell
