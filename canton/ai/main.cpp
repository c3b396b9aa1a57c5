/*
 * Starts the Appenzell Innerrhoden program by handing the shared runner its identity, canton layer
 * and company computation.
 */
#include "canton/ai/AiCantonLayer.h"
#include "canton/ai/AiFirmenBerechnung.h"
#include "canton/common/StartBuild.h"

int main(int argc, char* argv[]) {
  return canton::RunBuild(argc, argv, canton::ai::appenzellInnerrhodenIdentity(), std::make_unique<canton::ai::AiCantonLayer>(),
                          std::make_unique<canton::ai::AiFirmenBerechnung>());
}
