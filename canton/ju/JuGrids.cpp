/*
 * Gives the open page its federal table regions; the layer's page argument is ignored.
 */
#include "canton/ju/JuGrids.h"
#include "canton/ju/JuCantonLayer.h"

#include "canton/common/GridRegions.h"

namespace canton::ju {

void MakeGrids() { SetOpenPageFederalGridRegions(); }

void JuCantonLayer::MakeGrids(const QString&) { ju::MakeGrids(); }

}  // namespace canton::ju
