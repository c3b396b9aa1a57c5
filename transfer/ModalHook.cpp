/*
 * Shows a dialog through a replaceable function kept in a function-local static, falling back to
 * exec() while it is empty.
 */
#include "transfer/ModalHook.h"

#include <QDialog>

namespace transfer {
namespace {

ModalHook& hook() {
  static ModalHook installed;
  return installed;
}

}  // namespace

void execModal(QDialog& dialog) {
  if (hook())
    hook()(dialog);
  else
    dialog.exec();
}

ModalHook setModalHook(ModalHook next) {
  ModalHook previous = std::move(hook());
  hook() = std::move(next);
  return previous;
}

}  // namespace transfer
