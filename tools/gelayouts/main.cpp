// gelayouts PROGRAM_DATA OUT_DIR: registers the Geneva catalogue for a capital company and for
// an association and writes a plain page source (GE15<page code>.mmf.txt) into OUT_DIR for
// every page code registered in either, unless PROGRAM_DATA/GE/BMP15_jur holds a
// hand-authored one. Fails when the fields of a page do not fit it.

#include "PlainLayout.h"
#include "canton/ge/GeCantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SettingsStore.h"
#include "shell/MenuModel.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <map>

namespace {

int fail(const QString& message) {
  std::fprintf(stderr, "gelayouts: %s\n", qPrintable(message));
  return 1;
}

// Builds the catalogue with the return kind's flags and adds its pages to the outlines.
void registerPages(bool capitalCompany, std::map<QString, gelayouts::PageOutline>& outlines) {
  core::Projekt& p = core::gProjekt();
  p.menus().Clear();
  core::resetTaxForms();
  shell::resetMenuState();
  p.Kapital = capitalCompany;
  p.Verein = !capitalCompany;
  core::cantonLayer().MakeMenuFormulare();
  const core::TaxForms& forms = core::gTaxForms();
  for (int i = 1; i <= forms.Count(); ++i) {
    const core::TaxForm& form = forms.Item(i);
    const QString code = form.Name + form.page;
    if (outlines.count(code)) continue;
    outlines[code] = {code, form.Caption, form.Caption2, form.Width, form.Height, form.AnzVA, form.AnzVN, form.AnzVR};
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 3) return fail(QStringLiteral("usage: gelayouts PROGRAM_DATA OUT_DIR"));
  const QString data = QDir(arguments[1]).absolutePath() + QLatin1Char('/');
  const QDir out(arguments[2]);
  if (!QDir().mkpath(out.path())) return fail(QStringLiteral("cannot create %1").arg(out.path()));

  platform::setSettings(std::make_unique<platform::MemorySettingsStore>());
  core::Projekt& p = core::gProjekt();
  p.NatJur = QStringLiteral("J");
  p.setKanton(QStringLiteral("GE"));
  p.setYear(2015);
  p.Sprachwahl = 2;
  p.Pfad = data;
  core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());

  std::map<QString, gelayouts::PageOutline> outlines;
  registerPages(true, outlines);
  registerPages(false, outlines);

  for (const auto& [code, outline] : outlines) {
    const QString name = QStringLiteral("GE15%1.mmf.txt").arg(code);
    if (QFile::exists(data + QStringLiteral("GE/BMP15_jur/") + name)) continue;
    const gelayouts::LayoutResult layout = gelayouts::plainLayout(outline);
    if (!layout.error.isEmpty()) return fail(layout.error);
    QSaveFile file(out.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) return fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    file.write(layout.source);
    if (!file.commit()) return fail(QStringLiteral("cannot write %1").arg(file.fileName()));
  }
  return 0;
}
