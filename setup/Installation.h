#pragma once

#include "setup/KantonCode.h"

#include <QString>

namespace setup {

// What start-up found out about the installed product and the package, for the order run.
struct Installation {
  QString dataFolder;     // without a trailing separator
  QString programFolder;  // without a trailing separator
  QString kanton;         // the parameters of the package
  QString natJur;
  QString jahr;
  QString displayName;    // "Fiskaro", "Fiskaro jur.Pers" or empty
  KantonFlags flags{};    // the cantons installed or chosen
};

}  // namespace setup
