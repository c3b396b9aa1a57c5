/*
 * Finds the attribute text of one form field and leaves it in a page global. A table built on
 * first use maps a page code and kind to rows of attribute, indices and condition, and OptionCheck
 * takes the first row that fits. A key missing from the table goes to the federal forms, while a
 * known key without a fitting row leaves the attribute empty. The result travels through globals
 * that the next call clears, so it has to be read before then.
 */
#include "canton/ge/GeCantonLayer.h"

#include "core/FederalForms.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "forms/PageGlobals.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>
#include <vector>

namespace canton::ge {
namespace {

using Indices = QSet<std::int16_t>;

Indices list(std::initializer_list<std::int16_t> indices) { return Indices(indices.begin(), indices.end()); }

// first, first + step … up to last.
Indices every(std::int16_t step, std::int16_t first, std::int16_t last) {
  Indices indices;
  // The last value is included only when the steps hit it: every(5, 2, 52) gives 2, 7 and so on up
  // to 52, eleven indices. The step must be positive or the loop would not end. Counting in int
  // keeps i from overflowing near the 16-bit limit.
  for (int i = first; i <= last; i += step) indices.insert(static_cast<std::int16_t>(i));
  return indices;
}

Indices range(std::int16_t first, std::int16_t last) { return every(1, first, last); }

bool always() { return true; }
// Asked at each check and not when the table is built, so a change in the project takes effect at
// once.
bool notTaxExempt() { return !core::gProjekt().Steuerbefreit; }
// The first sheet of a series: the group's third character is "L".
bool firstSheet() { return core::gTaxForm().DBField.mid(2, 1) == QLatin1String("L"); }

// A row without a condition applies always. The condition is stored as a function because the
// table outlives the project and sheet state it asks about.
struct AttributeRow {
  QString attribute;
  Indices indices;
  std::function<bool()> applies = always;
};

// The attributes per page code and kind ("GHA VA"). A key with no rows gets nothing and is
// not passed on to the federal forms.
const QHash<QString, std::vector<AttributeRow>>& attributeTable() {
  // Built once, at the first call, and constant afterwards.
  static const QHash<QString, std::vector<AttributeRow>> table = [] {
    QHash<QString, std::vector<AttributeRow>> t;
    // Gives several keys the same rows. Inserting a key again replaces its earlier rows, so
    // everything for one key belongs in a single call.
    auto key = [&t](std::initializer_list<const char*> keys, const std::vector<AttributeRow>& rows) {
      for (const char* k : keys) t.insert(QLatin1String(k), rows);
    };
    const QString ol = QStringLiteral("#OL");
    const QString c11 = QStringLiteral("#C1,C1");
    key({"GHA VA"}, {{ol, list({6, 35})},
                     {c11, list({20, 21, 22, 49})},
                     {"#C2,C1", list({23})},
                     {"#C2,C2", list({24})}});
    // The | unites index sets, so single indices and runs can share one row; here 29 to 33 join
    // the listed ones.
    key({"GHB VN"}, {{ol, list({3, 5, 7, 9, 11, 13, 17, 19, 21, 25, 27}) | range(29, 33) | list({35, 37, 39, 41, 45})}});
    key({"GHC VA"}, {{c11, list({2})}});
    key({"GHC VN"}, {{ol, list({26, 28, 32})}});
    // Index 10 is left out of the ranges on purpose of the lookup: only one row is used per field,
    // so a field with both attributes needs its own row with the combined text.
    key({"GHD VA"}, {{ol, list({28})}, {c11, range(7, 9) | range(11, 17)}, {"#C1,C1#OL", list({10})}});
    key({"GHD VN"}, {{ol, every(2, 1, 13)}});
    key({"VEA VA"}, {{ol, list({6, 35})}, {c11, range(20, 24)}});
    // For a tax-exempt project this single row does not apply, and the fields of the page get an
    // empty attribute.
    key({"VEB VN"}, {{ol, every(2, 1, 37) | list({45}), notTaxExempt}});
    key({"VEC VN"}, {{ol, list({0}) | every(2, 1, 37), notTaxExempt}});
    key({"VED VA"}, {{ol, list({28})}, {c11, range(7, 10) | list({22})}});
    key({"VED VN"}, {{ol, every(2, 1, 13), notTaxExempt}});
    key({"CAA VA"}, {{ol, list({0, 2})}});
    key({"SJA VA"}, {{ol, list({0})},
                     {c11, list({5, 11, 17, 23, 29, 35, 41, 47, 53, 59, 65, 66, 71, 72, 77, 78, 83, 84, 89, 90})}});
    key({"WJA VA"}, {{ol, list({100})}});
    key({"EAA VA", "VAA VA", "EBA VA", "VBA VA"}, {{ol, list({0, 12, 27, 47})}, {c11, range(7, 11) | range(22, 26) | range(37, 46)}});
    key({"EAB VA", "VAB VA", "EBB VA", "VBB VA"},
        {{ol, list({0})}, {"#C3,C1", list({7})}, {"#C3,C2", list({8})}, {"#C3,C3", list({9})}, {c11, list({11})}});
    // The same attribute stands in two rows because only the second depends on the sheet: index 43
    // has it on every sheet, index 74 only on the first.
    key({"EAB VN"}, {{ol, range(43, 47) | range(85, 89) | range(103, 107)}, {ol, list({42, 74, 76, 91}), firstSheet}});
    key({"VAB VN"}, {{ol, range(85, 89)}, {ol, list({76, 91}), firstSheet}});
    key({"EBB VN", "VBB VN"}, {{ol, range(78, 82) | list({84})}, {ol, list({69}), firstSheet}});
    key({"HJA VA"}, {{ol, list({0})}, {c11, list({2})}});
    key({"HJA VN"}, {{ol, list({2, 9, 16, 23, 30, 36, 37, 43, 44, 49, 51, 58, 65, 72, 77, 79, 86, 93, 99, 100, 106, 107, 113,
                                114, 120, 122, 126, 130, 134}) |
                              range(142, 159)}});
    key({"HJB VA", "HJC VA", "HJD VA"}, {{ol, list({0})}});
    key({"HJB VN"}, {{ol, range(15, 19)}});
    key({"HJC VN"}, {{ol, range(31, 33)}});
    // The fields repeat in blocks of five, three of them with an attribute: 2, 3 and 4, then 7, 8
    // and 9. Index 23 is 3 + 4 × 5 and so gets "#C3,C2".
    key({"QEA VA"},
        {{ol, list({0})}, {"#C3,C1", every(5, 2, 52)}, {"#C3,C2", every(5, 3, 53)}, {"#C3,C3", every(5, 4, 54)}});
    // Twenty blocks of ten fields: 8, 9, 10 and 11 in the first, 18 to 21 in the second. Index 202
    // stands alone after the last block.
    key({"BLA VA"}, {{ol, list({0})},
                     {"#C2,C1", every(10, 8, 198)},
                     {"#C2,C2", every(10, 9, 199)},
                     {c11, every(10, 10, 200) | every(10, 11, 201) | list({202})}});
    key({"VPA VA"}, {{ol, list({0})}, {c11, every(6, 7, 121) | list({122})}});
    key({"TRA VA"}, {{ol, list({0})}, {c11, list({10})}});
    key({"TRA VN"}, {{ol, range(183, 186)}});
    key({"TRB VA", "TRC VA"}, {{ol, list({0})}});
    key({"HHA VN", "VHA VN"}, {{ol, list({88, 96, 104, 112, 120, 128, 134, 140, 146, 152})}});
    key({"B3A VA"}, {{ol, list({0})}, {"#C1,C1#OL", list({27, 28})}, {c11, list({29})}});
    key({"B3A VN"}, {{ol, list({1, 3, 4, 6, 10, 11, 15, 17, 18, 20, 24, 25, 29, 31, 32, 34, 38, 39, 43, 45, 46, 48, 52, 53, 57,
                                59, 60, 62, 66, 67})}});
    key({"EDA VA", "EVA VA"}, {{ol, list({0})}, {"#C2,C1", list({8})}, {"#C2,C2", list({9})}});
    key({"AAA VA", "HHA VA", "VHA VA", "B2A VA", "SMA VA", "IFA VA", "VIA VA", "IBA VA", "IBB VA", "IBC VA", "IBD VA", "IVA VA",
         "IVB VA", "IVC VA", "IVD VA", "IRA VA", "IRB VA", "VVA VA", "VVB VA", "TTA VA", "BCA VA", "BVA VA"},
        {{ol, list({0})}});
    key({"EAA VN", "VAA VN", "EBA VN", "VBA VN", "HJD VN", "BLA VN", "TRB VN", "TRC VN", "WJA VN", "IFA VN", "VIA VN", "IBA VN",
         "IBB VN", "IBC VN", "IBD VN", "IVA VN", "IVB VN", "IVC VN", "IVD VN", "IRA VN", "IRB VN", "VVA VN", "VVB VN"},
        {});
    return t;
  }();
  return table;
}

}  // namespace

void GeCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  // Cleared first, so that a field without a fitting row does not keep the attribute of the field
  // checked before.
  forms::pageGlobals().gFieldAttribute.clear();
  forms::pageGlobals().gScheduleLink.clear();
  // The key must match the table's spelling exactly, upper case and the single space included.
  const auto found = attributeTable().constFind(pageCode + QLatin1Char(' ') + kind);
  if (found == attributeTable().constEnd()) {
    core::federalForms().FederalFieldAttribute(pageCode, kind, index);
    return;
  }
  for (const AttributeRow& row : *found) {
    // The first fitting row wins, so row order would matter if two rows of a key shared an index.
    // A row whose condition fails is passed over and the search goes on.
    if (row.indices.contains(index) && row.applies()) {
      forms::pageGlobals().gFieldAttribute = row.attribute;
      return;
    }
  }
}

}  // namespace canton::ge
