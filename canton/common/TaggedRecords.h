#pragma once

#include "core/Variant.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The tagged records of the barcode content that several builds print: record lines of
// fields each followed by ";", every line ended by CR LF, the form blocks of the stored pages,
// the master-data block and the packed form with its prefix.
namespace canton {

const QString& taggedLineEnd();

// One page of the catalogue that goes into the barcode: its group, the group's page letters
// and the page's stored value string.
struct TaggedPage {
  QString group;
  QString pages;
  QString values;
};

// The master-data values in their collection's order.
using TaggedMaster = std::vector<std::pair<QString, core::Variant>>;

// What a value of a record may not carry: a line break always (it would end the record),
// the field separator where the build writes it as a blank too.
enum class TaggedCleaning { LineBreaks, SeparatorsAndLineBreaks };

// Each CR and LF of the value, and with SeparatorsAndLineBreaks each ";", as a blank.
QString taggedCleaned(QString value, TaggedCleaning cleaning);

// "<open>" + every field cleaned and followed by ";" + "<close>" + CR LF.
QString taggedRecord(const char* open, const QStringList& fields, const char* close, TaggedCleaning cleaning);

// A master-data value as the records write it: a text as stored, a number as plain decimal
// text, a date "dd.mm.yyyy", a Boolean "True" or "False", Null "".
QString taggedValueText(const core::Variant& value);

// The value of the key (compared without regard to case) as the records write it; "" when
// the master data do not hold it.
QString taggedMasterText(const TaggedMaster& master, const QString& key);

// The date of birth "GeburtsDSt" as "yyyymmdd": a date, or a text holding one; anything else "".
QString taggedBirthDate(const TaggedMaster& master);

// The return record "<VB>…<VE>" of the data version.
QString taggedReturnRecord(const QString& version, const QDate& created, const QString& canton, int taxPeriod,
                           const QString& returnGui, const TaggedMaster& master, TaggedCleaning cleaning);

// One block "<FB>group;pages;<FD>" … "<FE>" per run of pages of one group, a "<WB>…;<WE>" line
// per page; page value strings go as stored. "" without pages.
QString taggedFormBlocks(const std::vector<TaggedPage>& pages);

// Whether the master-data block leaves the key out.
bool taggedExcludedKey(const QString& key);

// "<SB>Stammdaten;<SD>", a "<WB>key;value;<WE>" line for every value that is not empty and
// whose key is not excluded, "<SE>".
QString taggedMasterBlock(const TaggedMaster& master, TaggedCleaning cleaning);

// "05", the kind letter, the count of the text's Windows-1252 bytes in seven digits and the
// data version, followed by the zlib stream of exactly those bytes; empty when the
// compression failed (the compressor has shown why).
QByteArray taggedPacked(const QString& text, const QString& natJur, const QString& version);

}  // namespace canton
