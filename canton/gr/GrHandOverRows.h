#pragma once

#include <QString>
#include <QStringList>

// Table rows that the Graubünden writers hand over: the fields of a row joined by TAB, each
// row followed by "¦"; a row with nothing but TABs and blanks is left out.
namespace canton::gr {

class HandOverRows {
 public:
  void add(const QStringList& fields);
  // Rows already joined (a sheet's row list) and their count.
  void append(const QString& rows, int count);

  int count() const { return count_; }
  const QString& text() const { return text_; }
  // A schedule's content: the count, "¦¦" and the rows.
  QString content() const;

 private:
  int count_ = 0;
  QString text_;
};

// The row count of an item or content as the writers read it: its leading whole number,
// 0 for a text that is none.
int rowCount(const QString& text);

}  // namespace canton::gr
