#pragma once

#include <QString>

#include <cstdint>

namespace forms {

class Formular;

// Program-wide values that the page window maintains.
struct PageWindowState {
  Formular* gPageWindow = nullptr;  // the open page window, not owned
  bool gMainFormLoaded = false;     // the main form's values are in the main-form arrays
  QString gLoadedFormName;          // form whose values are in the page arrays
  QString gLoadedDBField;
  QString gMainFormPage;            // main-form page to return to
  bool gMainFormVisited = false;    // the main form was shown and is saved when left
  bool gEdited = false;             // a value was typed
  QString gFirstField;              // first and last field of the page
  QString gLastField;
  QString gGuideBookmark;
  std::int32_t gHelpContextId = 1000;
  bool gScheduleRecalc = false;     // a schedule's totals are being recalculated
};

PageWindowState& pageWindowState();
void resetPageWindowState();

// Whether the page window may let pending events run while it places its input and draws:
// not while a schedule's totals are recalculated or the page is read again after a step.
bool PageMayYield();

}  // namespace forms
