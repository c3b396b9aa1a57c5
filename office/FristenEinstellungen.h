#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The deadline browser's remembered layout and options as they are stored: lists of values
// each followed by the character 255.
namespace office {

// The widths of the columns from "SpaltenBreiteFrist": a list of another length takes the
// fallback widths; column 24 at 50 or less becomes 1000, columns 25 to 38 at 0 their minimum.
std::vector<int> FristenSpaltenBreiten(const QString& stored, int columns);
// The widths as stored: each at least 50.
QString GespeicherteBreiten(const std::vector<int>& widths);

// The column filters from "FilterGridFristen": nothing when the text is empty, of another
// length, begins with "0" or holds the discarded all-entry "(Alle) " before a separator.
std::optional<QStringList> GespeicherteFilter(const QString& stored, int columns);
// The filters as stored: the separator, then the trimmed filter of each column from 1 on,
// each followed by the separator.
QString FilterText(const QStringList& filters);

// The stored search column: 13 when it is no number, at least 2.
int SuchSpalte(const QString& stored);
// A stored option: true only for "1".
bool OptionGesetzt(const QString& stored);

}  // namespace office
