#include "transfer/TransferLayout.h"

#include "transfer/TransferGrid.h"
#include "transfer/TransferModes.h"

#include <QStringList>

#include <algorithm>

namespace transfer {
namespace {

const QChar kSep(0xFF);

}  // namespace

std::vector<int> RestoredWidths(std::uint8_t mode, const QString& stored) {
  std::vector<int> widths = DefaultWidths(mode);
  const QStringList entries = stored.split(kSep);
  const int columns = static_cast<int>(widths.size());
  for (int c = 1; c < columns && !stored.isEmpty(); ++c) {
    bool ok = false;
    const int width = entries.value(c).trimmed().toInt(&ok);
    if (ok && width >= 0) widths[c] = width;
  }
  widths[0] = mode == 16 ? 800 : 300;
  if (mode != 18 && widths[19] == 0) widths[19] = 1000;
  return widths;
}

QString StoredWidths(const std::vector<int>& widths) {
  QString stored;
  for (int width : widths) stored += QString::number(std::max(50, width)) + kSep;
  return stored;
}

int RestoreFilters(TransferGrid& grid, const QString& stored) {
  if (stored.isEmpty()) {
    grid.resetFilters();
  } else {
    const QStringList entries = stored.split(kSep);
    for (int c = 0; c < grid.columnCount(); ++c)
      if (grid.filterable(c)) grid.setFilter(c, entries.value(c));
  }
  int visible = grid.applyFilters();
  if (visible == 0 && grid.dataRows() > 0) {
    grid.resetFilters();
    visible = grid.applyFilters();
  }
  return visible;
}

QString StoredFilters(const TransferGrid& grid) {
  QString stored;
  for (int c = 0; c < grid.columnCount(); ++c) stored += grid.filter(c) + kSep;
  return stored;
}

}  // namespace transfer
