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

}  // namespace forms::reading
