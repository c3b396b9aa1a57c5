/*
 * Gives a dialog its common frame, icon and background from the project's settings.
 */
#include "shell/DialogSkin.h"

#include "core/BackgroundPanel.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "platform/Paths.h"
#include "shell/FolderText.h"

#include <QDialog>
#include <QIcon>

namespace shell {

void ApplyDialogSkin(QDialog& dialog, core::BackgroundPanel& background) {
  const core::Projekt& p = core::gProjekt();
  // Replaces all earlier window flags. Qt hides a visible window when its flags change, so call
  // this before the dialog is shown.
  dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
  const QString icon = p.BmpsPfad() + p.Kanton() + QStringLiteral(".ICO");
  if (fileExists(icon)) dialog.setWindowIcon(QIcon(platform::resolvePath(icon)));
  background.setPicture(core::LoadSkinBitmap(p.Bgrdpic()));
  // Uses the size the dialog has now, so set it beforehand; lowering the panel then keeps it
  // behind the other controls.
  background.setGeometry(0, 0, dialog.width(), dialog.height());
  background.lower();
}

}  // namespace shell
