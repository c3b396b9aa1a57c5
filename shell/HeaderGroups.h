#pragma once

#include <QRect>
#include <QString>

class QHeaderView;
class QPainter;

// The drawing of a two-row grid header: merged group headings in bold over the captions.
namespace shell {

// The top half over the visible sections first to last (viewport coordinates); null when
// none of them is visible.
QRect HeaderGroupRect(const QHeaderView& header, int first, int last);

// Paints a section's face and lines and, within the group's rectangle, the group heading;
// returns the lower half, where the section's caption goes.
QRect PaintTwoRowSection(const QHeaderView& header, QPainter* painter, const QRect& rect, const QString& title, const QRect& group);

}  // namespace shell
