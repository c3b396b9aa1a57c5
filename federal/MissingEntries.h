#pragma once

#include <QString>

#include <cstdint>

// What a federal form lacks before it may be printed: the heading naming the form and one
// line per missing entry, lines ending with CR LF; "" when the form is complete. Without an
// open page window each check loads the form first; nothing is saved.
namespace federal {

// Form 103 (0) or 110 (1); any other argument loads nothing and names 110.
QString MissingEntriesForm103(std::int16_t form);
// Form 106 or 108 on the sheet of the group ("VTA", "Y01", "M8A", "M01" …).
QString MissingEntriesForm106(const QString& group);
QString MissingEntriesForm108(const QString& group);
QString MissingEntriesForm7();
QString MissingEntriesForm826();
QString MissingEntriesForm25();

}  // namespace federal
