#pragma once

#include "core/Error.h"
#include "core/RtfReader.h"

#include <QByteArray>

#include <optional>

// The internal notes of the open return: the editor's rich text, scrambled, in the row "NOA"
// of page "A" in FORMULARE.
namespace office {

// True when a return is open.
bool NotizenMoeglich();
// True when the open return is exported and locked: its notes open read-only and are not
// saved.
bool NotizenGesperrt();

struct Notizen {
  QByteArray rtf;  // as stored: our RTF, or the plain text of older notes; empty when none
  std::optional<core::Error> error;
};
Notizen NotizenLaden();

// Stores the text as the notes of the open return; nothing for a locked return.
std::optional<core::Error> NotizenSpeichern(const core::RtfText& text);

}  // namespace office
