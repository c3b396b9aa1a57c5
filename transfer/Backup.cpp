/*
 * Runs the dialog that copies files between the program's data folder and a backup folder, in
 * either direction. Load() finds the backup folder in the registry and calls chooseRestore(),
 * which assigns the two folders to source and target, rebuilds the file list and lays out the
 * controls. The copy button hands both folders and the ticked entries to CopyBackup(). The backup
 * folder is kept in remembered_, whichever side it stands on, and done() stores it when the dialog
 * closes.
 */
#include "transfer/Backup.h"

#include "core/BackgroundPanel.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/DialogSkin.h"
#include "shell/frmAuswahlVerzeichnis.h"
#include "transfer/BackupFiles.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace transfer {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }
QString label(const char* key) { return core::PullAmpersand(text(key)); }

// The value name carries NatJur, so each kind of program remembers a folder of its own: "J" gives
// "BackupPfad_J".
QString rememberedName() { return QStringLiteral("BackupPfad_") + core::gProjekt().NatJur; }

// Removes every trailing separator but leaves a single character standing, so "/data//" becomes
// "/data" while the root "/" stays as it is.
QString withoutSeparator(QString folder) {
  while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))) folder.chop(1);
  return folder;
}

QString withSeparator(const QString& folder) {
  return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')) ? folder : folder + QLatin1Char('/');
}

// Only files directly in the folder count, hidden ones included; a folder that holds nothing but
// subfolders is treated as empty.
bool holdsFiles(const QString& folder) {
  const QDir dir(platform::resolvePath(folder));
  return dir.exists() && !dir.entryList(QDir::Files | QDir::Hidden).isEmpty();
}

}  // namespace

