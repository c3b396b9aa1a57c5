/*
 * Turns a class identifier into a live object by way of the settings store, the library named
 * there and that library's class factory. Each library that exports the factory function is kept
 * in a list, so code behind the objects handed out stays mapped while the runtime lives. The free
 * functions turn result codes and a library's per-thread error object into text.
 */
#include "decrypt/ComRuntime.h"

#include "platform/SettingsStore.h"

#include <cstring>

namespace importcrypto {

QString systemMessage(HRESULT code) {
  // The unsigned cast lets the code match the labels above 0x7FFFFFFF.
  switch (static_cast<std::uint32_t>(code)) {
    case 0x00000000u: return QStringLiteral("The operation completed successfully.");
    case 0x80004005u: return QStringLiteral("Unspecified error");
    case 0x80004003u: return QStringLiteral("Invalid pointer");
    case 0x80004002u: return QStringLiteral("No such interface supported");
    case 0x8007000Eu: return QStringLiteral("Not enough memory resources are available to complete this operation.");
    case 0x80040110u: return QStringLiteral("Class does not support aggregation (or class object is remote)");
    case 0x80040111u: return QStringLiteral("ClassFactory cannot supply requested class");
    case 0x80040154u: return QStringLiteral("Class not registered");
    case 0x80020009u: return QStringLiteral("Exception occurred.");
    case 0x8007007Eu: return QStringLiteral("The specified module could not be found.");
    case 0x8007007Fu: return QStringLiteral("The specified procedure could not be found.");
    default: break;
  }
  // Codes of the form 0x8007nnnn carry an error number in their low half: 0x80070002 gives the
  // text of strerror(2). The table goes first, so 0x8007000E keeps its memory text instead of that
  // of strerror(14).
  if ((static_cast<std::uint32_t>(code) & 0xFFFF0000u) == 0x80070000u)
    return QString::fromLocal8Bit(std::strerror(static_cast<int>(code & 0xFFFF)));
  return QStringLiteral("Unknown error 0x%1").arg(static_cast<std::uint32_t>(code), 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<ComRuntime::Failure> ComRuntime::createInstance(const char* clsid, const char* iid, void** object) {
  if (!object) return Failure{E_POINTER, systemMessage(E_POINTER)};
  *object = nullptr;
  const QString key = QStringLiteral("SOFTWARE\\Classes\\CLSID\\%1\\InprocServer32").arg(QString::fromLatin1(clsid));
  platform::SettingsStore& store = platform::settings();
  std::optional<QString> path = store.value(platform::Hive::CurrentUser, key, QString());
  // An empty user record counts as none and falls through to the machine's.
  if (!path || path->isEmpty()) path = store.value(platform::Hive::LocalMachine, key, QString());
  if (!path || path->isEmpty()) return Failure{REGDB_E_CLASSNOTREG, systemMessage(REGDB_E_CLASSNOTREG)};
  QString loadError;
  std::optional<ComLibrary> library = ComLibrary::load(*path, &loadError);
  if (!library) return Failure{ERROR_MOD_NOT_FOUND_RESULT, loadError};
  const auto getClassObject = library->function<DllGetClassObjectFn>("DllGetClassObject");
  if (!getClassObject) return Failure{ERROR_PROC_NOT_FOUND_RESULT, systemMessage(ERROR_PROC_NOT_FOUND_RESULT)};
  // Kept before the factory is asked: the local copy goes on return, and without this one the
  // object's code would be unmapped under the caller.
  libraries_.push_back(*library);
  void* factoryObject = nullptr;
  HRESULT hr = getClassObject(clsid, IID_IClassFactory, &factoryObject);
  if (failed(hr) || !factoryObject) return Failure{failed(hr) ? hr : E_POINTER, systemMessage(hr)};
  auto* factory = static_cast<IClassFactory*>(factoryObject);
  hr = factory->CreateInstance(nullptr, iid, object);
  // Released whether or not the creation succeeded; a created object holds its own reference.
  factory->Release();
  if (failed(hr)) return Failure{hr, systemMessage(hr)};
  return std::nullopt;
}

void ComRuntime::freeString(char* text) const {
  // The last library in the list is taken as the text's owner, so free a text before creating an
  // object from another library.
  if (!text || libraries_.empty()) return;
  if (const auto free = libraries_.back().function<FreeStringFn>("FreeString")) free(text);
}

QString takeErrorDescription(const ComLibrary& library) {
  const auto getErrorInfo = library.function<GetErrorInfoFn>("GetErrorInfo");
  const auto freeString = library.function<FreeStringFn>("FreeString");
  if (!getErrorInfo || !freeString) return {};
  IErrorInfo* info = nullptr;
  // The component hands its error over once, so a second call finds none and returns an empty
  // text.
  if (getErrorInfo(0, &info) != S_OK || !info) return {};
  char* text = nullptr;
  QString description;
  if (info->GetDescription(&text) == S_OK && text) description = QString::fromUtf8(text);
  freeString(text);
  info->Release();
  return description;
}

}  // namespace importcrypto
