#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The value records of the Geneva barcode document and the place codes they convert to:
// municipality BFS numbers, canton numbers and country codes.
namespace canton::ge::barcode {

// "9001" (ZH) to "9026" (JU) for a canton code or French canton name given exactly; "".
QString KantonCodeNummer(const QString& name);

// The BFSNr of the first VGemeinde row of that municipality name; "" when none or Null.
QString GemeindeBfsNr(const QString& name);

// The country codes of GE/CodeLand.txt, read once on first use.
class CountryCodes {
 public:
  // The first four characters of the first line whose name (from character 6, trimmed)
  // equals the trimmed name; "" when none matches or the file cannot be read.
  QString LandCode(const QString& name);
  // The file was looked for and is missing or unreadable.
  bool missing() const { return loaded_ && !lines_; }

 private:
  bool loaded_ = false;
  std::optional<std::vector<std::pair<QString, QString>>> lines_;
};

// A record's preparation, without its code conversion: escaped, then shaped by the value type.
QString PrepareValue(const QString& type, const QString& value, const QString& zeroRule, const QString& m);

// The number value of m as written in a record: "0.5", "1", "0" for "".
QString NumberText(const QString& text);

}  // namespace canton::ge::barcode
