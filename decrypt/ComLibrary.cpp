/*
 * Wraps dlopen, dlsym and dlclose; the shared handle's deleter closes the library.
 */
#include "decrypt/ComLibrary.h"

#include <QFile>

#include <dlfcn.h>

namespace importcrypto {

// Clears an older loader error.
std::optional<ComLibrary> ComLibrary::load(const QString& path, QString* error) {
  ::dlerror();
  // RTLD_NOW makes an unresolved symbol fail here, not at a later call into the library.
  void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    if (error) {
      const char* text = ::dlerror();
      *error = text ? QString::fromLocal8Bit(text) : QStringLiteral("cannot load %1").arg(path);
    }
    return std::nullopt;
  }
  return ComLibrary(handle);
}

ComLibrary::ComLibrary(void* handle) : handle_(handle, [](void* h) { ::dlclose(h); }) {}

void* ComLibrary::symbol(const char* name) const { return ::dlsym(handle_.get(), name); }

}  // namespace importcrypto
