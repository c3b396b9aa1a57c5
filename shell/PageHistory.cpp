#include "shell/PageHistory.h"

namespace shell {

void PageHistory::open(const QString& key, const QString& caption) {
  if (current_ > 0 && rows_.at(static_cast<std::size_t>(current_ - 1)).key != key)
    rows_.erase(rows_.begin(), rows_.begin() + current_);
  if (rows_.empty() || rows_.front().key != key)
    rows_.insert(rows_.begin(), Row{caption, key, static_cast<int>(rows_.size()) + 1});
  current_ = 0;
}

QString PageHistory::back() {
  if (current_ < 0 || current_ + 1 >= static_cast<int>(rows_.size())) return QString();
  ++current_;
  return currentRow()->key;
}

QString PageHistory::forward() {
  if (current_ <= 0) return QString();
  --current_;
  return currentRow()->key;
}

void PageHistory::choose(int index) {
  if (index >= 0 && index < static_cast<int>(rows_.size())) current_ = index;
}

void PageHistory::clear() {
  rows_.clear();
  current_ = -1;
}

const PageHistory::Row* PageHistory::currentRow() const {
  if (current_ < 0 || current_ >= static_cast<int>(rows_.size())) return nullptr;
  return &rows_.at(static_cast<std::size_t>(current_));
}

QStringList PageHistory::texts() const {
  QStringList texts;
  for (const Row& row : rows_)
    texts << row.caption + QLatin1Char('\t') + row.key + QLatin1Char('\t') + QString::number(row.position);
  return texts;
}

bool PageHistory::backEnabled() const {
  const Row* row = currentRow();
  return row && row->position > 1;
}

bool PageHistory::forwardEnabled() const {
  const Row* row = currentRow();
  return row && static_cast<int>(rows_.size()) > row->position;
}

}  // namespace shell
