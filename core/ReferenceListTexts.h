#pragma once

#include <QString>

#include <cstdint>

// Texts of the reference tables of the client database, and the one row the program corrects.
namespace core {

// One line "SteTypID: SteTypName" (CR LF) per return type of the build's canton for the year
// before the build's, in the canton's language.
QString SteTypListText();
// One line "AttributID: AttrBez" (CR LF) per attribute of the type, German names; "" in the
// legal-entity builds.
QString AttrBezListText(std::int32_t attrTyp);
// Corrects the language, name and internal name of a return type whose internal name differs.
void UpdateSteTypRow(std::int32_t steTypId, std::int32_t languageId, const QString& name, const QString& internalName);

}  // namespace core
