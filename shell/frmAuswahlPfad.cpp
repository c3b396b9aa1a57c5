/*
 * Asks one of two questions in the same small dialog with two radio buttons: gAuswahlModus 1 asks
 * for the data folder, other values ask for the language. The constructor labels the buttons for
 * the mode and the OK handler tests the mode again, so it must not change while the dialog is
 * open. Nothing is returned to the caller: the choice is left in the shared project object, and
 * the language also goes into the registry.
 */
#include "shell/frmAuswahlPfad.h"

#include "core/BackgroundPanel.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "shell/CopyDataFolder.h"
#include "shell/DataFolderLayout.h"
#include "shell/DialogSkin.h"
#include "shell/FolderText.h"
#include "shell/Menu_Mdi.h"
#include "shell/ShellState.h"
#include "shell/TestEnvironment.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace shell {
namespace {

constexpr int kDataFolderMode = 1;

// Appends the kind to the setting name: base DB_Pfad with NatJur "N" gives DB_Pfad_N.
QString kindName(const char* base) { return QLatin1String(base) + QLatin1Char('_') + core::gProjekt().NatJur; }

QString serverFolderSetting() {
  return core::ReadRegValueOld(core::regKeys().gRegKeyRoot, kindName("SERVER_DB_Pfad"), core::gProjekt().DbPfad,
                               QStringLiteral("SERVER_DB_Pfad"));
}

QString localFolderSetting() {
  return core::ReadRegValueOld(core::regKeys().gRegKeyRoot, kindName("DB_Pfad"), core::gProjekt().DbPfad,
                               QStringLiteral("DB_Pfad"));
}

}  // namespace

frmAuswahlPfad::frmAuswahlPfad(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      label_(new QLabel(QStringLiteral("Steuererklärung"), this)),
      frame_(new QGroupBox(this)),
      ok_(new core::SkinnedButton(this)) {
  setFixedSize(380, 200);
  ApplyDialogSkin(*this, *background_);
  setWindowTitle(core::gProjekt().Caption);
  label_->setGeometry(16, 10, 348, 32);
  label_->setWordWrap(true);
  frame_->setGeometry(16, 46, 348, 96);
  // Puts the buttons at y 24 and 58. Their common parent makes them exclusive, so checking one
  // unchecks the other.
  for (std::size_t i = 0; i < options_.size(); ++i) {
    options_[i] = new QRadioButton(frame_);
    options_[i]->setGeometry(16, 24 + 34 * static_cast<int>(i), 320, 24);
  }
  options_[0]->setChecked(true);
  ok_->setText(QStringLiteral("OK"));
  ok_->setGeometry(264, 156, 100, 30);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &frmAuswahlPfad::cmdOK_Click);

  if (shellState().gAuswahlModus == kDataFolderMode) {
    label_->setText(core::GetSprachText(QStringLiteral("Wählen Sie bitte den Datenbankpfad aus.")));
    options_[0]->setText(core::gProjekt().DbPfad);
    options_[1]->setText(serverFolderSetting());
  } else {
    label_->setText(QStringLiteral("Wählen Sie Ihre Sprache\nSélectionnez votre langue"));
    options_[0]->setText(QStringLiteral("Deutsch"));
    options_[1]->setText(QStringLiteral("Français"));
  }
  core::gProjekt().CentreScreen(*this);
}

void frmAuswahlPfad::cmdOK_Click() {
  core::Projekt& p = core::gProjekt();
  if (shellState().gAuswahlModus == kDataFolderMode) {
    if (options_[0]->isChecked())
      takeLocalFolder();
    else
      takeServerFolder();
    // Joins the parts without a separator after DbPfad, so the folder must be taken first and end
    // in one. C:/D/ with canton ZH, key K and kind N gives C:/D/ZH/KN.MDB.
    p.Proj_DB = p.DbPfad + p.Kanton() + QLatin1Char('/') + p.ProjektKey() + p.NatJur + QStringLiteral(".MDB");
  } else {
    p.Sprachwahl = options_[0]->isChecked() ? 1 : 2;
    core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("SPRACHE"),
                        QString::number(p.Sprachwahl));
  }
  accept();
}

void frmAuswahlPfad::takeLocalFolder() {
  core::Projekt& p = core::gProjekt();
  p.DbPfad = localFolderSetting();
  if (p.TestVersion) p.DbPfad = TestEnvironmentLine(2);
  // Comes last so that the separator is added to the test folder as well as to the registry one.
  p.DbPfad = withTrailingSeparator(p.DbPfad);
}

void frmAuswahlPfad::takeServerFolder() {
  const QString server = withTrailingSeparator(serverFolderSetting());
  // Read before DbPfad is switched below, because the setting is looked up with the current DbPfad
  // as an argument.
  const QString local = withTrailingSeparator(localFolderSetting());
  CopyDataFolder(MappedFolder(local), MappedFolder(server));
  core::gProjekt().DbPfad = server;
}

void ShowAuswahlPfad() {
  frmAuswahlPfad dialog(loadedMenuMdi());
  dialog.exec();
}

}  // namespace shell
