#pragma once

#include "core/Felder.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

// The context of the open return: who it belongs to, which return is open, and the state a
// save works with.
namespace clients {

// The open return's canton, tax year, return-type name, kind of taxpayer (14 legal entity,
// 13 natural person) and case worker. Sprache is never set.
class Kunde {
 public:
  QString Sach;
  QString Kanton;
  QString STypBez;
  QString Jahr;
  std::int16_t Typ = 0;
  std::int16_t Sprache = 0;

  bool operator==(const Kunde&) const = default;
};

struct ReturnContext {
  Kunde gKunde;
  QString gOpenReturnId;  // "" while no return is open
  QString gLastClientId;
  QString gLastReturnId;
  // When work on the open return began or was last saved (date and time, so that a period
  // across midnight counts right).
  QDateTime gWorkStart;
  QDateTime gWorkNow;
  QString gStammdatenModus;  // "New", "Copy", "Only", "Zeit" or "" (or a browser action)
  bool gNewReturnLocked = false;
  QString gSourceKanton;  // canton and type of the source of a "Copy" or "Only"
  std::int32_t gSourceSteTypID = 0;
  QString gDialogAktion;  // the exit code of a master-data window
  bool gCopyRequested = false;  // the browser's copy button started the new-return dialog
  QString gLastSearchWord;      // the browser's search text
  QString gLastFilterText;      // the browser's remembered filter text
  std::int32_t gTageSteuerpflicht = 0;
  double gFaktorSteuerpflicht = 0;
};

ReturnContext& returnContext();
inline Kunde& gKunde() { return returnContext().gKunde; }

// The extension requests of the open return as a group set (A_Frist).
core::Felder& gFristFelder();

// No return, an empty context (between tests).
void resetReturnContext();

}  // namespace clients
