#pragma once

#include "core/Menus.h"
#include "shell/MenuModel.h"

#include <QString>

namespace canton_tests {

// The deadline control's menu entry of the key made the current one, as the dispatcher makes it.
inline void chooseDeadlineMenu(const char* key) {
  core::Menu entry;
  entry.key = QLatin1String(key);
  entry.Caption = QStringLiteral("&Contrôle des délais");
  shell::menuState().current = entry;
}

}  // namespace canton_tests
