// A library in the component's place that serves no class and cannot register itself.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t DllGetClassObject(const char*, const char*, void** object) {
  if (object) *object = nullptr;
  return static_cast<std::int32_t>(0x80040111u);
}
