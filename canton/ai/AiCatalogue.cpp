// The Appenzell Innerrhoden form catalogue: the four pages of the main return, registered from
// the entry of its page A; every other key goes to the federal catalogue. Only page A of a
// listed group is offered for the previous-year takeover.
#include "canton/ai/AiCantonLayer.h"

#include "core/FederalForms.h"
#include "forms/FormHelpers.h"

#include <QSet>

namespace canton::ai {
namespace {

// The groups whose page A carries the takeover flag, the federal ones among them.
const QSet<QString> kTakeoverGroups = {"GHS", "RVA", "ZIA", "VL0", "DA2", "WJ0", "SJ0", "AWA", "ABA", "BLA", "L00", "G2A",
                                       "VSA", "VTA", "PGA", "EPA", "VJS", "KKA", "BUA", "WK0", "SK0", "MA0", "M8A"};

const QString kMainGroup = QStringLiteral("GHS");

void registerMainReturn(std::int16_t takeover) {
  const QString pages = QStringLiteral("ABCD");
  for (const QChar letter : pages) {
    forms::MakeFormArgs args;
    args.DBField = kMainGroup + QLatin1Char(' ');
    args.formCode = QStringLiteral("GH");
    args.pageLetter = letter;
    args.pages = pages;
    // The page table's counts replace these.
    args.AnzVA = args.AnzVN = args.AnzVR = -1;
    args.AnzVD = 160;
    args.caption = QStringLiteral("Steuererklärung");
    args.takeoverCaption = args.caption;
    args.width = 210;
    args.height = 297;
    args.takeover = letter == QLatin1Char('A') ? takeover : std::int16_t{0};
    forms::MakeForm(args);
  }
}

}  // namespace

void AiCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const bool pageA = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = pageA && kTakeoverGroups.contains(group) ? 1 : 0;
  if (group != kMainGroup) {
    core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
    return;
  }
  if (pageA) registerMainReturn(takeover);
}

}  // namespace canton::ai
