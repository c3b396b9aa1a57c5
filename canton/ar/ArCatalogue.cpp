// The Appenzell Ausserrhoden form catalogue: the four pages of the main return, the first
// depreciation sheet with its two pages and its 17 one-page follow-up sheets, and the twelve
// benefits sheets, each registered from the entry of its page A and naming the next sheet of
// its chain. A key of a form the catalogue does not hold goes to the federal catalogue. Only
// the first page of a listed form is offered for the previous-year takeover.
#include "canton/ar/ArCantonLayer.h"

#include "core/FederalForms.h"
#include "forms/FormHelpers.h"

#include <QSet>

#include <optional>

namespace canton::ar {
namespace {

// The groups whose page A carries the takeover flag, the federal ones among them.
const QSet<QString> kTakeoverGroups = {"GHS", "A00", "ARL", "VJS", "RVA", "ZIA", "VL0", "DA2", "WJ0",
                                       "SJ0", "AWA", "ABA", "BLA", "L00", "G2A", "VSA", "VTA", "PGA",
                                       "EPA", "KKA", "BUA", "WK0", "SK0", "MA0", "M8A"};

constexpr int kDepreciationSheets = 17;
constexpr int kBenefitsSheets = 12;

struct Size {
  std::int32_t width;
  std::int32_t height;
};
constexpr Size kPortrait{210, 297};
constexpr Size kLandscape{297, 210};

forms::MakeFormArgs pageArgs(const QString& group, const QString& formCode, QChar letter, const char* pages,
                             const QString& caption, Size size) {
  forms::MakeFormArgs args;
  args.DBField = group + QLatin1Char(' ');
  args.formCode = formCode;
  args.pageLetter = letter;
  args.pages = QLatin1String(pages);
  args.AnzVA = args.AnzVN = args.AnzVR = -1;
  args.AnzVD = 160;
  args.caption = caption;
  args.takeoverCaption = caption;
  args.width = size.width;
  args.height = size.height;
  return args;
}

QString withoutAccelerator(QString caption) { return caption.remove(QLatin1Char('&')); }

// The sheet number of a group "<prefix>NN" below `count`.
std::optional<int> sheetOf(const QString& group, QChar prefix, int first, int count) {
  if (group.size() != 3 || group[0] != prefix || !group[1].isDigit() || !group[2].isDigit()) return std::nullopt;
  const int n = group.mid(1).toInt();
  if (n < first || n >= first + count) return std::nullopt;
  return n;
}

QString sheetKey(QChar prefix, int n, const QString& formCode) {
  return QStringLiteral("%1%2 ").arg(prefix).arg(n, 2, 10, QLatin1Char('0')) + formCode;
}

void registerMainReturn(const QString& formCode, std::int16_t takeover) {
  for (const QChar letter : QStringLiteral("ABCD")) {
    forms::MakeFormArgs args = pageArgs(QStringLiteral("GHS"), formCode, letter, "ABCD", QStringLiteral("Steuererklärung"), kPortrait);
    args.takeover = letter == QLatin1Char('A') ? takeover : std::int16_t{0};
    forms::MakeForm(args);
  }
}

// The first depreciation sheet: page A with no hidden values preset beyond its link, page B
// with none; its follow-up sheets form their own chain.
void registerFirstDepreciationSheet(const QString& formCode, const QString& caption, std::int16_t takeover) {
  for (const QChar letter : QStringLiteral("AB")) {
    forms::MakeFormArgs args = pageArgs(QStringLiteral("ARL"), formCode, letter, "AB--", withoutAccelerator(caption), kLandscape);
    args.AnzVD = letter == QLatin1Char('A') ? 0 : -1;
    args.takeover = letter == QLatin1Char('A') ? takeover : std::int16_t{0};
    forms::MakeForm(args);
  }
}

void registerDepreciationSheet(const QString& group, const QString& formCode, int sheet, const QString& caption,
                               std::int16_t takeover) {
  forms::MakeFormArgs args = pageArgs(group, formCode, QLatin1Char('A'), "A---", withoutAccelerator(caption), kLandscape);
  args.AnzVD = 0;
  if (sheet < kDepreciationSheets) args.dialogForm = sheetKey(QLatin1Char('R'), sheet + 1, formCode);
  args.takeover = takeover;
  forms::MakeForm(args);
}

void registerBenefitsSheet(const QString& group, const QString& formCode, int sheet, const QString& caption,
                           std::int16_t takeover) {
  for (const QChar letter : QStringLiteral("AB")) {
    forms::MakeFormArgs args =
        pageArgs(group, formCode, letter, "AB--", QStringLiteral("Angaben über Leistungen an Aktionäre"), kPortrait);
    args.caption2 = withoutAccelerator(caption);
    if (letter == QLatin1Char('A') && sheet + 1 < kBenefitsSheets)
      args.dialogForm = sheetKey(QLatin1Char('A'), sheet + 1, formCode);
    args.takeover = letter == QLatin1Char('A') ? takeover : std::int16_t{0};
    forms::MakeForm(args);
  }
}

}  // namespace

void ArCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const QString formCode = menuKey.mid(4, 2);
  const bool pageA = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = pageA && kTakeoverGroups.contains(group) ? 1 : 0;

  if (group == QLatin1String("GHS")) {
    if (pageA) registerMainReturn(formCode, takeover);
    return;
  }
  if (group == QLatin1String("ARL")) {
    if (pageA) registerFirstDepreciationSheet(formCode, caption, takeover);
    return;
  }
  if (formCode == QLatin1String("AR")) {
    if (const std::optional<int> sheet = sheetOf(group, QLatin1Char('R'), 1, kDepreciationSheets)) {
      registerDepreciationSheet(group, formCode, *sheet, caption, takeover);
      return;
    }
  }
  if (formCode == QLatin1String("AA")) {
    if (const std::optional<int> sheet = sheetOf(group, QLatin1Char('A'), 0, kBenefitsSheets)) {
      registerBenefitsSheet(group, formCode, *sheet, caption, takeover);
      return;
    }
  }
  core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
}

}  // namespace canton::ar
