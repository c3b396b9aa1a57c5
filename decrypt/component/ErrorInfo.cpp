/*
 * Keeps the last error description for each thread and hands it out once, as a reference-counted
 * object. A failing method sets the text, and the caller on the same thread takes it, which
 * empties the slot. Texts leave as malloc copies that freeString releases.
 */
#include "decrypt/component/ErrorInfo.h"

#include "decrypt/component/ModuleCounts.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace importcrypto {

namespace {

thread_local std::optional<QString> threadError;

// One description, with the null interface identifier and no source.
class ErrorInfoObject final : public IErrorInfo {
 public:
  // Counted among the module's objects until the destructor runs.
  explicit ErrorInfoObject(QString description) : description_(std::move(description)) { moduleCounts().addObject(); }
  ~ErrorInfoObject() { moduleCounts().removeObject(); }

  HRESULT QueryInterface(const char* iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (!iid || !(sameId(iid, IID_IUnknown) || sameId(iid, IID_IErrorInfo))) return E_NOINTERFACE;
    AddRef();
    *object = static_cast<IErrorInfo*>(this);
    return S_OK;
  }
  std::uint32_t AddRef() override { return ++references_; }
  std::uint32_t Release() override {
    // The count is kept in a local because the member is gone after the delete.
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT GetDescription(char** description) override {
    if (!description) return E_POINTER;
    *description = copyString(description_);
    return *description ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT GetGUID(char** guid) override {
    if (!guid) return E_POINTER;
    *guid = copyString(QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
    return *guid ? S_OK : E_OUTOFMEMORY;
  }

 private:
  QString description_;
  // Starts at one: the reference that takeErrorInfo gives its caller.
  std::atomic<std::uint32_t> references_{1};
};

}  // namespace

void setErrorInfo(const QString& description) { threadError = description; }

void clearErrorInfo() { threadError.reset(); }

HRESULT takeErrorInfo(IErrorInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  // An empty description still counts as an error; only an unset slot gives S_FALSE.
  if (!threadError) return S_FALSE;
  *info = new (std::nothrow) ErrorInfoObject(*threadError);
  // Emptied even when the allocation failed, so the error is not reported again.
  threadError.reset();
  return *info ? S_OK : E_OUTOFMEMORY;
}

char* copyString(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  auto* copy = static_cast<char*>(std::malloc(static_cast<std::size_t>(utf8.size()) + 1));
  // The extra byte is the terminating NUL that QByteArray keeps after its data: "é" is two bytes
  // in UTF-8 and takes three.
  if (copy) std::memcpy(copy, utf8.constData(), static_cast<std::size_t>(utf8.size()) + 1);
  return copy;
}

void freeString(char* text) { std::free(text); }

}  // namespace importcrypto
