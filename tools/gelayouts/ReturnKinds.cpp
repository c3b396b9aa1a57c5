/*
 * Chooses the sets of case flags under which a canton's catalogue is built, one build per entry.
 * The caller merges the results: the first kind that registers a page fixes its titles, size and
 * field counts, and later kinds only add icon, check-box and link marks. So the order of a list
 * matters as well as its content. A canton without a list of its own gets a broad set of
 * combinations.
 */
#include "ReturnKinds.h"

namespace gelayouts {

std::vector<ReturnKind> returnKinds(const QString& kanton) {
  if (kanton == QLatin1String("GE")) return {{.Kapital = true}, {.Verein = true}};
  // Every Liechtenstein page is shown for every return kind.
  if (kanton == QLatin1String("FL")) return {{.Kapital = true}};
  // The empty braces are a kind too, the one with every flag false; leaving them out would drop
  // one catalogue build.
  if (kanton == QLatin1String("ZH")) return {{.Kapital = true}, {.Verein = true}, {}};
  if (kanton == QLatin1String("SH")) return {{.Kapital = true}, {.Verein = true}, {.Kollektiv = true}, {}};
  if (kanton == QLatin1String("ZG")) return {{.Kapital = true}, {.Verein = true}, {.Kollektiv = true}};
  if (kanton == QLatin1String("BL")) return {{.Kapital = true}, {.Verein = true}, {.Kollektiv = true}, {}};
  if (kanton == QLatin1String("OW")) return {{.Kapital = true}, {.Verein = true}, {.Kollektiv = true}, {}};
  if (kanton == QLatin1String("TI")) return {{.Kapital = true}, {.Verein = true}, {.Kollektiv = true}, {.Ausser = true}};
  if (kanton == QLatin1String("BE")) return {{.Kapital = true}, {.Verein = true}, {}};
  if (kanton == QLatin1String("FR")) return {{.Kapital = true}, {.Verein = true}, {.Kollektiv = true}, {}};
  if (kanton == QLatin1String("UR")) return {{.Kapital = true}, {.Verein = true}, {.Kollektiv = true}, {}};
  if (kanton == QLatin1String("GL")) return {{.Kapital = true}, {.Verein = true}, {.Kollektiv = true}, {}};
  if (kanton == QLatin1String("AR")) return {{.Kapital = true}, {.Verein = true}, {.Kollektiv = true}, {}};
  if (kanton == QLatin1String("SZ")) return {{.Kapital = true}, {.Verein = true}, {.Kollektiv = true}, {}};
  if (kanton == QLatin1String("VS")) return {{.Kapital = true}, {.Verein = true}, {.Kollektiv = true}, {}};
  // Korporation stands here as a kind of its own, with no other flag set, unlike in the fallback
  // below, which pairs it with another flag.
  if (kanton == QLatin1String("NW"))
    return {{.Kapital = true}, {.Verein = true}, {.Korporation = true}, {.Kollektiv = true}, {}};
  if (kanton == QLatin1String("TG"))
    return {{.Kapital = true}, {.Verein = true}, {.Kollektiv = true}, {.Ausser = true}};
  if (kanton == QLatin1String("NE")) return {{.Kapital = true}, {.Verein = true}, {.Kollektiv = true}, {}};
  if (kanton == QLatin1String("JU")) return {{.Kapital = true}, {.Korporation = true}, {.Verein = true}, {}};
  if (kanton == QLatin1String("BS")) return {{.Kapital = true}, {.Verein = true}, {.Steuerbefreit = true}, {}};
  if (kanton == QLatin1String("SO")) return {{.Kapital = true}, {.Verein = true}, {.Kollektiv = true}, {}};
  if (kanton == QLatin1String("LU"))
    return {{.Kapital = true}, {.Verein = true}, {.Kollektiv = true}, {.Korporation = true}, {}};
  // Every code not matched above, such as "GR" or "AI", gets six flags times two Korporation
  // values, 12 kinds; none of them has all flags false.
  std::vector<ReturnKind> kinds;
  for (const bool korporation : {false, true}) {
    // Designated initializers must follow the order of the struct's fields, so Korporation,
    // declared last, comes last.
    kinds.push_back({.Kapital = true, .Korporation = korporation});
    kinds.push_back({.Verein = true, .Korporation = korporation});
    kinds.push_back({.Steuerbefreit = true, .Korporation = korporation});
    kinds.push_back({.Kollektiv = true, .Korporation = korporation});
    kinds.push_back({.Ausser = true, .Korporation = korporation});
    kinds.push_back({.Ausser2 = true, .Korporation = korporation});
  }
  return kinds;
}

}  // namespace gelayouts
