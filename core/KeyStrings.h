#pragma once

#include <QString>

#include <cstdint>

// Key strokes typed into the widget that has the keyboard focus.
namespace core {

// Walks the key string and posts a press and a release per key to the focus widget, so
// that they arrive after the caller's event handler has returned. "+", "%" and "^" are
// strokes of Shift, Alt and Ctrl of their own (they do not stay held); "{NAME}" is a named
// key ("{TAB}", "{F4}", without regard to case); an unknown name sends nothing and the walk
// goes on behind the next "}"; any other character is the key that types it.
void SendKeyString(const QString& keys);

// Key-down routine of input windows: Enter (13) moves on as "{TAB}" does.
void K_Down(std::int16_t keyCode);

}  // namespace core
