#pragma once

#include <QPixmap>

// The seven pictures of the message box, drawn by the program itself.
namespace core {

// The side of the square picture 1..7 in twips; 0 for none.
int MsgBoxIconTwips(int picture);

// Picture 1..7 drawn on a square of the given side in device pixels: 1 error, 2 question,
// 3 warning, 4 information, 5 stop, 6 the program's own sign, 7 small warning. A null pixmap
// for any other number.
QPixmap MsgBoxIcon(int picture, int side);

}  // namespace core
