// The Basel-Stadt form catalogue: the forms the menu registers, each with its pages, titles,
// layout, the following sheet of a series and the previous-year takeover flag. A key of a
// form the table does not hold goes to the federal catalogue.
#include "canton/bs/BsCantonLayer.h"
#include "canton/bs/BsPages.h"

#include "core/FederalForms.h"
#include "core/TaxForms.h"
#include "forms/FormHelpers.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <vector>

namespace canton::bs {
namespace {

// Where a page's second caption comes from: none (MakeForm's page number), a fixed text,
// the caption of the registering menu entry, or "Blatt " and the sheet's number.
enum class Label { Automatic, Text, Entry, Sheet };

struct CatalogueRow {
  QStringList groups;  // the series fields of its sheets, the first sheet's first
  const char* mask;
  const char* caption;
  Label label = Label::Automatic;
  const char* text = "";             // the fixed second caption
  std::int32_t formStyle = 0;        // -1: a list page
  const char* takeoverSuffix = "";  // page A's title in the takeover list: the caption and this
  bool nextOnEveryPage = false;     // the following sheet named on every page, not page A only
};

QStringList series(const char* prefix, const char* first) {
  return {QLatin1String(prefix) + QLatin1String(first), QLatin1String(prefix) + QLatin1Char('1'),
          QLatin1String(prefix) + QLatin1Char('2'), QLatin1String(prefix) + QLatin1Char('3')};
}

const std::vector<CatalogueRow>& catalogue() {
  static const std::vector<CatalogueRow> rows = {
      {{"GHS"}, "ABCD", "Steuererklärung"},
      {{"VJS"}, "ABCD", "Steuererklärung für Vereine, Stiftungen"},
      {{"GGS"}, "ABCD", "Fragebogen für steuerbefreite juristische Personen"},
      {{"GPS"}, "ABCD", "Fragebogen für Personalvorsorgestiftungen"},
      {{"WJ0"}, "AB--", "Wertschriftenverzeichnis ", Label::Entry, "", -1},
      {{"SJ0"}, "AB--", "Schuldenverz. ", Label::Entry, "", -1},
      {{"AWA"}, "AB--", "Angaben über Warenhandel, Fabrikation "},
      {series("GL", "0"), "A---", "Grundstücke und Liegenschaften (Nur Liegenschaftsbesitz im BS)", Label::Entry},
      {series("GW", "0"), "A---", "Angaben über Grundstückgewinne", Label::Entry},
      {{"HJA"}, "AB--", "Verzeichnis der Grundstücke/Liegenschaften"},
      {{"WGA"}, "A---", "&Wohngenossenschaften Bewertung von Grundstücken nach § 95a StV", Label::Text, " "},
      {series("AB", "A"), "ABCD", "Angaben über Beteiligungen", Label::Sheet},
      {{"AEA"}, "A---", "Angaben zur Erfolgsrechnung", Label::Text, " "},
      {series("AN", "A"), "AB--", "Angaben über Leistungen an nahestehende Personen", Label::Sheet, "", 0, "", true},
      {{"LQA"}, "AB--", "Angaben zur Liquidation"},
      {{"VV0"}, "AB--", "Wertschriftenverzeichnis", Label::Entry, "", -1, " Vereine"},
      {{"SS0"}, "AB--", "Schuldenverzeichnis", Label::Entry, "", -1, " Vereine"},
      {{"VFA"}, "A---", "Einlageblatt für wirtschaftl. aktive Institutionen", Label::Text, " ", 0, " Vereine"},
      {{"VAA"}, "A---", "Angaben über Zuwendungen und Unterstützungen usw.", Label::Text, " "},
      {{"AVA"}, "A---", "Angaben zur Erfolgsrechnung", Label::Text, " ", 0, " Vereine"},
      {series("HV", "0"), "A---", "Grundstücke und Liegenschaften", Label::Entry, "", 0, " Vereine"},
      {series("HS", "0"), "A---", "Angaben über Grundstückgewinne", Label::Entry, "", 0, " Vereine"},
      {{"BLA"}, "A---", "Formular 12a"},
      {{"FRA"}, "AB--", "Gesuch um Erstreckung der Abgabefrist"},
  };
  return rows;
}

const CatalogueRow* rowOf(const QString& group) {
  static const QHash<QString, const CatalogueRow*> byGroup = [] {
    QHash<QString, const CatalogueRow*> index;
    for (const CatalogueRow& row : catalogue())
      for (const QString& g : row.groups) index.insert(g, &row);
    return index;
  }();
  return byGroup.value(group, nullptr);
}

// The series fields whose page A the previous-year takeover offers ticked.
const QSet<QString> kTakeoverGroups = {"GHS", "WJ0", "SJ0", "AWA", "ANA", "GL0", "GW0", "ABA", "AEA", "BLA", "L00",
                                       "HJA", "VJS", "VV0", "SS0", "VFA", "AVA", "HV0", "HS0", "RVA", "ZIA", "VL0",
                                       "DA2", "G2A", "VSA", "VTA", "PGA", "EPA", "M8A", "GGS", "GPS"};

}  // namespace

bool onFirstSheet() { return sheetOf(core::gTaxForm().DBField) == 0; }

void BsCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const QString formCode = menuKey.mid(4, 2);
  const bool firstPage = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = kTakeoverGroups.contains(group) && firstPage ? 1 : 0;
  const CatalogueRow* row = rowOf(group);
  if (row == nullptr) {
    core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
    return;
  }
  if (!firstPage) return;

  const int sheet = sheetOf(group);
  const bool inSeries = row->groups.size() > 1;
  const QString nextSheet = inSeries && sheet < row->groups.size() - 1
                                ? group.left(2) + QString::number(sheet + 1) + QLatin1Char(' ') + formCode
                                : QString();
  const QString title = QString::fromUtf8(row->caption);
  QString label;
  switch (row->label) {
    case Label::Automatic: break;
    case Label::Text: label = QString::fromUtf8(row->text); break;
    case Label::Entry: label = caption; break;
    case Label::Sheet: label = QStringLiteral("Blatt ") + QString::number(sheet + 1); break;
  }

  bool pageA = true;
  for (const QChar letter : QString::fromLatin1(row->mask)) {
    if (letter == QLatin1Char('-')) continue;
    forms::MakeFormArgs args;
    args.DBField = menuKey.left(4);
    args.formCode = formCode;
    args.pageLetter = letter;
    args.pages = QString::fromLatin1(row->mask);
    args.AnzVA = args.AnzVN = args.AnzVR = -1;
    const BsPage* counts = bsPage(formCode + letter);
    args.AnzVD = counts != nullptr ? counts->vd : std::int16_t{-1};
    args.caption = title;
    args.caption2 = label;
    // The participations' pages B to D are landscape.
    const bool landscape = formCode == QLatin1String("AB") && !pageA;
    args.width = landscape ? 297 : 210;
    args.height = landscape ? 210 : 297;
    if (pageA || row->nextOnEveryPage) args.dialogForm = nextSheet;
    args.formStyle = row->formStyle;
    args.takeover = pageA ? takeover : std::int16_t{0};
    if (pageA && *row->takeoverSuffix != '\0') args.takeoverCaption = title + QLatin1String(row->takeoverSuffix);
    forms::MakeForm(args);
    pageA = false;
  }
}

}  // namespace canton::bs
