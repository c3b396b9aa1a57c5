#pragma once

#include "core/ItemCollection.h"

#include <QString>

namespace core {

// One step of the guided input.
class Assistent {
 public:
  QString key;
  QString Name;
  QString Formular;
  QString Vor;
  QString Nach;
  QString Status;
  QString Parent;
  QString SubParent;

  // The condition list; a text without "¦" is stored with one appended, "" stays "".
  const QString& Verh() const { return verh_; }
  void setVerh(const QString& conditions);
  // The display mode; an empty value is stored as "1".
  const QString& Anzeige() const { return anzeige_; }
  void setAnzeige(const QString& mode);

 private:
  QString verh_;
  QString anzeige_ = QStringLiteral("1");
};

// The steps of the guided input keyed by their key.
class Assistenten : public ItemCollection<Assistent> {
 public:
  using ItemCollection::Item;

  // Adds a step under its key; a key already present is an error.
  Assistent& Add(const QString& key, const QString& name, const QString& previous, const QString& next,
                 const QString& form, const QString& conditions);
  // The step under `key`, or nothing when there is none.
  Assistent* Item(const QString& key) const { return items_.find(key); }
};

// The steps of the open return type.
Assistenten& gAssistenten();
// The key of the first step; the master-data step "S|KUNDENSTAMM" while no steps are built.
QString FirstAssistantStepKey();

// What the guided input tells the page, the menus and the schedule opener.
struct AssistentState {
  QString gAssistentKeys;      // the keys of the guided steps that have a menu entry
  bool gHasFormSteps = false;  // the guided input holds form steps (the input-mode chooser)
  bool gStepReload = false;    // the open page is being read again after a step's window
};
AssistentState& assistentState();

// Empties the steps and the state.
void resetAssistenten();

}  // namespace core
