#pragma once

#include "core/Currency.h"
#include "core/ItemCollection.h"

#include <QString>

#include <cstdint>

namespace core {

// The link of one page field to master data, a dialog or another page, with the place of its
// link state among the page's hidden values.
class LinkedField {
 public:
  QString key;
  QString RelatedForms;
  QString Caption;
  std::int32_t fieldcolS = 0;
  std::int16_t IndexOfVD = 0;
  bool Linked = false;
  bool Overwrite = false;
  std::int16_t IndexOfPage = 0;
  std::int16_t IndexOfTab = 0;
  Currency Value;
  QString Text;

  std::int16_t BitInVD() const { return bitInVD_; }
  // A bit number that does not fit 16 bits is an overflow error; the field keeps its value.
  void setBitInVD(int bit);

 private:
  std::int16_t bitInVD_ = 0;
};

// The links of the fields of one page, keyed by field key; a link without key is reachable
// only by position.
class LinkedFields : public ItemCollection<LinkedField> {
 public:
  using ItemCollection::Item;

  // Makes a link with these fields (the page counted from 1 is stored counted from 0) and
  // adds it under `key`, or without a key when `key` is empty. A key already present, or a
  // bit number beyond 16 bits, is an error and adds nothing.
  LinkedField& Add(const QString& key, const QString& relatedForms, const QString& caption,
                   std::int16_t indexOfVD, int bitInVD, bool linked, std::int16_t page,
                   std::int16_t tab, bool overwrite, std::int32_t fieldcolS);
  // The link under `key`; a key that is not present is an error.
  LinkedField& Item(const QString& key) const { return items_.item(key); }
  // Room for `size` links in all, for a caller that knows how many it is about to add.
  void reserve(int size) { items_.reserve(size); }
};

// The links of the open page.
LinkedFields& gLinkedFields();
void resetLinkedFields();

}  // namespace core
