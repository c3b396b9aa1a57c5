// The Schwyz form catalogue: the four pages of each of the two returns and the two pages of
// depreciation and of the sector accounts, each registered from the entry of its page A; the
// three checklists; the supplementary sheets of depreciation and the sheets of the securities
// and debt lists, each naming the next one. A key of a form the catalogue does not hold goes to
// the federal catalogue. Only page A of a listed group is offered for the previous-year
// takeover.
#include "canton/sz/SzCantonLayer.h"

#include "core/FederalForms.h"
#include "forms/FormHelpers.h"

#include <QHash>
#include <QSet>

namespace canton::sz {
namespace {

// The groups whose page A carries the takeover flag, the federal ones among them.
const QSet<QString> kTakeoverGroups = {"GHS", "WJ0", "SJ0", "VJS", "AAA", "WK0", "SK0", "RVA", "VL0", "DA2", "ABA", "BLA",
                                       "L00", "G2A", "VSA", "VTA", "PGA", "EPA", "BUA", "MA0", "KKA", "ZIA", "M8A"};

struct Size {
  std::int32_t width;
  std::int32_t height;
};
constexpr Size kPortrait{210, 297};
constexpr Size kLandscape{297, 210};

// How a form's sheets are labelled and chained.
enum class Series {
  None,
  Supplement,  // "Beiblatt <n>", sheets 1 to 3
  Sheet        // "Blatt <n + 1>", sheets 0 to 3; page B has no next sheet
};

struct SzForm {
  const char* formCode;
  const char* pages;
  const char* caption;
  Size size;
  std::int32_t formStyle = 0;
  Series series = Series::None;
};

const QHash<QString, SzForm>& forms() {
  static const QHash<QString, SzForm> table = [] {
    QHash<QString, SzForm> t;
    t.insert(QStringLiteral("GHS"), {"GH", "ABCD", "Steuererklärung", kPortrait});
    t.insert(QStringLiteral("VJS"), {"VJ", "ABCD", "Steuererklärung für Vereine", kPortrait});
    t.insert(QStringLiteral("CGA"), {"CG", "A---", "Checkliste für Kapitalgesellschaften", kPortrait});
    t.insert(QStringLiteral("CSA"), {"CS", "A---", "Checkliste für Sekundär Steuerpflichtige", kPortrait});
    t.insert(QStringLiteral("CVA"),
             {"CV", "A---", "Checkliste für Vereine, Stiftungen und übrige jur. Personen", kPortrait});
    t.insert(QStringLiteral("AAA"), {"AA", "AB--", "Angaben über Abschreibungen und Verlustverrechnung", kLandscape});
    t.insert(QStringLiteral("SRA"), {"SR", "AB--", "Spartenrechnung", kPortrait});
    for (int n = 1; n <= 3; ++n)
      t.insert(QStringLiteral("AK%1").arg(n), {"AK", "A---", "Beiblätter zu Angaben über Abschreibungen", kLandscape, 0,
                                              Series::Supplement});
    for (int n = 0; n <= 3; ++n) {
      t.insert(QStringLiteral("WJ%1").arg(n), {"WJ", "AB--", "Wertschriftenverzeichnis", kLandscape, -1, Series::Sheet});
      t.insert(QStringLiteral("SJ%1").arg(n), {"SJ", "AB--", "Schuldenverzeichnis", kPortrait, 0, Series::Sheet});
    }
    return t;
  }();
  return table;
}

// The highest hidden index of a page: the sector accounts keep their link states in D000 and
// D001 only.
std::int16_t hiddenCount(const QString& formCode, QChar letter) {
  if (formCode == QLatin1String("SR")) return letter == QLatin1Char('A') ? 0 : 1;
  return 160;
}

void registerForm(const QString& group, const SzForm& form, std::int16_t takeover) {
  const QString pages = QLatin1String(form.pages);
  const QChar digit = group.at(2);
  const int sheet = digit.digitValue();
  for (const QChar letter : pages) {
    if (letter == QLatin1Char('-')) continue;
    forms::MakeFormArgs args;
    args.DBField = group + QLatin1Char(' ');
    args.formCode = QLatin1String(form.formCode);
    args.pageLetter = letter;
    args.pages = pages;
    args.AnzVA = args.AnzVN = args.AnzVR = -1;
    args.AnzVD = hiddenCount(args.formCode, letter);
    args.caption = QString::fromUtf8(form.caption);
    args.takeoverCaption = args.caption;
    args.width = form.size.width;
    args.height = form.size.height;
    args.formStyle = form.formStyle;
    const bool pageA = letter == QLatin1Char('A');
    if (form.series == Series::Supplement) args.caption2 = QStringLiteral("Beiblatt ") + digit;
    if (form.series == Series::Sheet) args.caption2 = QStringLiteral("Blatt ") + QString::number(sheet + 1);
    if (form.series != Series::None && pageA && sheet < 3)
      args.dialogForm = group.left(2) + QString::number(sheet + 1) + QLatin1Char(' ') + args.formCode;
    args.takeover = pageA ? takeover : std::int16_t{0};
    forms::MakeForm(args);
  }
}

}  // namespace

void SzCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const bool first = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = first && kTakeoverGroups.contains(group) ? 1 : 0;

  if (const auto found = forms().constFind(group); found != forms().constEnd()) {
    if (first) registerForm(group, *found, takeover);
    return;
  }
  core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
}

}  // namespace canton::sz
