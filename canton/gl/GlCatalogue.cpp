// The Glarus form catalogue: the four pages of the main return and the two of the divisional
// accounts, each registered from the entry of its page A, and the ten sheets of the change in
// acquisition costs of participations, each naming the next one. A key of a form the catalogue
// does not hold goes to the federal catalogue. Only the first page of a listed form is offered
// for the previous-year takeover.
#include "canton/gl/GlCantonLayer.h"

#include "core/FederalForms.h"
#include "forms/FormHelpers.h"

#include <QSet>

#include <optional>

namespace canton::gl {
namespace {

// The groups whose page A carries the takeover flag, the federal ones among them.
const QSet<QString> kTakeoverGroups = {"GHS", "RVA", "ZIA", "VL0", "WJ0", "WK0", "DA2", "SJ0", "SK0", "ABA", "BLA", "L00",
                                       "AWA", "G2A", "VSA", "VTA", "PGA", "EPA", "BUA", "MA0", "VJS", "KKA", "M8A"};

constexpr int kSheets = 10;

forms::MakeFormArgs pageArgs(const QString& group, const QString& formCode, QChar letter, const char* pages,
                             const QString& caption, std::int16_t vd) {
  forms::MakeFormArgs args;
  args.DBField = group + QLatin1Char(' ');
  args.formCode = formCode;
  args.pageLetter = letter;
  args.pages = QLatin1String(pages);
  args.AnzVA = args.AnzVN = args.AnzVR = -1;
  args.AnzVD = vd;
  args.caption = caption;
  args.takeoverCaption = caption;
  args.width = 210;
  args.height = 297;
  return args;
}

// The pages of a form registered together; page A carries the takeover flag.
void registerPages(const QString& group, const QString& formCode, const char* pages, const QString& caption,
                   std::int16_t takeover) {
  for (const QChar letter : QString::fromLatin1(pages)) {
    if (letter == QLatin1Char('-')) continue;
    forms::MakeFormArgs args = pageArgs(group, formCode, letter, pages, caption, 160);
    args.takeover = letter == QLatin1Char('A') ? takeover : std::int16_t{0};
    forms::MakeForm(args);
  }
}

// The sheet number of "N00" … "N09", if the group is one.
std::optional<int> sheetOf(const QString& group) {
  if (group.size() != 3 || group[0] != QLatin1Char('N') || !group[1].isDigit() || !group[2].isDigit()) return std::nullopt;
  const int n = group.mid(1).toInt();
  if (n >= kSheets) return std::nullopt;
  return n;
}

void registerSheet(const QString& group, const QString& formCode, int sheet, std::int16_t takeover) {
  forms::MakeFormArgs args =
      pageArgs(group, formCode, QLatin1Char('A'), "A---", QStringLiteral("Veränderung der Gestehungskosten von Beteiligungen"), 4);
  args.caption2 = QStringLiteral("Blatt ") + QString::number(sheet + 1);
  args.width = 297;
  args.height = 210;
  if (sheet + 1 < kSheets) args.dialogForm = QStringLiteral("N%1 ").arg(sheet + 1, 2, 10, QLatin1Char('0')) + formCode;
  args.takeover = takeover;
  forms::MakeForm(args);
}

}  // namespace

void GlCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const QString formCode = menuKey.mid(4, 2);
  const bool pageA = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = pageA && kTakeoverGroups.contains(group) ? 1 : 0;

  if (group == QLatin1String("GHS")) {
    if (pageA) registerPages(group, formCode, "ABCD", QStringLiteral("Steuererklärung"), takeover);
    return;
  }
  if (group == QLatin1String("SRA")) {
    if (pageA) registerPages(group, formCode, "AB--", QStringLiteral("Spartenrechnung"), takeover);
    return;
  }
  if (const std::optional<int> sheet = sheetOf(group)) {
    registerSheet(group, formCode, *sheet, takeover);
    return;
  }
  core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
}

}  // namespace canton::gl
