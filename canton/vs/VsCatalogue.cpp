// The Valais form catalogue: the four pages of the main return and of the association return,
// the two pages of form A1 and of the participations form, each registered from the entry of
// its page A, and the two allocation sheets with their menu entry's caption. Titles are language
// keys, shown in the user's language. A key of a form the catalogue does not hold goes to the
// federal catalogue. Only page A of a listed form is offered for the previous-year takeover.
#include "canton/vs/VsCantonLayer.h"

#include "core/FederalForms.h"
#include "core/Texts.h"
#include "forms/FormHelpers.h"

#include <QSet>

namespace canton::vs {
namespace {

// The groups whose page A carries the takeover flag, the federal ones among them.
const QSet<QString> kTakeoverGroups = {"GHS", "WJ0", "AAA", "STA", "ISA", "SAA", "VJS", "RVA", "ZIA",
                                       "VL0", "DA2", "D3L", "ABA", "BLA", "L00", "G2A", "VSA", "VTA",
                                       "PGA", "EPA", "KKA", "BUA", "WK0", "SK0", "MA0", "M8A"};

// A page as registered: its counts (replaced by the page tables' when registered), hidden
// values, size and second caption ("" none, else the language key and its suffix).
struct PageRow {
  char letter;
  std::int16_t va, vn, vr, vd;
  std::int32_t width, height;
  const char* caption2Suffix = nullptr;  // "Seite" and this suffix
};

struct FormRow {
  const char* group;
  const char* formCode;
  const char* pages;
  const char* titleKey;
  const char* titleSuffix;
  std::vector<PageRow> rows;
};

const std::vector<FormRow>& forms() {
  static const std::vector<FormRow> rows = {
      {"GHS", "GH", "ABCD", "Steuererklärung", "",
       {{'A', 31, -1, -1, 160, 210, 297}, {'B', 9, 28, 3, 160, 210, 297}, {'C', 4, 14, 1, 160, 210, 297},
        {'D', 8, 27, 5, 8, 210, 297}}},
      {"VJS", "VJ", "ABCD", "Steuererklärung für Vereine", "",
       {{'A', 32, -1, -1, 160, 210, 297}, {'B', 4, 25, 2, 160, 210, 297}, {'C', 3, 13, 1, 160, 210, 297},
        {'D', 13, 21, 3, 8, 210, 297}}},
      {"AAA", "AA", "AB--", "Formular", " A1",
       {{'A', 27, 75, 11, 160, 210, 297, " 1"}, {'B', 36, 37, 7, 160, 210, 297, " 2"}}},
      {"ABA", "AB", "AB--", "Angaben über Beteiligungen", "",
       {{'A', 0, -1, -1, 160, 210, 297}, {'B', 21, 37, 28, 160, 297, 210}}},
  };
  return rows;
}

const FormRow* formOf(const QString& group) {
  for (const FormRow& row : forms())
    if (group == QLatin1String(row.group)) return &row;
  return nullptr;
}

void registerPage(const QString& group, const QString& formCode, const QString& pages, const QString& caption,
                  const PageRow& page, std::int16_t takeover) {
  forms::MakeFormArgs args;
  args.DBField = group + QLatin1Char(' ');
  args.formCode = formCode;
  args.pageLetter = QChar::fromLatin1(page.letter);
  args.pages = pages;
  args.AnzVA = page.va;
  args.AnzVN = page.vn;
  args.AnzVR = page.vr;
  args.AnzVD = page.vd;
  args.caption = caption;
  if (page.caption2Suffix)
    args.caption2 = core::GetSprachText(QStringLiteral("Seite")) + QLatin1String(page.caption2Suffix);
  args.width = page.width;
  args.height = page.height;
  args.takeover = page.letter == 'A' ? takeover : std::int16_t{0};
  forms::MakeForm(args);
}

}  // namespace

void VsCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const QString formCode = menuKey.mid(4, 2);
  const bool pageA = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = pageA && kTakeoverGroups.contains(group) ? 1 : 0;

  if (const FormRow* form = formOf(group)) {
    if (!pageA) return;
    const QString title = core::GetSprachText(QString::fromUtf8(form->titleKey)) + QLatin1String(form->titleSuffix);
    for (const PageRow& page : form->rows)
      registerPage(group, QLatin1String(form->formCode), QLatin1String(form->pages), title, page, takeover);
    return;
  }
  if (group == QLatin1String("ISA") || group == QLatin1String("SAA")) {
    registerPage(group, formCode, QStringLiteral("A---"), caption, {'A', -1, -1, -1, 9, 210, 297}, takeover);
    return;
  }
  core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
}

}  // namespace canton::vs
