#pragma once

#include "decrypt/component/Exports.h"
#include "decrypt/component/Interfaces.h"
#include "tests/support/CoreFixture.h"

#include <QFile>
#include <QString>

namespace testing_support {

inline QString decryptFixture(const QString& name) {
  return QStringLiteral(FISKARO_SOURCE_DIR "/tests/decrypt/fixtures/") + name;
}

inline QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pass phrase the fixture script encrypted the default fixtures with.
inline const char* kFixturePhrase = "Fixture-Phrase-0123456789abcdefg";

// An object of the component made through its exported factory, released at the end.
class CryptoObject {
 public:
  CryptoObject() {
    void* factory = nullptr;
    if (DllGetClassObject(importcrypto::CLSID_OrsaCryptoLib, importcrypto::IID_IClassFactory, &factory) ==
        importcrypto::S_OK) {
      void* object = nullptr;
      static_cast<importcrypto::IClassFactory*>(factory)->CreateInstance(nullptr, importcrypto::IID_IOrsaCryptoLib,
                                                                        &object);
      static_cast<importcrypto::IClassFactory*>(factory)->Release();
      crypto_ = static_cast<importcrypto::IOrsaCryptoLib*>(object);
    }
  }
  ~CryptoObject() {
    if (crypto_) crypto_->Release();
  }
  CryptoObject(const CryptoObject&) = delete;
  CryptoObject& operator=(const CryptoObject&) = delete;
  importcrypto::IOrsaCryptoLib* operator->() const { return crypto_; }
  explicit operator bool() const { return crypto_ != nullptr; }

 private:
  importcrypto::IOrsaCryptoLib* crypto_ = nullptr;
};

// The description the last failed call left ("" when none), taken.
inline QString lastError() {
  importcrypto::IErrorInfo* info = nullptr;
  if (GetErrorInfo(0, &info) != importcrypto::S_OK || !info) return {};
  char* text = nullptr;
  info->GetDescription(&text);
  const QString description = QString::fromUtf8(text ? text : "");
  FreeString(text);
  info->Release();
  return description;
}

}  // namespace testing_support
