#pragma once

#include "forms/Grids.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace forms {

// One page as the catalogue builders register it.
struct MakeFormArgs {
  QString DBField;  // with its trailing blank ("GHS ")
  QString formCode;
  QString pageLetter;
  QString pages;    // "ABCD", "--C-"
  std::int16_t AnzVA = 0;
  std::int16_t AnzVN = 0;
  std::int16_t AnzVR = 0;
  std::int16_t AnzVD = 0;
  std::int16_t colored = 0;
  QString caption;
  QString caption2;
  std::int32_t width = 0;
  std::int32_t height = 0;
  QString dialogForm;
  std::int32_t formStyle = 0;
  std::int32_t menuIndex = 0;
  std::int16_t takeover = 0;
  QString takeoverCaption;
  bool OnlyDruck = false;
  bool OnlyOriginalDruck = false;
  bool HiddenDruck = false;
};

// Registers the page in the catalogue under DBField + form code + page letter.
void MakeForm(const MakeFormArgs& args);

// "S. " (Seite) in German, "P. " (page, pagina) in French and Italian: the page number's
// abbreviation of the page captions and of the print dialogs' page columns.
QString PageAbbreviation();
// The four page columns of the print dialogs: "S. 1" to "S. 4" (or "P. 1" to "P. 4").
QStringList PageColumnCaptions();

// The toolbar flags of the open page, three characters per button ("-1 " usable, "00 " not).
QString FormToolbarFlags();
// Whether the second toolbar row follows the securities input setting for the open form.
bool SecondToolbarFlag();
// Tells the main window which buttons serve the open page.
void SetFormToolbar();

// The supplementary sheets "BBA" and "NOA": 600 text values in the program's number of lines.
void InitHilfsFormGrid();

}  // namespace forms
