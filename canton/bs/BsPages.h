#pragma once

#include <QString>

#include <cstdint>

// The pages of the Basel-Stadt catalogue by page code ("GHA"): the highest index of each kind
// of value (-1: none) and the first and last field of the input order.
namespace canton::bs {

struct BsPage {
  std::int16_t va, vn, vr, vd;
  const char* first;
  const char* last;
};

// The page of the code, nothing for a page of another catalogue.
const BsPage* bsPage(const QString& pageCode);

}  // namespace canton::bs
