#pragma once

#include <QString>

// The canton's calculation run for an event of a window (a page loaded, a field left, a box
// clicked, a dialog closed). An error of a form routine that reaches this caller is shown with
// its number, description and the procedure, and the page stays open with its values: no
// error crosses the window's event loop.
namespace core {

// Runs KantonKalk with the flags for the open page's form; false when a routine failed and
// its error was shown.
bool KantonKalkShown(bool drawOnlyFields, bool refresh, const QString& procedure, const QString& formCode = QString());

// Shows a calculation error as KantonKalkShown does.
void ShowCalculationError(int number, const QString& description, const QString& procedure);

}  // namespace core
