// The Nidwalden form catalogue: the four pages of each of the three returns and of form 6K,
// each registered from the entry of its page A, and the one page of each division account,
// captioned as its menu entry. A key of a form the catalogue does not hold goes to the
// federal catalogue. Only page A of a listed group is offered for the previous-year takeover.
#include "canton/nw/NwCantonLayer.h"

#include "core/FederalForms.h"
#include "core/Strings.h"
#include "forms/FormHelpers.h"

#include <QHash>
#include <QSet>

#include <array>

namespace canton::nw {
namespace {

// The groups whose page A carries the takeover flag, the federal ones among them.
const QSet<QString> kTakeoverGroups = {"GHS", "WJV", "VJS", "KJS", "RVA", "ZIA", "VL0", "DA2", "ABA", "BUA", "BLA",
                                       "L00", "G2A", "VSA", "VTA", "PGA", "EPA", "KKA", "WK0", "SK0", "MA0", "M8A"};

using Counts = std::array<std::int16_t, 3>;

struct NwForm {
  const char* formCode;
  const char* pages;
  const char* caption;  // empty: the menu caption
  std::array<Counts, 4> counts;
  std::int16_t hidden = 160;
  std::int32_t firstPageStyle = 0;
};

const QHash<QString, NwForm>& forms() {
  static const QHash<QString, NwForm> table = {
      {QStringLiteral("GHS"), {"GH", "ABCD", "Steuererklärung", {{{28, -1, -1}, {9, 35, 9}, {7, 37, 3}, {15, 15, 3}}}}},
      {QStringLiteral("VJS"),
       {"VJ", "ABCD", "Steuererklärung für Vereine", {{{26, -1, -1}, {7, 39, 9}, {9, 16, 2}, {56, 56, 4}}}}},
      {QStringLiteral("KJS"),
       {"KJ", "ABCD", "Steuererklärung für Korporationen", {{{24, -1, -1}, {11, 33, 8}, {18, 23, 2}, {47, 43, 3}}}}},
      {QStringLiteral("WJV"),
       {"WJ", "ABCD", "Formular 6K", {{{72, 71, 2}, {59, 49, 1}, {36, 72, 8}, {53, 132, 2}}}, 160, -1}},
      {QStringLiteral("SRA"), {"SR", "A---", "", {{{6, 67, 15}}}, 100}},
      {QStringLiteral("LXA"), {"LX", "A---", "", {{{-1, -1, -1}}}, 100}},
  };
  return table;
}

void registerForm(const QString& group, const NwForm& form, const QString& menuCaption, std::int16_t takeover) {
  const QString pages = QLatin1String(form.pages);
  const QString caption =
      *form.caption ? QString::fromUtf8(form.caption) : core::PullAmpersand(menuCaption);
  for (int page = 0; page < pages.size(); ++page) {
    const QChar letter = pages.at(page);
    if (letter == QLatin1Char('-')) continue;
    forms::MakeFormArgs args;
    args.DBField = group + QLatin1Char(' ');
    args.formCode = QLatin1String(form.formCode);
    args.pageLetter = letter;
    args.pages = pages;
    const Counts& counts = form.counts.at(static_cast<std::size_t>(page));
    args.AnzVA = counts[0];
    args.AnzVN = counts[1];
    args.AnzVR = counts[2];
    args.AnzVD = form.hidden;
    args.caption = caption;
    args.width = 210;
    args.height = 297;
    args.formStyle = page == 0 ? form.firstPageStyle : 0;
    args.takeover = page == 0 ? takeover : std::int16_t{0};
    forms::MakeForm(args);
  }
}

}  // namespace

void NwCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const bool first = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = first && kTakeoverGroups.contains(group) ? 1 : 0;

  if (const auto found = forms().constFind(group); found != forms().constEnd()) {
    if (first) registerForm(group, *found, caption, takeover);
    return;
  }
  core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
}

}  // namespace canton::nw
