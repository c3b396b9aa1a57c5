#pragma once

#include "canton/common/HelperDialog.h"

#include <QString>

#include <memory>

class QWidget;

// The helper dialogs of the main return's taxable profit (GHB.N046 with N047), rate-determining
// profit (GHB.N049) and taxable capital (GHC.N045): the shared windows under the captions of this
// build, each reading the main return's page of the open page window.
namespace canton::ar {

// The window of a dialog key in upper case ("DLGGHVN046_1", "DLGGHVN049_1", "DLGGHVN045_2");
// none for any other key.
std::unique_ptr<HelperDialog> makeHelperDialog(const QString& dialogName, QWidget* parent = nullptr);

}  // namespace canton::ar
