/*
 * Expands compact list texts into single indices or zero-padded field ids. Both public functions
 * split the list at blanks and let indicesOf resolve each token, so order and duplicates of the
 * list are kept.
 */
#include "canton/common/FieldLists.h"

#include <QString>

namespace canton {
namespace {

// The indices of one token without its kind letter.
std::vector<int> indicesOf(const QString& token) {
  std::vector<int> indices;
  const qsizetype dash = token.indexOf(QLatin1Char('-'));
  const qsizetype plus = token.indexOf(QLatin1Char('+'));
  if (dash > 0) {
    // The end of a run may carry its own kind letter, which is skipped: "001-A005" gives 1 to 5.
    // An end below the start gives nothing.
    const QString last = token.mid(dash + 1);
    const int to = (last.at(0).isLetter() ? last.mid(1) : last).toInt();
    for (int i = token.left(dash).toInt(); i <= to; ++i) indices.push_back(i);
  } else if (plus > 0) {
    const qsizetype times = token.indexOf(QLatin1Char('*'));
    const int first = token.left(plus).toInt();
    const int step = token.mid(plus + 1, times - plus - 1).toInt();
    // The number after "*" is a count, not an end: "004+5*20" gives 4, 9 and so on up to 99.
    for (int k = 0; k < token.mid(times + 1).toInt(); ++k) indices.push_back(first + k * step);
  } else {
    indices.push_back(token.toInt());
  }
  return indices;
}

QStringList tokens(const char* list) { return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

}  // namespace

QStringList ExpandFieldKeys(const char* list) {
  QStringList keys;
  for (const QString& token : tokens(list))
    for (const int index : indicesOf(token.mid(1)))
      keys << token.at(0) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0'));
  return keys;
}

std::vector<int> ExpandIndices(const char* list) {
  std::vector<int> indices;
  for (const QString& token : tokens(list))
    for (const int index : indicesOf(token)) indices.push_back(index);
  return indices;
}

}  // namespace canton
