#include "forms/ShellServices.h"

#include "core/PageMessages.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace forms {
namespace {

// Created on first use and never left empty by setShellServices, so shellServices() can
// dereference it unchecked.
std::unique_ptr<ShellServices>& instance() {
  static std::unique_ptr<ShellServices> services = std::make_unique<ShellServices>();
  return services;
}

}  // namespace

QString ShellServices::zoomComboText() { return QString::number(core::gProjekt().Magnification) + QLatin1Char('%'); }
void ShellServices::setStandardZoomBox(bool, const QString&) {}
void ShellServices::setPnlWVEnabled(bool) {}
void ShellServices::ToolTipText() {}
void ShellServices::TOOLBAR_ENABLE(const QString&, bool, bool, std::int16_t, std::int32_t) {}
void ShellServices::showTestButton() {}

std::int16_t ShellServices::FNCalcPassend(std::int32_t pageWidth, bool) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double pixels = screen ? screen->availableGeometry().width() : 800;
  const double dpi = screen ? screen->logicalDotsPerInchX() : 96;
  // There are 1440 twips to the inch; without a screen 800 pixels at 96 dpi are assumed, which
  // gives 12000 twips.
  const double twips = pixels * 1440.0 / dpi;
  const double factor = pageWidth > 220 ? 55.0 : 78.0;
  // Adding 0.99 before the floor rounds nearly every fraction up. 12000 twips and page width 210
  // give 97.5, hence 98; width 297 uses factor 55 and gives 68.75, hence 69.
  return static_cast<std::int16_t>(std::floor(twips * factor / 9600.0 + 0.99));
}
void ShellServices::MenusTopEnable(std::int16_t) {}
std::optional<MenuEntry> ShellServices::currentMenuEntry() { return std::nullopt; }

void ShellServices::FormsQueryUnload() {
  core::ValueStore& store = core::valueStore();
  if (!store.gPageChanged) return;
  const core::TaxForm& form = core::gTaxForm();
  core::Speichern(form.IsGH, form.Name, form.DBField, form.Pages, false, false, false, false);
  // Cleared only after saving, so a second call without new input does not save again.
  store.gPageChanged = false;
}

void ShellServices::ReadPageErrFile(const QString& formCode) { core::ReadPageErrFile(formCode); }
void ShellServices::setZoomComboText(const QString&) {}
void ShellServices::JumpToPDFbookmark(bool&) {}
void ShellServices::OpenForm(const QString&) {}
void ShellServices::RunOtherMenus(const QString&) {}
void ShellServices::Tool_Click(std::int16_t) {}
void ShellServices::LoadToobarForms(const QString&) {}
void ShellServices::RunFormMenus(const QString&) {}
std::optional<MenuEntry> ShellServices::FindMenu(const QString&, bool) { return std::nullopt; }
void ShellServices::setCurrentMenu(std::int32_t) {}
QMenu* ShellServices::formsMenu() { return nullptr; }
QMenu* ShellServices::guidedInputMenu() { return nullptr; }

ShellServices& shellServices() { return *instance(); }

std::unique_ptr<ShellServices> setShellServices(std::unique_ptr<ShellServices> services) {
  // The old object passes to the caller, so a reference taken earlier from shellServices() stays
  // valid only as long as the returned pointer is kept.
  std::unique_ptr<ShellServices> previous = std::move(instance());
  instance() = services ? std::move(services) : std::make_unique<ShellServices>();
  return previous;
}

}  // namespace forms
