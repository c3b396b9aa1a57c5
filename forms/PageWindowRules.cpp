/*
 * Works out how a page window opens, zooms, scrolls and names itself, from plain values and
 * without touching a widget. Each function depends on its arguments alone. The scroll layout runs
 * both bars through the same rescaling, once for the width and once for the height, so a change to
 * that helper moves both.
 */
#include "forms/PageWindowRules.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace forms {

QString StartField(const QString& lastFieldType, std::int32_t lastFieldIndex, const QString& firstField) {
  if (lastFieldType.trimmed().isEmpty()) return firstField;
  // Three digits is a minimum width, not a cut: 7 gives "007", while 1234 stays "1234".
  return lastFieldType.right(1) + QStringLiteral("%1").arg(lastFieldIndex, 3, 10, QLatin1Char('0'));
}

StandardZoom StandardZoomFor(std::int32_t pageWidth, std::int32_t pageZoom, bool isStZoomA4Q, std::int16_t stZoomA4Q,
                             bool isStZoomA4H, std::int16_t stZoomA4H) {
  StandardZoom result;
  result.zoom = pageZoom;
  const bool landscape = pageWidth > 220;
  result.checked = landscape ? isStZoomA4Q : isStZoomA4H;
  if (result.checked) result.zoom = landscape ? stZoomA4Q : stZoomA4H;
  result.toolTipKey = landscape ? QStringLiteral("querZoom") : QStringLiteral("hochZoom");
  return result;
}

std::int16_t OpeningZoom(std::int16_t zoom) { return zoom <= 20 ? std::int16_t{79} : zoom; }

std::int16_t PreviewZoom(std::int16_t zoom) { return static_cast<std::int16_t>(std::nearbyint(zoom * 0.8)); }

namespace {

int roundWhole(double value) { return static_cast<int>(std::nearbyint(value)); }

ScrollBarState rescaled(const ScrollBarState& previous, bool visible, double newMaximum) {
  // The old position is kept as a fraction of the old maximum; a bar that had no range starts at
  // 0, which also avoids a division by zero.
  const double relative = previous.maximum > 0 ? static_cast<double>(previous.value) / previous.maximum : 0;
  ScrollBarState bar;
  bar.visible = visible;
  // A page that fits gives a negative maximum, which the bar keeps as 0.
  bar.maximum = std::max(0, roundWhole(newMaximum));
  // The steps never fall below 1, even for a bar whose maximum is 0.
  bar.smallChange = std::max(1, roundWhole(bar.maximum / 8.0));
  bar.largeChange = std::max(1, roundWhole(bar.maximum / 2.0));
  bar.value = std::clamp(roundWhole(relative * bar.maximum), 0, bar.maximum);
  return bar;
}

}  // namespace

ScrollLayout AdaptScrollsLayout(std::int32_t areaWidth, std::int32_t areaHeight, double clientX, double clientY, std::int16_t zoom,
                                const ScrollBarState& previousH, const ScrollBarState& previousV) {
  // Millimetres of the zoomed area. With width 220 at 100 % and a client width of 200, p is 220,
  // the horizontal bar shows and its maximum is 25; a bar that stood at 10 of 50 then moves to 5.
  const auto p = static_cast<std::int64_t>(std::floor(areaWidth * zoom / 100.0));
  const auto q = static_cast<std::int64_t>(std::floor(areaHeight * zoom / 100.0));
  ScrollLayout layout;
  layout.h = rescaled(previousH, clientX <= p, p - clientX + 5);
  layout.v = rescaled(previousV, clientY <= q, q - clientY + 5);
  layout.gapVisible = layout.h.visible && layout.v.visible;
  return layout;
}

QString PageCaption(const CaptionParts& parts) {
  QString caption = parts.caption + QLatin1Char(' ') + parts.caption2;
  // Without its parentheses; one that follows a word directly leaves a blank, so that
  // "impôt(assoc. fond.)" reads "impôt assoc. fond.".
  for (qsizetype i = caption.indexOf(QLatin1Char('(')); i >= 0; i = caption.indexOf(QLatin1Char('('), i)) {
    // Both branches take away the bracket at i, so searching again from i always ends.
    if (i > 0 && !caption.at(i - 1).isSpace())
      caption[i] = QLatin1Char(' ');
    else
      caption.remove(i, 1);
  }
  caption.remove(QLatin1Char(')'));
  // Internal mode stops here: no client names or place are added.
  if (parts.internalMode) return parts.dbField + QLatin1Char(' ') + parts.formCode + QLatin1Char(' ') + caption;
  QStringList words{caption.trimmed()};
  const auto add = [&words](const QString& word) {
    if (!word.trimmed().isEmpty()) words << word.trimmed();
  };
  add(parts.vornameMann);
  add(parts.nameMann);
  // The second person is named only when both her names are filled; a couple with one of them
  // blank shows the first person alone.
  if (parts.couple && !parts.nameFrau.trimmed().isEmpty() && !parts.vornameFrau.trimmed().isEmpty())
    words << QStringLiteral("&") + QLatin1Char(' ') + parts.vornameFrau.trimmed() + QLatin1Char(' ') + parts.nameFrau.trimmed();
  add(parts.plz);
  add(parts.ort);
  return words.join(QLatin1Char(' '));
}

}  // namespace forms
