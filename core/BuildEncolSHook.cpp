/*
 * Keeps one process-wide hook that callBuildEncolS runs, handing back the hook's own result, or
 * success when none is set.
 */
#include "core/BuildEncolSHook.h"

namespace core {
namespace {

BuildEncolSFunction& installedHook() {
  static BuildEncolSFunction hook;
  return hook;
}

}  // namespace

void setBuildEncolSHook(BuildEncolSFunction hook) { installedHook() = std::move(hook); }

platform::DbResult<void> callBuildEncolS(platform::Database& kundeDb) {
  if (!installedHook()) return {};
  return installedHook()(kundeDb);
}

}  // namespace core
