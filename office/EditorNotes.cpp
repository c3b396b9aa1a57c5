/*
 * Loads and saves the notes of the open return as one form row, converting between the editor's
 * RTF bytes and the row's text through Windows-1252. Both directions first check that a return is
 * open, and saving also checks the lock.
 */
#include "office/EditorNotes.h"

#include "clients/FelderCopy.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/FormRows.h"
#include "core/RtfWriter.h"
#include "core/Scrambler.h"
#include "platform/Win1252.h"

namespace office {
namespace {

const QString kPage = QStringLiteral("A");
const QString kTable = QStringLiteral("FORMULARE");
const QString kGroup = QStringLiteral("NOA");

}  // namespace

// Empty or non-numeric text converts to 0 and so counts as no open return.
bool NotizenMoeglich() { return core::feldTextIn(core::gFelder(), QStringLiteral("SteuerPfVlID")).toInt() > 0; }

bool NotizenGesperrt() {
  // The lookup comes first, so a missing field means not locked.
  return clients::findFeld(core::gFelder(), QStringLiteral("RollstuhlEG")) && core::feldIsTrue(QStringLiteral("RollstuhlEG"));
}

Notizen NotizenLaden() {
  Notizen notizen;
  if (!NotizenMoeglich()) return notizen;
  const auto stored = core::ReadRecForm(kPage, kGroup, kTable);
  if (!stored.ok()) {
    notizen.error = core::Error(stored.error().number, stored.error().description());
    return notizen;
  }
  notizen.rtf = platform::win1252::encode(stored.value()).value_or(stored.value().toLatin1());
  return notizen;
}

std::optional<core::Error> NotizenSpeichern(const core::RtfText& text) {
  // Nothing is also returned when the save is skipped, so an empty result does not prove that a
  // row was written.
  if (!NotizenMoeglich() || NotizenGesperrt()) return std::nullopt;
  std::int32_t id = 0;
  const QString rtf = platform::win1252::decode(core::WriteRtf(text));
  return core::SaveRecForm(kPage, kTable, core::fnEnDeCr(rtf), kGroup, id);
}

}  // namespace office
