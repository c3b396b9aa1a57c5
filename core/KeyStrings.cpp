#include "core/KeyStrings.h"

#include "core/Globals.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace core {
namespace {

struct KeyName {
  QLatin1String name;
  Qt::Key key;
};

// In the order tried: "F10" must come before "F1".
const KeyName kKeyNames[] = {
    {QLatin1String("BACKSPACE"), Qt::Key_Backspace}, {QLatin1String("BS"), Qt::Key_Backspace},
    {QLatin1String("BKSP"), Qt::Key_Backspace},      {QLatin1String("BREAK"), Qt::Key_Pause},
    {QLatin1String("CAPSLOCK"), Qt::Key_CapsLock},   {QLatin1String("DELETE"), Qt::Key_Delete},
    {QLatin1String("DEL"), Qt::Key_Delete},          {QLatin1String("DOWN"), Qt::Key_Down},
    {QLatin1String("UP"), Qt::Key_Up},               {QLatin1String("LEFT"), Qt::Key_Left},
    {QLatin1String("RIGHT"), Qt::Key_Right},         {QLatin1String("END"), Qt::Key_End},
    {QLatin1String("ENTER"), Qt::Key_Return},        {QLatin1String("HOME"), Qt::Key_Home},
    {QLatin1String("ESC"), Qt::Key_Escape},          {QLatin1String("HELP"), Qt::Key_Help},
    {QLatin1String("INSERT"), Qt::Key_Insert},       {QLatin1String("INS"), Qt::Key_Insert},
    {QLatin1String("NUMLOCK"), Qt::Key_NumLock},     {QLatin1String("PGUP"), Qt::Key_PageUp},
    {QLatin1String("PGDN"), Qt::Key_PageDown},       {QLatin1String("SCROLLLOCK"), Qt::Key_ScrollLock},
    {QLatin1String("TAB"), Qt::Key_Tab},             {QLatin1String("F10"), Qt::Key_F10},
    {QLatin1String("F11"), Qt::Key_F11},             {QLatin1String("F12"), Qt::Key_F12},
    {QLatin1String("F13"), Qt::Key_F13},             {QLatin1String("F14"), Qt::Key_F14},
    {QLatin1String("F15"), Qt::Key_F15},             {QLatin1String("F16"), Qt::Key_F16},
    {QLatin1String("F1"), Qt::Key_F1},               {QLatin1String("F2"), Qt::Key_F2},
    {QLatin1String("F3"), Qt::Key_F3},               {QLatin1String("F4"), Qt::Key_F4},
    {QLatin1String("F5"), Qt::Key_F5},               {QLatin1String("F6"), Qt::Key_F6},
    {QLatin1String("F7"), Qt::Key_F7},               {QLatin1String("F8"), Qt::Key_F8},
    {QLatin1String("F9"), Qt::Key_F9},               {QLatin1String("WIN"), Qt::Key_Meta},
    {QLatin1String("APPS"), Qt::Key_Menu},           {QLatin1String("PRINT"), Qt::Key_Print},
};

void postStroke(QWidget* target, int key, const QString& text = QString()) {
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// The key that types the character: letters by their upper-case key, other characters by
// their own code, as Qt numbers its keys.
int keyOf(QChar ch) { return ch.toUpper().unicode(); }

}  // namespace

void SendKeyString(const QString& keys) {
  QWidget* target = QApplication::focusWidget();
  if (!target) return;
  for (qsizetype i = 0; i < keys.size();) {
    const QChar ch = keys[i];
    if (ch == QLatin1Char('+')) {
      postStroke(target, Qt::Key_Shift);
      ++i;
    } else if (ch == QLatin1Char('%')) {
      postStroke(target, Qt::Key_Alt);
      ++i;
    } else if (ch == QLatin1Char('^')) {
      postStroke(target, Qt::Key_Control);
      ++i;
    } else if (ch == QLatin1Char('{')) {
      const QStringView name = QStringView(keys).mid(i + 1);
      const KeyName* known = nullptr;
      for (const KeyName& k : kKeyNames) {
        if (name.startsWith(k.name, Qt::CaseInsensitive)) {
          known = &k;
          break;
        }
      }
      if (known) {
        postStroke(target, known->key);
        i += 1 + known->name.size() + 1;  // the name and the closing brace
      } else {
        const qsizetype close = keys.indexOf(QLatin1Char('}'), i + 1);
        i = close < 0 ? keys.size() : close + 1;
      }
    } else {
      postStroke(target, keyOf(ch), QString(ch));
      ++i;
    }
  }
}

void K_Down(std::int16_t keyCode) {
  enterProc(QStringLiteral("K_Down"));
  if (keyCode == 13) SendKeyString(QStringLiteral("{TAB}"));
}

}  // namespace core
