/*
 * Writes and removes the component's class entry in the settings store and finds the path of the
 * module to be entered there. Both operations work on the key from classKey within the given hive,
 * and a refused write leaves a message in the error information and returns E_FAIL.
 */
#include "decrypt/component/Registration.h"

#include "decrypt/component/ErrorInfo.h"
#include "decrypt/component/Interfaces.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace importcrypto {

namespace {

const QString kClasses = QStringLiteral("SOFTWARE\\Classes\\CLSID");

HRESULT cannotWrite() {
  setErrorInfo(QStringLiteral("The component's registration could not be written to the settings"));
  return E_FAIL;
}

}  // namespace

QString classKey() { return kClasses + QLatin1Char('\\') + QString::fromLatin1(CLSID_OrsaCryptoLib); }

HRESULT registerServer(platform::Hive hive, const QString& libraryPath) {
  platform::SettingsStore& store = platform::settings();
  const QString key = classKey();
  // The old key goes first, so that no value of an earlier registration survives below the new
  // one.
  if (store.keyExists(hive, key) && !store.deleteTree(hive, key)) return cannotWrite();
  const QString inproc = key + QStringLiteral("\\InprocServer32");
  const bool written = store.setValue(hive, key, QString(), QStringLiteral("OrsaCryptoLib Class")) &&
                       store.createKey(hive, key + QStringLiteral("\\Programmable")) &&
                       store.setValue(hive, inproc, QString(), libraryPath) &&
                       store.setValue(hive, inproc, QStringLiteral("ThreadingModel"), QStringLiteral("Apartment")) &&
                       store.setValue(hive, key + QStringLiteral("\\TypeLib"), QString(),
                                      QString::fromLatin1(LIBID_ImportCryptoLib)) &&
                       store.setValue(hive, key + QStringLiteral("\\Version"), QString(), QStringLiteral("1.0"));
  if (!written) {
    // The chain above stops at the first write that fails; what it had written so far is removed
    // again.
    store.deleteTree(hive, key);
    return cannotWrite();
  }
  return S_OK;
}

HRESULT unregisterServer(platform::Hive hive) {
  platform::SettingsStore& store = platform::settings();
  const QString key = classKey();
  // A missing key counts as success, so unregistering can be repeated.
  if (!store.keyExists(hive, key)) return S_OK;
  return store.deleteTree(hive, key) ? S_OK : cannotWrite();
}

QString modulePath() {
  Dl_info info{};
  // Looking up the address of this very function finds the module that contains it, not the
  // program that loaded it. The path is empty when the lookup fails.
  if (::dladdr(reinterpret_cast<void*>(&modulePath), &info) == 0 || !info.dli_fname) return {};
  return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
}

}  // namespace importcrypto
