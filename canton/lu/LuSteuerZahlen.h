#pragma once

#include "canton/common/WindowNumbers.h"
#include "core/Currency.h"

#include <QString>

// How the Lucerne computation windows read and write their numbers.
namespace canton::lu {

// A shown text's leading number without its thousands apostrophes, 0 for none.
double zahl(const QString& text);

}  // namespace canton::lu
