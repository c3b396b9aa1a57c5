#pragma once

#include "core/ValueStore.h"
#include "federal/CalcContext.h"

#include <QMap>
#include <QStringList>

#include <array>

namespace federal_testing {

// A calculation context from tables: master data by column, address lines and the hand-over
// records of other forms by group and page.
class TableContext : public federal::CalcContext {
 public:
  QMap<QString, QString> columns;
  std::array<QString, 5> address;
  QString gmdName;
  QString ahvNr;
  bool spouse = false;
  QMap<QString, QString> records;  // "SS1 0" → the record text
  QMap<QString, QString> texts;

  QString master(const QString& column) const override { return columns.value(column); }
  QString addressLine(int line) const override { return address.at(static_cast<std::size_t>(line)); }
  QString municipality() const override { return gmdName; }
  QString socialSecurityNumber() const override { return ahvNr; }
  bool hasSpouse() const override { return spouse; }
  QString handOver(const QString& group, int page, int item) const override {
    const QStringList items = records.value(group + QLatin1Char(' ') + QString::number(page)).split(QChar(0xFF));
    return item >= 1 && item < items.size() ? items.at(item - 1) : QString();
  }
  QStringList handOverItems(const QString& group, int page) const override {
    QStringList items = records.value(group + QLatin1Char(' ') + QString::number(page)).split(QChar(0xFF));
    if (items.last().isEmpty()) items.removeLast();
    return items;
  }
  QString handOverRecord(const QString& group, int page) const override {
    return records.value(group + QLatin1Char(' ') + QString::number(page));
  }
  QString text(const QString& key) const override { return texts.value(key); }

  // A record of the items, each followed by the separator.
  static QString record(const QStringList& items) {
    QString text;
    for (const QString& item : items) text += item + QChar(0xFF);
    return text;
  }
};

// Page arrays of the value store's sizes.
inline core::ValueArrays pageArrays() { return core::ValueStore().pages; }
inline core::ValueArrays mainArrays() { return core::ValueStore().mainForm; }

}  // namespace federal_testing
