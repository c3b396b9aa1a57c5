/*
 * Drives the component from the console: the arguments become a request, the library beside the
 * program is loaded directly, without looking up the registered path, and its class factory makes
 * the crypto object. The object then either writes the output file or fills a document. The
 * library stays loaded for the whole run, because the object, its error text and its release all
 * need its code.
 */
#include "decrypt/DecryptCommand.h"

#include "decrypt/ComLibrary.h"
#include "decrypt/ComRuntime.h"
#include "decrypt/Registrar.h"
#include "decrypt/component/DefaultPassphrase.h"

#include <QFile>
#include <QFileInfo>

#include <libxml/tree.h>

#include <optional>

namespace importcrypto {

namespace {

struct Request {
  QString passphraseFile;
  bool xml = false;
  QString input;
  QString output;
};

std::optional<Request> parse(const QStringList& arguments) {
  Request request;
  QStringList files;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    // As the last argument the option has no value; it then falls to the "--" test below and the
    // arguments are refused. When given twice, the last file counts.
    if (argument == QLatin1String("--passphrase-file") && i + 1 < arguments.size())
      request.passphraseFile = arguments.at(++i);
    else if (argument == QLatin1String("--xml"))
      request.xml = true;
    else if (argument.startsWith(QLatin1String("--")))
      return std::nullopt;
    else
      files << argument;
  }
  // With --xml there is one file, the input; otherwise input and output. "--xml a b" is therefore
  // refused, and so is "a" alone.
  if (files.size() != (request.xml ? 1 : 2)) return std::nullopt;
  request.input = files.at(0);
  if (!request.xml) request.output = files.at(1);
  return request;
}

QString hex(HRESULT code) {
  // Only the digits are put in upper case, so the prefix stays "0x": E_OUTOFMEMORY prints as
  // 0x8007000E.
  return QStringLiteral("0x") + QStringLiteral("%1").arg(static_cast<std::uint32_t>(code), 8, 16, QLatin1Char('0')).toUpper();
}

// Releases the object when it goes.
struct Released {
  IUnknown* object;
  ~Released() {
    if (object) object->Release();
  }
};

}  // namespace

int runDecryptCommand(const QString& programFile, const QStringList& arguments, QTextStream& out, QTextStream& err) {
  const std::optional<Request> request = parse(arguments);
  if (!request) {
    err << "usage: ImportCryptoDecrypt [--passphrase-file FILE] INPUT OUTPUT\n"
           "       ImportCryptoDecrypt [--passphrase-file FILE] --xml INPUT\n";
    return 2;
  }
  std::optional<QString> passphrase;
  if (!request->passphraseFile.isEmpty()) {
    passphrase = readPassphraseFile(request->passphraseFile);
    // An unusable file is reported but does not end the run; the object keeps the pass phrase it
    // started with.
    if (!passphrase)
      err << "ImportCryptoDecrypt: " << request->passphraseFile
          << " is not a regular file readable by its owner only; the default pass phrase is used\n";
  }

  const QString path = QFileInfo(programFile).absolutePath() + QLatin1Char('/') + QString::fromLatin1(kLibraryName);
  QString loadError;
  const std::optional<ComLibrary> library = ComLibrary::load(path, &loadError);
  if (!library) {
    err << "Failed to load library " << kLibraryName << ": " << loadError << "\n";
    return 1;
  }
  const auto getClassObject = library->function<DllGetClassObjectFn>("DllGetClassObject");
  void* factoryObject = nullptr;
  // A missing export becomes a result code, so it shares the failure report below with a refused
  // class or interface.
  HRESULT hr = getClassObject ? getClassObject(CLSID_OrsaCryptoLib, IID_IClassFactory, &factoryObject)
                              : ERROR_PROC_NOT_FOUND_RESULT;
  void* cryptoObject = nullptr;
  if (succeeded(hr)) {
    auto* factory = static_cast<IClassFactory*>(factoryObject);
    hr = factory->CreateInstance(nullptr, IID_IOrsaCryptoLib, &cryptoObject);
    factory->Release();
  }
  if (failed(hr)) {
    err << kLibraryName << " object failed to instantiate: " << systemMessage(hr) << " (" << hex(hr) << ")\n";
    return 1;
  }
  auto* crypto = static_cast<IOrsaCryptoLib*>(cryptoObject);
  // Declared after the library, so it is destroyed first: the object's Release must run while its
  // code is still loaded.
  const Released release{crypto};
  if (passphrase) crypto->put_Password(passphrase->toUtf8().constData());

  const QByteArray input = QFile::encodeName(request->input);
  if (request->xml) {
    DomDocument document;
    bool status = false;
    hr = crypto->DecryptToDomDocument(input.constData(), &document, &status);
    // The call's result, the status flag and the document must all be good before the root is
    // read.
    if (succeeded(hr) && status && document.document) {
      const xmlNode* root = xmlDocGetRootElement(document.document);
      out << (root ? QString::fromUtf8(reinterpret_cast<const char*>(root->name)) : QString()) << "\n";
    }
    // The document belongs to this function once filled, and is freed even when the call failed or
    // the status is false.
    if (document.document) xmlFreeDoc(document.document);
  } else {
    bool success = false;
    hr = crypto->DecryptToFile(input.constData(), QFile::encodeName(request->output).constData(), &success);
  }
  if (failed(hr)) {
    // The description is kept per thread inside the library, so it is fetched on the thread that
    // made the failed call.
    err << takeErrorDescription(*library) << " (" << hex(hr) << ")\n";
    return 1;
  }
  return 0;
}

}  // namespace importcrypto
