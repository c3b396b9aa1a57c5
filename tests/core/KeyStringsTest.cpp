/*
 * Sends key strings to a real window with two line edits and checks the focus, the typed text and
 * the order of key strokes. SendKeyString and K_Down only post their events to the widget with the
 * focus, so nothing is visible until processEvents has run. A recorder installed as event filter
 * on the first edit notes presses as "+" and releases as "-".
 */
#include "core/KeyStrings.h"
#include "tests/support/CoreFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

// Records the key events that reach a widget.
class KeyRecorder : public QObject {
 public:
  QStringList strokes;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
      const auto* key = static_cast<QKeyEvent*>(event);
      strokes << (event->type() == QEvent::KeyPress ? QStringLiteral("+") : QStringLiteral("-")) +
                     QKeySequence(key->key()).toString();
    }
    // Returning false lets the event go on to the line edit; otherwise no text would be typed.
    return false;
  }
};

class KeyStrings : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    first_ = new QLineEdit(window_.get());
    second_ = new QLineEdit(window_.get());
    layout->addWidget(first_);
    layout->addWidget(second_);
    window_->show();
    window_->activateWindow();
    // There is no focus widget while the window is inactive, so the tests cannot go on without
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    first_->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), first_);
    first_->installEventFilter(&recorder_);
  }
  void TearDown() override {
    // Deletes the line edits along with their parent window, while the recorder that filters their
    // events still exists.
    window_.reset();
    CoreFixture::TearDown();
  }

  // The strokes that one key string posts to the focused line edit.
  QStringList strokesOf(const QString& keys) {
    recorder_.strokes.clear();
    core::SendKeyString(keys);
    QCoreApplication::processEvents();
    return recorder_.strokes;
  }

  std::unique_ptr<QWidget> window_;
  QLineEdit* first_ = nullptr;
  QLineEdit* second_ = nullptr;
  KeyRecorder recorder_;
};

TEST_F(KeyStrings, TabMovesTheFocusOnceTheEventLoopRuns) {
  for (const QString& keys : {QStringLiteral("{TAB}"), QStringLiteral("{tab}")}) {
    // The first round leaves the focus on the second edit, so it has to be put back.
    first_->setFocus();
    core::SendKeyString(keys);
    EXPECT_EQ(QApplication::focusWidget(), first_) << "posted, not sent";
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), second_) << keys.toStdString();
  }
}

TEST_F(KeyStrings, EnterInAnInputWindowActsAsTab) {
  // Key code 65 must leave the focus alone; only 13, the Enter key, moves it on.
  core::K_Down(65);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), first_);
  core::K_Down(13);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), second_);
}

TEST_F(KeyStrings, StrokesPerKeyString) {
  // The signs +, % and ^ press and release Shift, Alt and Control at once, before the next key. An
  // unknown name in braces is skipped and the rest goes on, but without the closing brace nothing
  // is sent.
  const struct {
    const char* keys;
    QStringList strokes;
  } cases[] = {
      {"{F10}", {"+F10", "-F10"}},
      {"{F1}", {"+F1", "-F1"}},
      {"{F4}", {"+F4", "-F4"}},
      {"{BACKSPACE}", {"+Backspace", "-Backspace"}},
      {"{bs}{DEL}", {"+Backspace", "-Backspace", "+Del", "-Del"}},
      {"{ENTER}{END}", {"+Return", "-Return", "+End", "-End"}},
      {"+%^", {"+Shift", "-Shift", "+Alt", "-Alt", "+Control", "-Control"}},
      {"+a", {"+Shift", "-Shift", "+A", "-A"}},
      {"{NOSUCHKEY}b", {"+B", "-B"}},
      {"{NOSUCHKEY", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(strokesOf(QString::fromLatin1(c.keys)), c.strokes) << c.keys;
}

TEST_F(KeyStrings, CharactersTypeThemselvesAndModifiersDoNotStayHeld) {
  // Shift is already released when the "a" arrives, so the text stays in lower case.
  core::SendKeyString(QStringLiteral("+ab{NOSUCHKEY}c"));
  QCoreApplication::processEvents();
  EXPECT_EQ(first_->text(), QStringLiteral("abc"));
}

}  // namespace
