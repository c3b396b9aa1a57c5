#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The placeholders the picker offers in an editor mode, in groups: a heading (level 0, no
// placeholder) and its entries (level 1), each entry's label in the user's language.
namespace office {

struct PlaceholderEntry {
  QString label;
  QString placeholder;  // empty for a heading
  int level = 1;
};

std::vector<PlaceholderEntry> PlaceholderCatalogue(std::int16_t mode, std::int16_t language = 1);

}  // namespace office
