#include "forms/PageCurrentField.h"

namespace forms {
namespace {

Eingaben*& instance() {
  static Eingaben* field = nullptr;
  return field;
}

}  // namespace

Eingaben* currentField() { return instance(); }
void setCurrentField(Eingaben* field) { instance() = field; }

}  // namespace forms
