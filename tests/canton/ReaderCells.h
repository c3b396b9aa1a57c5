#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace canton_testing {

// A hidden value by its page row (0 = A) and index.
using Cell = std::pair<int, int>;

// The cells of the page at the indices.
inline std::vector<Cell> cells(int page, std::initializer_list<int> indices) {
  std::vector<Cell> out;
  for (const int i : indices) out.emplace_back(page, i);
  return out;
}

// The cells of the page from first to last, every step-th.
inline std::vector<Cell> span(int page, int first, int last, int step = 1) {
  std::vector<Cell> out;
  for (int i = first; i <= last; i += step) out.emplace_back(page, i);
  return out;
}

inline std::vector<Cell> joined(std::initializer_list<std::vector<Cell>> parts) {
  std::vector<Cell> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

}  // namespace canton_testing
