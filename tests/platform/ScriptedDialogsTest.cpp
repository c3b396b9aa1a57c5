/*
 * Checks the dialog double that other tests rely on: answers are queued beforehand, calls are
 * recorded for later comparison, and a call without a queued answer fails the running test.
 */
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using testing_support::ScriptedDialogs;

TEST(ScriptedDialogs, UnscriptedCallsFailTheTest) {
  ScriptedDialogs dialogs;
  // The macro swallows the expected failure and passes only if the statement raises exactly one
  // non-fatal failure containing this text.
  EXPECT_NONFATAL_FAILURE(dialogs.msgBoxVLM(QStringLiteral("Frage?"), 4, QString()), "unscripted message box: Frage?");
  platform::RtfMessage notice;
  notice.fileName = QStringLiteral("Sicher.rtf");
  EXPECT_NONFATAL_FAILURE(dialogs.showRtfMessage(notice), "unscripted notice: Sicher.rtf");
  EXPECT_NONFATAL_FAILURE(dialogs.openFile({}), "unscripted open dialog");
  EXPECT_NONFATAL_FAILURE(dialogs.saveFile({}), "unscripted save dialog");
}

TEST(ScriptedDialogs, AnswersInOrderAndRecordsEveryCall) {
  ScriptedDialogs dialogs;
  dialogs.msgBoxAnswers = {6, 7};
  // A queued nullopt is a real answer and is returned; an empty queue is what counts as
  // unscripted.
  dialogs.saveAnswers = {std::nullopt};
  EXPECT_EQ(dialogs.msgBoxVLM(QStringLiteral("a"), 36, QStringLiteral("T")), 6);
  EXPECT_EQ(dialogs.msgBoxVLM(QStringLiteral("b"), 36, QStringLiteral("T")), 7);
  EXPECT_EQ(dialogs.saveFile({}), std::nullopt);
  dialogs.systemBox(QStringLiteral("x"), QStringLiteral("Fehler"));
  ASSERT_EQ(dialogs.msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs.msgBoxes[1].text, QStringLiteral("b"));
  ASSERT_EQ(dialogs.systemBoxes.size(), 1u);
  EXPECT_EQ(dialogs.systemBoxes[0].title, QStringLiteral("Fehler"));
}

TEST(ScriptedDialogs, ExitEndsWithItsCode) {
  ScriptedDialogs dialogs;
  try {
    dialogs.exitProgram(3);
    // Reached only if exitProgram returns. It has to throw, so that code after an exit does not
    // run on.
    FAIL() << "exit returned";
  } catch (const platform::ProgramEnded& ended) {
    EXPECT_EQ(ended.code, 3);
  }
  EXPECT_EQ(dialogs.exitCode, 3);
}

TEST(ScriptedDialogs, ProgressShownWhileStarted) {
  ScriptedDialogs dialogs;
  EXPECT_FALSE(dialogs.progressShown());
  platform::ProgressStart start;
  start.maximum = 3;
  dialogs.progressStart(start);
  EXPECT_TRUE(dialogs.progressShown());
  dialogs.progressNext(QStringLiteral("1"));
  dialogs.progressUnload();
  EXPECT_FALSE(dialogs.progressShown());
  // Unloading hides the progress display but keeps the recorded steps.
  EXPECT_EQ(dialogs.progressSteps, QStringList{QStringLiteral("1")});
}

}  // namespace
