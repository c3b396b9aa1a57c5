#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The kinds of municipal multiplier that the multiplier window edits: each has its edit
// field, its caption (a text key) and the cantons in which its field is shown.
namespace canton {

struct SteuerfussArt {
  std::int32_t FussTypID;
  const char* caption;  // the text key of the field's caption
  int field;            // the field's place in the window
  const char* shownIn;  // canton codes separated by blanks; "*" for every canton
};

inline constexpr int kSteuerfussArten = 20;
const std::array<SteuerfussArt, kSteuerfussArten>& SteuerfussArten();

// The codes of the cantons in which the field of the kind is hidden, separated by "/".
QString HiddenIn(const SteuerfussArt& art);

// Whether the kind's field is shown for the canton.
bool ShownFor(const SteuerfussArt& art, const QString& kanton);

}  // namespace canton
