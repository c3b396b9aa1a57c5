#include "core/AppDialogs.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "platform/Dialogs.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::setDialogs(std::make_unique<core::AppDialogs>());
  try {
    core::Projekt& p = core::gProjekt();
    // The identity of the Geneva build, in this order: the names derive from it.
    p.NatJur = QStringLiteral("J");
    p.setKanton(QStringLiteral("GE"));
    p.WHEingabe = true;
    p.NoAssistent = true;
    p.PDF417 = true;
    p.BarcodeVer = QStringLiteral("1.1");
    p.setYear(2015);
    p.NoOfVideos = 0;
    p.Version = core::programVersion();
    core::BuildRegKeys();

    std::printf("%s %s\n", qUtf8Printable(p.ApplicationName()), qUtf8Printable(p.Version));
    return 0;
  } catch (const platform::ProgramEnded& ended) {
    return ended.code;
  }
}
