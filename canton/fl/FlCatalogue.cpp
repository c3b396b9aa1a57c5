// The Liechtenstein form catalogue: the pages of each form group of the forms menu.
#include "canton/fl/FlCantonLayer.h"

#include "core/FederalForms.h"
#include "forms/FormHelpers.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace canton::fl {
namespace {

// A caption column: the caption of the registering menu entry, a fixed text or empty.
struct Caption {
  enum Kind { Empty, Entry, Text } kind = Empty;
  // Read only when the kind is Text; the pointer is kept as it is, so it must point to a literal
  // or other text that outlives the catalogue.
  const char* text = "";
};

constexpr Caption kEmpty{Caption::Empty};
constexpr Caption kEntry{Caption::Entry};
constexpr Caption fixed(const char* text) { return {Caption::Text, text}; }

// The rows are filled by position, so a member added in the middle shifts the values of every row.
// vd needs one count for each letter of the mask, while formStyle may be shorter but must hold at
// least one value.
struct CatalogueRow {
  QStringList groups;
  bool firstPageOnly = false;
  const char* mask = "A---";
  std::vector<std::int16_t> vd;          // hidden-value count per page
  bool landscape = false;
  std::vector<std::int32_t> formStyle;   // per page; one value for every page
  Caption caption;
  Caption caption2;
};

// Built once, on the first call, and constant from then on; rowOf keeps pointers into this vector,
// so it must not grow or be rebuilt later.
const std::vector<CatalogueRow>& catalogue() {
  static const std::vector<CatalogueRow> rows = [] {
    std::vector<CatalogueRow> r;
    // Page A keeps hidden value 1, the link switch of its contact block, so that a contact
    // typed over the master data stays after a save.
    r.push_back({{"GHS"}, true, "ABCD", {1, 7, 12, 2}, false, {0}, fixed("Steuererklärung"), kEmpty});
    // The counts 6 and 23 reach as far as the highest switches the data-capture calculation reads,
    // AVD006 on page A and index 23 on page B; a further switch there needs a higher count here.
    r.push_back({{"DFL"}, true, "AB--", {6, 23}, false, {0}, fixed("Datenerfassungsformular zur Steuererklärung"), kEntry});
    r.push_back({{"HAH", "HAS"}, false, "A---", {229}, true, {0}, fixed("A - Anlagespiegel"), kEntry});
    r.push_back({{"HBL"}, false, "A---", {3}, false, {-1}, kEntry, kEmpty});
    r.push_back({{"HCH", "HCS"}, false, "A---", {127}, true, {-1}, fixed("C - Beteiligungspapiere"), kEntry});
    r.push_back({{"HDL"}, true, "AB--", {14, 11}, false, {0}, kEntry, kEmpty});
    r.push_back({{"HEL"}, false, "A---", {16}, true, {-1}, kEntry, kEmpty});
    r.push_back({{"HFL"}, false, "A---", {1}, true, {-1}, kEntry, kEmpty});
    r.push_back({{"HGL"}, false, "A---", {1}, false, {0}, kEntry, kEmpty});
    r.push_back({{"HUL"}, false, "A---", {100}, false, {-1}, kEntry, kEmpty});
    r.push_back({{"AEL", "ALL", "MML", "WRL"}, false, "A---", {1}, false, {0}, kEntry, kEmpty});
    // Page A gets form style -1 and page B 0, one value for each page.
    r.push_back({{"OPL"}, true, "AB--", {7, 0}, false, {-1, 0},
                 fixed("Antrag auf stellvertretende Vermögensbesteuerung (Optimierung)"), kEmpty});
    r.push_back({{"GPL"}, true, "ABCD", {0, -1, -1, 0}, false, {0},
                 fixed("Antrag auf Gewährung des Status als Privatvermögensstruktur"), kEmpty});
    r.push_back({{"BGL"}, true, "ABCD", {0, -1, -1, 0}, false, {0},
                 fixed("Angaben zur ausländischen Beteiligungsgesellschaft"), kEmpty});
    r.push_back({{"ASL"}, true, "AB--", {0, 0}, false, {0},
                 fixed("Ansässigkeitsbestätigung / Certificate of Residence"), kEmpty});
    r.push_back({{"CSL"}, true, "AB--", {7, -1}, false, {0}, fixed("Couponsteuererklärung"), kEmpty});
    r.push_back({{"H00"}, true, "AB--", {0, 0}, true, {-1}, fixed("H - Kollektive Kapitalanlagen - vereinfacht"), kEmpty});
    r.push_back({{"I00"}, true, "AB--", {7, -1}, true, {-1}, fixed("I - Kollektive Kapitalanlagen"), kEmpty});
    r.push_back({{"BCA"}, false, "A---", {1}, false, {0}, kEntry, fixed(" ")});
    return r;
  }();
  return rows;
}

// Returns null for a group the catalogue lacks, which MakeTaxForms takes as a federal form. A
// group named in two rows would resolve to the later one, as insert replaces the earlier entry.
const CatalogueRow* rowOf(const QString& group) {
  static const QHash<QString, const CatalogueRow*> byGroup = [] {
    QHash<QString, const CatalogueRow*> index;
    for (const CatalogueRow& row : catalogue())
      for (const QString& g : row.groups) index.insert(g, &row);
    return index;
  }();
  return byGroup.value(group, nullptr);
}

// The groups whose page A is offered in the previous-year takeover.
const QStringList kTakeoverGroups = {"GHS", "HAH", "HBL", "HCH", "HDL", "HEL", "HFL", "HGL", "DFL"};

QString captionOf(const Caption& c, const QString& entry) {
  switch (c.kind) {
    case Caption::Empty:
      return {};
    case Caption::Entry:
      return entry;
    case Caption::Text:
      return QString::fromUtf8(c.text);
  }
  return {};
}

}  // namespace

