// The Fribourg forms menu, in the user's language: the companies' or the associations' main
// return by the kind of taxpayer (a partnership starts on the federal form KK), the
// supplementary sheets, the property returns, the intercantonal allocation (not for
// partnerships), the securities list, depreciation, participations, additional information,
// further properties and the federal forms. A hidden entry still registers its pages.
#include "canton/fr/FrCantonLayer.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/MenuModel.h"

namespace canton::fr {
namespace {

QString T(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

class Rows : public FormsMenuRows {
 public:
  // "<T(label)> &1" … of the pages A, B … of a form.
  void pagesOf(const char* label, const char* formKey, int count, bool shown, bool mainForm = false) {
    labelledPages(T(label) + QStringLiteral(" &"), QLatin1String(formKey), count, shown, mainForm);
  }
  // "<T(label)> &<first + 1>" … for the sheets "<prefix><n> <page>", n from 0.
  void sheetsOf(const char* label, const char* prefix, const char* page, int count, bool shown, int first = 0) {
    for (int i = 0; i < count; ++i)
      this->page(T(label) + QStringLiteral(" &") + QString::number(first + i + 1),
                 QLatin1String(prefix) + QString::number(i) + QLatin1Char(' ') + QLatin1String(page), shown);
  }
};

}  // namespace

std::vector<FormsMenuRow> frMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;
  const bool kollektiv = p.Kollektiv;

  Rows r;
  r.add(QStringLiteral("&") + T("Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("&") + T("Steuererklärung"), QStringLiteral("GHS"), kapital);
  r.pagesOf("Seite", "GHS GH", 4, kapital, kapital);
  r.separator(kapital);
  r.form(T("Steuererklärung für Vereine"), QStringLiteral("VEA"), verein);
  r.pagesOf("Seite", "VEA VE", 4, verein, verein);
  r.separator(verein);
  r.partnershipForms(kollektiv, {"BU", "WK", "SK", "MA"});
  r.form(QStringLiteral("&E. ") + T("mnuEFR"), QStringLiteral("G3"), kapital);
  r.sheetsOf("Zusatzblatt", "G3", "G3A", 4, kapital);
  r.separator(kapital);
  r.form(QStringLiteral("&J. ") + T("Steuererklärung für Liegenschaften"), QStringLiteral("HJA"), verein);
  r.page(T("Blatt") + QStringLiteral(" &1"), QStringLiteral("HJA HJA"), verein);
  r.sheetsOf("Blatt", "H0", "VXA", 4, verein, 1);
  r.separator(verein);
  r.form(QStringLiteral("&P. ") + T("Interkant. SteuerausscheidungFRjur"), QStringLiteral("IJA"), !kollektiv);
  r.page(T("Blatt") + QStringLiteral(" &1"), QStringLiteral("IJA IJA"), !kollektiv);
  for (int sheet = 1; sheet <= 5; ++sheet)
    r.page(T("Blatt") + QStringLiteral(" &") + QString::number(sheet + 1), QStringLiteral("I0%1 IJA").arg(sheet), !kollektiv);
  r.separator(!kollektiv);
  r.item(QStringLiteral("&Q. ") + T("VerzeichnisWSVundSV"), QStringLiteral("WJA WJA"), kapital);
  r.separator(kapital);
  r.form(QStringLiteral("&R. ") + T("Angaben über Abschreibungen"), QStringLiteral("AA"), true);
  r.sheetsOf("Blatt", "AA", "AAA", 4, true);
  r.separator(true);
  r.form(QStringLiteral("&S. ") + T("Angaben über Beteiligungen"), QStringLiteral("ABA"), kapital);
  r.pagesOf("Seite", "ABA AB", 2, kapital);
  r.separator(kapital);
  r.item(QStringLiteral("&T. ") + T("ZusätzlicheAngabenfür"), QStringLiteral("ZEA ZEA"), kapital);
  r.separator(kapital);
  r.form(QStringLiteral("&M. ") + T("Weitere Liegenschaften"), QStringLiteral("GX"), kapital);
  r.sheetsOf("Blatt", "G0", "GXA", 4, kapital);
  r.separator(kapital);
  for (const char* code : {"RVA", "VL", "DA2", "D3L"}) r.federal(code);
  r.separator(true);
  for (const char* code : {"G2", "VSA", "VTA", "PGA", "M8A"}) r.federal(code);
  r.separator(true);
  r.federal("EP");
  r.separator(true);
  r.federal("ZIA");
  r.separator(true);
  r.federal("HFO");
  return r.take();
}

void FrCantonLayer::MakeMenuFormulare() { makeFormsMenu(frMenuRows()); }

}  // namespace canton::fr
