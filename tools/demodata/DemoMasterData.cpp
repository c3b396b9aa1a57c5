/*
 * Fills the shared field collection from the seeds for one return: the collection is reset, the
 * return's row is copied in, then the row of the taxpayer it points to, and two fields are set by
 * hand last.
 */
#include "tools/demodata/DemoMasterData.h"

#include "tools/demodata/Seeds.h"

#include "core/Currency.h"
#include "core/Felder.h"

namespace demodata {

void loadDemoMasterData(std::int32_t returnId) {
  core::resetFelder();
  core::Felder& felder = core::gFelder();
  const auto take = [&](const SeedValues& row) {
    // A field that exists gets the new value, so where both rows have a column of the same name
    // the taxpayer's value, taken second, stays.
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
      if (felder.Contains(it.key())) felder.Item(it.key()).Wert = it.value();
      else felder.Add(it.key(), it.value());
    }
  };
  for (const SeedValues& row : seedRows(QStringLiteral("A_SteuerPflV"))) {
    if (row.value(QStringLiteral("SteuerPfVlID")).toInt() != returnId) continue;
    take(row);
    for (const SeedValues& taxpayer : seedRows(QStringLiteral("A_SteuerPfl")))
      if (taxpayer.value(QStringLiteral("SteuerPflID")) == row.value(QStringLiteral("SteuerPflID"))) take(taxpayer);
  }
  // Set after the rows, because take() has stored the seed's own value under this name; here it
  // becomes a Currency.
  felder.Item(QStringLiteral("SteuerPfVlID")).Wert = core::Currency::fromInt(returnId);
  felder.Item(QStringLiteral("RollstuhlEG")).Wert = false;
}

}  // namespace demodata
