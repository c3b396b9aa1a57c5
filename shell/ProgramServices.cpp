/*
 * Joins the shell's service interfaces to the client, core and form routines through small adapter
 * classes. installProgramServices creates one of each and hands it to its setter; from then on,
 * calls through an interface land in the matching routine. The adapters have no fields of their
 * own: they read the shared state, above all the return context, the client record and the menu
 * state, at the moment of the call. The hooks set at the end run the other way, from the client
 * layer to the shell.
 */
#include "shell/ProgramServices.h"

#include "clients/Hooks.h"
#include "clients/Kunde.h"
#include "clients/KundeInit.h"
#include "clients/ReturnHooks.h"
#include "clients/StammdatenSpeichern.h"
#include "core/Currency.h"
#include "core/EndInOrder.h"
#include "core/FeldValues.h"
#include "core/Projekt.h"
#include "core/StartWebUpdate.h"
#include "forms/PageSchedules.h"
#include "shell/Benutzerrechte.h"
#include "shell/CommandTargets.h"
#include "shell/frmAuswahlKanton.h"
#include "shell/frmBlaettern.h"
#include "shell/frmSach.h"
#include "shell/Menu_Mdi.h"
#include "shell/ProgramEnd.h"
#include "shell/MenuModel.h"
#include "shell/OtherParts.h"
#include "shell/PageLifecycle.h"
#include "shell/ReturnServices.h"
#include "shell/ShellHelpers.h"
#include "shell/Stamm.h"
#include "shell/StartupServices.h"
#include "shell/SwitchedReturn.h"
#include "shell/SwitchProgram.h"
#include "shell/SwitchServices.h"
#include "shell/WebUpdate.h"

#include <QComboBox>
#include <QLabel>

#include <memory>

