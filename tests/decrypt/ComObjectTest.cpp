/*
 * Drives the component through its exported entry points: the class factory with its reference
 * counts, and the registration in the settings store. DllCanUnloadNow serves as the gauge for the
 * first part, since it answers S_OK only while no object or server lock is alive. The registration
 * tests write, inspect and remove the class key, in the machine or the user hive.
 */
#include "decrypt/component/Registration.h"
#include "tests/decrypt/ComponentFixture.h"

namespace {

using namespace importcrypto;
using platform::Hive;

class ComObjectTest : public testing_support::CoreFixture {
 protected:
  // The subkey is appended directly to the class key, so it is either empty or begins with a
  // backslash. An empty name asks for the key's default value.
  std::optional<QString> entry(Hive hive, const QString& subkey, const QString& name = QString()) {
    return store().value(hive, classKey() + subkey, name);
  }
};

TEST_F(ComObjectTest, FactoryServesItsClassOnly) {
  // The pointer starts out non-null so that the check below proves the failing call cleared it.
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(DllGetClassObject("{00000000-1111-2222-3333-444444444444}", IID_IClassFactory, &object),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(DllGetClassObject(CLSID_OrsaCryptoLib, IID_IClassFactory, nullptr), E_POINTER);

  void* first = nullptr;
  void* second = nullptr;
  // The class id is written in lower case here and taken from the constant in the next call. Both
  // must lead to the same factory.
  ASSERT_EQ(DllGetClassObject("{657002d7-649a-465a-be63-75d5c59bcc9c}", IID_IClassFactory, &first), S_OK);
  ASSERT_EQ(DllGetClassObject(CLSID_OrsaCryptoLib, IID_IClassFactory, &second), S_OK);
  EXPECT_EQ(first, second);
  // Two successful calls gave two references to this one factory, which is why the test ends with
  // two Release calls.
  auto* factory = static_cast<IClassFactory*>(first);

  void* object2 = nullptr;
  // Any non-null outer object asks for aggregation, which is refused; the factory pointer merely
  // serves as such a value.
  EXPECT_EQ(factory->CreateInstance(reinterpret_cast<IUnknown*>(factory), IID_IOrsaCryptoLib, &object2),
            CLASS_E_NOAGGREGATION);
  EXPECT_EQ(factory->CreateInstance(nullptr, "{11111111-2222-3333-4444-555555555555}", &object2), E_NOINTERFACE);
  EXPECT_EQ(object2, nullptr);
  // Two factory references are held at this point, and the module still reports that it can be
  // unloaded. Only created objects and locks count.
  EXPECT_EQ(DllCanUnloadNow(), S_OK);

  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IOrsaCryptoLib, &object2), S_OK);
  auto* crypto = static_cast<IOrsaCryptoLib*>(object2);
  EXPECT_EQ(DllCanUnloadNow(), S_FALSE);

  void* versionObject = nullptr;
  // QueryInterface adds a reference of its own, so each interface obtained here needs its own
  // Release.
  ASSERT_EQ(crypto->QueryInterface(IID_IVersion, &versionObject), S_OK);
  auto* version = static_cast<IVersion*>(versionObject);
  char* text = nullptr;
  EXPECT_EQ(version->GetVersion(&text), S_OK);
  EXPECT_STREQ(text, "1.1.2.6");
  // The text was allocated by the component for the caller, who has to return it through
  // FreeString.
  FreeString(text);

  void* errorSupport = nullptr;
  ASSERT_EQ(crypto->QueryInterface(IID_ISupportErrorInfo, &errorSupport), S_OK);
  EXPECT_EQ(static_cast<ISupportErrorInfo*>(errorSupport)->InterfaceSupportsErrorInfo(IID_IOrsaCryptoLib), S_OK);
  EXPECT_EQ(static_cast<ISupportErrorInfo*>(errorSupport)->InterfaceSupportsErrorInfo(IID_IVersion), S_FALSE);
  static_cast<ISupportErrorInfo*>(errorSupport)->Release();

  version->Release();
  // The object lives until its last reference is gone: releasing the version interface is not
  // enough, as crypto still holds one.
  EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
  crypto->Release();
  EXPECT_EQ(DllCanUnloadNow(), S_OK);

