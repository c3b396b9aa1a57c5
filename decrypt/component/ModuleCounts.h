#pragma once

#include <atomic>

namespace importcrypto {

// The module's live objects and server locks; the library may be unloaded when both are 0.
class ModuleCounts {
 public:
  void addObject() { ++objects_; }
  void removeObject() { --objects_; }
  void lock() { ++locks_; }
  void unlock() { --locks_; }
  bool canUnload() const { return objects_ == 0 && locks_ == 0; }

 private:
  std::atomic<long> objects_{0};
  std::atomic<long> locks_{0};
};

ModuleCounts& moduleCounts();

}  // namespace importcrypto
