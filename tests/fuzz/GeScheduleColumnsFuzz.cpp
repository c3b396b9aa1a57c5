// The computed columns of the Geneva schedules over any grid texts and attachment dates: the
// first five lines are the open sheet's rows (tick, start, end, percentage, tab-separated),
// the rest the grid's entries, their cells tab-separated.
#include "canton/ge/GeCantonLayer.h"
#include "core/Felder.h"
#include "core/NumericValue.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/fuzz/FuzzInput.h"

#include <QStringList>

#include <vector>

namespace {

// Runs AufstellungUebertrag for five keys over an in-memory grid. Up to five input lines fill page
// cells in the global value store and the remaining ones become grid rows, so the store is reset
// and filled before the first call. Grid puts the first entry in row 1 and its first cell in
// column 1; row 0, column 0 and the last row start empty, so three entries give five rows.
class Grid final : public core::ScheduleGridAccess {
 public:
  explicit Grid(const QStringList& lines) : cells_(static_cast<std::size_t>(lines.size()) + 2, QStringList(30, QString())) {
    for (int row = 0; row < lines.size(); ++row) {
      const QStringList cells = lines.at(row).split(QLatin1Char('\t'));
      for (int col = 0; col < cells.size() && col < 29; ++col) cells_[static_cast<std::size_t>(row) + 1][col + 1] = cells.at(col);
    }
  }
  int Rows() const override { return static_cast<int>(cells_.size()); }
  int Cols() const override { return 30; }
  int FixedRows() const override { return 1; }
  QString TextMatrix(int row, int col) const override { return cells_.at(static_cast<std::size_t>(row)).at(col); }
  double ValueMatrix(int row, int col) const override { return core::numericValue(TextMatrix(row, col)); }
  void setTextMatrix(int row, int col, const QString& text) override { cells_.at(static_cast<std::size_t>(row))[col] = text; }
  QString CellData(int, int) const override { return {}; }
  void setCellData(int, int, const QString&) override {}
  void setCellBackColor(int, int, std::uint32_t) override {}

 private:
  std::vector<QStringList> cells_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static canton::ge::GeCantonLayer layer;
  QStringList lines = fuzz::text(data, size).split(QLatin1Char('\n'));
  core::resetValueStore();
  core::ValueArrays& pages = core::valueStore().pages;
  // takeFirst removes the lines used here, so the grid gets only what follows. Line k goes to VA
  // 7+k, 12+k and 17+k; the last, k = 4, reaches 11, 16 and 21, so the blocks never overlap. A
  // missing cell is stored as empty text.
  for (int k = 0; k < 5 && !lines.isEmpty(); ++k) {
    const QStringList row = lines.takeFirst().split(QLatin1Char('\t'));
    pages.VA(0, 7 + k) = row.value(0);
    pages.VA(0, 12 + k) = row.value(1);
    pages.VA(0, 17 + k) = row.value(2);
    pages.VR(0, 7 + k) = row.value(3);
  }
  // The field list outlasts one input, so the dates are added only when absent.
  if (!core::gFelder().Contains(QStringLiteral("BeginnGJahr"))) {
    core::gFelder().Add(QStringLiteral("BeginnGJahr"), QStringLiteral("01.07.2013"));
    core::gFelder().Add(QStringLiteral("EndeGJahr"), QStringLiteral("30.06.2014"));
  }
  core::gTaxForm().DBField = QStringLiteral("EA2");
  for (const char* key : {"EALEAAVA074", "EALEAAVA068", "WJVWJAVA002", "WJVWJAVN065", "WJVWJAVN105"}) {
    // A new grid for each key keeps texts set under one key from reaching the next.
    Grid grid(lines);
    fuzz::answer([&] { layer.AufstellungUebertrag(QLatin1String(key), &grid); });
  }
  return 0;
}
