#pragma once

#include <QString>

#include <cstdint>

namespace forms {

// The field a page opens on: the kind's letter of the last edited field and its index as
// three digits ("VN", 12 give "N012"), or the page's first field when no type is kept.
QString StartField(const QString& lastFieldType, std::int32_t lastFieldIndex, const QString& firstField);

// The standard zoom of a page: landscape (wider than 220 mm) reads the landscape setting,
// otherwise the portrait one. `zoom` is the page's zoom, replaced when the setting is on.
struct StandardZoom {
  bool checked = false;
  std::int32_t zoom = 0;
  QString toolTipKey;  // "querZoom" or "hochZoom"
};
StandardZoom StandardZoomFor(std::int32_t pageWidth, std::int32_t pageZoom, bool isStZoomA4Q, std::int16_t stZoomA4Q,
                             bool isStZoomA4H, std::int16_t stZoomA4H);
// A zoom of 20 % or less opens at 79 %.
std::int16_t OpeningZoom(std::int16_t zoom);
// The zoom used until the first drawing: 0.8 x the page zoom, rounded.
std::int16_t PreviewZoom(std::int16_t zoom);

// The scroll bars of the page window for a scroll area (page + 10 mm), the window's inner
// size (mm) and the zoom; the bars keep their relative position.
struct ScrollBarState {
  bool visible = false;
  int value = 0;
  int maximum = 0;
  int smallChange = 1;
  int largeChange = 1;
};
struct ScrollLayout {
  ScrollBarState h;
  ScrollBarState v;
  bool gapVisible = false;
};
ScrollLayout AdaptScrollsLayout(std::int32_t areaWidth, std::int32_t areaHeight, double clientX, double clientY, std::int16_t zoom,
                                const ScrollBarState& previousH, const ScrollBarState& previousV);

// The window's caption: the page's captions without brackets, then in internal mode the table,
// form and page in front, otherwise the client's names and place behind. A company has no
// first names: its name stands alone, and empty parts leave no blanks behind.
struct CaptionParts {
  QString caption;
  QString caption2;
  bool internalMode = false;
  QString dbField;
  QString formCode;  // form code and page letter ("GHA")
  QString vornameMann;
  QString nameMann;
  bool couple = false;
  QString vornameFrau;
  QString nameFrau;
  QString plz;
  QString ort;
};
QString PageCaption(const CaptionParts& parts);

}  // namespace forms
