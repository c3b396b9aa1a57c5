/*
 * Takes the start from the configured project to a visible main window. SubMain wraps the sequence
 * in one error handler; the steps share the project and run state and build on each other, so
 * their order is part of the behaviour. Canton, year, user mode and internal mode must be set
 * beforehand, since the first steps already read them. The remaining functions work out canton
 * rules and restore the window's state.
 */
#include "shell/SubMain.h"

#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "shell/CloseBoxWhileBrowsing.h"
#include "shell/InternalTestTools.h"
#include "shell/Menu_Mdi.h"
#include "shell/Monitors.h"
#include "shell/ReadReg2.h"
#include "shell/ProgramServices.h"
#include "shell/ShellServicesImpl.h"
#include "shell/StartupNumbers.h"
#include "shell/StartupServices.h"
#include "shell/StartupTrace.h"
#include "shell/frmLogo.h"

#include <QCoreApplication>
#include <QDate>
#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace shell {
namespace {

constexpr int kCritical = 16;

// The comparison is exact and case-sensitive, so "zh" does not match "ZH".
bool isOneOf(const QString& kanton, std::initializer_list<const char*> cantons) {
  for (const char* code : cantons) {
    if (kanton == QLatin1String(code)) return true;
  }
  return false;
}

// Shows the window and makes it the active one, also where no window manager does so.
void showActive(QWidget& window) {
  window.show();
  window.activateWindow();
}

void subMainSteps() {
  core::Projekt& p = core::gProjekt();
  core::RunState& state = core::runState();
  core::enterProc(QStringLiteral("SubMain"));
  installShellServices();
  installProgramServices();
  state.gMaxBeiblatt = p.Kanton() == QLatin1String("TG") ? 1 : 9;
  state.gStvTarife = true;
  p.GrossUpUser = GrossUpUserFor(p.Kanton(), state.gInternalMode, p.User);
  p.NoFristenUser = startupIsNoFristenUser();
  trace(QStringLiteral("ReadReg2"));
  ReadReg2();
  // The developers' field-count module; only in internal mode with its folder set.
  if (state.gInternalMode) FeldAnzahlModulBeimStart();

  state.gStartState = 1;
  trace(QStringLiteral("frmLogo"));
  showActive(loadFrmLogo());
  // Lets the logo window paint now; the steps that follow keep the event loop from running.
  QCoreApplication::processEvents();

  // The main window is loaded here because the menus are built for it, but it is shown only near
  // the end.
  p.hwnd = loadedMenuMdi();
  trace(QStringLiteral("MenuInitialize"));
  p.MenuInitialize();
  state.gMenuCountReset = false;
  // Stays false until the form menus and question definitions are in place, so code running in
  // between can tell that the menus are incomplete.
  state.gMenusBuilt = false;
  trace(QStringLiteral("MakeMenuFormulare"));
  {
    // Every form page reads its settings while the menu is built: the file is read once.
    const platform::SettingsReadBatch reads;
    core::cantonLayer().MakeMenuFormulare();
  }
  AssistentLesen();
  state.gMenusBuilt = true;
  ShowFrmMenu(p.BmpsPfad() + QStringLiteral("MenuMdi.gif"));
  state.gTageBasis = TageBasis(p.Kanton(), p.Year());
  LoadVertreter();
  platform::dialogs().setBusy(false);

  // Applied before the window is shown, so it first appears at its final place and size.
  ApplyWindowState(menuMdi());
  trace(QStringLiteral("Menu_Mdi.Show"));
  showActive(menuMdi());
  AnswerCloseBoxWhileBrowsing();
  state.gMainShown = true;
}

}  // namespace

void SubMain() {
  // Only core::Error is handled here; other exception types pass on to the caller. An error in any
  // step skips all the later ones.
  try {
    subMainSteps();
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(errorText(error.number(), error.description()), kCritical,
                                  QStringLiteral("Sub SubMain"));
    platform::dialogs().exitProgram(0);
  }
}

std::int16_t TageBasis(const QString& kanton, int programYear) {
  if (!isOneOf(kanton, {"BE", "BL", "JU"})) return 360;
  // The year before the program year counts: for BE, program year 2021 gives 366 (2020), and 2022
  // gives 365 (2021).
  return static_cast<std::int16_t>(QDate(programYear - 1, 1, 1).daysInYear());
}

bool GrossUpUserFor(const QString& kanton, bool internalMode, bool userMode) {
  // In these cantons user mode plays no part: ZH outside internal mode gives false either way. In
  // TG, not listed, the result is true exactly when user mode is off.
  if (isOneOf(kanton, {"AG", "BE", "BL", "BS", "GE", "LU", "SH", "VD", "ZG", "ZH"})) return internalMode;
  return !userMode;
}

void ApplyWindowState(QWidget& window) {
  const QString key = core::regKeys().gRegKeyKanton;
  const QString state = core::ReadRegValue(key, QStringLiteral("MDI_WindowState"), QStringLiteral("Maximized"));
  if (state == QLatin1String("Normal")) {
    // The screen size serves as default for width and height, so with no stored values the window
    // fills the screen from the top left corner.
    const QSize screen = ScreenSizeTwips();
    const core::Twips twips(window);
    auto setting = [&](const char* name, int defaultValue) {
      return core::numericValue(core::ReadRegValue(key, QLatin1String(name), QString::number(defaultValue)));
    };
    // The maximised or minimised state is removed first, so that the move and resize below set the
    // normal geometry.
    window.setWindowState(Qt::WindowNoState);
    window.move(twips.toPixelsX(setting("MDI_Left", 0)), twips.toPixelsY(setting("MDI_Top", 0)));
    window.resize(twips.toPixelsX(setting("MDI_Width", screen.width())),
                  twips.toPixelsY(setting("MDI_Height", screen.height())));
  } else if (state == QLatin1String("Maximized")) {
    // Without a window manager a maximised state changes nothing: the window also takes the
    // screen's available area, which a window manager's maximising then keeps.
    if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
    window.setWindowState(Qt::WindowMaximized);
  } else if (state == QLatin1String("Minimized")) {
    // A window last left minimised is opened normally rather than hidden in the task bar; its
    // position and size are not read.
    window.setWindowState(Qt::WindowNoState);
  }
}

}  // namespace shell
