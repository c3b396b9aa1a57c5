/*
 * Gives the federal calculations their view of the open return. openReturnContext copies the plain
 * settings of the return, the open form and the run state once, when it is called, while the
 * virtual methods go back to the stores and lookups at every call. A context kept across a change
 * of page or return would therefore mix old fields with new answers.
 */
#include "federal/CalcContext.h"

#include "clients/StammLookups.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/HasSpouse.h"
#include "core/LetterAddress.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"

namespace federal {
namespace {

class OpenReturnContext final : public CalcContext {
 public:
  QString master(const QString& column) const override { return core::feldTextIn(core::gFelder(), column); }
  QString addressLine(int line) const override {
    switch (line) {
      case 0: return core::Adr0();
      case 1: return core::Adr1();
      case 2: return core::Adr2();
      case 3: return core::Adr3();
      case 4: return core::Adr4();
      default: return {};
    }
  }
  QString municipality() const override { return clients::GetGmdName(); }
  QString socialSecurityNumber() const override { return clients::GetAHVNr(); }
  bool hasSpouse() const override { return core::HasSpouse(); }
  QString handOver(const QString& group, int page, int item) const override {
    return core::POD(group, static_cast<std::int16_t>(page), static_cast<std::int16_t>(item));
  }
  QStringList handOverItems(const QString& group, int page) const override {
    // split yields at least one element, so last() is valid even for an empty record, which ends
    // as an empty list. Two items with their separators split into three parts and the empty third
    // is dropped; an empty item in the middle stays, so the later items keep their numbers.
    QStringList items = core::Ueb_Read(static_cast<std::int16_t>(page), group).split(core::valueStore().gFieldSep);
    if (items.last().isEmpty()) items.removeLast();  // the text after the last separator is no item
    return items;
  }
  QString handOverRecord(const QString& group, int page) const override {
    return core::Ueb_Read(static_cast<std::int16_t>(page), group);
  }
  QString text(const QString& key) const override { return core::GetSprachText(key); }
};

}  // namespace

std::unique_ptr<CalcContext> openReturnContext() {
  auto context = std::make_unique<OpenReturnContext>();
  const core::Projekt& p = core::gProjekt();
  const core::TaxForm& form = core::gTaxForm();
  context->canton = p.Kanton();
  context->year = p.Year();
  context->capitalCompany = p.Kapital;
  context->daysPerYear = core::runState().gTageBasis;
  context->group = form.curDBField;
  // curName wins when it is set; Name is the fallback.
  context->formCode = form.curName.isEmpty() ? form.Name : form.curName;
  context->pageLetter = form.curPage;
  context->pageWindowOpen = p.FB;
  context->yearShort = p.YearShort();
  context->partnership = p.Kollektiv;
  context->participationSheets = core::runState().gMaxBeiblatt;
  context->netProfit = core::runState().gNetProfit;
  return context;
}

}  // namespace federal
