/*
 * Holds the fixed table of multiplier kinds and answers in which cantons the field of a kind is
 * hidden or shown. The table names the cantons that show a field; HiddenIn turns this into the
 * remaining codes of the full list, and ShownFor tests against those. A canton code outside the
 * full list therefore counts as shown.
 */
#include "canton/common/SteuerfussArten.h"

namespace canton {
namespace {

// The cantons and Liechtenstein in the order of the canton numbers.
const QStringList& allCantons() {
  static const QStringList codes = QStringLiteral(
                                       "ZH BE LU UR SZ OW NW GL ZG FR SO BS BL SH AR AI SG GR AG TG TI VD VS NE GE JU FL")
                                       .split(QLatin1Char(' '));
  return codes;
}

}  // namespace

// Ids and places are separate numberings: the ids skip 12 and 13, while the places use 0 to 19
// once each, so kind 5 sits at place 6 and kind 22 at place 12.
const std::array<SteuerfussArt, kSteuerfussArten>& SteuerfussArten() {
  static const std::array<SteuerfussArt, kSteuerfussArten> arten{{
      {1, "Ref. nat.", 0, "AG AR BE BL BS FR GL GR JU LU NW OW SG SH SO SZ TG UR ZG ZH"},
      {2, "Röm.-Kath. nat.", 1, "AG AR BE BL BS FR GL GR JU LU NW OW SG SH SO SZ TG UR ZG ZH"},
      {3, "Christ.-Kath. nat.", 2, "AG BE BS LU SG SH SO ZH"},
      {4, "Gemeinde", 3, "*"},
      {5, "Ref. jur.", 6, "JU ZG"},
      {6, "Röm.-Kath. jur.", 5, "JU ZG"},
      {7, "Christ.-Kath. jur.", 4, ""},
      {8, "Jur.", 7, "BE FR GL LU NW SH SO SZ TG ZH"},
      {9, "Liegen schaft", 8, "AI BE"},
      {10, "Ertrag", 10, "BL UR"},
      {11, "Kapital", 9, "BL UR"},
      {14, "Vermögen ref.", 11, "BL FR"},
      {15, "Vermögen kath.", 14, "FR"},
      {16, "Personal- steuer", 15, "SO"},
      {17, "Index", 16, "VS"},
      {18, "Gemeinde- Nummer", 18, ""},
      {19, "Centimes add.", 17, "GE"},
      {20, "Holding", 19, "SO"},
      {21, "Vermögen chr.-kath.", 13, "BL"},
      {22, "Kinderabzug chr.-kath.", 12, "BL"},
  }};
  return arten;
}

// "*" hides the field nowhere, an empty list in all 27 codes. "JU ZG" gives the other 25 in the
// order of allCantons, beginning "ZH/BE/LU".
QString HiddenIn(const SteuerfussArt& art) {
  const QString shown = QString::fromUtf8(art.shownIn);
  if (shown == QLatin1String("*")) return {};
  const QStringList listed = shown.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QStringList hidden;
  for (const QString& code : allCantons())
    if (!listed.contains(code)) hidden << code;
  return hidden.join(QLatin1Char('/'));
}

bool ShownFor(const SteuerfussArt& art, const QString& kanton) {
  // Blanks around the canton and its case are ignored, so " ju " is tested as JU.
  return !HiddenIn(art).split(QLatin1Char('/'), Qt::SkipEmptyParts).contains(kanton.trimmed(), Qt::CaseInsensitive);
}

}  // namespace canton
