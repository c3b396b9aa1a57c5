#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// The help documents and the programs the commands start. Documents open with the desktop's
// application for them; programs start without a shell, each argument as it stands.
namespace shell {

// The identifier pair written into every FDF file.
QString FdfIdentifierPair();

// Writes the FDF file that opens the document at the named destination: six lines ended by
// CR LF, in Windows-1252. True when the file was written.
bool WriteFDFFile(const QString& fdfPath, const QString& destination, const QString& documentPath);

// Opens the tax tips (true) or the guidance (false): the FDF file where an application
// handles FDF, else the document itself; with no PDF application at all the reader's download
// page is offered.
void JumpToPDFbookmark(bool tips);

// Opens a document with its application, or starts a program with the parameters: "Winword"
// starts the office program, "excel" shows its last parameter through it (ShowInOffice),
// "notepad" opens its parameter with the desktop's default application. True when something
// started.
bool RunFile(const QString& file, const QStringList& parameters, std::int16_t showMode);

// Opens a document or starts a program with its parameters; true when started.
bool ShellOpen(const QString& file, const QStringList& parameters);

// Starts the program: unless keepWindow, the main window is minimised and afterwards
// maximised again; waits the seconds, then for the program's end unless noWait. A program
// that cannot start is reported with "Datei nicht gefunden" and gives false.
bool ShellRun(const QString& program, const QStringList& arguments, bool keepWindow, std::int32_t waitSeconds,
              const QString& workingFolder, bool noWait);

// Waits until the process ends; 0 returns at once.
void WaitShellEnd(std::int64_t processId);

// Waits the seconds by the program's clock, across midnight too, letting the window work.
void Pau_se(std::int32_t seconds);
// What Pau_se does while it waits (the default lets pending events run); tests advance their
// fixed clock here. An empty function restores the default.
std::function<void()>& pauseIdle();

}  // namespace shell
