#pragma once

#include <functional>

class QDialog;

// How the transfer windows are shown modally: exec(), or, while a hook is set (a headless
// run of the whole program), the hook instead, which answers the window as a user would.
namespace transfer {

using ModalHook = std::function<void(QDialog&)>;

void execModal(QDialog& dialog);
// Sets the hook (none: exec() again); returns the previous one.
ModalHook setModalHook(ModalHook hook);

}  // namespace transfer
