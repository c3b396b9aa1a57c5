#include "platform/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>

#include <cstdio>

namespace platform {
namespace {

// Result codes of the classic message-box constants.
enum Answer { kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7 };

QMessageBox::StandardButtons buttonsOf(int style) {
  switch (style & 0x7) {
    case 1: return QMessageBox::Ok | QMessageBox::Cancel;
    case 2: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case 3: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case 4: return QMessageBox::Yes | QMessageBox::No;
    case 5: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
  }
}

QMessageBox::Icon iconOf(int style) {
  switch (style & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

int answerOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok: return kOk;
    case QMessageBox::Abort: return kAbort;
    case QMessageBox::Retry: return kRetry;
    case QMessageBox::Ignore: return kIgnore;
    case QMessageBox::Yes: return kYes;
    case QMessageBox::No: return kNo;
    default: return kCancel;
  }
}

bool haveWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

void showOnConsole(const QString& title, const QString& text) {
  std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
}

QFileDialog::Options optionsOf(int flags) {
  QFileDialog::Options options;
  if (flags & 0x100000) options |= QFileDialog::DontResolveSymlinks;  // do not resolve shortcuts
  if (!(flags & 0x2)) options |= QFileDialog::DontConfirmOverwrite;   // no overwrite prompt
  return options;
}

std::optional<QString> runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode,
                                     QFileDialog::FileMode fileMode) {
  if (!haveWidgets()) return std::nullopt;
  QFileDialog dialog(nullptr, QString(), request.initDir, qtNameFilter(request.filter));
  if (!request.title.isEmpty()) dialog.setWindowTitle(request.title);
  dialog.setOptions(optionsOf(request.flags));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(fileMode);
  dialog.setDefaultSuffix(request.defaultExt);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

}  // namespace

QString qtNameFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString caption = parts[i].section(QLatin1Char('('), 0, 0).trimmed();
    const QString pattern = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << caption + QStringLiteral(" (") + pattern + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

int QtDialogs::msgBoxVLM(const QString& text, int style, const QString& title) {
  if (!haveWidgets()) {
    showOnConsole(title, text);
    return kOk;
  }
  QMessageBox box(iconOf(style), title, text, buttonsOf(style));
  if (format_ == TextFormat::Plain) {
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(text).replace(QChar(13), QChar(10)));
  }
  return answerOf(static_cast<QMessageBox::StandardButton>(box.exec()));
}

int QtDialogs::showRtfMessage(const RtfMessage& message) {
  const QString text = message.text.isEmpty() ? message.fileName : message.text;
  return msgBoxVLM(text, message.ownWindow ? 0 : message.style, message.caption);
}

void QtDialogs::systemBox(const QString& text, const QString& title) {
  if (!haveWidgets()) {
    showOnConsole(title, text);
    return;
  }
  QMessageBox::information(nullptr, title, text);
}

void QtDialogs::progressStart(const ProgressStart&) {}
void QtDialogs::progressNext(const QString&) {}
void QtDialogs::progressUnload() {}

std::optional<QString> QtDialogs::openFile(const FileDialogRequest& request) {
  return runFileDialog(request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

std::optional<QString> QtDialogs::saveFile(const FileDialogRequest& request) {
  return runFileDialog(request, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

bool QtDialogs::pageSetup(QPrinter& printer) {
  QPageSetupDialog dialog(&printer, QApplication::activeWindow());
  return dialog.exec() == QDialog::Accepted;
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice& initial) {
  QFont font(initial.name);
  font.setPointSizeF(initial.size);
  font.setBold(initial.bold);
  font.setItalic(initial.italic);
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, font, QApplication::activeWindow());
  if (!ok) return std::nullopt;
  return FontChoice{chosen.family(), chosen.pointSizeF(), chosen.bold(), chosen.italic()};
}

void QtDialogs::setBusy(bool busy) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  if (busy)
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QGuiApplication::restoreOverrideCursor();
}

void QtDialogs::beep() {
  if (haveWidgets()) QApplication::beep();
}

// The end unwinds to the program's run, which leaves the event loop and ends the windows
// while the application object still exists.
void QtDialogs::exitProgram(int code) { throw ProgramEnded{code}; }

}  // namespace platform
