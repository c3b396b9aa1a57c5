// The Jura form catalogue: the pages of each canton form, registered from the form's first menu
// entry (the one whose key ends in "A"); the three sheets of form 120 from their own entries,
// captioned by the entry. Landscape are form 112, form 119A and page B of form 119. Only the
// first page of the listed groups is offered for the previous-year takeover. A key of a form
// the table does not hold goes to the federal catalogue.
#include "canton/ju/JuCantonLayer.h"

#include "core/FederalForms.h"
#include "core/Strings.h"
#include "forms/FormHelpers.h"

#include <QSet>

namespace canton::ju {
namespace {

// The groups whose first page carries the takeover flag, the federal ones among them.
const QSet<QString> kTakeoverGroups = {"GHS", "GCS", "GAS", "HJA", "F6A", "ABA", "INA", "ACA", "PAA", "P2A", "RRA",
                                       "LRA", "AAA", "CAA", "BRA", "FNA", "RLA", "RVA", "ZIA", "VL0", "DA2", "D3L",
                                       "BLA", "L00", "G2A", "VSA", "VTA", "PGA", "EPA", "M8A"};

struct FormRow {
  const char* groups;  // the groups registered with these pages (blank-separated)
  const char* code;
  const char* pages;
  const char* caption;
  const char* landscape;  // the landscape page letters
};

constexpr FormRow kForms[] = {
    {"GHS", "GH", "ABCD", "Déclaration des sociétés des capitaux", ""},
    {"GCS", "GC", "ABCD", "Déclaration des corporations", ""},
    {"GAS", "GA", "ABCD", "Déclaration des associations", ""},
    {"HJA", "HJ", "A---", "Formulaire intercalaire 112", "A"},
    {"F6A", "F6", "AB--", "Formulaire intercalaire 116", ""},
    {"CAA", "CA", "AB--", "Formulaire intercalaire 117", ""},
    {"ABA", "AB", "AB--", "Formulaire intercalaire 119", "B"},
    {"INA", "IN", "A---", "Formulaire intercalaire 119A", "A"},
    {"ACA AC1 AC2", "AC", "AB--", "Formulaire intercalaire 120", ""},
    {"DDA", "DD", "AB--", "Formulaire intercalaire 122", ""},
    {"BRA", "BR", "AB--", "Formulaire intercalaire 123", ""},
    {"FNA", "FN", "AB--", "Formulaire intercalaire 124", ""},
    {"PAA", "PA", "AB--", "Formulaire intercalaire 126", ""},
    {"P2A", "P2", "A---", "Formulaire intercalaire 126 (Raiffeisen)", ""},
    {"RRA", "RR", "AB--", "Formulaire intercalaire 127", ""},
    {"RLA", "RL", "AB--", "Formulaire intercalaire 128", ""},
    {"LRA", "LR", "A---", "Formulaire intercalaire 129B", ""},
    {"AAA", "AA", "A---", "Tableau des amortissmements", ""},
};

const FormRow* formOf(const QString& group, const QString& code) {
  for (const FormRow& row : kForms)
    if (code == QLatin1String(row.code) && QString::fromLatin1(row.groups).split(QLatin1Char(' ')).contains(group)) return &row;
  return nullptr;
}

}  // namespace

void JuCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const QString code = menuKey.mid(4, 2);
  const bool pageA = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = pageA && kTakeoverGroups.contains(group) ? 1 : 0;
  const FormRow* form = formOf(group, code);
  if (!form) {
    core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
    return;
  }
  if (!pageA) return;
  const QString pages = QLatin1String(form->pages);
  // The sheets of form 120 take their entry's caption as the second one.
  const QString caption2 = code == QLatin1String("AC") ? core::PullAmpersand(caption) : QString();
  for (const QChar letter : pages) {
    if (letter == QLatin1Char('-')) continue;
    forms::MakeFormArgs args;
    args.DBField = group + QLatin1Char(' ');
    args.formCode = code;
    args.pageLetter = letter;
    args.pages = pages;
    args.AnzVA = args.AnzVN = args.AnzVR = -1;
    args.AnzVD = 160;
    args.caption = QString::fromUtf8(form->caption);
    args.caption2 = caption2;
    const bool landscape = QLatin1String(form->landscape).contains(letter);
    args.width = landscape ? 297 : 210;
    args.height = landscape ? 210 : 297;
    args.takeover = letter == QLatin1Char('A') ? takeover : std::int16_t{0};
    forms::MakeForm(args);
  }
}

}  // namespace canton::ju
