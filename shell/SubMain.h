#pragma once

#include <QString>

#include <cstdint>

class QWidget;

namespace shell {

// The continuation of the start: rights, the second part of the configuration, the splash,
// the menus, the form catalogue and the question definitions, the representative firm, and
// the main window in its remembered state. Returns once the main window is shown. An
// unexpected error is shown under "Sub SubMain" and ends the program.
void SubMain();

// Days of the tax year for period factors: 360; in BE, BL and JU the days of the calendar
// year before the program year.
std::int16_t TageBasis(const QString& kanton, int programYear);

// Whether the user may use the gross-up option: in AG, BE, BL, BS, GE, LU, SH, VD, ZG and ZH
// only in internal mode, elsewhere when user mode is off.
bool GrossUpUserFor(const QString& kanton, bool internalMode, bool userMode);

// Puts the window in the state of "MDI_WindowState": "Normal" at the remembered place and
// size (twips), "Maximized" maximised, "Minimized" normal where it is; any other value
// leaves it as it is.
void ApplyWindowState(QWidget& window);

}  // namespace shell
