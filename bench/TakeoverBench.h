#pragma once
// The previous-year takeover of one company's return through the carry-over window's real
// services, every form of its list ticked, beside the same rows read, unscrambled, copied by
// index and written with plain bound SQL in one transaction. Each canton build describes its
// company, its catalogue and the schedules its steps carry.

#include "canton/common/FormsMenuRows.h"
#include "core/CantonLayer.h"
#include "shell/MenuModel.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace bench {

// Installs the build's layer `Layer` and registers the pages of its menu rows, as the menu
// build does: the value of a TakeoverCanton's `registerForms`.
template <class Layer>
std::function<void()> registerMenuForms(std::vector<canton::FormsMenuRow> (*menuRows)()) {
  return [menuRows] {
    core::setCantonLayer(std::make_unique<Layer>());
    for (const canton::FormsMenuRow& row : menuRows())
      if (row.kind == shell::kCommand || row.kind == shell::kSubCommand) core::cantonLayer().MakeTaxForms(row.key, row.caption, 0);
  };
}

struct TakeoverCanton {
  QString kanton{};
  QString kantonId{};
  // The return types of 2013 and 2014 (capital companies).
  QString oldTypeId{};
  QString newTypeId{};
  QString bezirkId{};
  QString gmdId{};
  QString gmdName{};
  QString plz{};
  QString bfsNr{};
  int oldReturn = 0;
  QString clientNumber{};
  QString name{};
  QString firstName{};
  QString shortName{};
  // The schedules last year's return holds, each of 12 rows made from `scheduleRow` ("%1" the
  // row, "%2" an amount).
  std::vector<QString> schedules{};
  QString scheduleRow{};
  // Installs the build's layer and registers the forms of its menu, as the menu build does.
  std::function<void()> registerForms{};
  // This year's key of a schedule carried from last year's key.
  std::function<QString(const QString&)> carriedKey = [](const QString& key) { return key; };
};

void TakeoverOurs(benchmark::State& state, const TakeoverCanton& canton);
void TakeoverBaseline(benchmark::State& state, const TakeoverCanton& canton);

}  // namespace bench
