/*
 * Builds the list of forms that can be printed for the open return and applies the cantonal rules
 * to their page keys. BuildPrintList first reads the state of each catalogue entry, then walks the
 * catalogue again and adds rows to gPrintForms, with exceptions for supplementary sheets and for
 * forms a canton leaves out. The second walk needs the first to be finished, because a form's
 * state is looked up across its pages. The key and numbering rules at the end do not read the
 * list; they depend on their argument, the canton and the project's settings.
 */
#include "printing/PrintList.h"

#include "core/CantonLayer.h"
#include "core/FormRecordsets.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"
#include "core/Scrambler.h"
#include "printing/PageStates.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace printing {
namespace {

const QChar kItem(0xA6);  // "¦"

bool isOneOf(const QString& value, std::initializer_list<const char*> codes) {
  return std::any_of(codes.begin(), codes.end(), [&](const char* code) { return value == QLatin1String(code); });
}

const QString& kanton() { return core::gProjekt().Kanton(); }

// The first state among the form's pages: as many letters from "A" as Pages has pages.
QString formState(const core::TaxForm& entry) {
  // Only the number of letters matters, not which ones they are: "AB--" gives 2, so the keys
  // ending in A and B are looked up. A page that is not in the catalogue or has a blank state is
  // passed over.
  const auto count = std::count_if(entry.Pages.cbegin(), entry.Pages.cend(), [](QChar c) { return c != QLatin1Char('-'); });
  for (qsizetype i = 0; i < count; ++i) {
    const core::TaxForm* page = core::gTaxForms().Item(entry.DBField + QLatin1Char(' ') + entry.Name + QChar(static_cast<char16_t>(u'A' + i)));
    if (page && !page->Zustand.trimmed().isEmpty()) return page->Zustand;
  }
  return {};
}

bool listed(const core::TaxForm& entry, const QString& state, bool dataOnly) {
  const core::Projekt& p = core::gProjekt();
  // In VS the group WHV is listed even without a state, unless gJurPersTyp is 6 or 3; those two
  // fall through to the general rule at the end.
  if (kanton() == QLatin1String("VS") && entry.DBField == QLatin1String("WHV")) {
    const std::int16_t kind = core::runState().gJurPersTyp;
    if (kind != 6 && kind != 3) return true;
  }
  if (entry.DBField == QLatin1String("BCA") && !p.Kollektiv && !dataOnly) return true;
  // The general rule needs a state. For original forms it also drops pages the canton has no
  // original for, and an invisible entry passes only if it is marked for printing.
  return !state.trimmed().isEmpty() && !(dataOnly && core::cantonLayer().NoOriginalForm(entry.Name + entry.page)) &&
         (!entry.Invisible || entry.OnlyDruck || entry.OnlyOriginalDruck);
}

core::TaxForm& addRow(const QString& key) {
  core::TaxForm& row = core::gPrintForms().Add(key);
  return row;
}

// The state of a supplementary sheet: its own row of ZUSTAND, else the sheet's before.
std::int32_t supplementRows(const core::TaxForm& entry, const QString& state, QChar letter, const QString& code, std::int16_t count,
                            const QString& caption) {
  const FormStates states;
  QString previous = state;
  std::int32_t rows = 0;
  for (std::int16_t i = 1; i <= count; ++i) {
    // The sheet number goes into the group: letter O, sheet 3 and code WOA give "O03 WOA", and
    // DBField becomes "O03". A count of zero or less adds no row.
    const QString key = letter + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) + QLatin1Char(' ') + code;
    core::TaxForm& row = addRow(key);
    row.DBField = key.left(3);
    const QString own = states.read(row.DBField, QStringLiteral("A"));
    // An empty state is inherited along the chain: if only sheet 2 has its own, sheet 1 takes the
    // form's state and sheet 3 takes that of sheet 2.
    row.Zustand = own.isEmpty() ? previous : own;
    previous = row.Zustand;
    row.Pages = entry.Pages;
    row.Caption = QString::number(i) + caption;
    ++rows;
  }
  return rows;
}

}  // namespace

bool& gHasBarcodePage() {
  static bool has = false;
  return has;
}

// WmaSheetCount tests for the same canton itself, so both places have to change together.
bool UseWmaPageHandling() { return kanton() == QLatin1String("GR"); }
bool UseDaaPageHandling() { return kanton() == QLatin1String("ZH"); }
bool UseDxaPageHandling() { return false; }
bool UseDmaPageHandling() { return false; }

