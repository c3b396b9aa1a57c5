/*
 * Keeps one group of attribute texts per language for as long as the program runs.
 * LoadAttributGruppen empties and refills them from the client database, and attributGruppen hands
 * out a reference to one.
 */
#include "shell/AttributGruppen.h"

#include "core/DbState.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <array>

namespace shell {
namespace {

std::array<core::Gruppen, 3>& groups() {
  static std::array<core::Gruppen, 3> all;
  return all;
}

}  // namespace

void LoadAttributGruppen() {
  // Emptied first, so without an open client database all three groups end up empty. A failed
  // query stops the loading but keeps the languages read before it.
  resetAttributGruppen();
  std::optional<platform::Database>& db = core::gKundeDB();
  if (!db) return;
  for (std::int16_t language = 1; language <= 3; ++language) {
    auto rows = db->select(QStringLiteral("SELECT \"AttrBez\".\"AttrBez\", \"Attribut\".\"AttributID\" FROM \"Attribut\" "
                                          "INNER JOIN \"AttrBez\" ON \"Attribut\".\"AttributID\" = \"AttrBez\".\"AttributID\" "
                                          "WHERE \"AttrBez\".\"SpracheID\" = ?"),
                           {language});
    if (!rows.ok()) {
      platform::dialogs().msgBoxVLM(rows.error().description(), 0, QString());
      return;
    }
    core::Gruppen& target = groups()[static_cast<std::size_t>(language - 1)];
    for (const QVariantList& row : rows.value().rows) target.Add(core::Variant(row.at(0).toString()), row.at(1).toInt());
  }
}

core::Gruppen& attributGruppen(std::int16_t language) {
  // Out-of-range languages are pulled to the nearest valid one: 0 gives the group of language 1,
  // and 7 that of language 3.
  return groups()[static_cast<std::size_t>(std::clamp<std::int16_t>(language, 1, 3) - 1)];
}

void resetAttributGruppen() {
  for (core::Gruppen& group : groups())
    while (group.Count() > 0) group.Remove(1);
}

}  // namespace shell
