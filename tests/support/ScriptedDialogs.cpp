/*
 * Stands in for the user: a dialog that needs an answer is recorded first, then takes the front
 * entry of the queue the test filled for its kind. With no entry left the test is marked as
 * failed, but a fallback is returned so that the code under test runs on. System boxes and
 * progress calls are only recorded, and ending the program becomes an exception.
 */
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

template <typename T>
T take(std::deque<T>& answers, const char* kind, const QString& context, T fallback) {
  if (answers.empty()) {
    ADD_FAILURE() << "unscripted " << kind << ": " << context.toStdString();
    return fallback;
  }
  T answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

}  // namespace

int ScriptedDialogs::msgBoxVLM(const QString& text, int style, const QString& title) {
  msgBoxes.push_back({text, style, title});
  // Runs before the answer is taken, so the hook can still queue the one for this very box.
  if (onMsgBox) onMsgBox(msgBoxes.back());
  return take(msgBoxAnswers, "message box", text, 2);
}

int ScriptedDialogs::showRtfMessage(const platform::RtfMessage& message) {
  rtfMessages.push_back(message);
  return take(rtfAnswers, "notice", message.fileName.isEmpty() ? message.text : message.fileName, 0);
}

bool ScriptedDialogs::pageSetup(QPrinter& printer) {
  ++pageSetups;
  const auto answer = take(pageSetupAnswers, "page set-up", QString(), std::function<bool(QPrinter&)>());
  // With nothing scripted the fallback is an empty function, which counts as false and is not
  // called.
  return answer && answer(printer);
}

std::optional<platform::FontChoice> ScriptedDialogs::chooseFont(const platform::FontChoice& initial) {
  fontRequests.push_back(initial);
  return take(fontAnswers, "font dialog", initial.name, std::optional<platform::FontChoice>());
}

void ScriptedDialogs::systemBox(const QString& text, const QString& title) { systemBoxes.push_back({text, title}); }

void ScriptedDialogs::progressStart(const platform::ProgressStart& start) {
  progressStarts.push_back(start);
  shown_ = true;
}

void ScriptedDialogs::progressNext(const QString& text) { progressSteps << text; }

void ScriptedDialogs::progressUnload() {
  ++progressUnloads;
  shown_ = false;
}

std::optional<QString> ScriptedDialogs::openFile(const platform::FileDialogRequest& request) {
  openRequests.push_back(request);
  return take(openAnswers, "open dialog", request.fileName, std::optional<QString>());
}

std::optional<QString> ScriptedDialogs::saveFile(const platform::FileDialogRequest& request) {
  saveRequests.push_back(request);
  return take(saveAnswers, "save dialog", request.fileName, std::optional<QString>());
}

void ScriptedDialogs::exitProgram(int code) {
  exitCode = code;
  // Throwing unwinds towards the test instead of ending the process; the code stays readable in
  // exitCode.
  throw platform::ProgramEnded{code};
}

}  // namespace testing_support
