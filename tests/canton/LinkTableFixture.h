#pragma once

#include "tests/canton/FederalRecorderFixture.h"

#include "core/CantonLayer.h"
#include "core/LinkedFields.h"

#include <QString>

namespace canton_testing {

// The link-table tests of a build: its fixture `Base` with the federal forms recorded, a sheet
// opened with its table built, and a row of the table looked up.
template <class Base>
class LinkTableFixture : public FederalRecorderFixture<Base> {
 protected:
  // Opens the sheet of the key and builds its table.
  static void open(const char* key) {
    Base::openSheet(key);
    core::cantonLayer().MakeLinkedFields(QString::fromLatin1(key).mid(4, 3), false);
  }
  // The table's row of the field; none when the table has no such row.
  static const core::LinkedField* link(const char* field) {
    core::LinkedFields& links = core::gLinkedFields();
    return links.Contains(QLatin1String(field)) ? &links.Item(QLatin1String(field)) : nullptr;
  }
};

}  // namespace canton_testing
