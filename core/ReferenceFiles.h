#pragma once

#include "core/XmlDocument.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The reference-data files of the program folder: which files there are, in which order they
// are imported, and which table each one fills.
namespace core {

// The canton code of the reference files by number, 1 "AG" to 27 "FL"; "" for any other number.
QString KantonCodeXml(std::int16_t number);

// The list names of the reference files in the order they are checked and imported, for the
// build's year; "yy" in a name is the last two digits of the year before.
QStringList ReferenceFileList(std::int16_t year);

// The table a reference file fills, which also names its row elements under dataroot.
QString ReferenceTargetTable(const QString& listName, std::int16_t year);

// The folder of the reference files: Projekt.Pfad + "dbXml_jur" + two-digit year, with a
// trailing "/".
QString ReferenceXmlFolder();
// The file of a list name in that folder, found without regard to case.
QString ReferenceXmlFile(const QString& listName);

// Loads a reference file as an XML document (nothing when it is missing or not well-formed)
// and counts the attempt.
std::optional<XmlDocument> LoadReferenceXml(const QString& path);
// How many reference files this run has tried to load.
int ReferenceXmlLoads();

}  // namespace core
