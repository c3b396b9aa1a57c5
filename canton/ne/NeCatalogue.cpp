// The Neuchâtel form catalogue: the four pages of the two main returns and of the supplementary
// information, each registered from the entry of its page A; the hidden equity; the four sheets
// of the securities statement, landscape, each naming the next one. A key of a form the
// catalogue does not hold goes to the federal catalogue. Only page A of a listed group is
// offered for the previous-year takeover.
#include "canton/ne/NeCantonLayer.h"

#include "core/FederalForms.h"
#include "forms/FormHelpers.h"

#include <QSet>

#include <array>

namespace canton::ne {
namespace {

// The groups whose page A carries the takeover flag, the federal ones among them.
const QSet<QString> kTakeoverGroups = {"GHS", "ARS", "VJS", "RVA", "ZIA", "VL0", "WJ0", "DA2", "ABA",
                                       "BLA", "L00", "G2A", "VSA", "VTA", "PGA", "EPA", "M8A", "D3L"};

struct NeForm {
  const char* formCode;
  const char* pages;
  const char* caption;
  std::array<std::int16_t, 4> hidden;  // the VD count of pages A to D
};

constexpr NeForm kMainReturn{"GH", "ABCD", "Déclaration d'impôt", {160, 160, 160, 160}};
constexpr NeForm kAssociation{"VJ", "ABCD", "Déclaration d'impôt des associations", {160, 160, 160, 160}};
constexpr NeForm kSupplementary{"AR", "ABCD", "Renseignements complàmentaires relatifs ...", {6, 2, 0, 1}};
constexpr NeForm kHiddenEquity{"CP", "A---", "Capital propre dissimulé", {3, 0, 0, 0}};
constexpr NeForm kSecurities{"WJ", "AB--", "Etat des titres", {160, 160, 0, 0}};

const NeForm* formOf(const QString& group) {
  if (group == QLatin1String("GHS")) return &kMainReturn;
  if (group == QLatin1String("VJS")) return &kAssociation;
  if (group == QLatin1String("ARS")) return &kSupplementary;
  if (group == QLatin1String("CPA")) return &kHiddenEquity;
  if (group.size() == 3 && group.startsWith(QLatin1String("WJ")) && group[2] >= QLatin1Char('0') &&
      group[2] <= QLatin1Char('3'))
    return &kSecurities;
  return nullptr;
}

void registerForm(const QString& group, const NeForm& form, std::int16_t takeover) {
  const QString pages = QLatin1String(form.pages);
  const bool securities = &form == &kSecurities;
  const int sheet = securities ? group[2].digitValue() : 0;
  for (int i = 0; i < pages.size(); ++i) {
    const QChar letter = pages[i];
    if (letter == QLatin1Char('-')) continue;
    forms::MakeFormArgs args;
    args.DBField = group + QLatin1Char(' ');
    args.formCode = QLatin1String(form.formCode);
    args.pageLetter = letter;
    args.pages = pages;
    args.AnzVA = args.AnzVN = args.AnzVR = -1;
    args.AnzVD = form.hidden[static_cast<std::size_t>(i)];
    args.caption = QString::fromUtf8(form.caption);
    args.takeoverCaption = args.caption;
    args.width = securities ? 297 : 210;
    args.height = securities ? 210 : 297;
    if (securities) {
      args.formStyle = -1;
      // The sheet number as a number text with its sign blank: "Page  1".
      args.caption2 = QStringLiteral("Page  ") + QString::number(sheet + 1);
      if (sheet < 3) args.dialogForm = QStringLiteral("WJ") + QString::number(sheet + 1) + QStringLiteral(" WJ");
    }
    args.takeover = letter == QLatin1Char('A') ? takeover : std::int16_t{0};
    forms::MakeForm(args);
  }
}

}  // namespace

void NeCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const bool pageA = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = pageA && kTakeoverGroups.contains(group) ? 1 : 0;
  const NeForm* form = formOf(group);
  if (!form) {
    core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
    return;
  }
  // The hidden equity has its one entry; the other forms register from page A's entry.
  if (pageA || form == &kHiddenEquity) registerForm(group, *form, takeover);
}

}  // namespace canton::ne
