#pragma once

#include <QString>
#include <QStringList>

#include "office/ListTemplate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The templates of the deadline letters and lists: which canton subfolder is in use, the
// table layout of a deadline list from its list template, and the path of a list template.
namespace office {

// The list templates as the list designer reads them, by kind (5 list per authority, 6 client
// list, 7 due list).
class ListenVorlagen {
 public:
  virtual ~ListenVorlagen() = default;
  virtual std::vector<ListenSpalte> Spalten(std::int16_t kind) = 0;
};
// The template files: kind 5 that of gVorlageKanton (else the build's canton) in its language,
// kinds 6 and 7 the remembered file or the default one; none or a damaged one: no columns.
ListenVorlagen& listenVorlagen();
void setListenVorlagen(std::unique_ptr<ListenVorlagen> vorlagen);

// The canton code of the return when the template folder's subfolder of that canton holds a
// deadline-list template, else empty; gVorlageKanton takes the same value.
QString FristVorlageKanton(std::int32_t returnId, const QString& templateFolder);

struct FristListe {
  QString formats;  // "<w1|<w2;"
  QString fields;   // TAB "[a]" TAB "[b]"
  QString headers;  // "h1|h2;"
  ListenSpalten spalten;  // the template's columns, which the rows sort by
};
// The header cells of the layout, without the closing ";".
QStringList ListenKopf(const FristListe& liste);
// The layout of the kind's list template scaled to the total width (10000 when 0); sets
// gVorlageKanton to the canton when its template subfolder holds a deadline-list template.
FristListe FristListenLayout(const QString& kanton, int totalWidth, std::int16_t kind);

// The list template stored under the value name of the product key (the default when unset);
// while it names no existing file the user is asked for one. Empty when the user gave up.
QString ListenVorlagePfad(const QString& valueName, const QString& defaultPath);

// The language digit of template names: "" German, "1" French, "2" Italian.
QString SprachZiffer();

}  // namespace office