Backup::Backup(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      sourceFrame_(new QLabel(this)),
      source_(new QLineEdit(this)),
      targetFrame_(new QLabel(this)),
      target_(new QLineEdit(this)),
      files_(new QListWidget(this)) {
  source_->setReadOnly(true);
  target_->setReadOnly(true);
  // The loop variable is a reference to the pointer, so the new button lands in the array itself.
  for (QRadioButton*& o : options_) o = new QRadioButton(this);
  for (int i = 0; i < 4; ++i) {
    buttons_[i] = new core::SkinnedButton(this);
    // Without this, a QPushButton in a dialog is an auto-default button and Enter could press it.
    buttons_[i]->setAutoDefault(false);
    connect(buttons_[i], &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
  }
  // clicked is sent for user input only. chooseRestore() calls setChecked() itself, which would
  // send toggled again but does not send clicked.
  connect(options_[0], &QRadioButton::clicked, this, [this] { chooseRestore(false); });
  connect(options_[1], &QRadioButton::clicked, this, [this] { chooseRestore(true); });
}

Backup::~Backup() = default;

void Backup::Load() {
  const core::Projekt& p = core::gProjekt();
  const core::RegKeys& keys = core::regKeys();
  shell::ApplyDialogSkin(*this, *background_);
  setWindowTitle(label("Daten-Sicherung"));
  options_[0]->setText(label("Backup"));
  options_[1]->setText(label("Restore"));
  buttons_[0]->setText(text("btnDateienkopieren"));
  buttons_[1]->setText(text("btnAbbrechen"));
  buttons_[2]->setText(text("btnAuswahl..."));
  buttons_[3]->setText(text("btnAuswahl..."));

  // The start dialog's takeover folder becomes the remembered backup folder.
  const QString fromTakeover = core::ReadRegValue(keys.gRegKeyKind, QStringLiteral("BackupPfad"), QString());
  // The takeover value is emptied as it is moved, so it replaces the remembered folder once and
  // not at every later start.
  if (!fromTakeover.trimmed().isEmpty()) {
    core::WriteRegValue(platform::Hive::CurrentUser, keys.gRegKeyKind, QStringLiteral("BackupPfad"), QString());
    core::WriteRegValue(platform::Hive::CurrentUser, keys.gRegKeyRoot, rememberedName(), fromTakeover);
  }
  const QString fallback = withSeparator(p.DbPfad) + QStringLiteral("BackUp");
  remembered_ = withSeparator(core::ReadRegValue(keys.gRegKeyRoot, rememberedName(), fallback));
  // A remembered folder without files gives way to "BackUp" below the data folder. That fallback
  // is not tested itself, so it may be empty or not exist yet.
  if (!holdsFiles(remembered_)) remembered_ = withSeparator(fallback);
  resize(QSize(core::Twips(*this).toPixelsX(6700), core::Twips(*this).toPixelsY(6000)));
  // Comes last because it reads remembered_ and lays the controls out within the size just set.
  chooseRestore(false);
}

QString Backup::sourceFolder() const { return source_->text(); }
QString Backup::targetFolder() const { return target_->text(); }

void Backup::chooseRestore(bool restore) {
  // The option must be set before the rest: layoutControls() and the two folder setters read the
  // mode from it.
  options_[restore ? 1 : 0]->setChecked(true);
  const QString data = withoutSeparator(core::gProjekt().DbPfad);
  source_->setText(restore ? withoutSeparator(remembered_) : data);
  target_->setText(restore ? data : withoutSeparator(remembered_));
  buttons_[2]->setEnabled(restore);
  buttons_[3]->setEnabled(!restore);
  sourceFrame_->setText(text("Quelldateien auswählen"));
  targetFrame_->setText(text(restore ? "Datenbankpfad" : "Zielordner auswählen"));
  // BackupEntries() searches the source folder, so source_ has to hold its new text by now.
  fillList();
  layoutControls();
}

void Backup::setSourceFolder(const QString& folder) {
  source_->setText(withoutSeparator(folder));
  // In "Restore" mode the source is the backup side and is remembered; in "Backup" mode it is the
  // data folder, which must not overwrite the remembered one.
  if (option(1).isChecked()) remembered_ = withSeparator(folder);
  fillList();
}

// The list stays untouched, ticks included, because its entries depend on the source alone.
void Backup::setTargetFolder(const QString& folder) {
  target_->setText(withoutSeparator(folder));
  if (option(0).isChecked()) remembered_ = withSeparator(folder);
}

void Backup::fillList() {
  files_->clear();
  for (const QString& entry : BackupEntries(sourceFolder())) {
    auto* item = new QListWidgetItem(entry, files_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
}

void Backup::cmdButton_Click(int index) {
  // Clicks can still arrive while the copy shows its questions; the flag keeps a second copy from
  // starting and cancel from closing the dialog under the first.
  if (copying_) return;
  switch (index) {
    case 0: {
      QStringList ticked;
      for (int i = 0; i < files_->count(); ++i)
        if (files_->item(i)->checkState() == Qt::Checked) ticked << files_->item(i)->text();
      copying_ = true;
      platform::dialogs().setBusy(true);
      // The result is not used: CopyBackup() shows its own messages, and the dialog closes with
      // accept() in either case.
      CopyBackup(sourceFolder(), targetFolder(), ticked);
      platform::dialogs().setBusy(false);
      copying_ = false;
      accept();
      return;
    }
    case 1:
      reject();
      return;
    case 2:
    case 3: {
      const QString current = index == 2 ? sourceFolder() : targetFolder();
      const QString chosen =
          shell::openAuswahlVerzeichnis(text("VerzeichnisImport"), text("VerzeichnisWaehlen"), current, true);
      if (chosen.isEmpty()) return;
      if (index == 2)
        setSourceFolder(chosen);
      else
        setTargetFolder(chosen);
      return;
    }
    default:
      return;
  }
}

void Backup::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Escape ends the program, through its ordinary exit once the dialog has closed; never
    // while files are being copied.
    if (!copying_) {
      exitRequested_ = true;
      reject();
    }
    // The base class is not called for Escape, since QDialog would answer it with reject() and
    // close the dialog even during a copy.
    return;
  }
  QDialog::keyPressEvent(event);
}

// accept() and reject() both end here, so the folder is stored after a cancel too. closed_ limits
// that to one write for each dialog object.
void Backup::done(int result) {
  if (!closed_) {
    closed_ = true;
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, rememberedName(), remembered_);
  }
  QDialog::done(result);
}

void Backup::layoutControls() {
  const core::Twips t(*this);
  const bool restore = option(1).isChecked();
  // The height grows with the font, so a large font is not cut off.
  const int line = std::max(t.toPixelsY(315), fontMetrics().height() + 8);
  background_->setGeometry(rect());
  options_[0]->setGeometry(t.toPixelsX(180), t.toPixelsY(240), t.toPixelsX(2000), line);
  options_[1]->setGeometry(t.toPixelsX(2400), t.toPixelsY(240), t.toPixelsX(2000), line);
  // In twips, "Restore" puts the folder at 740 above the list at 2400, and "Backup" puts the list
  // at 770 above the folder at 3400. The list is 2535 high and ends at 4935 or 3305, clear of the
  // buttons at 5200.
  const int listTop = t.toPixelsY(restore ? 2400 : 770);
  const int frameTop = t.toPixelsY(restore ? 740 : 3400);
  files_->setGeometry(t.toPixelsX(180), listTop, t.toPixelsX(6285), t.toPixelsY(restore ? 2535 : 2535));
  QLabel* frame = restore ? sourceFrame_ : targetFrame_;
  QLineEdit* field = restore ? source_ : target_;
  QLabel* other = restore ? targetFrame_ : sourceFrame_;
  QLineEdit* otherField = restore ? target_ : source_;
  // The hidden field still holds the data folder, and sourceFolder() or targetFolder() goes on
  // reading it.
  other->hide();
  otherField->hide();
  frame->show();
  field->show();
  frame->setGeometry(t.toPixelsX(180), frameTop, t.toPixelsX(6285), line);
  field->setGeometry(t.toPixelsX(180), frameTop + line, t.toPixelsX(4800), line);
  buttons_[2]->setVisible(restore);
  buttons_[3]->setVisible(!restore);
  buttons_[restore ? 2 : 3]->setGeometry(t.toPixelsX(5100), frameTop + line, t.toPixelsX(1305), line);
  const int buttonsTop = t.toPixelsY(5200);
  buttons_[0]->setGeometry(t.toPixelsX(180), buttonsTop, t.toPixelsX(2000), t.toPixelsY(400));
  buttons_[1]->setGeometry(t.toPixelsX(2400), buttonsTop, t.toPixelsX(2000), t.toPixelsY(400));
}

}  // namespace transfer
