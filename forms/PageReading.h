#pragma once

#include "forms/PageContent.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The steps of ReadMMF for pictures and input fields.
namespace forms::reading {

// What one reading of a page carries from record to record.
struct ReadingState {
  QString pageCode;  // form code and page letter
  bool barcodeSeen = false;
  QStringList warnings;
};

// A picture record (types 36 to 39): the element, its control and its picture or symbol.
void readPicture(PageContent& page, const QString& columns, ReadingState& state);

// An input-field record (types 80 to 82) under its key: the field, its attributes from the
// canton layer, the links and the schedules, and its option icons. A key already present is
// an error (core::Error).
void readField(PageContent& page, std::int16_t type, const QString& columns, const QString& key,
               ReadingState& state);

// gScheduleLink ("#AUF" and the target) from the first link of the field of the kind ("VA",
// "VN") to another page or to a schedule, as the current links hold them; unchanged otherwise.
void findLink(const QString& kind, std::int16_t index, const QString& pageCode);

// Once the page is read: each link icon beside its field where the page leaves room for it.
void placeLinkIconsBesideFields(PageContent& page);
// Whether the field's link icon stands right beside it: its context button then stands past
// the icon.
bool linkIconBeside(const PageContent& page, const Eingaben& field);

}  // namespace forms::reading