namespace shell {
namespace {

// Cuts off the fraction, so 12.75 gives 12 and -12.75 gives -12. A column without a number gives
// 0, which callers cannot tell from a stored 0.
std::int32_t masterNumber(const QString& column) {
  const std::optional<core::Currency> value = core::feldNumber(column);
  return value ? static_cast<std::int32_t>(value->raw() / core::Currency::kScale) : 0;
}

// Passes the calls straight on to the client layer. The id of the open return is kept in the
// return context, which ProgramSwitch reads and clears as well, so forgetting it in either class
// takes effect in both.
class ClientReturns final : public ReturnServices {
 public:
  bool KundeInit(std::int32_t returnId, bool flag) override { return clients::KundeInit(returnId, flag); }
  void SaveCurrentStammdaten() override { clients::SaveCurrentStammdaten(); }
  void StammdatenSpeichern(const QString& mode) override { clients::StammdatenSpeichern(mode); }
  void LoadUebergabeCache() override { clients::LoadUebergabeCache(); }
  void releaseReturn(bool keepMenu) override { clients::ClearReturn(keepMenu); }
  QString openReturnId() override { return clients::returnContext().gOpenReturnId; }
  void forgetOpenReturn() override { clients::returnContext().gOpenReturnId.clear(); }
  void LoadStammdaten(std::int32_t returnId) override { clients::LoadStammdaten(returnId); }
  void ResetLastFieldTypes() override { clients::ResetLastFieldTypes(); }
};

// Answers the program switch from the live state. Where there is nothing to read, such as no open
// return or no loaded dialog, it gives an empty optional or the base class's answer.
class ProgramSwitch final : public SwitchServices {
 public:
  std::optional<OpenReturn> openReturn() const override {
    const clients::Kunde& kunde = clients::gKunde();
    // A return counts as open only with both an id and a canton; an id of blanks alone is taken as
    // none.
    if (clients::returnContext().gOpenReturnId.trimmed().isEmpty() || kunde.Kanton.isEmpty()) return std::nullopt;
    OpenReturn open;
    open.Kanton = kunde.Kanton;
    // Text that is not a number becomes year 0 here rather than an error.
    open.Jahr = static_cast<std::int16_t>(kunde.Jahr.toInt());
    open.SteuerPfVlID = masterNumber(QStringLiteral("SteuerPfVlID"));
    open.SteTypID = static_cast<std::int16_t>(masterNumber(QStringLiteral("SteTypID")));
    open.GrossUp = core::feldIsTrue(QStringLiteral("GrossUp"));
    return open;
  }
  std::optional<QString> currentMenuKey() const override {
    const std::optional<core::Menu>& current = menuState().current;
    if (!current) return std::nullopt;
    return current->key;
  }
  void saveCurrentStammdaten() override { clients::SaveCurrentStammdaten(); }
  void rebuildMenusAndForms() override { RebuildMenusAndForms(); }
  void forgetOpenReturn() override { clients::returnContext().gOpenReturnId.clear(); }
  QString projDbPath() const override {
    const QString id = clients::returnContext().gOpenReturnId.trimmed();
    // The id is trimmed before the test and the conversion, so " 42 " looks up the path of return
    // 42, while a blank id falls back to the base class.
    return id.isEmpty() ? SwitchServices::projDbPath() : clients::GetProjDBPfad(id.toInt());
  }
  void closeMainForm() override { CloseMainForm(false); }
  void clearAll() override { ClearAll(false); }
  // The new-return dialog's choice while it is open.
  ChooserChoice chooserChoice() const override {
    if (const frmAuswahlKanton* chooser = frmAuswahlKanton::loaded())
      return {chooser->chosenKanton(), static_cast<std::int16_t>(chooser->chosenSteTypID())};
    return SwitchServices::chooserChoice();
  }
  std::int16_t browserYear() const override {
    // The year comes from the browser's current selection, not from the open return. With the
    // browser loaded but its box empty the result is 0; the base class answers only when no
    // browser is loaded.
    if (const frmBlaettern* browser = frmBlaettern::loaded())
      return static_cast<std::int16_t>(browser->cmboJahr().currentText().trimmed().toInt());
    return SwitchServices::browserYear();
  }
};

class ProgramParts final : public OtherParts {
 public:
  // The open return must belong to this build's canton and year; the switch hands the
  // current menu entry's key to the other build.
  bool SwitchProgram(const QString&) override {
    QString key;
    // The qualification is needed: inside this class the plain name would find the member
    // function, not the free one. MayChangePassword below needs it for the same reason.
    return shell::SwitchProgram(false, false, key, false);
  }
  bool MayChangePassword() override { return shell::MayChangePassword(); }
  bool mayOpenReturn(std::int32_t returnId) override { return MayOpenSwitchedReturn(returnId); }
  // The argument is not used; the mode comes from the return context.
  void showBrowser(bool) override { ShowBlaettern(clients::returnContext().gStammdatenModus); }
  BrowserState browserState() override {
    const clients::ReturnContext& context = clients::returnContext();
    return {context.gLastClientId, context.gLastReturnId, context.gLastFilterText, context.gLastSearchWord};
  }
  void GotoAssistantStep(const QString& key, bool first, bool second) override {
    forms::pageSchedules().GotoAssistantStep(key, first, second);
  }
};

class ProgramClientWindows final : public ClientWindows {
 public:
  void Stamm() override { ShowStamm(); }
  void frmSach(bool blnSach) override { ShowSach(blnSach); }
};

}  // namespace

// The setters receive the adapters by unique_ptr, so ownership leaves this function.
void installProgramServices() {
  clients::installHooks();
  core::setStartWebUpdate(&StartWebUpdate);
  core::setEndInOrder(&EndThroughUnload);
  setReturnServices(std::make_unique<ClientReturns>());
  setSwitchServices(std::make_unique<ProgramSwitch>());
  setOtherParts(std::make_unique<ProgramParts>());
  setClientWindows(std::make_unique<ProgramClientWindows>());
  // Set only when still empty, so a loader put there earlier stays in force; the other services
  // are set without such a test.
  if (!startupServices().LoadVertreter) startupServices().LoadVertreter = [] { LoadVertreterAtStartup(); };
  clients::ReturnHooks& hooks = clients::returnHooks();
  hooks.ClearAll = [](bool keepMenu) { ClearAll(keepMenu); };
  hooks.AddFederalForms = [](std::int16_t mode) { AddFederalForms(mode); };
  // Does nothing while no main window is loaded. The caption "Total" with the value "120" shows
  // "Total 120"; an empty value shows the caption alone, without a trailing space.
  hooks.setSteuerschuld = [](const QString& caption, const QString& value) {
    if (Menu_Mdi* main = loadedMenuMdi()) {
      QLabel& label = main->Steuerschuld();
      label.setText(value.isEmpty() ? caption : caption + QLatin1Char(' ') + value);
    }
  };
}

}  // namespace shell
