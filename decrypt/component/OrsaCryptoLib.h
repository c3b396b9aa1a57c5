#pragma once

#include "decrypt/component/Interfaces.h"

#include <QString>

#include <atomic>
#include <optional>

namespace importcrypto {

inline constexpr const char* kComponentVersion = "1.1.2.6";

// The component's one class: decrypts an encrypted import file into a file or an XML document
// with the object's pass phrase, and tells its version.
class OrsaCryptoLib final : public IOrsaCryptoLib, public IVersion, public ISupportErrorInfo {
 public:
  // A new object, starting with the default pass phrase, one reference held by the caller.
  OrsaCryptoLib();
  ~OrsaCryptoLib();
  OrsaCryptoLib(const OrsaCryptoLib&) = delete;
  OrsaCryptoLib& operator=(const OrsaCryptoLib&) = delete;

  HRESULT QueryInterface(const char* iid, void** object) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;

  HRESULT put_Password(const char* password) override;
  HRESULT DecryptToFile(const char* inputFileName, const char* outputFileName, bool* success) override;
  HRESULT DecryptToDomDocument(const char* inputFileName, DomDocument* domDocument, bool* status) override;

  HRESULT GetVersion(char** version) override;

  HRESULT InterfaceSupportsErrorInfo(const char* iid) override;

 private:
  std::optional<QString> passphrase_;
  std::atomic<std::uint32_t> references_{1};
};

}  // namespace importcrypto
