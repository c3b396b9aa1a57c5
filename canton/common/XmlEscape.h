#pragma once

#include <QString>

namespace canton {

// The value escaped for an XML attribute: "&", "<", ">", "'" and the double quote as entities,
// in that order and once each; a character that ISO-8859-1 cannot carry as a numeric
// character reference (a lone surrogate and U+FFFE, U+FFFF, which XML does not allow, as
// that of U+FFFD), and a control character as a blank.
QString XmlEscape(const QString& value);

}  // namespace canton
