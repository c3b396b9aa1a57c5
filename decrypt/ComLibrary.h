#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace importcrypto {

// A loaded component library; unloaded when the last copy goes.
class ComLibrary {
 public:
  // The library at the path; nothing, with the loader's text in `error`, when it cannot load.
  static std::optional<ComLibrary> load(const QString& path, QString* error = nullptr);

  // The exported function of that name, or null.
  template <typename Function>
  Function function(const char* name) const {
    return reinterpret_cast<Function>(symbol(name));
  }

 private:
  explicit ComLibrary(void* handle);
  void* symbol(const char* name) const;

  std::shared_ptr<void> handle_;
};

}  // namespace importcrypto
