#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The deadline grid: one row per return and extension request with its cells as shown, a
// hidden flag per row, the filter value of each column (the filter row, never a data row) and
// the search column. Rows are hidden by the filters, never removed.
namespace office {

// The three boxes of the due list that filter beside the columns.
struct FilterBoxen {
  bool nurFormErhalten = false;    // hide rows without "Erh. am"
  bool nurNichtErledigt = false;   // hide rows with "Erledigt am"
  bool nurNichtBewilligt = false;  // hide rows with "Bewiligt bis"
};

class FristenGrid : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit FristenGrid(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The data rows anew, each with the column count's cells; every row shown, filters kept.
  void setRows(int columns, std::vector<QStringList> rows);
  std::vector<QStringList> rows() const;
  int columns() const { return columns_; }

  const QString& cell(int row, int column) const;
  void setCell(int row, int column, const QString& text);
  bool isHidden(int row) const { return rows_.at(row).hidden; }
  void setHidden(int row, bool hidden);
  // A mark of "-1" or "1".
  bool isMarked(int row) const;
  int visibleCount() const;

  const QString& filter(int column) const { return filters_.at(column); }
  void setFilter(int column, const QString& value) { filters_[column] = value; }
  // Every filter from column 3 on becomes the all-entry of the user's language.
  void resetFilters();
  // Shows every row, then hides those a column filter or a box drops; the count of shown
  // rows. The person columns compare their shown short names.
  int FilterAnwenden(const FilterBoxen& boxen);
  bool filterSet() const { return filterSet_; }
  // Whether the column's filter is in force (its red arrow).
  bool filtered(int column) const;
  // The items of a column's filter list: the all-entry, the non-empty entry followed by a
  // blank, a blank and the distinct trimmed values of the shown rows in row order.
  QStringList filterItems(int column) const;

  int searchColumn() const { return searchColumn_; }
  void setSearchColumn(int column);
  // Sorts ascending by the column: the date columns as dates (a text that is no date as
  // empty), the others as the client browser sorts.
  void sortByColumn(int column);
  // The first shown row whose trimmed cell in the search column begins with the text.
  std::optional<int> findPrefix(const QString& text) const;

  void setCaptions(QStringList captions) { captions_ = std::move(captions); }
  QString caption(int column) const { return captions_.value(column); }

 signals:
  void rowsHiddenChanged();

 private:
  struct Row {
    QStringList cells;
    bool hidden = false;
  };
  std::vector<Row> rows_;
  QStringList filters_;
  QStringList captions_;
  int columns_ = 0;
  int searchColumn_ = 13;
  bool filterSet_ = false;
};

}  // namespace office
