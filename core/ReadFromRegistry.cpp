#include "core/ReadFromRegistry.h"

#include "core/Projekt.h"

namespace core {
namespace {

bool& lastWriteOk() {
  static bool ok = true;
  return ok;
}

QString withoutQuotes(QString text) {
  text.remove(QLatin1Char('"'));
  return text;
}

// Leading and trailing blanks only; tabs and line breaks at the ends are part of the value.
QString withoutBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == QLatin1Char(' ')) ++first;
  while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
  return text.sliced(first, last - first);
}

void buildOnce(QString& name, const QString& value) {
  if (name.isEmpty()) name = value;
}

}  // namespace

RegKeys& regKeys() {
  static RegKeys keys;
  return keys;
}

void resetRegKeys() { regKeys() = RegKeys{}; }

void BuildRegKeys() {
  const Projekt& p = gProjekt();
  RegKeys& k = regKeys();
  buildOnce(k.gRegKeyRoot, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro"));
  buildOnce(k.gRegKeyYear, k.gRegKeyRoot + QLatin1Char('\\') + QString::number(p.Year()));
  buildOnce(k.gRegKeyKind, k.gRegKeyYear + QLatin1Char('\\') + p.NatJur);
  buildOnce(k.gRegKeyKanton, k.gRegKeyKind + QLatin1Char('\\') + p.Kanton());
  buildOnce(k.gRegKeyForms, k.gRegKeyKind + QLatin1Char('\\') + p.KtMMF());
  buildOnce(k.gRegKeyOld, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro\\2003"));
}

QString QueryRegValue(Hive root, const QString& key, const QString& name, const QString& defaultValue) {
  QString result = platform::settings().value(root, key, name).value_or(QString());
  // A value is read up to its first NUL character.
  if (const auto nul = result.indexOf(QChar(u'\0')); nul >= 0) result.truncate(nul);
  if (result.isEmpty() && !defaultValue.isEmpty()) result = defaultValue;
  return result;
}

QString ReadRegValue(const QString& key, const QString& name, const QString& defaultValue) {
  const QString user = QueryRegValue(Hive::CurrentUser, key, name, QString());
  return withoutQuotes(user.isEmpty() ? QueryRegValue(Hive::LocalMachine, key, name, defaultValue) : user);
}

QString ReadRegValueOld(const QString& key, const QString& name, const QString& defaultValue, const QString& olderName) {
  QString result;
  if (!QueryRegValue(Hive::CurrentUser, key, name, QString()).isEmpty())
    result = QueryRegValue(Hive::CurrentUser, key, name, defaultValue);
  else if (!QueryRegValue(Hive::LocalMachine, key, name, QString()).isEmpty())
    result = QueryRegValue(Hive::LocalMachine, key, name, defaultValue);
  else
    result = QueryRegValue(Hive::LocalMachine, regKeys().gRegKeyOld, olderName, defaultValue);
  return withoutQuotes(result);
}

void WriteRegValue(Hive root, const QString& key, const QString& name, const QString& value) {
  lastWriteOk() = platform::settings().setValue(root, key, name, withoutBlanks(value));
}

bool RegKeyExists(Hive root, const QString& key) { return platform::settings().keyExists(root, key); }

bool RegValueExists(Hive root, const QString& key, const QString& name) {
  return platform::settings().value(root, key, name).has_value();
}

void CreateRegKey(Hive root, const QString& key) { platform::settings().createKey(root, key); }

void DeleteRegValue(Hive root, const QString& key, const QString& name) {
  if (RegKeyExists(root, key)) platform::settings().deleteValue(root, key, name);
}

bool DeleteRegKey(Hive root, const QString& key, const QString& subkey) {
  if (!RegKeyExists(root, key)) return false;
  return platform::settings().deleteKey(root, key + QLatin1Char('\\') + subkey);
}

bool lastRegWriteSucceeded() { return lastWriteOk(); }

}  // namespace core
