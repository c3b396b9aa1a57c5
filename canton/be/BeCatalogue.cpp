// The Bern form catalogue: the four pages of the main return and of the associations' return,
// registered from the entry of page A, the one page of every supplement sheet with its series'
// title, its sheet caption and the next sheet of its series, and the power of representation.
// A key of a form the table does not hold goes to the federal catalogue. Every page is A4
// portrait; only page A of the two returns and the first sheet of each series are offered for
// the previous-year takeover.
#include "canton/be/BeCantonLayer.h"

#include "core/FederalForms.h"
#include "core/Texts.h"
#include "forms/FormHelpers.h"

#include <QSet>

#include <optional>

namespace canton::be {
namespace {

struct SeriesRow {
  const char* prefix;  // the groups' prefix before the sheet digit ("E0", "EE")
  const char* formCode;
  int sheets;
  int number;  // the Einlageblatt's number, 10 to 15
  std::int16_t vd;
};

constexpr SeriesRow kSeries[] = {
    {"E0", "E0", 10, 10, 160}, {"EE", "E1", 4, 11, 160}, {"E2", "E2", 5, 12, 3},
    {"E3", "E3", 10, 13, 160}, {"E4", "E4", 10, 14, 160}, {"E5", "E5", 5, 15, 3},
};

// The groups whose page A carries the takeover flag, the federal ones among them.
const QSet<QString> kTakeoverGroups = {"GHS", "VJS", "E00", "EE0", "E20", "E30", "E40", "E50", "RVA", "ZIA", "VL0",
                                       "DA2", "WJ0", "G2A", "VSA", "VTA", "PGA", "BLA", "L00", "EPA", "M8A"};

struct Sheet {
  const SeriesRow* series;
  int index;
};

std::optional<Sheet> sheetOf(const QString& group, const QString& formCode) {
  for (const SeriesRow& row : kSeries) {
    if (formCode != QLatin1String(row.formCode) || !group.startsWith(QLatin1String(row.prefix)) || group.size() != 3) continue;
    const int index = group.at(2).digitValue();
    if (index >= 0 && index < row.sheets) return Sheet{&row, index};
  }
  return std::nullopt;
}

forms::MakeFormArgs pageArgs(const QString& group, const QString& formCode, QChar letter, const char* pages) {
  forms::MakeFormArgs args;
  args.DBField = group + QLatin1Char(' ');
  args.formCode = formCode;
  args.pageLetter = letter;
  args.pages = QLatin1String(pages);
  args.AnzVA = args.AnzVN = args.AnzVR = -1;
  args.width = 210;
  args.height = 297;
  return args;
}

// The four pages of a return; page A carries the takeover flag.
void registerReturn(const QString& group, const QString& formCode, const char* titleKey, std::int16_t takeover) {
  for (const char letter : {'A', 'B', 'C', 'D'}) {
    forms::MakeFormArgs args = pageArgs(group, formCode, QLatin1Char(letter), "ABCD");
    args.AnzVD = 160;
    args.caption = core::GetSprachText(QString::fromUtf8(titleKey));
    args.takeover = letter == 'A' ? takeover : std::int16_t{0};
    forms::MakeForm(args);
  }
}

void registerSheet(const QString& group, const QString& formCode, const Sheet& sheet, std::int16_t takeover) {
  const SeriesRow& series = *sheet.series;
  forms::MakeFormArgs args = pageArgs(group, formCode, QLatin1Char('A'), "A---");
  args.AnzVD = series.vd;
  args.caption = core::GetSprachText(QStringLiteral("Einlageblatt")) + QLatin1Char(' ') + QString::number(series.number);
  args.caption2 = core::GetSprachText(QStringLiteral("Blatt")) + QStringLiteral("   ") + QString::number(sheet.index + 1);
  if (sheet.index + 1 < series.sheets)
    args.dialogForm = QLatin1String(series.prefix) + QString::number(sheet.index + 1) + QLatin1Char(' ') + formCode;
  args.takeover = takeover;
  forms::MakeForm(args);
}

}  // namespace

void BeCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const QString formCode = menuKey.mid(4, 2);
  const bool pageA = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = pageA && kTakeoverGroups.contains(group) ? 1 : 0;

  if (group == QLatin1String("GHS") || group == QLatin1String("VJS")) {
    if (!pageA) return;
    registerReturn(group, formCode, group == QLatin1String("GHS") ? "Steuererklärung" : "Steuererklärung für Vereine",
                   takeover);
    return;
  }
  if (const auto sheet = sheetOf(group, formCode)) {
    registerSheet(group, formCode, *sheet, takeover);
    return;
  }
  if (group == QLatin1String("VVA") && formCode == QLatin1String("VV")) {
    forms::MakeFormArgs args = pageArgs(group, formCode, QLatin1Char('A'), "A---");
    args.AnzVD = 1;
    args.caption = caption;
    forms::MakeForm(args);
    return;
  }
  core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
}

}  // namespace canton::be
