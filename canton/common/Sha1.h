#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

namespace canton {

// The four round constants of SHA-1 for rounds 0-19, 20-39, 40-59 and 60-79.
using Sha1Constants = std::array<std::uint32_t, 4>;
inline constexpr Sha1Constants kSha1Constants{0x5A827999u, 0x6ED9EBA1u, 0x8F1BBCDCu, 0xCA62C1D6u};

// The five digest words of SHA-1 over the bytes with the given round constants.
std::array<std::uint32_t, 5> sha1Words(const QByteArray& message, const Sha1Constants& constants = kSha1Constants);

}  // namespace canton
