// The Obwalden forms menu: the main return or the associations' return with their securities
// and debts list by the kind of taxpayer (a partnership starts on the federal form KK), the
// four supplementary sheets, hidden equity, the segment accounts, form 12 with its five
// sheets and the property sheets, the federal forms, the extension request and the data sheet.
// A hidden entry still registers its pages.
#include "canton/ow/OwCantonLayer.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/MenuModel.h"

namespace canton::ow {
namespace {

class Rows : public FormsMenuRows {
 public:
  // "Blatt &1" … "Blatt &<count>", keyed "<prefix><n> <page>".
  void sheets(const char* prefix, const char* page, int count, bool shown) {
    FormsMenuRows::sheets(QStringLiteral("Blatt &"), QLatin1String(page), count, shown,
                          [prefix](int sheet) { return QLatin1String(prefix) + QString::number(sheet); });
  }
};

}  // namespace

std::vector<FormsMenuRow> owMenuRows() {
  const core::Projekt& p = core::gProjekt();
  const bool kapital = p.Kapital;
  const bool verein = p.Verein;

  Rows r;
  r.add(QStringLiteral("&Formulare"), QStringLiteral("Forms"), shell::kTopMenu, true);
  r.form(QStringLiteral("&Steuererklärung"), QStringLiteral("GHS"), kapital);
  r.pages("GHS", "GH", 4, kapital, kapital);
  r.separator(kapital);
  r.form(QStringLiteral("Steuererkläru&ng für Vereine"), QStringLiteral("VJS"), verein);
  r.pages("VJS", "VJ", 4, verein, verein);
  r.separator(verein);
  r.form(QStringLiteral("&Wertschriften- und Schuldenverzeichnis"), QStringLiteral("WJA"), verein);
  r.page(QStringLiteral("&Wertschriftenverzeichnis"), QStringLiteral("WJ0 WJA"), verein);
  r.page(QStringLiteral("&Schuldenverzeichnis"), QStringLiteral("WJ0 WJB"), verein);
  r.separator(verein);
  r.partnershipForms(p.Kollektiv, {"BU", "WK", "SK", "MA"});
  r.form(QStringLiteral("Beilageb&ogen zur Steuererklärung"), QStringLiteral("BTL"), kapital);
  r.sheets("BT", "BTA", 4, kapital);
  r.separator(kapital);
  r.federal("AB", kapital);
  r.federal("NA", kapital);
  r.separator(kapital);
  r.item(QStringLiteral("&Verdecktes Eigenkapital"), QStringLiteral("VKL VKA"), kapital);
  r.separator(kapital);
  r.form(QStringLiteral("Spa&rtenrechnung"), QStringLiteral("SRA"), kapital);
  r.page(QStringLiteral("Seite &1"), QStringLiteral("SRA SRA"), kapital);
  r.page(QStringLiteral("Seite &2"), QStringLiteral("SRA SRB"), kapital);
  r.separator(kapital);
  r.form(core::GetSprachText(QStringLiteral("Formular")) + QStringLiteral(" &12"), QStringLiteral("BLA"), true);
  r.sheets("BL", "BLA", 5, true);
  r.federal("LA");
  r.separator(true);
  r.federal("RVA");
  r.federal("VL");
  r.separator(true);
  r.federal("DA2");
  r.separator(true);
  r.federal("D3L");
  r.separator(true);
  for (const char* code : {"G2", "VSA", "VTA", "PGA", "M8A"}) r.federal(code);
  r.separator(true);
  r.item(QStringLiteral("&Fristenersteckungsgesuch"), QStringLiteral("FRA FRA"), true);
  r.separator(true);
  r.federal("EP");
  r.separator(true);
  r.federal("ZIA");
  r.separator(true);
  r.item(core::GetSprachText(QStringLiteral("Datenblatt Kant.Steuerverwaltung")), QStringLiteral("BCA BCA"), true);
  r.separator(true);
  r.federal("HFO");
  return r.take();
}

void OwCantonLayer::MakeMenuFormulare() { makeFormsMenu(owMenuRows()); }

}  // namespace canton::ow
