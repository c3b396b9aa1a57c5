#pragma once

#include <QString>

#include <functional>

// The file dialogs of the letter and list editors. Each remembers its folder and file per
// document kind (RunState::gEditorKind) under the product key. The save dialog leaves an
// existing file of the chosen name in place: the caller replaces it through a temporary
// file, so a failed write keeps the user's file.
namespace core {

// Ask before overwriting, hide the read-only box, keep the current folder, path and file
// must exist, no read-only result, explorer style, do not resolve shortcuts.
inline constexpr int kFileDialogFlags = 1611790;

// Carries the single letter's remembered folder and file over from their older names
// without the kind letter, for the canton given; installed by the return's file handling.
// Called before the dialog reads them while one of the two is still empty for the user.
void setMigrateBriefEinzelKeys(std::function<void(const QString& canton)> hook);

// The chosen ".grd" list file, or an empty text when cancelled.
QString ChooseGridListFile(bool save, const QString& proposedName);

// The chosen ".rtf" letter template, or an empty text when cancelled. The canton names the
// single letter's remembered values.
QString ChooseRtfTemplateFile(bool save, const QString& proposedName, const QString& canton);

}  // namespace core
