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

void addLine(const LinkLine& line) {
  core::LinkedFields& links = core::gLinkedFields();
  const QString target = QString::fromUtf8(line.target);
  const QString caption = line.masterData ? QStringLiteral("KUNDENSTAMM") : QString();
  std::int16_t counted = line.vd;
  for (const QString& key : ExpandFieldKeys(line.keys)) {
    const auto vd = line.vd == kOwnLinkFlag ? static_cast<std::int16_t>(key.mid(1).toInt() + line.shift) : counted;
    counted = static_cast<std::int16_t>(counted + line.vdStep);
    try {
      links.Add(key, target, caption, vd, 1, line.linked, 0, line.tab, line.overwrite, 0);
    } catch (const core::Error&) {
    }
  }
}

}  // namespace

bool AddTableLinks(std::span<const LinkLine> lines, const QString& pageCode, bool firstSheet) {
  bool listed = false;
  for (const LinkLine& line : lines) {
    if (!holdsPage(line, pageCode)) continue;
    listed = true;
    if (servesSheet(line.sheet, firstSheet)) addLine(line);
  }
  return listed;
}

}  // namespace canton
