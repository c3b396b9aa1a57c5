// A Qt plugin that the program tests load into the real program (QT_QPA_GENERIC_PLUGINS):
// it works the program's windows as a user would, one step of FISKARO_DRIVER_STEPS at a time
// (separated by ";"), and reports each step done on the error output.
//   click:<caption>  clicks the button of that caption (accelerator marks left out) in the
//                    window that takes the input: the modal dialog, else the main window
//   menu:<caption>   chooses the menu entry of that caption in the main window
//   tool:<index>     clicks that toolbar button of the main window
//   close            closes the main window as its close box does
//   key:Escape       presses Escape in the modal dialog
//   key:Ctrl+S       presses Ctrl+S in the field that has the input (a form page's: its save)
//   expect:<text>    waits until the modal dialog shows a label holding that text
//   page             waits until a form page is open in the main window and its load ended
//   mark:<file>      makes the file, telling another program driven beside this one
//   await:<file>     waits until the file exists, made by the test or another program
//   shot:<file>      saves a picture of the modal dialog, else of the main window, as PNG
// A program that has not finished its steps after 180 seconds (FISKARO_DRIVER_LIMIT_MS, when
// set, gives another limit) names the dialog it waits on and ends with status 97: a limit for
// a broken run only, as each step waits for its window, however long that takes. Once its
// steps are done the program runs on to its own end, however long that takes.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>
#include <functional>
#include <cstdlib>

namespace {

QString plain(QString caption) { return caption.remove(QLatin1Char('&')).trimmed(); }

QMainWindow* mainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == QLatin1String("Menu_Mdi") && widget->isVisible()) return qobject_cast<QMainWindow*>(widget);
  return nullptr;
}

QAction* menuAction(const QList<QAction*>& actions, const QString& caption) {
  for (QAction* action : actions) {
    if (QMenu* menu = action->menu()) {
      if (QAction* found = menuAction(menu->actions(), caption)) return found;
    } else if (action->isEnabled() && plain(action->text()) == caption) {
      return action;
    }
  }
  return nullptr;
}

class ProgramDriver final : public QObject {
 public:
  ProgramDriver()
      : steps_(qEnvironmentVariable("FISKARO_DRIVER_STEPS").split(QLatin1Char(';'), Qt::SkipEmptyParts)),
        limit_(limitMs()) {
    clock_.start();
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    timer_.start(200);
  }

 private:
  static qint64 limitMs() {
    bool ok = false;
    const qint64 given = qEnvironmentVariable("FISKARO_DRIVER_LIMIT_MS").toLongLong(&ok);
    return ok && given > 0 ? given : 180000;
  }

  void tick() {
    if (steps_.isEmpty()) {
      timer_.stop();
      return;
    }
    if (clock_.elapsed() > limit_) {
      std::fprintf(stderr, "driver: steps left: %s\n", qPrintable(steps_.join(QLatin1Char(';'))));
      // The dialog that holds a broken run up names itself, so its failure can be read.
      if (const QWidget* modal = QApplication::activeModalWidget()) {
        std::fprintf(stderr, "driver: waiting on \"%s\"\n", qPrintable(modal->windowTitle()));
        for (const QLabel* label : modal->findChildren<QLabel*>())
          if (label->isVisible()) std::fprintf(stderr, "driver:   %s\n", qPrintable(label->text()));
      }
      std::_Exit(97);
    }
    if (!perform(steps_.first())) return;
    std::fprintf(stderr, "driver: done %s\n", qPrintable(steps_.first()));
    steps_.removeFirst();
    if (steps_.isEmpty()) std::fprintf(stderr, "driver: all steps done\n");
  }

  // Runs a command of the main window from the event loop, so that a dialog it opens does not
  // run inside this timer, and marks the time until it has returned: a command that lets
  // pending events through part-way (closing a return does) must not meet the next step.
  static void invoke(QObject* context, std::function<void()> command) {
    QMetaObject::invokeMethod(
        context,
        [command = std::move(command)] {
          ++busy_;
          command();
          --busy_;
        },
        Qt::QueuedConnection);
  }

  // Starts the step when its window is there; a step for the main window waits until the
  // previous command has returned, a step for a dialog that command opened does not.
  static bool perform(const QString& step) {
    const QString kind = step.section(QLatin1Char(':'), 0, 0);
    const QString argument = step.section(QLatin1Char(':'), 1);
    QWidget* modal = QApplication::activeModalWidget();
    QMainWindow* main = mainWindow();
    if (kind == QLatin1String("await")) return QFile::exists(argument);
    if (kind == QLatin1String("shot")) {
      QWidget* shown = modal ? modal : main;
      return shown && shown->grab().save(argument);
    }
    if (!modal && busy_ > 0) return false;
    if (kind == QLatin1String("mark")) {
      QFile file(argument);
      return file.open(QIODevice::WriteOnly);
    }
    if (kind == QLatin1String("click")) {
      QWidget* scope = modal ? modal : main;
      if (!scope) return false;
      for (QAbstractButton* button : scope->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled() && plain(button->text()) == argument) {
          invoke(button, [button] { button->click(); });
          return true;
        }
      return false;
    }
    if (kind == QLatin1String("expect")) {
      if (!modal) return false;
      for (const QLabel* label : modal->findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains(argument)) return true;
      return false;
    }
    if (kind == QLatin1String("key") && argument == QLatin1String("Escape")) {
      if (!modal) return false;
      QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
      QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
      QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
      return true;
    }
    if (kind == QLatin1String("key") && argument == QLatin1String("Ctrl+S")) {
      // The page's input field takes the keys of the page, shown or not.
      QWidget* target = nullptr;
      for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == QLatin1String("Eingabe")) target = widget;
      if (modal || !main || !target) return false;
      QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13")));
      QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13")));
      return true;
    }
    if (modal || !main) return false;
    if (kind == QLatin1String("menu")) {
      QAction* action = menuAction(main->menuBar()->actions(), argument);
      if (action) invoke(action, [action] { action->trigger(); });
      return action != nullptr;
    }
    if (kind == QLatin1String("tool")) {
      // A button the toolbar has no room for waits in its extension menu: it counts as shown.
      for (QToolBar* bar : main->findChildren<QToolBar*>())
        for (QAction* action : bar->actions()) {
          auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
          if (!button || button->objectName() != QLatin1String("Tool") || button->property("Index").toString() != argument)
            continue;
          if (!action->isVisible() || !button->isEnabled()) return false;
          invoke(button, [button] { button->click(); });
          return true;
        }
      return false;
    }
    if (kind == QLatin1String("close")) {
      invoke(main, [main] { main->close(); });
      return true;
    }
    if (kind == QLatin1String("page")) {
      // The history list shows while a page opens; the page enters it once its load has
      // ended, and only then does the program take commands again.
      const QComboBox* history = main->findChild<QComboBox*>(QStringLiteral("cmboHistory"));
      return history && history->isVisible() && history->count() > 0;
    }
    std::fprintf(stderr, "driver: unknown step %s\n", qPrintable(step));
    std::_Exit(98);
  }

  static inline int busy_ = 0;
  QStringList steps_;
  qint64 limit_;
  QTimer timer_;
  QElapsedTimer clock_;
};

}  // namespace

class ProgramDriverPlugin final : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "driver.json")

 public:
  QObject* create(const QString& key, const QString&) override {
    return key.compare(QLatin1String("fiskarodriver"), Qt::CaseInsensitive) == 0 ? new ProgramDriver : nullptr;
  }
};

#include "ProgramDriver.moc"
