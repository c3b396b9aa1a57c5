// A registered component of another version: its one class reports the version that the
// environment variable FAKE_COMPONENT_VERSION holds.
#include "decrypt/component/Interfaces.h"

#include <cstdlib>
#include <cstring>

namespace {

using namespace importcrypto;

class Versioned final : public IVersion {
 public:
  HRESULT QueryInterface(const char* iid, void** object) override {
    *object = nullptr;
    if (!(matches(iid, IID_IUnknown) || matches(iid, IID_IVersion) || matches(iid, IID_IOrsaCryptoLib))) return E_NOINTERFACE;
    *object = this;
    return S_OK;
  }
  std::uint32_t AddRef() override { return 1; }
  std::uint32_t Release() override { return 1; }
  HRESULT GetVersion(char** version) override {
    const char* text = std::getenv("FAKE_COMPONENT_VERSION");
    *version = strdup(text ? text : "");
    return S_OK;
  }

 private:
  static bool matches(const char* a, const char* b) { return a && strcasecmp(a, b) == 0; }
};

class Factory final : public IClassFactory {
 public:
  HRESULT QueryInterface(const char*, void** object) override {
    *object = this;
    return S_OK;
  }
  std::uint32_t AddRef() override { return 1; }
  std::uint32_t Release() override { return 1; }
  HRESULT CreateInstance(IUnknown*, const char* iid, void** object) override {
    static Versioned versioned;
    return versioned.QueryInterface(iid, object);
  }
  HRESULT LockServer(bool) override { return S_OK; }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) HRESULT DllGetClassObject(const char*, const char*, void** object) {
  static Factory factory;
  *object = &factory;
  return S_OK;
}

extern "C" __attribute__((visibility("default"))) void FreeString(char* text) { std::free(text); }
