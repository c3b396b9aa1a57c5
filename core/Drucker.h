#pragma once

#include <QString>

// The current print job, as far as the page preparation fills it.
namespace core {

struct Drucker {
  // The address fields of the page being printed: three-digit indices, each followed by a
  // blank ("000 036 ").
  QString OhneAdrVAs;
  QString OhneAdrVNs;
};

Drucker& gDrucker();
void resetDrucker();

}  // namespace core
