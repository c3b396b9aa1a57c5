#pragma once

#include "forms/Formular.h"
#include "forms/PageContent.h"
#include "forms/PageCurrentField.h"
#include "forms/PageSchedules.h"
#include "schedules/frmAufstellung.h"

#include <QApplication>
#include <QChar>
#include <QLineEdit>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace canton_tests {

// The items of a stored record, without the empty one after its last separator.
inline QStringList recordItems(const QString& record) {
  QStringList all = record.split(QChar(0xFF));
  if (!all.isEmpty() && all.last().isEmpty()) all.removeLast();
  return all;
}

// The code of the field the page window's cursor stands in ("N032"); empty without one.
inline QString currentFieldCode() {
  const forms::Eingaben* field = forms::currentField();
  return field ? forms::fieldCode(*field) : QString();
}

// A key pressed in the page's edit control, its events handled.
inline void pressKey(forms::Formular& page, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(page.editControl(), key, modifiers);
  QApplication::processEvents();
}

// The number of the page's options icon on the field of the kind ("VA") and index, 0 when it has none.
inline int iconOf(forms::Formular& page, const char* kind, int index) {
  const auto& options = page.content().colOptions;
  for (std::size_t i = 0; i < options.size(); ++i)
    if (options[i].FeldType == QLatin1String(kind) && options[i].FeldIndex == index) return static_cast<int>(i) + 1;
  return 0;
}

// Hands the first schedule window that shows modally while it lives to `act`, which may leave
// the window open.
class WhenScheduleShown {
 public:
  explicit WhenScheduleShown(std::function<void(schedules::frmAufstellung&)> act) : act_(std::move(act)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* window = dynamic_cast<schedules::frmAufstellung*>(QApplication::activeModalWidget());
      if (!window || !window->isVisible()) return;
      poll_.stop();
      shown_ = true;
      act_(*window);
    });
    poll_.start(5);
  }
  bool shown() const { return shown_; }

 private:
  std::function<void(schedules::frmAufstellung&)> act_;
  QTimer poll_;
  bool shown_ = false;
};

// Opens the schedule of the key from its page and hands its window to `act` once it shows;
// whether it showed.
inline bool withSchedule(const char* key, const std::function<void(schedules::frmAufstellung&)>& act) {
  const WhenScheduleShown schedule([&act](schedules::frmAufstellung& window) {
    QApplication::processEvents();
    act(window);
    window.close();
  });
  bool ohneNavigation = false;
  bool seiteBehalten = false;
  bool beiblatt = false;
  forms::pageSchedules().OpenSchedule(QLatin1String(key), ohneNavigation, seiteBehalten, beiblatt);
  return schedule.shown();
}

// The text typed into the cell of the schedule window's grid as a user types it, then Return.
inline void typeInCell(schedules::frmAufstellung& w, int row, int column, const QString& text) {
  w.enterCell(row, column);
  auto* editor = qobject_cast<QLineEdit*>(w.dataView()->indexWidget(w.grids().data.index(row, column)));
  ASSERT_TRUE(editor) << row << "/" << column;
  editor->selectAll();
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
}

}  // namespace canton_tests
