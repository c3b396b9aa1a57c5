#pragma once

// The tools that the canton layer opens for the shell's commands: the tax multiplier window.
namespace canton {

void installToolTargets();

}  // namespace canton
