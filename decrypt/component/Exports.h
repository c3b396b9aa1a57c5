/*
 * Declares the C entry points through which a program loads and drives the component. C linkage
 * keeps their names unmangled and default visibility keeps them in the dynamic symbol table, so
 * they can be looked up by plain name.
 */
#pragma once

#include "decrypt/component/Interfaces.h"

// The exports of ImportCrypto.so (see Interfaces.h for their types).
#define IMPORTCRYPTO_EXPORT extern "C" __attribute__((visibility("default")))

IMPORTCRYPTO_EXPORT importcrypto::HRESULT DllCanUnloadNow();
IMPORTCRYPTO_EXPORT importcrypto::HRESULT DllGetClassObject(const char* clsid, const char* iid, void** object);
IMPORTCRYPTO_EXPORT importcrypto::HRESULT DllRegisterServer();
IMPORTCRYPTO_EXPORT importcrypto::HRESULT DllUnregisterServer();
IMPORTCRYPTO_EXPORT importcrypto::HRESULT DllInstall(bool install, const char* commandLine);
IMPORTCRYPTO_EXPORT importcrypto::HRESULT GetErrorInfo(std::uint32_t reserved, importcrypto::IErrorInfo** info);
IMPORTCRYPTO_EXPORT void FreeString(char* text);
