#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

// A canton's option directives as one table of lines: which fields of a page get an options
// icon and which are check boxes, alone or as one of a pair, on every sheet of a series, on
// its first sheet only or on the later sheets only.
namespace canton {

enum class OptionSheets { Any, First, Later };

// One line: the keys it belongs to (page code and kind, ","-separated), its sheets, the
// directive and the fields that get it ("0-5 7"). A key whose lines name no field answers
// nothing for every field and is not passed on.
struct SheetOptionLine {
  const char* keys;
  OptionSheets sheet;
  const char* directive;
  const char* indices;
};

// The short names the canton tables are written with.
namespace options {
inline constexpr OptionSheets A = OptionSheets::Any;
inline constexpr OptionSheets F = OptionSheets::First;
inline constexpr OptionSheets L = OptionSheets::Later;
inline constexpr const char* kIcon = "#OL";
inline constexpr const char* kBox = "#C1,C1";
inline constexpr const char* kPairFirst = "#C2,C1";
inline constexpr const char* kPairSecond = "#C2,C2";
}  // namespace options

class SheetOptionTable {
 public:
  explicit SheetOptionTable(std::span<const SheetOptionLine> lines);

  // The field's directive into gFieldAttribute (gScheduleLink cleared); a page and kind the
  // table does not hold gets the federal attribute.
  void OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index, bool firstSheet) const;

 private:
  using Directives = QHash<std::int16_t, QString>;
  using Table = QHash<QString, Directives>;
  static Table spelt(std::span<const SheetOptionLine> lines, bool firstSheet);
  // The directives of the page and kind, nothing for a key the table does not hold.
  const Directives* directivesOf(const QString& pageCode, const QString& kind, bool firstSheet) const;

  std::array<Table, 2> tables_;  // a later sheet's, the first sheet's
  // The page window asks for every field of a page in turn: the last key's answer is kept.
  struct LastKey {
    QString pageCode;
    QString kind;
    bool firstSheet = false;
    const Directives* found = nullptr;
    bool held = false;
  };
  mutable LastKey last_;
};

}  // namespace canton
