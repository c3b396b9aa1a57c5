#pragma once

#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// Every message, question, progress display, file dialog and the end of the program go
// through this interface, so that tests can script the answers and observe the end.
namespace platform {

// Thrown by the exit: the program's run (or a test) catches it and ends; carries the exit code.
struct ProgramEnded {
  int code = 0;
};

// The nine arguments of a notice shown from the TEXT folder or from a given text.
struct RtfMessage {
  QString fileName;
  int style = 0;
  QString caption;
  bool ownWindow = false;
  QString placeholder;
  QWidget* owner = nullptr;
  bool showCheckBox = false;
  QString registryValueName;
  QString text;
};

// The settings of a common file dialog.
struct FileDialogRequest {
  QString title;    // empty: the dialog's own
  QString initDir;
  QString fileName;
  QString filter;  // "Caption (*.ext)|*.ext", as the program writes it
  int filterIndex = 1;
  QString defaultExt;
  int flags = 0;
};

// The font dialog's choice: face, size in points, bold and italic.
struct FontChoice {
  QString name;
  double size = 10;
  bool bold = false;
  bool italic = false;
};

struct ProgressStart {
  qint32 maximum = 0;
  QString title;
  QString line1;
  QString line2;
  int picture = 0;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  virtual int msgBoxVLM(const QString& text, int style, const QString& title) = 0;
  virtual int showRtfMessage(const RtfMessage& message) = 0;
  // The operating system's own message box with an OK button.
  virtual void systemBox(const QString& text, const QString& title) = 0;

  virtual void progressStart(const ProgressStart& start) = 0;
  virtual void progressNext(const QString& text) = 0;
  virtual void progressUnload() = 0;
  // gBitteWartenShown: the progress window is showing.
  virtual bool progressShown() const = 0;
  virtual QRect progressGeometry() const = 0;

  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
  virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
  // The page set-up of a printer (paper, orientation, margins); false when cancelled, which
  // leaves the printer as it was.
  virtual bool pageSetup(QPrinter& printer) = 0;
  // The font dialog opened on the font given, offering installed fonts only; nothing when
  // the user cancelled.
  virtual std::optional<FontChoice> chooseFont(const FontChoice& initial) = 0;

  virtual void setBusy(bool busy) = 0;
  virtual void beep() = 0;
  // Ends the program with the code by throwing ProgramEnded; never returns.
  [[noreturn]] virtual void exitProgram(int code) = 0;
};

Dialogs& dialogs();
// Installs the implementation in use; returns the previous one.
std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> dialogs);

}  // namespace platform