// The key holds the group in its first four characters, then the two-letter form code, and ends in
// the page letter: "GHS GHA" gives group "GHS", code "GH" and, being a first page, takeover 1. The
// group is trimmed for the look-ups only; DBField keeps the blank of a three-letter group.
void FlCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) {
  const QString group = menuKey.left(4).trimmed();
  const bool firstPage = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = kTakeoverGroups.contains(group) && firstPage ? 1 : 0;
  const CatalogueRow* row = rowOf(group);
  if (row == nullptr) {
    core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
    return;
  }
  // Such a row registers all its pages from the key of page A, so the keys of its other pages must
  // end here or the pages would be registered again.
  if (row->firstPageOnly && !firstPage) return;

  const QString title = captionOf(row->caption, caption);
  const QString title2 = captionOf(row->caption2, caption);
  std::size_t page = 0;
  // Dashes are skipped without advancing page, so page counts the letters and matches the
  // positions in vd and formStyle.
  for (const QChar letter : QString::fromLatin1(row->mask)) {
    if (letter == QLatin1Char('-')) continue;
    forms::MakeFormArgs args;
    args.DBField = menuKey.left(4);
    args.formCode = menuKey.mid(4, 2);
    args.pageLetter = letter;
    args.pages = QString::fromLatin1(row->mask);
    args.AnzVA = args.AnzVN = args.AnzVR = -1;
    // at() throws std::out_of_range when a row has fewer counts than letters in its mask.
    args.AnzVD = row->vd.at(page);
    args.colored = group == QLatin1String("BCA") ? 1 : 0;
    args.caption = title;
    args.caption2 = title2;
    args.width = row->landscape ? 297 : 210;
    args.height = row->landscape ? 210 : 297;
    // A single style serves all pages: HDL has two pages and one value, so page B falls back to
    // the front value 0.
    args.formStyle = row->formStyle.size() > page ? row->formStyle[page] : row->formStyle.front();
    args.menuIndex = group == QLatin1String("BCA") ? menuIndex : 0;
    // Only the first page can be offered for takeover; page B of DFL gets 0 although its group is
    // in the list.
    args.takeover = page == 0 ? takeover : std::int16_t{0};
    // The takeover caption is left to the factory, which takes the caption.
    forms::MakeForm(args);
    ++page;
  }
}

}  // namespace canton::fl