std::int16_t WmaSheetCount(bool withForm) {
  if (kanton() != QLatin1String("GR") || !withForm) return 0;
  const std::optional<core::RecordCache>& schedules = core::formRecordsets().gAufstellungRs;
  if (!schedules) return 0;
  auto stored = schedules->value(QStringLiteral("WJVWJAVN039"), QStringLiteral("Wert"));
  if (!stored.ok() || !stored.value()) return 0;
  QString content = core::fnEnDeCr(*stored.value());
  // Tabs become the item separator, so the first field is cut off correctly whichever of the two
  // divides the text.
  content.replace(QLatin1Char('\t'), kItem);
  bool ok = false;
  const double n = content.section(kItem, 0, 0).trimmed().toDouble(&ok);
  if (!ok) return 0;
  // The first supplement starts at 49 rows and each further 36 rows add one: 48 gives 0, 49 and 84
  // give 1, 85 gives 2. Very small numbers give a negative result, which supplementRows treats as
  // no sheets.
  return static_cast<std::int16_t>(std::floor((n - 49) / 36 + 1));
}

QString PrintPagesOriginalForms(const core::TaxForm& entry) {
  if (kanton() == QLatin1String("GE") && entry.Name == QLatin1String("TR")) return QStringLiteral("AB--");
  if (kanton() == QLatin1String("ZH") && entry.Name == QLatin1String("D2")) return QStringLiteral("ABCD");
  return entry.Pages;
}

std::int32_t BuildPrintList(bool& dataOnly) {
  const core::Projekt& p = core::gProjekt();
  core::gPrintForms() = core::TaxForms();
  gHasBarcodePage() = false;
  core::TaxForms& catalogue = core::gTaxForms();
  const FormStates states;
  // All states are set before any form is judged, since formState also reads pages that may stand
  // later in the catalogue.
  for (int i = 1; i <= catalogue.Count(); ++i) {
    core::TaxForm& entry = catalogue.Item(i);
    entry.Zustand = states.read(entry.DBField, entry.page);
  }

  std::int32_t rows = 0;
  bool ordinary = false;
  QString last;
  for (int i = 1; i <= catalogue.Count(); ++i) {
    const core::TaxForm& entry = catalogue.Item(i);
    // Neighbouring entries with the same DBField are pages of one form, and the first of them
    // stands for all.
    if (isOneOf(entry.DBField, {"UDM", "UDF"}) || entry.DBField == last ||
        (kanton() == QLatin1String("NE") && entry.DBField == QLatin1String("QCA")))
      continue;
    // Set before the tests below, so a form that is turned down is not considered again at its
    // next page.
    last = entry.DBField;
    const QString state = formState(entry);
    if (!listed(entry, state, dataOnly)) continue;

    // These two forms never reach the ordinary row below while this handling is on.
    if (UseWmaPageHandling() && isOneOf(entry.Name, {"WM", "WO"})) {
      if (dataOnly && entry.Name == QLatin1String("WO"))
        rows += supplementRows(entry, state, QLatin1Char('O'), QStringLiteral("WOA"), WmaSheetCount(!dataOnly),
                               QStringLiteral(". Beiblatt zum Wertschriftenverzeichnis"));
      else if (!dataOnly && entry.Name == QLatin1String("WM"))
        rows += supplementRows(entry, state, QLatin1Char('W'), QStringLiteral("WMA"), WmaSheetCount(!dataOnly),
                               QStringLiteral(". Beiblatt zum Wertschriftenverzeichnis"));
      continue;
    }
    if ((kanton() == QLatin1String("SO") && entry.Name == QLatin1String("WM")) ||
        (kanton() == QLatin1String("VD") && entry.Name == QLatin1String("HZ") && entry.DBField.startsWith(QLatin1Char('A'))))
      continue;
    if (UseDaaPageHandling() && entry.Name == QLatin1String("DA")) {
      if (!dataOnly)
        rows += supplementRows(entry, state, QLatin1Char('Y'), QStringLiteral("DAA"), core::cantonLayer().DA2ZeilenAnzahl(!dataOnly),
                               QStringLiteral(". Beiblatt zu Formular DA-2"));
      continue;
    }
    if (kanton() == QLatin1String("GE") && isOneOf(entry.Name, {"H1", "H2", "H3", "H4", "H5"})) continue;

    // The flag is set only here, after the listing test, so it agrees with the row that is added
    // next.
    if (entry.DBField == QLatin1String("BCA")) gHasBarcodePage() = true;
    if (entry.DBField != QLatin1String("IAS")) {
      core::TaxForm& row = addRow(entry.key);
      row.DBField = entry.DBField;
      row.Zustand = state;
      row.Pages = dataOnly ? PrintPagesOriginalForms(entry) : entry.Pages;
      row.Caption = entry.Caption;
      row.Caption2 = entry.Caption2;
      ++rows;
      ordinary = true;
      continue;
    }
    // The form is listed once per title of its hand-over list: the count, then the titles.
    const QStringList items = core::POD(QStringLiteral("IAS"), 0, 2).split(kItem);
    // The first item is the count, hence one less; split returns at least one item, so this is
    // never negative.
    const qsizetype titles = items.size() - 1;
    bool ok = false;
    const int count = items.value(0).trimmed().toInt(&ok);
    // The count is held between 0 and the titles present: "3¦a¦b" lists two rows. If the count
    // cannot be read, every title is listed.
    const qsizetype n = ok ? std::min<qsizetype>(std::max(count, 0), titles) : titles;
    for (qsizetype j = 1; j <= n; ++j) {
      // The running number replaces the third character of the key, so a key starting with IAS
      // gives IA1, IA2 and so on, one distinct key per title.
      core::TaxForm& row = addRow(entry.key.left(2) + QString::number(j) + QLatin1Char(' ') + entry.Name + entry.page);
      row.DBField = entry.DBField;
      row.Caption2 = items.at(j);
      row.Zustand = state;
      row.Pages = PrintPagesOriginalForms(entry);
      row.Caption = entry.Caption;
      ++rows;
    }
  }
  // This extra grid row is only counted and has no entry in gPrintForms, so the result can be one
  // more than the rows added. It needs at least one ordinary form in the list.
  if (ordinary && p.NurVerrechnungssteuer) ++rows;
  return rows;
}

