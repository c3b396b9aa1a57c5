/*
 * Fills the program-wide list of linked fields for one page. A table built on first use holds, for
 * each page code, the candidate links in a fixed order, some of them tied to a condition on the
 * open sheet. DefineFederalLinkedFields empties the shared list, works out which sheet is open and
 * adds the candidates that fit. The order within a row matters, because a field takes the first
 * candidate that can be added and later ones for the same key are passed over.
 */
#include "federal/FederalCatalogue.h"
#include "federal/SheetConditions.h"

#include "core/Error.h"
#include "core/LinkedFields.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace federal {
namespace {

// One entry of the link table of a page, added when its condition holds.
struct Link {
  QString key;
  QString related;
  QString caption;
  std::int16_t vd = 0;
  bool linked = false;
  std::int16_t tab = 0;
  bool overwrite = false;
  When when = When::Always;
};

// Pads the index to three digits, so field('N', 7) gives "N007"; links are matched by this text.
QString field(char kind, int index) { return QLatin1Char(kind) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')); }

// last is included: range('A', 0, 2) gives A000, A001 and A002.
QStringList range(char kind, int first, int last, int step = 1) {
  QStringList keys;
  for (int i = first; i <= last; i += step) keys << field(kind, i);
  return keys;
}

const QString K = QStringLiteral("KUNDEN");
const QString KS = QStringLiteral("KUNDENSTAMM");
const QString D = QStringLiteral("DIALOG");

// The entries of one row of the table, in the order of the row.
class Links {
 public:
  // The keys with the same members.
  Links& add(const QStringList& keys, const QString& related, const QString& caption, int vd, bool linked, bool overwrite,
             When when = When::Always, int tab = 0) {
    for (const QString& key : keys) links_.push_back(entry(key, related, caption, vd, linked, overwrite, when, tab));
    return *this;
  }
  // The keys with one hidden value each, in the same order.
  Links& each(const QStringList& keys, const QString& related, const QString& caption, const std::vector<int>& vds,
              bool linked, bool overwrite, When when = When::Always) {
    // Runs over the hidden values, not the keys, so there must be a key for every value, and a key
    // beyond the last value would get no entry. range('N', 5, 8) with {1, 2, 3, 4} pairs N005 with
    // 1 and N008 with 4.
    for (std::size_t i = 0; i < vds.size(); ++i)
      links_.push_back(entry(keys.at(static_cast<qsizetype>(i)), related, caption, vds[i], linked, overwrite, when, 0));
    return *this;
  }
  // Moves the entries out, so it ends a chain and is called once per builder. The vector it
  // returns is independent of the temporary Links() it came from.
  std::vector<Link> done() { return std::move(links_); }

 private:
  static Link entry(const QString& key, const QString& related, const QString& caption, int vd, bool linked, bool overwrite,
                    When when, int tab) {
    // The hidden value and the tab are narrowed here without a check, so both must fit 16 bits.
    return {key, related, caption, static_cast<std::int16_t>(vd), linked, static_cast<std::int16_t>(tab), overwrite, when};
  }
  std::vector<Link> links_;
};

// Joins ten sheet and page pairs with the broken bar: "M8A M8A", "M0" and "M8A" give "M8A M8A¦M01
// M8A¦ … ¦M09 M8A". The single digit is appended to the prefix, so the prefix has to bring its own
// zero.
QString sheetList(const QString& first, const QString& prefix, const QString& page) {
  QStringList keys{first};
  for (int n = 1; n <= 9; ++n) keys << prefix + QString::number(n) + QLatin1Char(' ') + page;
  return keys.join(QChar(0xA6));
}

using Table = QHash<QString, std::vector<Link>>;

// Each code gets its own copy of the entries. insert replaces, so a code named in two rows would
// keep only the links of the later one.
void row(Table& table, const QStringList& codes, std::vector<Link> links) {
  for (const QString& code : codes) table.insert(code, links);
}

Table linkTable() {
  Table t;
  const QString none;
  {
    Links l;
    // A019 and A020 are linked on every kind of sheet, but through the dialog on SS0; A021 has no
    // entry there.
    l.add(range('A', 0, 2), K, KS, 0, true, false)
        .add(range('A', 19, 21), K, none, 0, true, false, When::NotSheetSS0)
        .add({"A019", "A020"}, D, KS, 1, true, true, When::SheetSS0)
        .add({"N112"}, K, none, 0, false, false);
    // Four parallel runs of fields, one step per i. For i = 2, A013 and A017 get hidden value 4,
    // N030 gets 9, N070 gets 14 and N094 gets 18. The runs skip 6 and 11, which N114 and N116 use
    // on SS0.
    for (int i = 0; i <= 3; ++i)
      l.add({field('A', 11 + i), field('A', 15 + i)}, none, none, 2 + i, false, true)
          .add({field('N', 28 + i)}, none, none, 7 + i, false, true)
          .add({field('N', 68 + i)}, none, none, 12 + i, false, true)
          .add({field('N', 92 + i)}, none, none, 16 + i, false, true)
          .add({field('N', i), field('N', 84 + i), field('N', 88 + i), field('N', 96 + i), field('N', 100 + i)}, K, none, 0,
               false, false);
    l.add(range('N', 113, 116), K, none, 0, false, false, When::NotSheetSS0)
        .add({"N114"}, "GHS GHC", none, 6, false, true, When::SheetSS0Capital)
        .add({"N114"}, "VJS VJC", none, 6, false, true, When::SheetSS0Association)
        .add({"N116"}, "GHS GHB", none, 11, false, true, When::SheetSS0Capital)
        .add({"N116"}, "VJS VJB", none, 11, false, true, When::SheetSS0Association);
    row(t, {"SSA"}, l.done());
  }
  row(t, {"M8A"}, Links().add({"N004"}, none, none, 1, false, true).done());
  row(t, {"D3A", "D6A"},
      Links()
          .add(QStringList{"A076", "A077"} + range('A', 80, 84), K, KS, 1, true, false)
          .add(range('A', 72, 75), K, none, 1, true, false)
          .done());
  row(t, {"D3B", "D6B"}, Links().add({"A007", "A009", "A010", "A011"}, D, KS, 1, true, true, When::Always, 2).done());
  row(t, {"MAA"}, Links().add(range('A', 0, 6) + QStringList{"A012", "A013"}, K, KS, 0, false, false).done());
  row(t, {"ABA", "A2A"}, Links().add(range('A', 0, 6), D, KS, 0, false, false).done());
  {
    Links l;
    // N037 appears twice with different conditions: it leads to another form on the sheet ABA and
    // is a plain entry elsewhere.
    l.add({"A003", "A007", "A011", "A015", "A019", "N002", "N007", "N012", "N017", "N022"}, K, none, 100, false, false)
        .add({"N037"}, "GHS GHB", none, 0, false, true, When::SheetABA)
        .add({"N037"}, K, none, 100, false, false, When::NotSheetABA);
    // The five fields of a step lie five apart: r = 1 covers N038, N043, N048, N053 and N058 with
    // hidden value 1. Steps 4 and 5 share hidden value 4, so the value does not tell these two
    // apart.
    for (int r = 1; r <= 5; ++r)
      l.add({field('N', 37 + r), field('N', 42 + r), field('N', 47 + r), field('N', 52 + r), field('N', 57 + r)}, none, none,
            r <= 3 ? r : 4, false, true);
    l.add({"N035", "N036"}, K, none, 100, false, false, When::NotSheetABAorA2A)
        .add({"N036"}, QStringLiteral("BT0 BTB¦BT1 BTB¦BT2 BTB¦BT3 BTB"), none, 36, true, true, When::SheetABAorA2AInOW);
    row(t, {"ABB", "A2B"}, l.done());
  }
  row(t, {"NAA"}, Links().add(range('A', 0, 2), K, KS, 0, true, false).add(range('N', 75, 79), none, none, 1, true, true).done());
  row(t, {"AWA"}, Links().add(range('A', 0, 6), K, KS, 0, true, false).done());
  row(t, {"BEA"},
      Links()
          .add({"A000", "A001", "N002", "N009", "N016", "N023", "N030", "N037", "N044", "N051", "N060"}, K, none, 100, false,
               false)
          .add({"N062"}, "GHS GHB", none, 62, false, false)
          .done());
  row(t, {"BSA"}, Links().add({"A000", "A001"}, D, KS, 3, false, true).add({"N007"}, none, none, 2, true, true).done());
  {
    Links l;
    // Text and number of a line lead to the same sheet: i = 7 links A007 and N007 to "L07 LAA"
    // with hidden value 107. The sheet number has two digits, the field index three.
    for (int i = 0; i <= 15; ++i)
      l.add({field('A', i), field('N', i)}, QStringLiteral("L%1 LAA").arg(i, 2, 10, QLatin1Char('0')), none, 100 + i, true, true);
    l.add(range('A', 20, 22), K, KS, 0, true, false);
    row(t, {"BLA"}, l.done());
  }
  row(t, {"BLB"}, Links().add(range('A', 0, 4) + QStringList{"A006", "A007"}, K, KS, 0, true, false).done());
  row(t, {"BUA"}, Links().add(range('A', 0, 6), K, KS, 0, true, false).add({"N007"}, none, none, 1, false, true).done());
  row(t, {"BUB", "BKA"}, Links().add({"N011", "N020", "N032", "N041", "N053", "N062"}, K, none, 100, false, false).done());
  row(t, {"D2A"}, Links().add(QStringList{"A078"} + range('A', 81, 86), K, KS, 0, true, false).done());
  row(t, {"D2B"}, Links().add({"A009", "A011", "A012", "A013"}, K, KS, 0, true, true).done());
  row(t, {"KKA", "KLA"}, Links().add(range('A', 0, 6), K, KS, 0, true, false).done());
  row(t, {"KKB", "KLB"}, Links().add({"N033"}, K, none, 100, false, false).done());
  {
    Links l;
    l.add({"N118"}, K, none, 100, false, false);
    // Five blocks, seven fields apart: N121 … N124 for i = 0 and N149 … N152 for i = 4. The hidden
    // values run 5, 3, 4 within a block, not in field order.
    for (int i = 0; i <= 4; ++i)
      l.add({field('N', 121 + 7 * i)}, none, none, 5, false, true)
          .add({field('N', 122 + 7 * i)}, none, none, 3, false, true)
          .add({field('N', 123 + 7 * i)}, none, none, 4, false, true)
          .add({field('N', 124 + 7 * i)}, K, none, 100, false, false);
    l.add({"N086", "N099"}, "WK0 WKA", none, 1, false, true).add({"N087", "N100"}, "WK0 WKB", none, 2, false, true);
    row(t, {"KKC", "KLC"}, l.done());
  }
  {
    Links l;
    // Five blocks, six fields apart. The first links N005 … N008 to hidden values 1 … 4 and N009
    // to 100; N010 gets no entry, and the next block starts at N011.
    for (int i = 0; i <= 4; ++i)
      l.each(range('N', 5 + 6 * i, 8 + 6 * i), none, none, {1, 2, 3, 4}, false, true)
          .add({field('N', 9 + 6 * i)}, K, none, 100, false, false);
    row(t, {"KKD", "KLD"}, l.done());
  }
  row(t, {"ZIA"},
      Links()
          .add(range('A', 0, 4), K, KS, 0, false, false)
          .add(range('A', 10, 14), D, KS, 0, false, true, When::Always, 2)
          .add({"A008", "A009"}, D, KS, 1, false, true)
          .done());
  row(t, {"RVA"},
      Links()
          .add(range('A', 0, 4), K, KS, 0, false, false)
          .add({"A006", "A007"}, D, KS, 1, false, true)
          .add({"A008"}, K, KS, 0, false, false)
          .add({"N025"}, none, none, 2, false, true)
          .add({"N026"}, none, none, 3, false, true)
          .add({"A077"}, K, none, 0, false, false)
          .add({"A079", "A060", "A062", "A063"}, D, KS, 80, false, true, When::Always, 2)
          .done());
  row(t, {"SJA", "SKA"}, Links().add(range('A', 0, 6), K, KS, 0, true, false).done());
  row(t, {"VJA"}, Links().add(range('A', 0, 6) + QStringList{"A016", "A017"}, K, KS, 0, true, false).done());
  {
    Links l;
    l.add({"N040", "N041"}, none, none, 1, true, true)
        .add({"N042", "N043"}, none, none, 2, true, true)
        .add({"N046", "N047"}, none, none, 3, true, true);
    // Only even indices are linked, each with hidden value 100 plus its index, from N000 with 100
    // to N038 with 138. N044 with 144 follows the same rule, while the pairs above share the
    // values 1 to 3.
    for (int i = 0; i <= 38; i += 2) l.add({field('N', i)}, none, none, 100 + i, true, true);
    l.add({"N044"}, none, none, 144, true, true);
    row(t, {"VJB"}, l.done());
  }
  {
    Links l;
    // Halving the even index gives consecutive hidden values, 0 for N000 up to 8 for N016, and
    // N017 continues with 9.
    for (int i = 0; i <= 16; i += 2) l.add({field('N', i)}, none, none, i / 2, true, true);
    l.add({"N017"}, none, none, 9, true, true);
    row(t, {"VJD"}, l.done());
  }
  row(t, {"VLA", "R9A"}, Links().add(range('A', 0, 4), K, KS, 0, false, false).done());
  {
    // The lists for N008, ten sheets each. The Y and V lists both start with "VTA VTA" and differ
    // only in the numbered sheets, Y01 … Y09 or V01 … V09; the condition picks one, and the M8A
    // list follows it in either case.
    const QString form108 = sheetList(QStringLiteral("M8A M8A"), QStringLiteral("M0"), QStringLiteral("M8A"));
    const QString y106 = sheetList(QStringLiteral("VTA VTA"), QStringLiteral("Y0"), QStringLiteral("VTA"));
    const QString v106 = sheetList(QStringLiteral("VTA VTA"), QStringLiteral("V0"), QStringLiteral("VTA"));
    row(t, {"VSA", "PGA"},
        Links()
            .add(range('A', 0, 4), K, KS, 0, false, false)
            .add(range('A', 43, 46), none, none, 14, false, true)
            .add({"A006", "A007"}, D, KS, 1, true, true)
            .add({"A011", "A012"}, D, KS, 9, true, true)
            .add({"N008"}, y106 + QChar(0xA6) + form108, none, 8, false, true, When::SheetsYOfForm106)
            .add({"N008"}, v106 + QChar(0xA6) + form108, none, 8, false, true, When::SheetsVOfForm106)
            .each({"N010", "N011", "N012"}, none, none, {10, 11, 12}, false, true)
            .done());
  }
  row(t, {"VSB", "PGB"}, Links().add({"N008"}, none, none, 2, false, true).done());
  row(t, {"VSC", "PGC", "G2C"}, Links().each({"A000", "A001", "N000"}, none, none, {0, 1, 2}, true, true).done());
  row(t, {"VTA"}, Links().add({"A025", "A026"}, K, KS, 0, true, false).add({"N005"}, none, none, 1, false, true).done());
  for (const QString& code : {QStringLiteral("WJ"), QStringLiteral("WK")}) {
    // The first arg fills both places of %1 and leaves %2 for the sheet number: "WJ" gives "WJ%2
    // WJA", then 1 gives "WJ1 WJA". The joined text is "WJ1 WJA¦WJ2 WJA¦WJ3 WJA".
    const QString later = QStringLiteral("%1%2 %1A").arg(code);
    const QString continuation = QStringList{later.arg(1), later.arg(2), later.arg(3)}.join(QChar(0xA6));
    row(t, {code + QLatin1Char('A')},
        Links()
            .add(range('A', 40, 45), K, KS, 0, true, false)
            .add(range('N', 80, 82), continuation, none, 80, true, true, When::FirstSheet)
            .add(range('N', 80, 82), K, none, 100, false, true, When::LaterSheet)
            .done());
    // The B page also points N080 … N082 at the A pages of the continuation sheets. Its own N083 …
    // N085 lead to D2A on the first sheet, and on a later sheet all six get the plain entry with
    // hidden value 100.
    row(t, {code + QLatin1Char('B')},
        Links()
            .add(range('N', 80, 82), continuation, none, 80, true, true, When::FirstSheet)
            .add(range('N', 83, 85), "DA2 D2A", none, 83, true, true, When::FirstSheet)
            .add(range('N', 80, 85), K, none, 100, false, true, When::LaterSheet)
            .done());
  }
  row(t, {"EPA"},
      Links()
          .add(range('A', 0, 4), K, KS, 0, true, false)
          .add({"A006", "A007", "A026"}, D, KS, 1, true, true)
          .add({"A008", "A009"}, K, KS, 0, true, false)
          .add({"N001", "N005", "N006", "N007"}, K, none, 0, true, false)
          .done());
  row(t, {"G2A"},
      Links()
          .add(range('A', 1, 5), K, KS, 0, true, false)
          .add({"A007", "A008", "A029"}, D, KS, 1, true, true)
          .add({"A009"}, K, KS, 0, true, false)
          .add({"N006", "N001"}, K, none, 0, true, false)
          .done());
  row(t, {"G2B"}, Links().add({"N008"}, none, none, 1, true, true).done());
  return t;
}

// Built at the first call and shared by all later ones. It holds entries for every condition, so
// it does not depend on the sheet that was open at that moment.
const Table& links() {
  static const Table table = linkTable();
  return table;
}

}  // namespace

void FederalCatalogue::DefineFederalLinkedFields(const QString& pageCode, bool) {
  // Comes before the lookup, so a page without a row ends with an empty list and not with the
  // links of the page before it.
  core::resetLinkedFields();
  const auto found = links().constFind(pageCode);
  if (found == links().constEnd()) return;
  // Opened once for the whole row, from the first two characters of the page code, so its
  // conditions are tested against one state.
  const SheetContext context = SheetContext::open(pageCode.left(2));
  core::LinkedFields& fields = core::gLinkedFields();
  for (const Link& link : *found) {
    // A key already in the list is skipped, which is why the earlier of two fitting entries wins.
    if (!context.holds(link.when) || fields.Contains(link.key)) continue;
    // The try is inside the loop so that a failed entry costs only itself. Exceptions other than
    // core::Error still leave the method, with the entries added so far in the list.
    try {
      fields.Add(link.key, link.related, link.caption, link.vd, 1, link.linked, 0, link.tab, link.overwrite, 0);
    } catch (const core::Error&) {
      // An entry that cannot be added is passed over; the next one is tried.
    }
  }
}

}  // namespace federal
