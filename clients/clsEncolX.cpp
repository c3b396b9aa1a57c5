/*
 * Records at which position of table A_Vertreter each known column stands. A static list pairs
 * column names with member pointers; BuildEncolX walks the table's columns, looks each one up in
 * that list and writes its position through the pointer. The result replaces the one shared
 * instance that gEncolX hands out.
 */
#include "clients/clsEncolX.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"

namespace clients {

const std::vector<EncolXMember>& encolXMembers() {
  static const std::vector<EncolXMember> members = {
      {"VertreterID", &clsEncolX::VertreterID},
      {"VAdresse", &clsEncolX::VAdresse},
      {"VPLZ", &clsEncolX::VPLZ},
      {"VOrt", &clsEncolX::VOrt},
      {"VTel", &clsEncolX::VTel},
      {"VEmail", &clsEncolX::VEmail},
      {"VName", &clsEncolX::VName},
      {"GUI", &clsEncolX::GUI},
      {"MWSTNr", &clsEncolX::MWSTNr},
      {"MandNr", &clsEncolX::MandNr},
      {"FAXNr", &clsEncolX::FAXNr},
      {"VVorname", &clsEncolX::VVorName},
      {"VHausNr", &clsEncolX::VHausNr},
  };
  return members;
}

clsEncolX& gEncolX() {
  static clsEncolX positions;
  return positions;
}

platform::DbResult<void> BuildEncolX(platform::Database& kundeDb) {
  auto table = kundeDb.tableDef(QStringLiteral("A_Vertreter"));
  if (!table.ok()) return table.error();
  clsEncolX positions;
  // Counting starts at 1, which keeps 0 free as the mark of a missing column.
  std::int16_t position = 1;
  for (const auto& column : table->columns) {
    bool known = false;
    for (const auto& entry : encolXMembers()) {
      if (column.name == QLatin1String(entry.column)) {
        positions.*entry.member = position;
        known = true;
      }
    }
    if (!known && core::runState().gInternalMode)
      platform::dialogs().msgBoxVLM(
          QStringLiteral("Feld ") + column.name + QStringLiteral(" im Klassenmodul clsEncolX nicht definiert"), 16,
          QString());
    ++position;
  }
  // Assigned only after the whole walk: an error from tableDef leaves the former positions in
  // place, and a column that has gone falls back to 0.
  gEncolX() = positions;
  return {};
}

}  // namespace clients
