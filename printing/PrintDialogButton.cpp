/*
 * Makes a fixed-size skinned button owned by its parent; an empty text leaves the caption unset.
 */
#include "printing/PrintDialogButton.h"

namespace printing {

core::SkinnedButton* PrintDialogButton(QWidget* parent, QSize size, const QString& text) {
  core::SkinRules rules;
  rules.reloadFaces = true;
  auto* button = new core::SkinnedButton(rules, parent);
  button->setFixedSize(size);
  if (!text.isEmpty()) button->setText(text);
  return button;
}

}  // namespace printing
