/*
 * Finds how a page's linear barcodes are turned. A turned inner A3 side is decided first and by
 * itself; all other pages go through the rule table, where canton, page code and print mode must
 * all fit.
 */
#include "forms/CodeOrientation.h"

#include <QStringList>

#include <vector>

namespace forms {
namespace {

enum class When { Duplex, NoDuplex, A3WithoutDuplex, Always };

struct Rule {
  QStringList cantons;
  QStringList pages;
  When when;
  std::int16_t value;
};

const std::vector<Rule>& rules() {
  static const std::vector<Rule> table = {
      {{"ZH", "SH"}, {"D1B", "WHB"}, When::Duplex, -1},
      {{"ZH"}, {"D3B"}, When::Duplex, -1},
      {{"GE"}, {"HCB"}, When::Duplex, -1},
      {{"NE"}, {"WHB", "HCB", "HHB"}, When::Duplex, -1},
      {{"SO"}, {"WHB"}, When::Duplex, -1},
      {{"SO"}, {"WHC"}, When::A3WithoutDuplex, 1},
      {{"TG"}, {"WHB"}, When::NoDuplex, 1},
      {{"TG"}, {"WHC"}, When::A3WithoutDuplex, 1},
      {{"TG"}, {"HCB", "D1A", "D1B", "HCA", "HEA", "WMA", "DMA"}, When::Always, 1},
  };
  return table;
}

bool holds(When when, const PrintRun& run) {
  switch (when) {
    // Duplex here means the A3 sheet mode of the print job; A3 paper alone does not count.
    case When::Duplex: return run.gA3SheetMode;
    case When::NoDuplex: return !run.gA3SheetMode;
    case When::A3WithoutDuplex: return run.gA3Paper && !run.gA3SheetMode;
    case When::Always: return true;
  }
  return false;
}

}  // namespace

std::int16_t CodeOrientation(const QString& kanton, const QString& pageCode, const PrintRun& run) {
  if (run.gTurn180 && run.gPageTurned180) {
    // On a turned side the table is not consulted. TG always gets 2; elsewhere WHB and WMA get 1,
    // and in ZG also WHC and D1A.
    std::int16_t value = 2;
    if (kanton != QLatin1String("TG")) {
      if (pageCode == QLatin1String("WHB") || pageCode == QLatin1String("WMA")) value = 1;
      if (kanton == QLatin1String("ZG") && (pageCode == QLatin1String("WHC") || pageCode == QLatin1String("D1A"))) value = 1;
    }
    return value;
  }
  std::int16_t value = 0;
  // The loop does not stop at a match, so a later rule would override an earlier one for the same
  // page.
  for (const Rule& rule : rules())
    if (rule.cantons.contains(kanton) && rule.pages.contains(pageCode) && holds(rule.when, run)) value = rule.value;
  return value;
}

}  // namespace forms
