/*
 * Writes a fixed set of registry values to the current user's hive that describe the Fiskaro
 * schema and its smart-document solution to Word. Two lookups come first and decide whether
 * anything is written: Word's install keys in the machine hive, then the schema key in the user
 * hive. The values are gathered in one table, with file paths built from the common files folder,
 * and then written in table order.
 */
#include "shell/RegisterSmartDocument.h"

#include "core/Environment.h"
#include "core/ReadFromRegistry.h"

#include <QStringList>

namespace shell {
namespace {

using core::Hive;

// One key per supported Word version; a version that is not listed here counts as not installed.
const QStringList kWordInstallKeys{QStringLiteral("SOFTWARE\\Microsoft\\Office\\11.0\\Word\\InstallRoot"),
                                   QStringLiteral("SOFTWARE\\Microsoft\\Office\\12.0\\Word\\InstallRoot"),
                                   QStringLiteral("SOFTWARE\\Microsoft\\Office\\14.0\\Word\\InstallRoot")};
// The parent of the schema keys written below, so its existence serves as the mark that the
// registration has been done. Registry key names ignore case, so SOFTWARE here and Software below
// meet.
const QString kSchemaLibrary = QStringLiteral("SOFTWARE\\Microsoft\\Schema Library\\Fiskaro");
const QString kSolution = QStringLiteral("{B53C5325-140A-4334-9962-0AA5CF5E160F}");
const QString kNamespace = QStringLiteral("urn:velmont:fiskaro:serienbrief");
// Numbers are stored as their decimal digits, bytes as their hexadecimal digits.
const QString kLastUpdate = QString::number(0x011FF6DF);
// 0x4EC0 ends up in the registry as the text 20160.
const QString kUpdateFrequency = QString::number(0x4EC0);

// One registry value; the value is text, so numbers are turned into digits before they get here.
struct Entry {
  QString key;
  QString name;
  QString value;
};

}  // namespace

void RegisterSmartDocument() {
  bool wordInstalled = false;
  // One hit is enough: after it the || no longer queries the registry.
  for (const QString& key : kWordInstallKeys)
    wordInstalled = wordInstalled || core::RegKeyExists(Hive::LocalMachine, key);
  // Nothing has been written yet at this point, so a later call can still register the document
  // once Word has been installed.
  if (!wordInstalled) return;
  // A user who has the key keeps the stored values: a change to the table below reaches only users
  // without it.
  if (core::RegKeyExists(Hive::CurrentUser, kSchemaLibrary)) return;

  const QString files = core::GetCommonFilesDir() + QStringLiteral("\\Fiskaro");
  const QString schema = QStringLiteral("Software\\Microsoft\\Schema Library\\Fiskaro\\0");
  // The namespace is a key level of its own between Solutions and 0; the solution's identifier
  // follows below that.
  const QString solution = schema + QStringLiteral("\\Solutions\\") + kNamespace + QStringLiteral("\\0");
  const QString solutionKey = solution + QLatin1Char('\\') + kSolution;
  const std::vector<Entry> entries{
      {QStringLiteral("Software\\Microsoft\\Office\\Common\\Smart Tag\\Actions\\") + kSolution,
       QStringLiteral("Solution"), kSolution},
      {schema, QStringLiteral("AppDataRoot"), files},
      {schema, QStringLiteral("DownloadBehaviorType"), QStringLiteral("2")},
      {schema, QStringLiteral("Key"), QStringLiteral("Fiskaro")},
      {schema, QStringLiteral("lastUpdate"), kLastUpdate},
      {schema, QStringLiteral("layout"), QStringLiteral("0")},
      {schema, QStringLiteral("Location"), files + QStringLiteral("\\Fiskaro.xsd")},
      {schema, QStringLiteral("manifestLocation"), files + QStringLiteral("\\manifest.xml")},
      {schema, QStringLiteral("manifestVersion"), QStringLiteral("1.1")},
      {schema, QStringLiteral("updateFrequency"), kUpdateFrequency},
      {schema + QStringLiteral("\\Alias"), QStringLiteral("0"), QStringLiteral("Fiskaro")},
      {schema + QStringLiteral("\\Alias"), QStringLiteral("1033"), QStringLiteral("Fiskaro")},
      {schema + QStringLiteral("\\Files\\Fiskaro.xsd"), QStringLiteral("Location"),
       files + QStringLiteral("\\Fiskaro.xsd")},
      {schema + QStringLiteral("\\Files\\Fiskaro.xsd"), QStringLiteral("Type"), QStringLiteral("4")},
      {schema + QStringLiteral("\\Files\\Fiskaro.xsd"), QStringLiteral("Version"), QStringLiteral("1.0")},
      {solution, QStringLiteral("Key"), kNamespace},
      {solutionKey, QStringLiteral("AppDataRoot"), files},
      {solutionKey, QStringLiteral("documentSpecific"), QStringLiteral("01000000")},
      {solutionKey, QStringLiteral("lastUpdate"), kLastUpdate},
      {solutionKey, QStringLiteral("layout"), QStringLiteral("0")},
      {solutionKey, QStringLiteral("manifestLocation"), files + QStringLiteral("\\manifest.xml")},
      {solutionKey, QStringLiteral("manifestVersion"), QStringLiteral("1.1")},
      {solutionKey, QStringLiteral("updateFrequency"), kUpdateFrequency},
      {solutionKey + QStringLiteral("\\Alias"), QStringLiteral("0"), QStringLiteral("Fiskaro Serienbrief")},
      {solutionKey + QStringLiteral("\\Files\\fiskaro.dll"), QStringLiteral("Location"),
       files + QStringLiteral("\\fiskaro.dll")},
      {solutionKey + QStringLiteral("\\Files\\fiskaro.dll"), QStringLiteral("Type"), QStringLiteral("8")},
      {solutionKey + QStringLiteral("\\Files\\fiskaro.dll"), QStringLiteral("Version"), QStringLiteral("1.0")},
      {solutionKey + QStringLiteral("\\Files\\fiskaro.gif"), QStringLiteral("Location"),
       files + QStringLiteral("\\fiskaro.gif")},
      {solutionKey + QStringLiteral("\\Files\\fiskaro.gif"), QStringLiteral("Type"), QString::number(0x0C)},
      {solutionKey + QStringLiteral("\\Files\\fiskaro.gif"), QStringLiteral("Version"), QStringLiteral("1.0")},
  };
  for (const Entry& e : entries) core::WriteRegValue(Hive::CurrentUser, e.key, e.name, e.value);
}

}  // namespace shell
