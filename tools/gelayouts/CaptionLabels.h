#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <set>

// The labels of a page's fields with their captions: the caption in the label's room, in two
// smaller lines where one does not hold it (cut with "…" only where two do not either), and
// the field's code small at the room's right end.
namespace gelayouts {

// Millimetres as the page sources write them: at most two decimals, no trailing zeros.
QString mm(double value);
// A text record: box, font (Arial), size, alignment (0 left, 1 centre, 2 right), text and weight.
QString text(double x, double y, double x2, double y2, int size, int alignment, const QString& content, int weight);

// The room the small code takes at the right end of a captioned label, in millimetres.
inline constexpr double kCodeRoom = 5.5;

// The caption as it fits into the width (mm) at the size (pt) in Arial: whole, or cut with "…".
QString fittedCaption(const QString& caption, double width, double size);

// The text records of a label in the box: without a caption, or without room for one, the code
// alone, as the plain layout writes it; with one the caption (one line, or two halves of the
// row at a smaller size) and the code small beside it.
QString labelRecords(double x, double y, double x2, double y2, int size, const QString& code, const QString& caption);

struct CaptionedSource {
  QByteArray source;
  std::set<QString> captioned;  // the field codes whose label took its caption
};

// A hand-drawn page source with the captions put into the labels of its fields: a text record
// whose text ends with a field code ("Champ A037") becomes the caption and the small code. The
// label of a field with an options icon at its left ends where the icon begins.
CaptionedSource captionHandSource(const QByteArray& source, const std::map<QString, QString>& captions,
                                  const std::set<QString>& iconLeft = {});

}  // namespace gelayouts
