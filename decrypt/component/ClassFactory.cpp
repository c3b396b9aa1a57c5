#include "decrypt/component/ClassFactory.h"

#include "decrypt/component/ModuleCounts.h"
#include "decrypt/component/OrsaCryptoLib.h"

#include <new>

namespace importcrypto {

namespace {

class OrsaCryptoLibFactory final : public IClassFactory {
 public:
  HRESULT QueryInterface(const char* iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (!iid || !(sameId(iid, IID_IUnknown) || sameId(iid, IID_IClassFactory))) return E_NOINTERFACE;
    *object = static_cast<IClassFactory*>(this);
    return S_OK;
  }
  // The factory lives as long as the module; its references are not counted.
  std::uint32_t AddRef() override { return 2; }
  std::uint32_t Release() override { return 1; }

  HRESULT CreateInstance(IUnknown* outer, const char* iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    auto* created = new (std::nothrow) OrsaCryptoLib();
    if (!created) return E_OUTOFMEMORY;
    const HRESULT hr = created->QueryInterface(iid, object);
    created->Release();
    return hr;
  }
  HRESULT LockServer(bool lock) override {
    if (lock)
      moduleCounts().lock();
    else
      moduleCounts().unlock();
    return S_OK;
  }
};

}  // namespace

IClassFactory& classFactory() {
  // Concurrent first requests get the same factory (a function-local static is made once).
  static OrsaCryptoLibFactory factory;
  return factory;
}

}  // namespace importcrypto
