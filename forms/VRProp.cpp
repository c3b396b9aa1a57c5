/*
 * Shows the modal dialog for one field's print flags and stores the choice. VRPropRemoteLoad
 * records the field's index per kind, Form_Load sets the check boxes from the shared PrintFlags,
 * and OK writes them back through storeFlag, which also rewrites the flag file. The index lives in
 * a static array and is read again on OK, so it must not change while the dialog is open.
 */
#include "forms/VRProp.h"

#include "core/BackgroundPanel.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "forms/PagePaths.h"
#include "forms/PrintFlags.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QSaveFile>
#include <QVBoxLayout>

namespace forms {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// An index outside the list reads as false, so callers need no range check of their own.
bool flagAt(const std::vector<bool>& flags, std::int16_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < flags.size() && flags[static_cast<std::size_t>(index)];
}

// An index outside the list is ignored; the list is not enlarged.
void setFlagAt(std::vector<bool>& flags, std::int16_t index, bool value) {
  if (index >= 0 && static_cast<std::size_t>(index) < flags.size()) flags[static_cast<std::size_t>(index)] = value;
}

QString writeFailedMessage(const QString& path) {
  switch (core::gProjekt().Sprachwahl) {
    case 2: return QStringLiteral("Le fichier %1 ne peut pas être écrit.").arg(QDir::toNativeSeparators(path));
    case 3: return QStringLiteral("Impossibile scrivere il file %1.").arg(QDir::toNativeSeparators(path));
    default: return QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(QDir::toNativeSeparators(path));
  }
}

// Sets the field's flag and rewrites the kind's file; when the file cannot be written the
// flag goes back to what is stored and the user is told.
void storeFlag(const QString& extension, std::vector<bool>& flags, std::int16_t count, std::int16_t index, bool value) {
  // Kept so that memory and file agree again if writing fails.
  const bool before = flagAt(flags, index);
  setFlagAt(flags, index, value);
  const QString path = FlagFilePath(extension);
  if (WriteFlagFile(path, flags, count)) return;
  setFlagAt(flags, index, before);
  platform::dialogs().msgBoxVLM(writeFailedMessage(path), 48, core::gProjekt().Caption);
}

}  // namespace

// Returns a reference into static storage, so callers can assign through it. Any kind other than
// VN and VR shares the slot of VA.
std::int16_t& selectedFieldIndex(const QString& kind) {
  static std::array<std::int16_t, 3> indexes{};
  if (kind == QStringLiteral("VN")) return indexes[1];
  if (kind == QStringLiteral("VR")) return indexes[2];
  return indexes[0];
}

// Writes one line per index from 0 to count inclusive, so count + 1 lines; indexes beyond the list
// are written as 0. Flags {false, true} with count 2 give 0, -1, 0.
bool WriteFlagFile(const QString& path, const std::vector<bool>& flags, std::int16_t count) {
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath())) return false;
  // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
  // leaves the previous file intact.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray content;
  for (int i = 0; i <= count; ++i) content += flagAt(flags, static_cast<std::int16_t>(i)) ? "-1\r\n" : "0\r\n";
  if (file.write(content) != content.size()) return false;
  return file.commit();
}

VRProp::VRProp(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  background_ = new core::BackgroundPanel(this);
  background_->setObjectName(QStringLiteral("SSPanBackGr"));
  layout->addWidget(background_);
  auto* inner = new QVBoxLayout(background_);
  frame_ = new QGroupBox(QStringLiteral("Rechnerisches Feld"), background_);
  auto* boxes = new QVBoxLayout(frame_);
  chkDruck_ = new QCheckBox(QStringLiteral("Bei Druck auf Original nicht drucken."), frame_);
  chkDruck_->setObjectName(QStringLiteral("chkDruck"));
  chkNull_ = new QCheckBox(QStringLiteral("Nullbetrag auch anzeigen + ausdrucken."), frame_);
  chkNull_->setObjectName(QStringLiteral("chkNull"));
  boxes->addWidget(chkDruck_);
  boxes->addWidget(chkNull_);
  inner->addWidget(frame_);
  auto* buttons = new QHBoxLayout;
  // Cancel (1) is added first and stands on the left, with the stretch pushing OK (0) to the
  // right. The same number is the position in buttons_ and the argument of cmdOkEnd_Click.
  for (int i : {1, 0}) {
    auto* button = new core::SkinnedButton(background_);
    button->setText(core::PullAmpersand(i == 0 ? QStringLiteral("&OK") : QStringLiteral("&Abbrechen")));
    button->setMinimumSize(100, 28);
    buttons->addWidget(button);
    if (i == 1) buttons->addStretch();
    connect(button, &QPushButton::clicked, this, [this, i] { cmdOkEnd_Click(i); });
    buttons_[static_cast<std::size_t>(i)] = button;
  }
  inner->addLayout(buttons);
  const core::Projekt& p = core::gProjekt();
  background_->setPicture(core::LoadSkinBitmap(p.Bgrdpic()));
  setWindowIcon(QIcon(platform::resolvePath(p.BmpsPfad() + p.Kanton() + QStringLiteral(".ICO"))));
  // 4392 x 2580 twips at 15 twips per pixel.
  setFixedSize(293, 172);
}

