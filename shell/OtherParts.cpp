/*
 * Keeps one exchangeable OtherParts object for the whole program and supplies its default answers.
 */
#include "shell/OtherParts.h"

#include "shell/Menu_Mdi.h"
#include "shell/Rechner.h"

namespace shell {
namespace {

// Never holds null between calls: the first use creates the defaults, and setOtherParts puts them
// back when given nothing.
std::unique_ptr<OtherParts>& installed() {
  static auto parts = std::make_unique<OtherParts>();
  return parts;
}

}  // namespace

bool OtherParts::SwitchProgram(const QString&) { return true; }
bool OtherParts::MayChangePassword() { return true; }
bool OtherParts::mayOpenReturn(std::int32_t) { return true; }
void OtherParts::showBrowser(bool) {}
BrowserState OtherParts::browserState() { return {}; }
void OtherParts::Rechner() {
  // Takes the main window as parent only if it is loaded, so the calculator does not load it.
  shell::Rechner window(loadedMenuMdi());
  window.Form_Load();
  window.exec();
}
void OtherParts::GotoAssistantStep(const QString&, bool, bool) {}

OtherParts& otherParts() { return *installed(); }

std::unique_ptr<OtherParts> setOtherParts(std::unique_ptr<OtherParts> parts) {
  // The caller now owns the old object; references obtained from otherParts() earlier are valid
  // only while it lives.
  auto previous = std::move(installed());
  installed() = parts ? std::move(parts) : std::make_unique<OtherParts>();
  return previous;
}

}  // namespace shell
