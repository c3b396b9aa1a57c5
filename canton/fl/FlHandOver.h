#pragma once

#include "core/ValueArrays.h"

#include <QString>

#include <array>
#include <optional>

// The Liechtenstein hand-over writer: the records that the annex forms hand to the main return
// and to the data-capture form's balance sheet when they are saved.
namespace canton::fl {

// The records of pages A to D of a form, each item followed by the list separator; "" for a
// page that hands nothing over.
using HandOverRecords = std::array<QString, core::kPageRows>;

// The records of the form with the two-letter code, built from its value arrays; nullopt for a
// code the build hands to the federal writer.
std::optional<HandOverRecords> UebergabeRecordsOn(const QString& formCode, const core::ValueArrays& form);

}  // namespace canton::fl
