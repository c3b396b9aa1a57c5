#pragma once

#include <QPixmap>
#include <QSize>

// The installer's pictures: plain drawings of its own.
namespace setup {

// The picture of the main window's white band: a box with an arrow into it.
QPixmap headerPicture(QSize size);
// The picture on the finish page's left side.
QPixmap finishPicture(QSize size);
// A plain shield for the canton of the index, in two colours of its own.
QPixmap shieldPicture(int index, QSize size);

}  // namespace setup
