/*
 * Holds the one installed window for the whole program; readers get a bare pointer, null until one
 * is installed.
 */
#include "canton/common/KorporationsFenster.h"

#include <utility>

namespace canton {
namespace {

std::unique_ptr<KorporationsFenster>& installed() {
  static std::unique_ptr<KorporationsFenster> fenster;
  return fenster;
}

}  // namespace

const KorporationsFenster* korporationsFenster() { return installed().get(); }

std::unique_ptr<KorporationsFenster> setKorporationsFenster(std::unique_ptr<KorporationsFenster> fenster) {
  // After the swap the parameter owns the previous window, which lives on only if the caller keeps
  // the result.
  std::swap(installed(), fenster);
  return fenster;
}

}  // namespace canton