void VRProp::RemoteLoad(const QString& kind) {
  Form_Load(kind);
  if (core::gProjekt().hwnd) core::gProjekt().CentreForm(*this);
  exec();
}

// Replaces the constructor's fixed German captions, except OK, with those of the user's language,
// then loads the flags. The index for this kind must already be set.
void VRProp::Form_Load(const QString& kind) {
  kind_ = kind;
  setWindowTitle(text("Feldeigenschaft"));
  chkDruck_->setText(text("Feldinhalt beim Ausdruck unterdrücken"));
  chkNull_->setText(text("Nullbetrag auch anzeigen + ausdrucken"));
  buttons_[1]->setText(core::PullAmpersand(text("btnAbbrechen")));
  const std::int16_t index = selectedFieldIndex(kind);
  const PrintFlags& flags = printFlags();
  if (kind == QStringLiteral("VA")) {
    frame_->setTitle(text("Textfeld"));
    // Text fields have no flag for zero amounts, so the second box is hidden and OK does not store
    // it.
    chkNull_->setVisible(false);
    chkDruck_->setChecked(flagAt(flags.VANoPrint, index));
  } else {
    frame_->setTitle(text("Nummerisches Feld"));
    chkNull_->setVisible(true);
    const bool numeric = kind == QStringLiteral("VN");
    chkDruck_->setChecked(flagAt(numeric ? flags.VNNoPrint : flags.VRNoPrint, index));
    chkNull_->setChecked(flagAt(numeric ? flags.VNNullPrint : flags.VRNullPrint, index));
  }
  // Wider than the stored size where the captions in the user's language need it.
  setFixedSize(QSize(293, 172).expandedTo(sizeHint()));
}

void VRProp::cmdOkEnd_Click(int index) {
  // Cancel leaves both the flags in memory and the files as they were.
  if (index != 0) {
    reject();
    return;
  }
  const core::TaxForm& form = core::gTaxForm();
  PrintFlags& flags = printFlags();
  const std::int16_t field = selectedFieldIndex(kind_);
  if (kind_ == QStringLiteral("VA")) {
    storeFlag(QStringLiteral(".VAS"), flags.VANoPrint, form.AnzVA, field, chkDruck_->isChecked());
  } else if (kind_ == QStringLiteral("VN")) {
    // The two flags of a numeric field go to separate files and are stored independently: if the
    // first cannot be written, the second is still attempted.
    storeFlag(QStringLiteral(".VNS"), flags.VNNoPrint, form.AnzVN, field, chkDruck_->isChecked());
    storeFlag(QStringLiteral(".VNN"), flags.VNNullPrint, form.AnzVN, field, chkNull_->isChecked());
  } else if (kind_ == QStringLiteral("VR")) {
    storeFlag(QStringLiteral(".VRS"), flags.VRNoPrint, form.AnzVR, field, chkDruck_->isChecked());
    storeFlag(QStringLiteral(".VRN"), flags.VRNullPrint, form.AnzVR, field, chkNull_->isChecked());
  }
  // The dialog also closes as accepted after a failed write, which storeFlag has by then reported
  // and undone in memory.
  accept();
}

void VRPropRemoteLoad(const QString& kind, std::int16_t index) {
  // Must come before RemoteLoad, which reads the index to set the check boxes.
  selectedFieldIndex(kind) = index;
  VRProp dialog;
  dialog.RemoteLoad(kind);
}

}  // namespace forms
