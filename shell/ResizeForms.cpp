/*
 * Scales the named controls of a window in proportion to the window's inner size. The first pass
 * over a window records its size and the places of its controls, in twips, in a shared table.
 * Later passes compute from these records and not from the current geometry, so rounding does not
 * add up over many resizes. Records are found by window name, and the window's Tag property tells
 * whether the first measurement has been taken.
 */
#include "shell/ResizeForms.h"

#include "core/Projekt.h"
#include "core/Twips.h"

#include <QFileDialog>
#include <QHash>
#include <QMainWindow>
#include <QToolBar>
#include <QVariant>
#include <QWidget>

#include <cmath>
#include <vector>

namespace shell {
namespace {

constexpr long kHiddenOffset = 75000;
constexpr long kDesignWidth = 12015;
constexpr long kParkedTop = 30000;

struct WindowRecord {
  long top = 0, left = 0, height = 0, width = 0, innerHeight = 0, innerWidth = 0;
};

struct ControlRecord {
  QString name;
  int index = -1;
  QString window;
  long top = 0, left = 0, height = 0, width = 0;
};

struct Tables {
  QHash<QString, WindowRecord> windows;
  std::vector<ControlRecord> controls;
};

Tables& tables() {
  static Tables t;
  return t;
}

// The program hides controls by moving them 75000 twips to the left; the table keeps their
// visible place.
long UnhideCoordinate(long value) { return value < 0 ? value + kHiddenOffset : value; }

// Windows without an object name are recorded under their class name, so two such windows of one
// class share a record.
QString windowName(const QWidget& window) {
  return window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className()) : window.objectName();
}

int controlIndex(const QWidget& control) {
  const QVariant index = control.property("Index");
  return index.isValid() ? index.toInt() : -1;
}

// Searches all levels below the window. Unnamed children are left out, because a record is found
// by its name; file dialogs, tool bars and children that are windows of their own keep their
// geometry.
std::vector<QWidget*> controlsOf(QWidget& window) {
  std::vector<QWidget*> controls;
  for (QWidget* child : window.findChildren<QWidget*>()) {
    if (child->objectName().isEmpty() || child->isWindow()) continue;
    if (qobject_cast<QFileDialog*>(child) || qobject_cast<QToolBar*>(child)) continue;
    controls.push_back(child);
  }
  return controls;
}

ControlRecord measure(const QWidget& control, const QString& window) {
  const core::Twips t(control);
  ControlRecord record;
  record.name = control.objectName();
  record.index = controlIndex(control);
  record.window = window;
  record.left = UnhideCoordinate(t.fromPixelsX(control.x()));
  record.top = t.fromPixelsY(control.y());
  record.width = t.fromPixelsX(control.width());
  record.height = t.fromPixelsY(control.height());
  return record;
}

// The pointer leads into the vector and holds only until the next push_back.
ControlRecord* findControl(const QString& window, const QWidget& control) {
  for (ControlRecord& record : tables().controls) {
    if (record.window == window && record.name == control.objectName() && record.index == controlIndex(control))
      return &record;
  }
  return nullptr;
}

// Adds control records without looking for existing ones, so it must run only once for a name;
// ResizeControl checks that first.
void RegisterForm(QWidget& window, const QString& name) {
  const core::Twips t(window);
  WindowRecord record;
  record.top = t.fromPixelsY(window.y());
  record.left = t.fromPixelsX(window.x());
  record.height = t.fromPixelsY(window.frameGeometry().height());
  record.width = t.fromPixelsX(window.frameGeometry().width());
  record.innerHeight = t.fromPixelsY(window.height());
  record.innerWidth = t.fromPixelsX(window.width());
  tables().windows.insert(name, record);
  for (QWidget* control : controlsOf(window)) tables().controls.push_back(measure(*control, name));
}

// The division cuts off: 1235 at 50 percent is 61750 / 100 = 617.
long scaled(long value, long percent) { return std::lround(static_cast<double>(value) * percent) / 100; }

void ResizeControl(QWidget& control, QWidget& window) {
  if (control.objectName() == QLatin1String("CrystalReport1")) return;
  const QString name = windowName(window);
  if (!tables().windows.contains(name)) RegisterForm(window, name);
  const WindowRecord& recorded = tables().windows[name];
  const core::Twips t(window);
  const long innerWidth = t.fromPixelsX(window.width());
  const long innerHeight = t.fromPixelsY(window.height());
  // Whole percent, cut off: 1000 out of a recorded 1500 gives 66. A recorded size of 0 gives 0
  // percent instead of a division by zero.
  const long wp = recorded.innerWidth == 0 ? 0 : std::lround(innerWidth * 100.0) / recorded.innerWidth;
  const long hp = recorded.innerHeight == 0 ? 0 : std::lround(innerHeight * 100.0) / recorded.innerHeight;
  ControlRecord* record = findControl(name, control);
  if (!record) {
    // A control made after the window was measured starts from where it stands now.
    tables().controls.push_back(measure(control, name));
    record = &tables().controls.back();
  }
  // On a window not yet marked, this control is measured again and the mark is set, so the other
  // controls of the same pass skip the branch and keep their records.
  if (window.property("Tag").toString() != QLatin1String("L")) {
    *record = measure(control, name);
    window.setProperty("Tag", QStringLiteral("L"));
  }
  long left = scaled(record->left, wp);
  // The record holds the visible place, so a hidden control has to be moved out again: a recorded
  // 1200 at 50 percent gives 600, then -74400.
  if (control.x() < 0) left -= kHiddenOffset;
  const long top = scaled(record->top, hp);
  const long width = scaled(record->width, wp);
  const long height = scaled(record->height, hp);
  const core::Twips c(control);
  // Equal limits mean a fixed height, which is kept; the width is scaled all the same.
  const bool fixedHeight = control.minimumHeight() == control.maximumHeight();
  control.setGeometry(c.toPixelsX(left), c.toPixelsY(top), c.toPixelsX(width),
                      fixedHeight ? control.height() : c.toPixelsY(height));
}

}  // namespace

void ResizeFormControls(QWidget& window) {
  const core::Projekt& p = core::gProjekt();
  const core::Twips t(window);
  if (p.hwnd && core::Twips(*p.hwnd).fromPixelsX(p.hwnd->width()) == kDesignWidth &&
      window.property("Tag").toString() != QLatin1String("Ausnahme"))
    return;
  // A window placed 30000 twips or further down is left alone, and is not measured there either.
  if (t.fromPixelsY(window.y()) >= kParkedTop) return;
  const std::vector<QWidget*> controls = controlsOf(window);
  if (controls.empty()) return;
  for (QWidget* control : controls) ResizeControl(*control, window);
}

void resetResizeForms() { tables() = Tables{}; }

}  // namespace shell
