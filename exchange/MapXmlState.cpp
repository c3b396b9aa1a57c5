/*
 * Hands out the writer's single shared state and clears it in place.
 */
#include "exchange/MapXmlState.h"

namespace exchange {

MapXmlState& mapXmlState() {
  static MapXmlState state;
  return state;
}

void resetMapXmlState() { mapXmlState() = MapXmlState(); }

}  // namespace exchange
