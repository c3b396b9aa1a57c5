#pragma once

#include "platform/Dialogs.h"

namespace platform {

// The dialogs of the running program: plain Qt message and file dialogs.
class QtDialogs : public Dialogs {
 public:
  // Plain: message texts never draw markup, and a carriage return breaks their line.
  enum class TextFormat { Automatic, Plain };
  explicit QtDialogs(TextFormat format = TextFormat::Automatic) : format_(format) {}

  int msgBoxVLM(const QString& text, int style, const QString& title) override;
  int showRtfMessage(const RtfMessage& message) override;
  void systemBox(const QString& text, const QString& title) override;

  void progressStart(const ProgressStart& start) override;
  void progressNext(const QString& text) override;
  void progressUnload() override;
  bool progressShown() const override { return false; }
  QRect progressGeometry() const override { return {}; }

  std::optional<QString> openFile(const FileDialogRequest& request) override;
  std::optional<QString> saveFile(const FileDialogRequest& request) override;
  bool pageSetup(QPrinter& printer) override;
  std::optional<FontChoice> chooseFont(const FontChoice& initial) override;

  void setBusy(bool busy) override;
  void beep() override;
  [[noreturn]] void exitProgram(int code) override;

 private:
  TextFormat format_;
};

// The Qt name filter of a filter written as "Caption (*.ext)|*.ext|…".
QString qtNameFilter(const QString& filter);

}  // namespace platform
