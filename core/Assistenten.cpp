/*
 * Keeps the steps of the guided input and its state in two function-local statics that are handed
 * out by reference. A reset assigns empty values to the same two objects, so references to them
 * stay valid.
 */
#include "core/Assistenten.h"

#include <memory>

namespace core {
namespace {

// The separator of condition lists, "¦" (Windows-1252 166).
constexpr QChar kListSep(0x00A6);

Assistenten& instance() {
  static Assistenten steps;
  return steps;
}

AssistentState& stateInstance() {
  static AssistentState state;
  return state;
}

}  // namespace

void Assistent::setVerh(const QString& conditions) {
  // "A" is stored as "A¦", while "A¦B" and "" stay as they are.
  verh_ = conditions.isEmpty() || conditions.contains(kListSep) ? conditions : conditions + kListSep;
}

void Assistent::setAnzeige(const QString& mode) { anzeige_ = mode.isEmpty() ? QStringLiteral("1") : mode; }

Assistent& Assistenten::Add(const QString& key, const QString& name, const QString& previous, const QString& next,
                            const QString& form, const QString& conditions) {
  auto item = std::make_unique<Assistent>();
  item->key = key;
  item->Name = name;
  item->Vor = previous;
  item->Nach = next;
  item->Formular = form;
  // Goes through the setter so that the separator rule holds; the display mode keeps its default
  // "1".
  item->setVerh(conditions);
  return items_.add(std::move(item), key);
}

Assistenten& gAssistenten() { return instance(); }
QString FirstAssistantStepKey() {
  const Assistenten& steps = instance();
  // The collection counts from 1, so this is the first step.
  return steps.Count() > 0 ? steps.Item(1).key : QStringLiteral("S|KUNDENSTAMM");
}

AssistentState& assistentState() { return stateInstance(); }

void resetAssistenten() {
  instance() = Assistenten{};
  stateInstance() = AssistentState{};
}

}  // namespace core
