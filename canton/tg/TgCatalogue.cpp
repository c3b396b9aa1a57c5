// The Thurgau form catalogue: the four pages of each of the two returns, the auxiliary sheet and
// the participation form, each registered from the entry of its page A; the sheets of the
// supplementary, depreciation and cost-proof series, each naming the next one; the supplement
// of permanent establishments and the hidden equity. A key of a form the catalogue does not hold
// goes to the federal catalogue. Only page A of a listed form is offered for the previous-year
// takeover.
#include "canton/tg/TgCantonLayer.h"

#include "core/FederalForms.h"
#include "forms/FormHelpers.h"

#include <QHash>
#include <QSet>

namespace canton::tg {
namespace {

// The groups whose page A carries the takeover flag, the federal ones among them.
const QSet<QString> kTakeoverGroups = {"GHS", "GAS", "HJ0", "HVA", "AA0", "A2A", "SAA", "ABA", "RVA", "ZIA",
                                       "VL0", "DA2", "WJ0", "G2A", "VSA", "VTA", "PGA", "BLA", "L00", "EPA",
                                       "ND0", "NS0", "BUA", "MA0", "VJS", "WK0", "SK0", "KKA", "M8A"};

struct Size {
  std::int32_t width;
  std::int32_t height;
};
constexpr Size kPortrait{210, 297};
constexpr Size kLandscape{297, 210};

// A form of the catalogue: its pages, caption, page sizes (one per letter of the mask) and, for a
// sheet of a series, the group prefix and the number of sheets.
struct TgForm {
  const char* formCode;
  const char* pages;
  const char* caption;
  std::array<Size, 4> sizes;
  const char* seriesPrefix = nullptr;
  int sheets = 0;
  bool sheetCaptions = false;  // "Blatt 1" … as the page's second caption
};

const QHash<QString, TgForm>& forms() {
  static const QHash<QString, TgForm> table = [] {
    const std::array<Size, 4> portrait{kPortrait, kPortrait, kPortrait, kPortrait};
    const std::array<Size, 4> landscape{kLandscape, kLandscape, kLandscape, kLandscape};
    QHash<QString, TgForm> t;
    t.insert(QStringLiteral("GHS"), {"GH", "ABCD", "Steuererklärung Kapitallgesellschaften", portrait});
    t.insert(QStringLiteral("GAS"), {"GA", "ABCD", "Steuererklärung ausserkantonale Kapitalgesellschaften", portrait});
    t.insert(QStringLiteral("SAA"), {"SA", "A---", "EB bei Betriebsstätten", portrait});
    t.insert(QStringLiteral("HVA"), {"HV", "ABCD", "Hilfsblatt für Verwaltungs- und gem. Gesellschaften", portrait});
    t.insert(QStringLiteral("ABA"), {"AB", "ABCD", "Angaben über Beteiligungen Formular 53",
                                     {kPortrait, kLandscape, kLandscape, kPortrait}});
    t.insert(QStringLiteral("BVA"), {"BV", "A---", "Berechnung des verdeckten Eigenkapitals", portrait});
    const auto series = [&](const char* prefix, int sheets, TgForm form) {
      form.seriesPrefix = prefix;
      form.sheets = sheets;
      for (int n = 0; n < sheets; ++n) t.insert(QLatin1String(prefix) + QString::number(n), form);
    };
    series("HJ", 4, {"HJ", "AB--", "EB bei Liegenschaftenbesitz Thurgau", portrait, nullptr, 0, true});
    series("AA", 4, {"AA", "AB--", "Angaben über Abschreibungen und Rückstellungen", landscape});
    series("NS", 9, {"NS", "A---", "Nachweis für Veränderung der Gestehungskosten (Staat)", landscape, nullptr, 0, true});
    series("ND", 9, {"ND", "A---", "Nachweis für Veränderung der Gestehungskosten (Bund)", landscape, nullptr, 0, true});
    return t;
  }();
  return table;
}

void registerForm(const QString& group, const TgForm& form, std::int16_t takeover) {
  const QString pages = QLatin1String(form.pages);
  int sheet = -1;
  if (form.seriesPrefix) sheet = group.mid(2).toInt();
  for (int i = 0; i < pages.size(); ++i) {
    const QChar letter = pages[i];
    if (letter == QLatin1Char('-')) continue;
    forms::MakeFormArgs args;
    args.DBField = group + QLatin1Char(' ');
    args.formCode = QLatin1String(form.formCode);
    args.pageLetter = letter;
    args.pages = pages;
    args.AnzVA = args.AnzVN = args.AnzVR = -1;
    args.AnzVD = args.formCode == QLatin1String("BV") ? 4 : 160;
    args.caption = QString::fromUtf8(form.caption);
    args.takeoverCaption = args.caption;
    args.width = form.sizes[static_cast<std::size_t>(i)].width;
    args.height = form.sizes[static_cast<std::size_t>(i)].height;
    if (form.sheetCaptions) args.caption2 = QStringLiteral("Blatt ") + QString::number(sheet + 1);
    if (form.seriesPrefix && sheet + 1 < form.sheets)
      args.dialogForm = QLatin1String(form.seriesPrefix) + QString::number(sheet + 1) + QLatin1Char(' ') + args.formCode;
    args.takeover = letter == QLatin1Char('A') ? takeover : std::int16_t{0};
    forms::MakeForm(args);
  }
}

}  // namespace

void TgCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const bool pageA = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = pageA && kTakeoverGroups.contains(group) ? 1 : 0;

  if (const auto found = forms().constFind(group); found != forms().constEnd()) {
    if (pageA) registerForm(group, *found, takeover);
    return;
  }
  core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
}

}  // namespace canton::tg
