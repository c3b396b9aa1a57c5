#pragma once

#include <QString>
#include <QStringList>

// Showing a file through LibreOffice as the program's install leaves it (without a desktop
// of its own): LibreOffice runs headless with a profile folder of its own in the user's cache,
// turns the file into a PDF, and the desktop's viewer shows that.
namespace shell {

// "-env:UserInstallation=" with the URL of the program's LibreOffice profile in the user's cache.
QString OfficeProfileArgument();

// Converts the file (the last parameter; the others are LibreOffice's import options) with
// `office` and opens the PDF with the desktop's viewer. Waits for LibreOffice and removes the
// lock file it leaves beside the file; a failure is shown naming the file and the reason.
// True when the PDF was opened.
bool ShowInOffice(const QString& office, const QStringList& parameters);

}  // namespace shell
