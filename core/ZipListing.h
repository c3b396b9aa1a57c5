#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

// The listing of an archive's members that an unzip run with the listing flag builds,
// 80 characters a line.
namespace core {

struct UnzipListing {
  QString gUnzipListing;  // the lines, each ended by CR LF
  int lines = 0;          // the line counter
};

UnzipListing& unzipListing();
// Empties the listing; the next member listed writes the header first.
void resetUnzipListing();

// What the listing shows of one member.
struct UnzipMember {
  QString name;
  std::uint64_t size = 0;  // uncompressed
  QDateTime modified;      // local time
};

// Appends the member's line, after the header when the listing is empty.
void ReceiveDllMessage(const UnzipMember& member);

}  // namespace core
