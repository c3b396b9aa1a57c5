#pragma once

#include "decrypt/component/ResultCodes.h"

#include <libxml/tree.h>

#include <cstdint>

// The component's interfaces as plain C++ classes. Class and interface identifiers are their
// registry texts ("{657002D7-...}"), compared without regard to case. Texts are UTF-8.
namespace importcrypto {

inline constexpr const char* CLSID_OrsaCryptoLib = "{657002D7-649A-465A-BE63-75D5C59BCC9C}";
inline constexpr const char* LIBID_ImportCryptoLib = "{1DFC484A-AE41-47FA-A1B6-04D438316469}";
inline constexpr const char* IID_IUnknown = "{00000000-0000-0000-C000-000000000046}";
inline constexpr const char* IID_IClassFactory = "{00000001-0000-0000-C000-000000000046}";
inline constexpr const char* IID_ISupportErrorInfo = "{DF0B3D60-548F-101B-8E65-08002B2BD119}";
inline constexpr const char* IID_IErrorInfo = "{1CF2B120-547D-101B-8E65-08002B2BD119}";
inline constexpr const char* IID_IOrsaCryptoLib = "{D5DB3498-5994-4F22-B5DD-EE3FCA3BCAEA}";
inline constexpr const char* IID_IVersion = "{163E63CE-6F3A-46ED-9C06-9F5EC4BFB5BA}";

// True when the two identifier texts name the same identifier.
bool sameId(const char* a, const char* b);

class IUnknown {
 public:
  virtual HRESULT QueryInterface(const char* iid, void** object) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

class IClassFactory : public IUnknown {
 public:
  virtual HRESULT CreateInstance(IUnknown* outer, const char* iid, void** object) = 0;
  virtual HRESULT LockServer(bool lock) = 0;

 protected:
  ~IClassFactory() = default;
};

// The caller's XML document: the component puts the loaded document into `document` (freeing
// one held before); the caller frees it with xmlFreeDoc.
struct DomDocument {
  xmlDoc* document = nullptr;
};

class IOrsaCryptoLib : public IUnknown {
 public:
  virtual HRESULT put_Password(const char* password) = 0;
  virtual HRESULT DecryptToFile(const char* inputFileName, const char* outputFileName, bool* success) = 0;
  virtual HRESULT DecryptToDomDocument(const char* inputFileName, DomDocument* domDocument, bool* status) = 0;

 protected:
  ~IOrsaCryptoLib() = default;
};

class IVersion : public IUnknown {
 public:
  // The version text, owned by the caller (free it with FreeString).
  virtual HRESULT GetVersion(char** version) = 0;

 protected:
  ~IVersion() = default;
};

class ISupportErrorInfo : public IUnknown {
 public:
  virtual HRESULT InterfaceSupportsErrorInfo(const char* iid) = 0;

 protected:
  ~ISupportErrorInfo() = default;
};

class IErrorInfo : public IUnknown {
 public:
  virtual HRESULT GetDescription(char** description) = 0;
  virtual HRESULT GetGUID(char** guid) = 0;

 protected:
  ~IErrorInfo() = default;
};

// The exports of the component's library, by name.
using DllCanUnloadNowFn = HRESULT (*)();
using DllGetClassObjectFn = HRESULT (*)(const char* clsid, const char* iid, void** object);
using DllInstallFn = HRESULT (*)(bool install, const char* commandLine);
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();
// The error information of the calling thread's last failed call (S_FALSE and null when there
// is none); taking it clears it.
using GetErrorInfoFn = HRESULT (*)(std::uint32_t reserved, IErrorInfo** info);
// Frees a text the component handed out.
using FreeStringFn = void (*)(char* text);

}  // namespace importcrypto
