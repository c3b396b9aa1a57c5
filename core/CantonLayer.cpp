#include "core/CantonLayer.h"

#include "core/ValueStore.h"

namespace core {
namespace {

std::unique_ptr<CantonLayer>& installed() {
  static auto layer = std::make_unique<CantonLayer>();
  return layer;
}

// Sets gParentFormBusy for its lifetime, also when the hook throws.
class ParentFormBusy {
 public:
  ParentFormBusy() { valueStore().gParentFormBusy = true; }
  ~ParentFormBusy() { valueStore().gParentFormBusy = false; }
  ParentFormBusy(const ParentFormBusy&) = delete;
  ParentFormBusy& operator=(const ParentFormBusy&) = delete;
};

}  // namespace

void CantonLayer::KantonKalk(bool, bool, bool&, const QString&) {}

void CantonLayer::KantonWriteUebergabe(const QString&) {}

void CantonLayer::ParentFormLoad(const QString&) { const ParentFormBusy busy; }

void CantonLayer::ParentFormUpdate(const QString&, const QString&) {}

void CantonLayer::MakeLinkedFields(const QString&, bool) {}
void CantonLayer::ErsteLetzteFelder(const QString&) {}
void CantonLayer::KantonLesen(const QString&, const QString&) {}
void CantonLayer::LesenHauptformular() {}
void CantonLayer::MakeGrids() {}
void CantonLayer::KalkHauptformular() {}
std::optional<std::array<std::int16_t, 3>> CantonLayer::AnzahlFelder(const QString&) { return std::nullopt; }
void CantonLayer::MakeMenuFormulare() {}
void CantonLayer::MakeTaxForms(const QString&, const QString&, std::int32_t) {}
void CantonLayer::ClearAllKanton() {}

CantonLayer& cantonLayer() { return *installed(); }

std::unique_ptr<CantonLayer> setCantonLayer(std::unique_ptr<CantonLayer> layer) {
  auto previous = std::move(installed());
  installed() = layer ? std::move(layer) : std::make_unique<CantonLayer>();
  return previous;
}

}  // namespace core
