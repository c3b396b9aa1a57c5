#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The history of the pages opened for the open return. The newest row comes first; each
// row carries the page's caption (caption and second caption joined by a blank), its key and
// its position (1 = oldest).
namespace shell {

class PageHistory {
 public:
  struct Row {
    QString caption;
    QString key;
    int position = 0;
  };

  // Records the page being opened: rows newer than the current one are dropped unless the
  // next newer row is this page; a new row is added unless the newest is this page; the
  // newest row becomes current.
  void open(const QString& key, const QString& caption);
  // Moves one row toward older (back) or newer rows; the key of the row now current, or
  // nothing when there is no such row.
  QString back();
  QString forward();
  // Makes the row at the index current (choosing it in the list).
  void choose(int index);
  void clear();

  const std::vector<Row>& rows() const { return rows_; }
  int currentIndex() const { return current_; }
  const Row* currentRow() const;
  // The rows as the list holds them: caption, tab, key, tab, position.
  QStringList texts() const;

  bool listEnabled() const { return rows_.size() > 1; }
  bool backEnabled() const;
  bool forwardEnabled() const;

 private:
  std::vector<Row> rows_;
  int current_ = -1;
};

}  // namespace shell
