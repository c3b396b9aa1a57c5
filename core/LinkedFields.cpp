/*
 * Builds the links of a page's fields and keeps them in one shared collection, which lives as long
 * as the program and is emptied by assigning a new one to it. Numbers that could exceed 16 bits
 * are checked before a link is added.
 */
#include "core/LinkedFields.h"

#include "core/Error.h"

#include <limits>
#include <memory>

namespace core {
namespace {

LinkedFields& instance() {
  static LinkedFields links;
  return links;
}

// A small int, or an overflow error when the number does not fit 16 bits.
std::int16_t smallInt(int number) {
  if (number < std::numeric_limits<std::int16_t>::min() || number > std::numeric_limits<std::int16_t>::max())
    throw Error(errc::kOverflow, QStringLiteral("Overflow"));
  return static_cast<std::int16_t>(number);
}

}  // namespace

void LinkedField::setBitInVD(int bit) { bitInVD_ = smallInt(bit); }

LinkedField& LinkedFields::Add(const QString& key, const QString& relatedForms, const QString& caption,
                               std::int16_t indexOfVD, int bitInVD, bool linked, std::int16_t page,
                               std::int16_t tab, bool overwrite, std::int32_t fieldcolS) {
  auto item = std::make_unique<LinkedField>();
  item->setBitInVD(bitInVD);
  // The subtraction runs in int, so page 1 gives 0, and page -32768 gives -32769 and the overflow
  // error rather than wrapping round to 32767.
  item->IndexOfPage = smallInt(page - 1);
  item->key = key;
  item->RelatedForms = relatedForms;
  item->Caption = caption;
  item->IndexOfVD = indexOfVD;
  item->Linked = linked;
  item->IndexOfTab = tab;
  item->Overwrite = overwrite;
  item->fieldcolS = fieldcolS;
  return items_.add(std::move(item), key);
}

LinkedFields& gLinkedFields() { return instance(); }
void resetLinkedFields() { instance() = LinkedFields{}; }

}  // namespace core
