// The library's exported functions, by the names COM callers look up.
#include "decrypt/component/Exports.h"

#include "decrypt/component/ClassFactory.h"
#include "decrypt/component/ErrorInfo.h"
#include "decrypt/component/ModuleCounts.h"
#include "decrypt/component/Registration.h"

using namespace importcrypto;

HRESULT DllCanUnloadNow() { return moduleCounts().canUnload() ? S_OK : S_FALSE; }

HRESULT DllGetClassObject(const char* clsid, const char* iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (!sameId(clsid, CLSID_OrsaCryptoLib)) return CLASS_E_CLASSNOTAVAILABLE;
  return classFactory().QueryInterface(iid, object);
}

HRESULT DllRegisterServer() {
  return registerServer(platform::Hive::LocalMachine, modulePath());
}

HRESULT DllUnregisterServer() { return unregisterServer(platform::Hive::LocalMachine); }

// "user" (in any letter case) registers for the current user only; anything else for the
// machine. A failed registration is taken back.
HRESULT DllInstall(bool install, const char* commandLine) {
  const bool perUser = commandLine && QString::fromUtf8(commandLine).compare(QLatin1String("user"), Qt::CaseInsensitive) == 0;
  const platform::Hive hive = perUser ? platform::Hive::CurrentUser : platform::Hive::LocalMachine;
  if (!install) return unregisterServer(hive);
  const HRESULT hr = registerServer(hive, modulePath());
  if (failed(hr)) unregisterServer(hive);
  return hr;
}

HRESULT GetErrorInfo(std::uint32_t, IErrorInfo** info) { return takeErrorInfo(info); }

void FreeString(char* text) { freeString(text); }
