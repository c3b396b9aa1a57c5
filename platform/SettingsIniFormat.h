#pragma once

#include "platform/SettingsTree.h"

#include <QByteArray>

// The text form of one settings scope: one section per key path ("[SOFTWARE\Velmont\Fiskaro]"),
// one "name=value" line per value, UTF-8. Characters that would change a line's meaning are
// written as "%XX" (the hex of their UTF-8 bytes): "%", control characters, blanks at either
// end, "[" and "]" in key paths, "=" in names and a name's leading "[", ";" or "#".
namespace platform::settingsIni {

// Lines that cannot be read (no "=", a broken section header and the lines below it) are
// skipped; everything else is kept.
SettingsTree parse(const QByteArray& text);
QByteArray serialise(const SettingsTree& tree);

}  // namespace platform::settingsIni
