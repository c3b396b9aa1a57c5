#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// What the program switch, the restart after a change of the server data folder and the
// login's forced end need of the open return, the main window and the new-return dialog.
// The parts that own these install their implementation; until then the default below
// applies (no return open, no current menu entry, nothing to save or rebuild).
namespace shell {

// The open return, as its context and master data give it.
struct OpenReturn {
  QString Kanton;                 // gKunde.Kanton
  std::int16_t Jahr = 0;          // gKunde.Jahr, the tax year
  std::int32_t SteuerPfVlID = 0;  // master data
  std::int16_t SteTypID = 0;      // master data: the return's type
  bool GrossUp = false;           // master data: the gross-up value
};

// The canton and return type chosen in the new-return dialog.
struct ChooserChoice {
  QString Kanton;
  std::int16_t SteTypID = 0;
};

class SwitchServices {
 public:
  virtual ~SwitchServices() = default;

  // The open return (gKunde set), or nothing.
  virtual std::optional<OpenReturn> openReturn() const;
  // The new-return dialog's canton and return type. Default: the build's own.
  virtual ChooserChoice chooserChoice() const;
  // The browser's year list: the target year without a return. Default: the build's tax year.
  virtual std::int16_t browserYear() const;
  // The key of the current menu entry, or nothing when there is none.
  virtual std::optional<QString> currentMenuKey() const;
  // SaveCurrentStammdaten.
  virtual void saveCurrentStammdaten();
  // RebuildMenusAndForms.
  virtual void rebuildMenusAndForms();
  // Forgets the open return: gOpenReturnId blank.
  virtual void forgetOpenReturn();
  // The path of the open return's form-data database (GetProjDBPfad).
  virtual QString projDbPath() const;
  // CloseMainForm: the open page and return are closed.
  virtual void closeMainForm();
  // ClearAll: the open return's values and recordsets are dropped.
  virtual void clearAll();
  // As "EXIT" does before the end: CloseMainForm, SaveCurrentStammdaten and ClearAll.
  void closeReturnForExit();
};

SwitchServices& switchServices();
// Installs the implementation in use (nothing: the default); returns the previous one.
std::unique_ptr<SwitchServices> setSwitchServices(std::unique_ptr<SwitchServices> services);

}  // namespace shell
