#include "exchange/BarcodeMap.h"

#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "core/XmlDocument.h"
#include "exchange/BarcodeStream.h"
#include "platform/Paths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <memory>
#include <optional>
#include <vector>

namespace exchange {
namespace {

// "15J": the build's two-digit year and kind of taxpayer.
QString yearKind() {
  const core::Projekt& p = core::gProjekt();
  return p.YearFmt().right(2) + p.NatJur;
}

QString subAnnual() { return core::IsUJReturn() ? QStringLiteral("_uj") : QString(); }

QString problemText(const QString& path) { return core::GetSprachText(QStringLiteral("msgBarcodeMapFehlt")).arg(path); }

bool named(const xmlNode* node, const QString& name) {
  return node->type == XML_ELEMENT_NODE && QString::fromUtf8(reinterpret_cast<const char*>(node->name)) == name;
}

// The element children of the nodes along a path of names, in document order.
std::vector<const xmlNode*> select(const xmlNode* root, const QStringList& path) {
  std::vector<const xmlNode*> level{root};
  for (const QString& name : path) {
    std::vector<const xmlNode*> next;
    for (const xmlNode* parent : level)
      for (const xmlNode* child = parent->children; child; child = child->next)
        if (named(child, name)) next.push_back(child);
    level = std::move(next);
  }
  return level;
}

// The canton map, parsed once and read again only when its file changed, with the entries
// found in it so far (by canton, part and key).
struct CachedMap {
  QString path;
  QDateTime modified;
  qint64 size = -1;
  std::optional<core::XmlDocument> doc;
  QHash<QString, BarcodeMapLookup> found;
  // While the form map's entries are handed over, the file is looked at once: at the first
  // lookup of that walk, whose path and document the others take.
  bool walking = false;
  std::optional<std::pair<QString, const core::XmlDocument*>> walkMap;
};

CachedMap& mapCache() {
  static CachedMap cache;
  return cache;
}

const core::XmlDocument* cantonMap(const QString& path) {
  CachedMap& cache = mapCache();
  const QFileInfo info(path);
  if (!info.isFile()) return nullptr;
  if (cache.path != path || cache.modified != info.lastModified() || cache.size != info.size()) {
    cache.doc = core::XmlDocument::load(path);
    cache.found.clear();
    cache.path = path;
    cache.modified = info.lastModified();
    cache.size = info.size();
  }
  return cache.doc ? &*cache.doc : nullptr;
}

bool isDataroot(const core::XmlDocument& doc) {
  return QString::fromUtf8(reinterpret_cast<const char*>(doc.root()->name)) == QLatin1String("dataroot");
}

// The form node of the form map (the canton's element, then the taxpayer kind's), read
// once and again only when the file, the canton or the node's name changed; nothing when
// the file is missing, damaged or lacks the node.
struct CachedForms {
  QString path;
  QDateTime modified;
  qint64 size = -1;
  QString canton;
  QString nodeName;
  std::optional<core::BarcodeMapNode> form;
};

const core::BarcodeMapNode* formNode(const QString& path, const QString& nodeName) {
  static CachedForms cache;
  const QFileInfo info(path);
  if (!info.isFile()) return nullptr;
  const QString& canton = core::gProjekt().Kanton();
  if (cache.path != path || cache.modified != info.lastModified() || cache.size != info.size() || cache.canton != canton ||
      cache.nodeName != nodeName) {
    cache.form.reset();
    if (const std::optional<core::XmlDocument> doc = core::XmlDocument::load(path); doc && isDataroot(*doc)) {
      const std::vector<const xmlNode*> forms = select(doc->root(), {canton, nodeName});
      if (!forms.empty()) cache.form = core::BarcodeMapNode::fromXml(forms.front());
    }
    cache.path = path;
    cache.modified = info.lastModified();
    cache.size = info.size();
    cache.canton = canton;
    cache.nodeName = nodeName;
  }
  return cache.form ? &*cache.form : nullptr;
}

// The canton map's path and its document (null when missing or damaged).
std::pair<QString, const core::XmlDocument*> currentMap() {
  CachedMap& cache = mapCache();
  if (cache.walking && cache.walkMap) return *cache.walkMap;
  const QString path = cantonBarcodeMapPath();
  const std::pair<QString, const core::XmlDocument*> map{path, cantonMap(path)};
  if (cache.walking) cache.walkMap = map;
  return map;
}

// The walk of the form map's entries, during which the canton map stays as first found.
struct Walk {
  Walk() : outermost(!mapCache().walking) { mapCache().walking = true; }
  ~Walk() {
    if (!outermost) return;
    mapCache().walking = false;
    mapCache().walkMap.reset();
  }
  const bool outermost;
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;
};

BarcodeMapLookup lookup(const QString& part, const QString& key) {
  const auto [path, doc] = currentMap();
  if (!doc || !isDataroot(*doc)) return {nullptr, problemText(path)};
  const QString& kanton = core::gProjekt().Kanton();
  QHash<QString, BarcodeMapLookup>& known = mapCache().found;
  const QString name = kanton + QLatin1Char('/') + part + QLatin1Char('/') + key;
  if (const auto hit = known.constFind(name); hit != known.cend()) return *hit;
  const std::vector<const xmlNode*> cantons = select(doc->root(), {kanton});
  if (cantons.empty()) return {nullptr, problemText(path)};
  BarcodeMapLookup result;
  for (const xmlNode* canton : cantons) {
    const std::vector<const xmlNode*> found = select(canton, {part, key});
    if (!found.empty()) {
      result.node = std::make_shared<const core::BarcodeMapNode>(core::BarcodeMapNode::fromXml(found.front()));
      break;
    }
  }
  known.insert(name, result);
  return result;
}

// The Geneva and Liechtenstein builds read their form map and write its entries through the
// canton's table writer.
bool hasFormMap() {
  const QString& canton = core::gProjekt().Kanton();
  return canton == QLatin1String("GE") || canton == QLatin1String("FL");
}

QString formEntriesPath() { return hasFormMap() ? formBarcodeMapPath() : cantonBarcodeMapPath(); }

}  // namespace

QString cantonBarcodeMapPath() {
  return platform::resolvePath(core::gProjekt().Pfad + QStringLiteral("CB") + yearKind() + subAnnual() +
                               QStringLiteral(".xml"));
}

QString formBarcodeMapPath() {
  const QString& canton = core::gProjekt().Kanton();
  return platform::resolvePath(core::gProjekt().Pfad + canton + QLatin1Char('/') + canton + yearKind() +
                               QStringLiteral("_map") + subAnnual() + QStringLiteral(".xml"));
}

QString barcodeFormNodeName() {
  const core::Projekt& p = core::gProjekt();
  if (p.Kanton() == QLatin1String("GE") && p.NatJur == QLatin1String("J"))
    return p.Kapital ? QStringLiteral("FormularSA") : QStringLiteral("FormularAF");
  return QStringLiteral("Formular");
}

QString ReadBarcodeMap() {
  const QString path = formEntriesPath();
  const core::BarcodeMapNode* form = formNode(path, barcodeFormNodeName());
  if (!form) return problemText(path);
  startBarcodeStreamRun();
  const Walk walk;
  const bool claimed = core::cantonLayer().ClaimsFormEntries();
  for (const core::BarcodeMapNode& entry : form->children) {
    if (claimed)
      core::cantonLayer().WriteXmlTabelle(entry);
    else
      XmlFormulareSchreiben(entry);
  }
  return {};
}

BarcodeMapLookup ReadBarcodeFormNode(const QString& nodeName) {
  const QString path = formEntriesPath();
  const core::BarcodeMapNode* form = formNode(path, nodeName);
  if (!form) return {nullptr, problemText(path)};
  return {std::make_shared<const core::BarcodeMapNode>(*form), QString()};
}

BarcodeMapLookup ReadBarcodeMapSchedules(const QString& key) { return lookup(QStringLiteral("Aufstellung"), key); }

BarcodeMapLookup ReadBarcodeMapBeiblatt(const QString& key) { return lookup(QStringLiteral("Beiblatt"), key); }

}  // namespace exchange