  factory->LockServer(true);
  EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
  factory->LockServer(false);
  EXPECT_EQ(DllCanUnloadNow(), S_OK);
  factory->Release();
  factory->Release();
}

TEST_F(ComObjectTest, RegistrationRecordsTheClassAndRemovesItAgain) {
  // Two entries are planted beforehand. "Stale" lies inside the class key and must vanish on
  // registering, while the neighbouring class "{other}" must survive both registering and
  // unregistering.
  store().setValue(Hive::LocalMachine, classKey() + QStringLiteral("\\Stale"), QStringLiteral("x"), QStringLiteral("1"));
  store().setValue(Hive::LocalMachine, QStringLiteral("SOFTWARE\\Classes\\CLSID\\{other}"), QString(), QStringLiteral("Other"));
  ASSERT_EQ(DllRegisterServer(), S_OK);
  EXPECT_EQ(entry(Hive::LocalMachine, QString()), QStringLiteral("OrsaCryptoLib Class"));
  EXPECT_TRUE(store().keyExists(Hive::LocalMachine, classKey() + QStringLiteral("\\Programmable")));
  EXPECT_EQ(entry(Hive::LocalMachine, QStringLiteral("\\InprocServer32")), modulePath());
  EXPECT_FALSE(modulePath().isEmpty());
  EXPECT_EQ(entry(Hive::LocalMachine, QStringLiteral("\\InprocServer32"), QStringLiteral("ThreadingModel")),
            QStringLiteral("Apartment"));
  EXPECT_EQ(entry(Hive::LocalMachine, QStringLiteral("\\TypeLib")), QStringLiteral("{1DFC484A-AE41-47FA-A1B6-04D438316469}"));
  EXPECT_EQ(entry(Hive::LocalMachine, QStringLiteral("\\Version")), QStringLiteral("1.0"));
  // The class key is replaced whole.
  EXPECT_FALSE(store().keyExists(Hive::LocalMachine, classKey() + QStringLiteral("\\Stale")));
  EXPECT_FALSE(store().keyExists(Hive::CurrentUser, classKey()));

  ASSERT_EQ(DllUnregisterServer(), S_OK);
  EXPECT_FALSE(store().keyExists(Hive::LocalMachine, classKey()));
  // Only the class's own key is removed; the shared CLSID parent stays.
  EXPECT_TRUE(store().keyExists(Hive::LocalMachine, QStringLiteral("SOFTWARE\\Classes\\CLSID")));
  EXPECT_EQ(store().value(Hive::LocalMachine, QStringLiteral("SOFTWARE\\Classes\\CLSID\\{other}"), QString()),
            QStringLiteral("Other"));
  // Unregistering a class that is no longer registered also counts as success.
  EXPECT_EQ(DllUnregisterServer(), S_OK);
}

TEST_F(ComObjectTest, InstallChoosesTheScopeByItsCommandLine) {
  const struct {
    const char* commandLine;
    // "USER" must match as a whole word, in either case. "users" and an empty command line both
    // select the machine hive.
    Hive hive;
  } cases[] = {{"USER", Hive::CurrentUser}, {"user", Hive::CurrentUser}, {"users", Hive::LocalMachine}, {"", Hive::LocalMachine}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commandLine);
    const Hive other = c.hive == Hive::CurrentUser ? Hive::LocalMachine : Hive::CurrentUser;
    ASSERT_EQ(DllInstall(true, c.commandLine), S_OK);
    EXPECT_EQ(entry(c.hive, QStringLiteral("\\InprocServer32")), modulePath());
    EXPECT_FALSE(store().keyExists(other, classKey()));
    // Each case uninstalls again, so the next one starts without a class key in either hive.
    ASSERT_EQ(DllInstall(false, c.commandLine), S_OK);
    EXPECT_FALSE(store().keyExists(c.hive, classKey()));
  }
  // A scope that cannot be written fails with a description and leaves nothing behind.
  store().setReadOnly(Hive::LocalMachine, true);
  EXPECT_EQ(DllInstall(true, "users"), E_FAIL);
  // lastError takes the description away, so a second call would not find it again.
  EXPECT_FALSE(testing_support::lastError().isEmpty());
  EXPECT_FALSE(store().keyExists(Hive::LocalMachine, classKey()));
}

}  // namespace
