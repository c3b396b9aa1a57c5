#pragma once

#include "core/Currency.h"

#include <QString>

#include <cstdint>

namespace forms {

// An option icon beside an input field: it opens the field's canton dialog ("DLG…"), a
// savings tip ("TIP…") or a schedule or linked page ("AUF…", several targets joined by "|").
class Options {
 public:
  // Kind ("VA", "VN", "VR") and index of the field that owns the icon, and its field code
  // ("A065").
  QString FeldType;
  std::int32_t FeldIndex = 0;
  QString key;
  // The page row (0 for A to 3 for D); for a schedule or link icon the icon's number.
  std::int32_t SeitIndex = 0;
  QString DialogName;
  QString LinkedForm;
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;
  bool Visible = false;
  // Link data copied from the owning field's link entry when the page opens.
  std::int16_t IndexOfVD = 0;
  std::int16_t Overwrite = 0;
  std::int32_t fieldcolS = 0;
  std::int32_t ImageIndex = 0;
  QString Picture;
  bool Outline = false;
  QString ToolTipText;
  std::int32_t MaskColor = 0;
  core::Currency Magnification;
  core::Currency Magnification_Printer;

  // Parses a column list in the picture layout: X, Y, right edge, bottom edge, outline and
  // picture (to the end). A conversion error keeps the columns read so far.
  void Coordinates(const QString& columns);
};

}  // namespace forms
