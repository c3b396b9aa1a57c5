/*
 * Keeps one program-wide, non-owning pointer to the focused field, null until one is set, and
 * builds field codes for lookups.
 */
#include "forms/PageCurrentField.h"

#include "core/Strings.h"
#include "forms/Eingaben.h"

namespace forms {
namespace {

Eingaben*& instance() {
  static Eingaben* field = nullptr;
  return field;
}

}  // namespace

Eingaben* currentField() { return instance(); }
void setCurrentField(Eingaben* field) { instance() = field; }

QString fieldCode(const Eingaben& field) { return field.Name.right(1) + core::FnKey(field.Index); }

}  // namespace forms
