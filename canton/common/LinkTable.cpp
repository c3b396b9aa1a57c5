/*
 * Turns table lines into entries of the linked-fields table for one page and sheet. Both ways in
 * share forEachField, which works out each field's key and link flag, and addRow, which registers
 * the result. AddTableLinks expands the lines on every call, whereas LinkTableIndex does so once
 * in its constructor and later only replays the rows.
 */
#include "canton/common/LinkTable.h"

#include "canton/common/FieldLists.h"
#include "core/Error.h"
#include "core/LinkedFields.h"

namespace canton {
namespace {

bool holdsPage(const LinkLine& line, const QString& pageCode) {
  for (const QString& code : QString::fromLatin1(line.pages).split(QLatin1Char(' ')))
    if (code == pageCode) return true;
  return false;
}

bool servesSheet(LinkSheet sheet, bool firstSheet) {
  switch (sheet) {
    case LinkSheet::Any: return true;
    case LinkSheet::First: return firstSheet;
    case LinkSheet::Later: return !firstSheet;
  }
  return false;
}

// Each field of the line with its link flag.
template <typename EachField>
void forEachField(const LinkLine& line, EachField each) {
  std::int16_t counted = line.vd;
  for (const QString& key : ExpandFieldKeys(line.keys)) {
    // An own flag comes from the key's number after its first character: a key ending in 12 after
    // one letter, with shift 3, gives 15. Otherwise the flags count up from the line's value: vd
    // 10 with vdStep 1 gives 10, 11, 12, and with vdStep 0 all fields share 10.
    const auto vd = line.vd == kOwnLinkFlag ? static_cast<std::int16_t>(key.mid(1).toInt() + line.shift) : counted;
    counted = static_cast<std::int16_t>(counted + line.vdStep);
    each(key, vd);
  }
}

QString captionOf(const LinkLine& line) { return line.masterData ? QStringLiteral("KUNDENSTAMM") : QString(); }

void addRow(const QString& key, const QString& target, const QString& caption, std::int16_t vd, bool linked, std::int16_t tab,
            bool overwrite) {
  try {
    core::gLinkedFields().Add(key, target, caption, vd, 1, linked, 0, tab, overwrite, 0);
  } catch (const core::Error&) {
  }
}

void addLine(const LinkLine& line) {
  const QString target = QString::fromUtf8(line.target);
  const QString caption = captionOf(line);
  forEachField(line, [&](const QString& key, std::int16_t vd) { addRow(key, target, caption, vd, line.linked, line.tab, line.overwrite); });
}

}  // namespace

bool AddTableLinks(std::span<const LinkLine> lines, const QString& pageCode, bool firstSheet) {
  bool listed = false;
  for (const LinkLine& line : lines) {
    if (!holdsPage(line, pageCode)) continue;
    // Set before the sheet is checked: a page whose lines all serve the other sheet still counts
    // as listed, though no row is added.
    listed = true;
    if (servesSheet(line.sheet, firstSheet)) addLine(line);
  }
  return listed;
}

LinkTableIndex::LinkTableIndex(std::span<const LinkLine> lines) {
  for (const LinkLine& line : lines) {
    const QString target = QString::fromUtf8(line.target);
    const QString caption = captionOf(line);
    std::vector<Row> rows;
    forEachField(line, [&](const QString& key, std::int16_t vd) {
      rows.push_back({key, target, caption, vd, line.linked, line.tab, line.overwrite});
    });
    for (const QString& code : QString::fromLatin1(line.pages).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      // Makes the page's entry even if no rows follow, so AddLinks finds the same pages as
      // AddTableLinks.
      PageRows& page = pages_[code];
      // A line for any sheet is copied into both slots, which lets AddLinks read a single list.
      for (const bool first : {false, true})
        if (servesSheet(line.sheet, first)) {
          std::vector<Row>& sheet = page[first ? 1 : 0];
          sheet.insert(sheet.end(), rows.begin(), rows.end());
        }
    }
  }
}

bool LinkTableIndex::AddLinks(const QString& pageCode, bool firstSheet) const {
  const auto found = pages_.constFind(pageCode);
  if (found == pages_.constEnd()) return false;
  for (const Row& row : (*found)[firstSheet ? 1 : 0]) addRow(row.key, row.target, row.caption, row.vd, row.linked, row.tab, row.overwrite);
  return true;
}

}  // namespace canton
