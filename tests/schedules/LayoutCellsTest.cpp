#include "schedules/ScheduleLayout.h"

#include "core/DelimitedFields.h"

#include <gtest/gtest.h>

namespace schedules_testing {
namespace {

// A layout cell read from the split list is the item the list reader finds from the start.
TEST(LayoutCells, EveryCellIsTheItemTheListReaderFinds) {
  const QStringList layouts{
      QStringLiteral("2¦2¦1¦N001¦  N002¦A003 ¦¦"),           // leading blanks go, trailing stay; an empty cell
      QStringLiteral("2¦2¦1¦N001¦N002¦A003"),                // the text after the last "¦" is no cell
      QStringLiteral("3¦1¦1¦D010¦"),                         // fewer cells than the table has
      QStringLiteral("1¦3¦1¦R001¦R002¦R003¦extra¦"),         // more cells than the table has
      QString(),
      QStringLiteral("¦¦¦"),
  };
  for (const QString& data : layouts) {
    schedules::Aufstellung schedule;
    schedule.Data = data;
    const schedules::TableLayout layout = schedules::tableLayout(schedule);
    const schedules::LayoutCells cells(schedule);
    for (int columns : {0, 1, 2, 3}) {
      schedules::TableLayout shape = layout;
      shape.columns = columns;
      for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 4; ++c)
          EXPECT_EQ(cells.at(shape, r, c), core::POD166(data, static_cast<std::int16_t>((r - 1) * columns + c + 3)))
              << data.toStdString() << " columns " << columns << " row " << r << " column " << c;
    }
  }
}

}  // namespace
}  // namespace schedules_testing
