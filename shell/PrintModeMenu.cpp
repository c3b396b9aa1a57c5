#include "shell/PrintModeMenu.h"

#include "shell/OtherParts.h"

#include <QMenu>
#include <QWidget>

namespace shell {

QMenu& printModeMenu(QWidget* owner) {
  if (auto* existing = owner->findChild<QMenu*>(QStringLiteral("Druckmodus"), Qt::FindDirectChildrenOnly)) return *existing;
  auto* menu = new QMenu(QStringLiteral("Druckmodus"), owner);
  menu->setObjectName(QStringLiteral("Druckmodus"));
  const std::pair<const char*, bool> commands[] = {{"Originalformulare", true}, {"PC-Steuerformulare", true},
                                                   {"EPSON EPL-N2750", false},  {"PDF", true},
                                                   {"Aktuelle Seite", false},   {"Barcode Inhalt in Textfile", true}};
  for (const auto& [text, visible] : commands) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setVisible(visible);
    QObject::connect(action, &QAction::triggered, menu, [name = QString::fromUtf8(text)] { otherParts().printMode(name); });
  }
  return *menu;
}

}  // namespace shell
