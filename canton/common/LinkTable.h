#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// A build's field links as a table of lines: each line names its pages, the sheets of a
// series it serves, the target and caption, the link flag, start state, master-data tab,
// overwrite permission and its fields.
namespace canton {

// Which sheets of a series a line serves: every sheet, the first one or the later ones.
enum class LinkSheet { Any, First, Later };

// The link flag of a line that is each field's own index (plus the line's `shift`).
constexpr std::int16_t kOwnLinkFlag = -1;

struct LinkLine {
  const char* pages;  // blank-separated page codes
  LinkSheet sheet;
  const char* target;
  bool masterData;  // caption "KUNDENSTAMM"
  std::int16_t vd;
  bool linked;
  std::int16_t tab;
  bool overwrite;
  const char* keys;
  // Added to each field's index on a line with the link flag kOwnLinkFlag.
  std::int16_t shift = 0;
  // Added to the link flag from one field of the line to the next (flags counted up in the
  // order of the fields).
  std::int16_t vdStep = 0;
};

// The short names the canton tables are written with.
namespace links {
inline constexpr std::int16_t kOwn = kOwnLinkFlag;
inline constexpr const char* K = "KUNDEN";
inline constexpr const char* D = "DIALOG";
inline constexpr const char* kNone = "";
inline constexpr bool KS = true;  // caption "KUNDENSTAMM": the master data
inline constexpr bool KL = true;  // starts linked
inline constexpr bool KO = true;  // may be typed over
inline constexpr LinkSheet A = LinkSheet::Any;
inline constexpr LinkSheet F = LinkSheet::First;
inline constexpr LinkSheet L = LinkSheet::Later;
}  // namespace links

// Adds the rows of the table's lines for the page and the sheet; a row that cannot be added is
// left out and the others still come. False when no line names the page.
bool AddTableLinks(std::span<const LinkLine> lines, const QString& pageCode, bool firstSheet);

// The same table spelt out once into the rows of each page and sheet, so that building a
// page's table only adds its prepared rows, in the lines' order.
class LinkTableIndex {
 public:
  explicit LinkTableIndex(std::span<const LinkLine> lines);

  // As AddTableLinks on the lines the index was made from.
  bool AddLinks(const QString& pageCode, bool firstSheet) const;

 private:
  struct Row {
    QString key;
    QString target;
    QString caption;
    std::int16_t vd;
    bool linked;
    std::int16_t tab;
    bool overwrite;
  };
  // The rows of a later sheet, then of the first sheet.
  using PageRows = std::array<std::vector<Row>, 2>;
  QHash<QString, PageRows> pages_;
};

}  // namespace canton
