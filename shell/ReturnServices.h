#pragma once

#include <QString>

#include <cstdint>
#include <memory>

// Opening, saving and releasing the open return, as the main window and the page commands
// use them. The clients part installs its implementation; the default keeps only which
// return is open, and releasing it closes the recordsets and empties the value arrays.
namespace shell {

class ReturnServices {
 public:
  virtual ~ReturnServices() = default;

  // Opens the return: master data, form-data database and recordsets. True when it is open.
  virtual bool KundeInit(std::int32_t returnId, bool flag);
  // Saves the master data of the open return.
  virtual void SaveCurrentStammdaten();
  // Saves the master data in the save mode ("" the current one).
  virtual void StammdatenSpeichern(const QString& mode);
  // Builds the hand-over catalogue of the open return again.
  virtual void LoadUebergabeCache();
  // Releases the open return: its temporary copy, recordsets, identifiers, value arrays
  // and hand-over catalogue.
  virtual void releaseReturn(bool keepMenu);
  // The identifier of the open return, blank when none is open.
  virtual QString openReturnId();
  // Forgets the open return without releasing anything else (the switch refused it).
  virtual void forgetOpenReturn();
  // Loads the master data of the return again. Default: nothing.
  virtual void LoadStammdaten(std::int32_t returnId);
  // Clears the last-field memory of every page. Default: nothing.
  virtual void ResetLastFieldTypes();

 protected:
  QString openId_;
};

ReturnServices& returnServices();
// Installs the implementation (none: the default); returns the previous one.
std::unique_ptr<ReturnServices> setReturnServices(std::unique_ptr<ReturnServices> services);

// A return is open (its identifier is not blank).
bool hasOpenReturn();

}  // namespace shell
