/*
 * Forwards a profit to SteuersatzVerein, with a default Currency amount as its second argument.
 */
#include "canton/fr/FrCantonLayer.h"
#include "canton/fr/FrFirmenSteuer.h"

namespace canton::fr {

double FrCantonLayer::SteuersatzVereinFR(core::Currency satzbestimmenderGewinn) {
  return SteuersatzVerein(satzbestimmenderGewinn, core::Currency());
}

}  // namespace canton::fr
