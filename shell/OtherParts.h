#pragma once

#include <QString>

#include <cstdint>
#include <memory>

// What the main window, the menus and the page commands need of parts of the program that
// are built elsewhere: the program switch and the login rights, the client browser, printing,
// the supplementary sheets, the table lines, the calculator and the guided input.
// Each default is the part's stand-in until it is installed.
namespace shell {

// The state of the client browser that the program keeps at its end.
struct BrowserState {
  QString Kd_Nr;
  QString NR;
  QString Filter;
  QString Kd_Suchwort;
};

class OtherParts {
 public:
  virtual ~OtherParts() = default;

  // Whether the open return belongs to this build; otherwise the switch hands it over.
  // Stand-in: it belongs.
  virtual bool SwitchProgram(const QString& key);
  // Whether the logged-in user may change his password. Stand-in: yes.
  virtual bool MayChangePassword();
  // Whether the user may open that return (group rights, the return's own password), the
  // check the browser applies. Stand-in: yes.
  virtual bool mayOpenReturn(std::int32_t returnId);
  // Shows the client browser modally; the browser opens the chosen return. Stand-in: nothing.
  virtual void showBrowser(bool flag);
  // The browser's state values. Stand-in: all blank.
  virtual BrowserState browserState();
  // Shows the calculator window modally.
  virtual void Rechner();
  // Opens a guided-input step. Stand-in: nothing.
  virtual void GotoAssistantStep(const QString& key, bool first, bool second);
};

OtherParts& otherParts();
// Installs the parts (none: the stand-ins); returns the previous ones.
std::unique_ptr<OtherParts> setOtherParts(std::unique_ptr<OtherParts> parts);

}  // namespace shell
