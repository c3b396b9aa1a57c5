#pragma once

#include "decrypt/ComLibrary.h"
#include "decrypt/component/Interfaces.h"

#include <QString>

#include <vector>

namespace importcrypto {

// Result codes of creating an object by its class.
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);
constexpr HRESULT ERROR_MOD_NOT_FOUND_RESULT = static_cast<HRESULT>(0x8007007Eu);
constexpr HRESULT ERROR_PROC_NOT_FOUND_RESULT = static_cast<HRESULT>(0x8007007Fu);

// The system's text for a result code.
QString systemMessage(HRESULT code);

// Creates objects of registered classes: the library recorded under InprocServer32 of the
// class (the user's record first, then the machine's) is loaded and asked for the class's
// factory. Loaded libraries stay loaded while the runtime lives.
class ComRuntime {
 public:
  struct Failure {
    HRESULT code;
    QString text;  // the system's text for the failure
  };

  // The object's interface in `object`; on failure nothing, and the failure.
  std::optional<Failure> createInstance(const char* clsid, const char* iid, void** object);

  // Frees a text the library of the last created object handed out.
  void freeString(char* text) const;

 private:
  std::vector<ComLibrary> libraries_;
};

// The description a library's last failed call left on this thread; empty when none.
QString takeErrorDescription(const ComLibrary& library);

}  // namespace importcrypto
