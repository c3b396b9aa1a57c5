/*
 * Decides whether the library beside the program needs registering and, if so, calls its own
 * registration function. The file's version is read first, then an object is created through the
 * registered path and asked for its version. A failure to create the object, to get its interface
 * or to read its version leads to registration, as does a lower version. The object may come from
 * another copy of the library than the one beside the program.
 */
#include "decrypt/Registrar.h"

#include "decrypt/ComLibrary.h"
#include "decrypt/ComRuntime.h"
#include "platform/FileVersion.h"

#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace importcrypto {

namespace {

// True when the registered component reports a version at least the file's.
bool registeredIsCurrent(ComRuntime& runtime, IUnknown* object, const ComponentVersion& file) {
  void* versionObject = nullptr;
  if (failed(object->QueryInterface(IID_IVersion, &versionObject)) || !versionObject) return false;
  auto* version = static_cast<IVersion*>(versionObject);
  char* text = nullptr;
  const HRESULT hr = version->GetVersion(&text);
  // Released before the result is checked, so both outcomes give the reference back.
  version->Release();
  if (failed(hr) || !text) return false;
  const ComponentVersion registered = parseComponentVersion(QString::fromUtf8(text));
  // The text was allocated by the component, so its library frees it, after the parsing has copied
  // what it needs.
  runtime.freeString(text);
  return !(registered < file);
}

int registerLibrary(const QString& path, QTextStream& out) {
  const QString name = QString::fromLatin1(kLibraryName);
  const std::optional<ComLibrary> library = ComLibrary::load(path);
  if (!library) {
    out << "Failed to load library " << name << "\n";
    return 2;
  }
  const auto registerServer = library->function<DllRegisterServerFn>("DllRegisterServer");
  if (!registerServer) {
    out << "DllRegisterServer not found in " << name << "\n";
    return 2;
  }
  const HRESULT hr = registerServer();
  if (failed(hr)) {
    out << "Error registering " << name << ": " << takeErrorDescription(*library) << "\n" << systemMessage(hr) << "\n";
    return 2;
  }
  return 0;
}

}  // namespace

ComponentVersion parseComponentVersion(const QString& text) {
  ComponentVersion version{};
  // "3. 1.beta" becomes 3, 1, 0, 0: blanks around a number are dropped, "beta" is not a number and
  // the fourth part is missing.
  const QStringList parts = text.left(67).split(QLatin1Char('.'));
  for (qsizetype i = 0; i < parts.size() && i < 4; ++i) {
    bool ok = false;
    const uint number = parts.at(i).trimmed().toUInt(&ok);
    version.at(static_cast<std::size_t>(i)) = ok ? static_cast<std::uint16_t>(number) : 0;
  }
  return version;
}

int runRegistrar(const QString& programFile, QTextStream& out) {
  const QString path = QFileInfo(programFile).absolutePath() + QLatin1Char('/') + QString::fromLatin1(kLibraryName);
  const std::optional<platform::FileVersion> fileVersion =
      QFileInfo(path).isFile() ? platform::fileVersion(path) : std::nullopt;
  ComponentVersion file{};
  if (fileVersion)
    for (std::size_t i = 0; i < 4; ++i) file.at(i) = static_cast<std::uint16_t>(fileVersion->at(i));
  // All zeros stands for a missing file as well as for one without a readable version.
  if (file == ComponentVersion{}) {
    out << "File " << path << " not found, no registration\n";
    return 1;
  }

  const QString name = QString::fromLatin1(kLibraryName);
  // Declared outside the branches so the registered library stays loaded until the object has been
  // released.
  ComRuntime runtime;
  void* unknown = nullptr;
  if (const std::optional<ComRuntime::Failure> failure = runtime.createInstance(CLSID_OrsaCryptoLib, IID_IUnknown, &unknown)) {
    out << name << " object failed to instantiate: " << failure->text << "\nRegistering DLL.\n";
    // The message is written out before the library's registration code runs.
    out.flush();
    return registerLibrary(path, out);
  }
  auto* object = static_cast<IUnknown*>(unknown);
  void* crypto = nullptr;
  if (failed(object->QueryInterface(IID_IOrsaCryptoLib, &crypto)) || !crypto) {
    out << name << " object failed to instantiate: " << systemMessage(E_NOINTERFACE) << "\nRegistering DLL.\n";
    object->Release();
    out.flush();
    return registerLibrary(path, out);
  }
  // The query only tests that the interface is there, so its reference goes back at once.
  static_cast<IOrsaCryptoLib*>(crypto)->Release();
  const bool current = registeredIsCurrent(runtime, object, file);
  object->Release();
  if (current) {
    out << name << " is already registered\n";
    return 0;
  }
  return registerLibrary(path, out);
}

}  // namespace importcrypto
