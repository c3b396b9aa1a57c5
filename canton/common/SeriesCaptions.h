#pragma once

#include <QStringList>

// The forms-menu captions of a series of sheets, taken from what each sheet holds.
namespace canton {

// A series: its sheets' group keys, the menu key's tail, the form code, the fields of the
// open sheet, the prefix of a caption and the items of a stored sheet's record of page A that
// hold the same two texts.
struct MenuSeries {
  QStringList sheets;
  const char* keyTail;
  const char* formCode;
  int firstField;
  int secondField;
  const char* prefix;
  int firstItem = 2;
  int secondItem = 3;
};

// Relabels the series from the open sheet when one of its sheets is open (and `reset` is not
// set), else every sheet from its hand-over record; `reset` restores the stored captions. A
// sheet without a menu entry ends the series before the menu is redrawn.
void relabelSeries(const MenuSeries& series, bool reset);

// The captions of the capital-gain sheets K00 to K09 ("Nr. " and the participation's number
// and name).
void SerienMenusBeschriftenK(bool reset);

}  // namespace canton
