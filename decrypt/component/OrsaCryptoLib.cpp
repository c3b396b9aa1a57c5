/*
 * Implements the component's object, which decrypts a file with its stored pass phrase and passes
 * the bytes on to an output file or an XML document. A decrypting call checks its result pointer,
 * sets the result to false and clears the old error information; the result becomes true only at
 * the very end. Failures on the way go through fail, which stores the message and returns the
 * code. The object counts its references and is itself counted in moduleCounts while it lives.
 */
#include "decrypt/component/OrsaCryptoLib.h"

#include "decrypt/component/DefaultPassphrase.h"
#include "decrypt/component/ErrorInfo.h"
#include "decrypt/component/FileDecryption.h"
#include "decrypt/component/ModuleCounts.h"
#include "decrypt/component/PlainOutput.h"

namespace importcrypto {

namespace {

HRESULT fail(HRESULT code, const QString& message) {
  setErrorInfo(message);
  return code;
}

HRESULT fail(const DecryptFailure& failure) { return fail(failure.code, failure.message); }

}  // namespace

OrsaCryptoLib::OrsaCryptoLib() : passphrase_(defaultPassphrase()) { moduleCounts().addObject(); }

OrsaCryptoLib::~OrsaCryptoLib() { moduleCounts().removeObject(); }

// IUnknown is a base three times over, so it is answered through IOrsaCryptoLib: the same object
// then gives the same IUnknown pointer each time. A successful query adds a reference that the
// caller must release.
HRESULT OrsaCryptoLib::QueryInterface(const char* iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (!iid) return E_NOINTERFACE;
  if (sameId(iid, IID_IUnknown) || sameId(iid, IID_IOrsaCryptoLib))
    *object = static_cast<IOrsaCryptoLib*>(this);
  else if (sameId(iid, IID_IVersion))
    *object = static_cast<IVersion*>(this);
  else if (sameId(iid, IID_ISupportErrorInfo))
    *object = static_cast<ISupportErrorInfo*>(this);
  else
    return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

std::uint32_t OrsaCryptoLib::AddRef() { return ++references_; }

std::uint32_t OrsaCryptoLib::Release() {
  // Kept in a local because the object may be gone when the value is returned.
  const std::uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT OrsaCryptoLib::put_Password(const char* password) {
  // Null becomes an empty pass phrase, which still counts as one being set.
  passphrase_ = QString::fromUtf8(password ? password : "");
  return S_OK;
}

HRESULT OrsaCryptoLib::DecryptToFile(const char* inputFileName, const char* outputFileName, bool* success) {
  if (!success) return E_POINTER;
  *success = false;
  clearErrorInfo();
  const QString input = QString::fromUtf8(inputFileName ? inputFileName : "");
  const QString output = QString::fromUtf8(outputFileName ? outputFileName : "");
  const Decrypted decrypted = decryptFileToBuffer(input, passphrase_);
  if (decrypted.failure) return fail(*decrypted.failure);
  // An XML file must parse before it is written: a damaged file or a wrong pass phrase
  // decrypts without complaint into garbage.
  if (output.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) {
    xmlDoc* document = parsePlainXml(decrypted.plain);
    if (!document) return fail(damaged(input, "Failed to parse XML"));
    // The document served only as a test; the file gets the decrypted bytes unchanged.
    xmlFreeDoc(document);
  }
  if (const std::optional<DecryptFailure> failure = writePlainFile(output, decrypted.plain)) return fail(*failure);
  *success = true;
  return S_OK;
}

HRESULT OrsaCryptoLib::DecryptToDomDocument(const char* inputFileName, DomDocument* domDocument, bool* status) {
  if (!status) return E_POINTER;
  *status = false;
  clearErrorInfo();
  if (!domDocument)
    return fail(DISP_E_EXCEPTION,
                QStringLiteral("DomDocument Parameter does not implements IXMLDOMDocument interface"));
  const QString input = QString::fromUtf8(inputFileName ? inputFileName : "");
  const Decrypted decrypted = decryptFileToBuffer(input, passphrase_);
  if (decrypted.failure) return fail(*decrypted.failure);
  xmlDoc* document = parsePlainXml(decrypted.plain);
  if (!document) return fail(damaged(input, "Failed to parse XML"));
  // The caller's earlier document is freed only once the new one has parsed, so a failed call
  // leaves it in place.
  if (domDocument->document) xmlFreeDoc(domDocument->document);
  domDocument->document = document;
  *status = true;
  return S_OK;
}

HRESULT OrsaCryptoLib::GetVersion(char** version) {
  if (!version) return E_POINTER;
  *version = copyString(QString::fromLatin1(kComponentVersion));
  return *version ? S_OK : E_OUTOFMEMORY;
}

HRESULT OrsaCryptoLib::InterfaceSupportsErrorInfo(const char* iid) {
  return iid && sameId(iid, IID_IOrsaCryptoLib) ? S_OK : S_FALSE;
}

}  // namespace importcrypto