// Changes only the third character of the key, and only while DruckKV and FD are both set. In BS,
// a key starting with WHV becomes WH0 and one starting with D10 becomes D1V; the rest of the key
// stays.
QString PrintFormKey(const QString& key) {
  const core::Projekt& p = core::gProjekt();
  if (!(p.DruckKV != 0 && p.FD)) return key;
  struct Rule {
    std::initializer_list<const char*> cantons;
    std::initializer_list<const char*> toZero;
    std::initializer_list<const char*> toV;
  };
  // Each canton stands in one rule only, because the search ends at the first rule that names it,
  // even if the group is in neither list.
  static const Rule rules[] = {
      {{"AI", "AR", "BL", "GL", "JU", "SG", "SO", "TI", "UR"}, {"WHV", "D1L"}, {}},
      {{"BE"}, {"F3L", "WJL", "D1L"}, {}},
      {{"BS"}, {"WHV"}, {"D10"}},
      {{"FR", "NW", "OW"}, {"WHV", "D1K"}, {}},
      {{"GE"}, {"WHV", "WQV"}, {}},
      {{"GR"}, {"WHV", "DUL"}, {}},
      {{"LU"}, {"WHV", "D4L"}, {}},
      {{"NE", "SH", "SZ"}, {"WHV", "D1V"}, {}},
      {{"TG", "ZG", "ZH"}, {"WHV", "D1A"}, {}},
      {{"VD"}, {"WHV", "D1L", "PQL"}, {}},
      {{"VS"}, {"WHV"}, {"D1L"}},
  };
  const QString group = key.left(3);
  for (const Rule& rule : rules) {
    if (!std::any_of(rule.cantons.begin(), rule.cantons.end(), [](const char* c) { return kanton() == QLatin1String(c); })) continue;
    auto in = [&](std::initializer_list<const char*> groups) {
      return std::any_of(groups.begin(), groups.end(), [&](const char* g) { return group == QLatin1String(g); });
    };
    if (in(rule.toZero)) return key.left(2) + QLatin1Char('0') + key.mid(3);
    if (in(rule.toV)) return key.left(2) + QLatin1Char('V') + key.mid(3);
    return key;
  }
  return key;
}

bool IsPageOutsideNumbering(const QString& group) {
  if (kanton() != QLatin1String("GE")) return false;
  static const QStringList fixed = {QStringLiteral("EDA"), QStringLiteral("CAA"), QStringLiteral("TTL"), QStringLiteral("IBS"),
                                    QStringLiteral("IR1"), QStringLiteral("IR2"), QStringLiteral("IR3"), QStringLiteral("IFS"),
                                    QStringLiteral("BBA"), QStringLiteral("DA2"), QStringLiteral("D3L"), QStringLiteral("RVA"),
                                    QStringLiteral("ZIA"), QStringLiteral("VSA"), QStringLiteral("PGA"), QStringLiteral("G2A"),
                                    QStringLiteral("EPA"), QStringLiteral("M8A"), QStringLiteral("VTA")};
  if (fixed.contains(group)) return true;
  // Numbered sheets: V01 … V09, M01 … M09, Y01 … Y09 and L00 … L25.
  if (group.size() != 3 || !group[1].isDigit() || !group[2].isDigit()) return false;
  const int number = group.mid(1).toInt();
  // Zero is excluded here but allowed for L: V00 is numbered normally, L00 is not. L25 is the last
  // L sheet left out; L26 is numbered again.
  if (isOneOf(group.left(1), {"V", "M", "Y"})) return number >= 1 && number <= 9;
  return group[0] == QLatin1Char('L') && number <= 25;
}

}  // namespace printing
