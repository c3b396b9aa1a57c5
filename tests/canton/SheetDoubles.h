#pragma once

#include "tests/canton/RecordItems.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <string>

// The hand-over records and master data that a form routine reads, as a test keeps them: the
// records by "<group> <page letter>", the master data by column.
namespace canton_testing {

// Item n (from 1) of the kept record of page index `page` of the group; "" when either is missing.
inline std::function<QString(const QString&, int, int)> recordReader(const QHash<QString, QString>& records) {
  return [&records](const QString& group, int page, int n) {
    const QStringList items = records.value(group + QLatin1Char(' ') + QLatin1Char(char('A' + page))).split(QChar(0xFF));
    return n >= 1 && n <= items.size() - 1 ? items.at(n - 1) : QString();
  };
}

// A master-data value by column; "" for a column the test did not set.
inline std::function<QString(const QString&)> masterReader(const std::map<std::string, std::string>& master) {
  return [&master](const QString& column) {
    const auto found = master.find(column.toStdString());
    return found == master.end() ? QString() : QString::fromStdString(found->second);
  };
}

}  // namespace canton_testing
