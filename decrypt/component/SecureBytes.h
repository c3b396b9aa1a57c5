/*
 * Owns a byte buffer that is overwritten on destruction, on move assignment and, for the part cut
 * off, on shortening. It can be moved but not copied, so its content is not duplicated by
 * accident.
 */
#pragma once

#include <openssl/crypto.h>

#include <cstddef>
#include <vector>

namespace importcrypto {

// Bytes that are wiped before their memory is released (keys, decrypted content).
class SecureBytes {
 public:
  SecureBytes() = default;
  explicit SecureBytes(std::size_t size) : bytes_(size) {}
  ~SecureBytes() { wipe(); }
  SecureBytes(SecureBytes&& other) noexcept : bytes_(std::move(other.bytes_)) {}
  SecureBytes& operator=(SecureBytes&& other) noexcept {
    if (this != &other) {
      // The vector's assignment would release the old memory with its content still in it.
      wipe();
      bytes_ = std::move(other.bytes_);
    }
    return *this;
  }
  SecureBytes(const SecureBytes&) = delete;
  SecureBytes& operator=(const SecureBytes&) = delete;

  unsigned char* data() { return bytes_.data(); }
  const unsigned char* data() const { return bytes_.data(); }
  std::size_t size() const { return bytes_.size(); }
  bool empty() const { return bytes_.empty(); }
  // Shortens the bytes, wiping the ones cut off.
  void shrink(std::size_t size) {
    // The buffer never grows here, as a reallocation would leave an unwiped copy behind.
    if (size >= bytes_.size()) return;
    OPENSSL_cleanse(bytes_.data() + size, bytes_.size() - size);
    bytes_.resize(size);
  }

 private:
  void wipe() {
    if (!bytes_.empty()) OPENSSL_cleanse(bytes_.data(), bytes_.size());
  }
  std::vector<unsigned char> bytes_;
};

}  // namespace importcrypto
