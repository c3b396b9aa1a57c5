#pragma once

#include "core/Error.h"
#include "core/FoldedKey.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace core {

// An ordered collection of owned items, reachable by key (compared without regard to case)
// or by 1-based position. Items without a key are reachable only by position. Errors
// (missing key, position out of range, key already present) are thrown as core::Error;
// `find` is the lookup that may miss.
template <typename T>
class KeyedCollection {
  struct Entry {
    QString key;
    std::unique_ptr<T> item;
  };

 public:
  KeyedCollection() = default;
  KeyedCollection(const KeyedCollection&) = delete;
  KeyedCollection& operator=(const KeyedCollection&) = delete;
  KeyedCollection(KeyedCollection&&) noexcept = default;
  KeyedCollection& operator=(KeyedCollection&&) noexcept = default;

  T& add(std::unique_ptr<T> item, const QString& key) {
    T* raw = item.get();
    if (!key.isEmpty()) {
      T*& slot = index_[FoldedKey(key)];
      if (slot != nullptr)
        throw Error(errc::kDuplicateKey, QStringLiteral("This key is already associated with an element of this collection"));
      slot = raw;
    }
    entries_.push_back({key, std::move(item)});
    return *raw;
  }

  T* find(const QString& key) const { return key.isEmpty() ? nullptr : index_.value(FoldedKey(key), nullptr); }
  bool contains(const QString& key) const { return find(key) != nullptr; }

  T& item(const QString& key) const {
    if (T* found = find(key)) return *found;
    throw Error(errc::kInvalidArgument, QStringLiteral("Invalid procedure call or argument"));
  }

  T& at(int position) const {
    checkPosition(position);
    return *entries_[static_cast<std::size_t>(position - 1)].item;
  }

  int count() const { return static_cast<int>(entries_.size()); }

  // Room for `size` items in all, so that adding them up to it allocates only the items.
  void reserve(int size) {
    entries_.reserve(static_cast<std::size_t>(size));
    index_.reserve(size);
  }

  void remove(const QString& key) {
    T* target = &item(key);
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].item.get() == target) return erase(i);
  }

  void remove(int position) {
    checkPosition(position);
    erase(static_cast<std::size_t>(position - 1));
  }

  void clear() {
    entries_.clear();
    index_.clear();
  }

  class iterator {
   public:
    using Inner = typename std::vector<Entry>::const_iterator;
    explicit iterator(Inner it) : it_(it) {}
    T& operator*() const { return *it_->item; }
    T* operator->() const { return it_->item.get(); }
    iterator& operator++() {
      ++it_;
      return *this;
    }
    bool operator==(const iterator& other) const { return it_ == other.it_; }

   private:
    Inner it_;
  };

  iterator begin() const { return iterator(entries_.cbegin()); }
  iterator end() const { return iterator(entries_.cend()); }

 private:
  void checkPosition(int position) const {
    if (position < 1 || position > count())
      throw Error(errc::kSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
  }

  void erase(std::size_t i) {
    if (!entries_[i].key.isEmpty()) index_.remove(FoldedKey(entries_[i].key));
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
  }

  std::vector<Entry> entries_;
  QHash<FoldedKey, T*> index_;
};

}  // namespace core
