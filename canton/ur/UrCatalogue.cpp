// The Uri form catalogue: the four pages of the main return, the two of the reference year and
// of the divisional accounts, each registered from the entry of its page A; the supplements of
// the main return and of the associations' return; one page per sheet of the series of
// depreciation, tax allocation, participations and acquisition-cost proof, each naming the next
// sheet of its series. A key of a form the catalogue does not hold goes to the federal
// catalogue. Only the first page of a listed form is offered for the previous-year takeover.
#include "canton/ur/UrCantonLayer.h"

#include "core/FederalForms.h"
#include "core/Texts.h"
#include "forms/FormHelpers.h"

#include <QSet>

#include <optional>

namespace canton::ur {
namespace {

// The groups whose page A carries the takeover flag, the federal ones among them.
const QSet<QString> kTakeoverGroups = {"GHS", "AA0", "AS0", "RVA", "ZIA", "VL0", "DA2", "WJ0", "SJ0",
                                       "AWA", "ABA", "BLA", "L00", "N00", "G2A", "VSA", "VTA", "PGA",
                                       "VJS", "EPA", "WK0", "SK0", "BUA", "MA0", "M8A", "SRA"};

// A series of sheets: the groups' prefix, the form code, the sheets' page, its size and counts,
// how the sheet number is written in the second caption.
struct Series {
  const char* formCode;
  int sheets;
  std::int16_t vd;
  int captionOffset;  // the second caption's number is the sheet number plus this
};

constexpr Series kDepreciation{"AA", 4, 160, 1};
constexpr Series kAllocation{"AS", 4, 160, 1};
constexpr Series kParticipation{"AB", 10, 5, 1};
constexpr Series kCostProof{"NG", 20, 160, 2};

// The group of sheet n of a series.
QString groupOf(const Series& series, int sheet) {
  const QString code = QLatin1String(series.formCode);
  if (&series == &kParticipation) return sheet == 0 ? QStringLiteral("ABA") : QStringLiteral("AB%1").arg(sheet);
  if (&series == &kCostProof) return QStringLiteral("N%1").arg(sheet, 2, 10, QLatin1Char('0'));
  return code + QString::number(sheet);
}

struct Sheet {
  const Series* series;
  int number;
};

std::optional<Sheet> sheetOf(const QString& group, const QString& formCode) {
  for (const Series* series : {&kDepreciation, &kAllocation, &kParticipation, &kCostProof}) {
    if (formCode != QLatin1String(series->formCode)) continue;
    for (int n = 0; n < series->sheets; ++n)
      if (group == groupOf(*series, n)) return Sheet{series, n};
  }
  return std::nullopt;
}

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

// The pages of a form registered together; the first carries the takeover flag.
void registerPages(const QString& group, const QString& formCode, const char* pages, const QString& caption,
                   std::initializer_list<std::int16_t> vds, std::int16_t takeover) {
  auto vd = vds.begin();
  for (const QChar letter : QString::fromLatin1(pages)) {
    if (letter == QLatin1Char('-')) continue;
    forms::MakeFormArgs args = pageArgs(group, formCode, letter, pages, caption, *vd++);
    args.takeover = letter == QLatin1Char('A') ? takeover : std::int16_t{0};
    forms::MakeForm(args);
  }
}

QString seriesCaption(const Series& series) {
  if (&series == &kDepreciation) return QStringLiteral("Angaben über Abschreibungen");
  if (&series == &kAllocation) return QStringLiteral("Angaben über die Steuerausscheidung");
  if (&series == &kParticipation) return core::GetSprachText(QStringLiteral("Angaben über Beteiligungen"));
  return QStringLiteral("Nachweis Gestehungskosten");
}

void registerSheet(const QString& formCode, const Sheet& sheet, std::int16_t takeover) {
  const Series& series = *sheet.series;
  const QString group = groupOf(series, sheet.number);
  forms::MakeFormArgs args = pageArgs(group, formCode, QLatin1Char('A'), "A---", seriesCaption(series), series.vd);
  const QString number = QString::number(sheet.number + series.captionOffset);
  args.caption2 = &series == &kParticipation ? core::GetSprachText(QStringLiteral("Blatt")) + QLatin1Char(' ') + number
                                             : QStringLiteral("Blatt ") + number;
  args.width = 297;
  args.height = 210;
  if (sheet.number + 1 < series.sheets) args.dialogForm = groupOf(series, sheet.number + 1) + QLatin1Char(' ') + formCode;
  args.takeover = takeover;
  forms::MakeForm(args);
}

}  // namespace

void UrCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const QString formCode = menuKey.mid(4, 2);
  const bool pageA = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = pageA && kTakeoverGroups.contains(group) ? 1 : 0;

  if (group == QLatin1String("GHS")) {
    if (pageA) registerPages(group, formCode, "ABCD", QStringLiteral("Steuererklärung"), {160, 160, 160, 160}, takeover);
    return;
  }
  if (group == QLatin1String("BJS")) {
    if (pageA) registerPages(group, formCode, "AB--", QString(), {0, 1}, takeover);
    return;
  }
  if (group == QLatin1String("SRA")) {
    if (pageA) registerPages(group, formCode, "AB--", QStringLiteral("Spartenrechnung"), {0, 0}, takeover);
    return;
  }
  if (group == QLatin1String("EGA") || group == QLatin1String("EVA")) {
    registerPages(group, formCode, "A---", caption, {0}, takeover);
    return;
  }
  if (const auto sheet = sheetOf(group, formCode)) {
    registerSheet(formCode, *sheet, takeover);
    return;
  }
  core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
}

}  // namespace canton::ur
