// The Schaffhausen forms menu: the main return or the associations' return by the kind of
// taxpayer (a partnership starts on the federal form KK), the depreciation and provision
// sheets, the segment accounts, the tax allocation sheets, the lists, the participation and
// capital-gain sheets, the data sheet and the federal forms. A hidden entry still registers
// its pages.
#include "canton/sh/ShCantonLayer.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/MenuModel.h"

namespace canton::sh {
namespace {

class Rows : public FormsMenuRows {
 public:
  // "Blatt &1" … "Blatt &<count>", keyed by the sheet's group and " <page>".
  template <class Group>
  void sheets(int count, Group group, const char* page, bool shown) {
    FormsMenuRows::sheets(QStringLiteral("Blatt &"), QLatin1String(page), count, shown, group);
  }
};

auto oneDigit(const char* prefix) {
  return [prefix](int sheet) { return QLatin1String(prefix) + QString::number(sheet); };
}
auto twoDigits(const char* prefix) {
  return [prefix](int sheet) { return QLatin1String(prefix) + QStringLiteral("%1").arg(sheet, 2, 10, QLatin1Char('0')); };
}

}  // namespace

std::vector<ShMenuRow> shMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;
  const bool kollektiv = p.Kollektiv;
  const bool notKollektiv = !kollektiv;
  const bool company = !verein && !kollektiv;

  Rows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("&Steuererklärung"), QStringLiteral("GHS"), kapital);
  r.pages("GHS", "GH", 4, kapital, kapital);
  r.separator(kapital);
  r.form(QStringLiteral("&Steuererklärung für Vereine"), QStringLiteral("VJS"), verein);
  r.pages("VJS", "VJ", 4, verein, verein);
  r.separator(verein);
  r.partnershipForms(kollektiv, {"BU", "WK", "SK", "MA"});
  r.form(QStringLiteral("Formular 6 &Abschreibungen"), QStringLiteral("AA"), notKollektiv);
  r.sheets(4, oneDigit("AA"), "AAA", notKollektiv);
  r.separator(notKollektiv);
  r.form(QStringLiteral("Formular 6a Wertberichtigungen / &Rückstellungen"), QStringLiteral("AR"), notKollektiv);
  r.sheets(4, oneDigit("AR"), "ARA", notKollektiv);
  r.separator(notKollektiv);
  r.item(QStringLiteral("Formular 8b Spartenrechnung &Verwaltungsgesellschaften"), QStringLiteral("MVA MVA"), company);
  r.separator(company);
  r.form(QStringLiteral("Formular 8c S&teuerausscheidung"), QStringLiteral("SSA"), notKollektiv);
  r.sheets(6, twoDigits("S"), "SSA", notKollektiv);
  r.separator(notKollektiv);
  r.federal("BLA");
  r.federal("LA");
  r.separator(true);
  r.item(QStringLiteral("Formular 1&3 Wertschriften- und Guthabenverzeichnis"), QStringLiteral("WJV WJA"), notKollektiv);
  r.separator(notKollektiv);
  r.form(QStringLiteral("Formular 1&4a Schuldenverzeichnis"), QStringLiteral("SJV"), notKollektiv);
  r.pages("SJV", "SJ", 2, notKollektiv);
  r.separator(notKollektiv);
  r.form(QStringLiteral("Formular 19 Angaben über &Beteiligungen"), QStringLiteral("ABA"), kapital);
  r.sheets(4, oneDigit("AB"), "ABA", kapital);
  r.form(QStringLiteral("Formular 19.1 &Kapitalgewinn aus Beteiligung"), QStringLiteral("KBA"), kapital);
  r.sheets(39, twoDigits("K"), "KBA", kapital);
  r.separator(kapital);
  r.federal("AW", company);
  r.separator(company);
  for (const char* code : {"RVA", "VL", "DA2", "D3L"}) r.federal(code);
  r.separator(true);
  for (const char* code : {"G2", "VSA", "VTA", "PGA", "M8A"}) r.federal(code);
  r.separator(true);
  r.federal("EP");
  r.separator(true);
  r.federal("ZIA");
  r.separator(true);
  r.item(core::GetSprachText(QStringLiteral("Datenblatt Kant.Steuerverwaltung")), QStringLiteral("BCA BCA"), notKollektiv);
  r.separator(notKollektiv);
  r.federal("HFO");
  return r.take();
}

void ShCantonLayer::MakeMenuFormulare() { makeFormsMenu(shMenuRows()); }

}  // namespace canton::sh
