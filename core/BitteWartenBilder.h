#pragma once

#include <QPixmap>
#include <QSize>

namespace core {

// The background pictures of the progress window: 0 standard (hourglass), 1 PDF output,
// 2 gear wheel, each filling `size` (device-independent pixels) with its symbol on the left,
// where the texts leave room. Null for any other id.
QPixmap BitteWartenBild(int picID, const QSize& size, qreal devicePixelRatio);

}  // namespace core
