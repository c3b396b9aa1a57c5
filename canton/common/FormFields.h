#pragma once

#include "core/Currency.h"
#include "core/ValueArrays.h"

#include <QString>

#include <string_view>

// Fields of one form's value arrays addressed by their code: page letter, "V", kind letter
// and three-digit index ("BVN042" is numeric value 42 of page B).
namespace canton {

class FormFields {
 public:
  // `prefix` is the form's key group and code ("GHSGH"), which names a field in errors.
  FormFields(core::ValueArrays& arrays, QString prefix) : arrays_(arrays), prefix_(std::move(prefix)) {}

  QString& operator[](std::string_view code);
  QString& at(int page, char kind, int index);

  // The amount a field begins with; 0 for a text that is no number.
  core::Currency num(std::string_view code) { return amount((*this)[code]); }
  core::Currency numAt(int page, char kind, int index) { return amount(at(page, kind, index)); }

  bool flag(std::string_view code) { return (*this)[code] == QLatin1String("1"); }
  bool ticked(std::string_view code) { return (*this)[code] == QStringLiteral("ü"); }
  bool blank(std::string_view code) { return (*this)[code].trimmed().isEmpty(); }

  core::ValueArrays& arrays() { return arrays_; }
  // The field's full key ("GHSGHBVN000"), for messages.
  QString key(std::string_view code) const;

  // Throws core::Error 6 "<key>: Overflow" naming the first numeric or computed value whose
  // text holds a number too large for an amount; the routines call it before they change
  // anything, so such a text never stops a run half way.
  void checkAmounts() const;

 private:
  static core::Currency amount(const QString& text);

  core::ValueArrays& arrays_;
  QString prefix_;
};

}  // namespace canton
