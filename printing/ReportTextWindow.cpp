/*
 * Shows a text read-only in a modal dialog and returns once the user closes it.
 */
#include "printing/ReportTextWindow.h"

#include "core/Projekt.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace printing {

void ShowReportText(const QString& text) {
  core::Projekt& p = core::gProjekt();
  QDialog window(p.hwnd.data());
  window.setObjectName(QStringLiteral("ReportTextWindow"));
  window.setWindowTitle(p.Caption);
  auto* layout = new QVBoxLayout(&window);
  // The dialog on the stack is the parent of its layout and widgets, so they are destroyed with
  // it.
  auto* view = new QPlainTextEdit(&window);
  view->setReadOnly(true);
  view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Replaces in a copy, as replace edits in place and the caller's text is const.
  view->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  layout->addWidget(view);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &window);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &window, &QDialog::accept);
  layout->addWidget(buttons);
  window.resize(640, 480);
  window.exec();
}

}  // namespace printing
