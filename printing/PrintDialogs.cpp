/*
 * Keeps a table from dialog name to factory and makes dialogs from it on request.
 */
#include "printing/PrintDialogs.h"

#include "clients/frmDeleteForm.h"

#include <QHash>

namespace printing {
namespace {

QHash<QString, PrintDialogFactory> builtIn() {
  QHash<QString, PrintDialogFactory> dialogs;
  dialogs.insert(QStringLiteral("DeleteForm"),
                 [](QWidget* parent) -> std::unique_ptr<QDialog> { return std::make_unique<clients::frmDeleteForm>(parent); });
  return dialogs;
}

QHash<QString, PrintDialogFactory>& registry() {
  // Filled on first use, so a registration made during static initialisation finds the built-in
  // entry already there.
  static QHash<QString, PrintDialogFactory> dialogs = builtIn();
  return dialogs;
}

}  // namespace

void RegisterPrintDialog(const QString& name, PrintDialogFactory factory) { registry().insert(name, std::move(factory)); }

std::unique_ptr<QDialog> MakePrintDialog(const QString& name, QWidget* parent) {
  const auto found = registry().constFind(name);
  // An empty factory counts as not registered, since calling it would throw.
  if (found == registry().constEnd() || !*found) return nullptr;
  return (*found)(parent);
}

void resetPrintDialogs() { registry() = builtIn(); }

}  // namespace printing
