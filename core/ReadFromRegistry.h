#pragma once

#include "platform/SettingsStore.h"

#include <QString>

// The program's access to its settings: the product's key names, reading a setting from the
// current user with a fall-back to the machine (and for a few start-up values to the older
// product key), and writing settings. Nothing here reports an error to its caller.
namespace core {

using platform::Hive;

struct RegKeys {
  QString gRegKeyRoot;
  QString gRegKeyYear;
  QString gRegKeyKind;
  QString gRegKeyKanton;
  QString gRegKeyForms;
  QString gRegKeyOld;
};

RegKeys& regKeys();
void resetRegKeys();

// Fills the key names that are still empty, from the application object's identity.
void BuildRegKeys();

QString ReadRegValue(const QString& key, const QString& name, const QString& defaultValue);
QString ReadRegValueOld(const QString& key, const QString& name, const QString& defaultValue, const QString& olderName);
QString QueryRegValue(Hive root, const QString& key, const QString& name, const QString& defaultValue);
void WriteRegValue(Hive root, const QString& key, const QString& name, const QString& value);
bool RegKeyExists(Hive root, const QString& key);
bool RegValueExists(Hive root, const QString& key, const QString& name);
void CreateRegKey(Hive root, const QString& key);
void DeleteRegValue(Hive root, const QString& key, const QString& name);
bool DeleteRegKey(Hive root, const QString& key, const QString& subkey);

// Whether the last write succeeded.
bool lastRegWriteSucceeded();

}  // namespace core
