#pragma once

#include "forms/Rotate.h"

#include <QPainter>
#include <QString>

#include <cstdint>

namespace forms {

class Eingaben;
class Linie;
class Oval;
class Texte;

// Where an element is drawn: the painter on the window's buffer, a picture or the printer
// page, its logical vertical resolution, and the print run's settings the drawing reads.
struct DrawDevice {
  QPainter* painter = nullptr;
  int dpiY = 96;
  bool onScreen = true;
  bool bolRotate = false;
  bool bolClockWise = false;
  PageTurn turn;
  bool innerSide = false;
  std::int16_t colorMode = 2;
  // Fields print in size 10, in the Basel build 9.
  float printFieldSize = 10;
};

// Surfaces of the line and oval drawing.
enum class DrawTarget { Printer = 0, Window = 1, PictureBox = 2 };

// A static text; false when it could not be drawn.
bool DrawTexte(Texte& text, const DrawDevice& device);
// An input field; sizeOverride in points (0 none), target "PRINTER" when printing.
bool DrawEingaben(Eingaben& field, const DrawDevice& device, float sizeOverride, const QString& target);
// Lines and ovals; an unknown target draws nothing.
void DrawLinie(const Linie& line, const DrawDevice& device, int target);
void DrawOval(const Oval& oval, const DrawDevice& device, int target);

}  // namespace forms
