#pragma once

#include <QString>

#include <cstdint>

// The web redirect service and the other installation settings for the outside world. Each is
// a machine-wide setting without a built-in value.
namespace shell {

// The base address of the redirect service, ending in "/"; "" unless it is an http or https
// address.
QString RedirectServiceUrl();
// Opens the path (with its query) below the redirect service. Without a valid base, or when the
// desktop does not take the address, a message names the address. True when the desktop took it.
bool OpenWebAddress(const QString& pathAndQuery);
// A query value percent-encoded.
QString QueryValue(const QString& value);

// "DT", "FR" or "IT" by the user's language.
QString LinkLanguageCode();
// The address path of an online key ("ONL" and the link number in its last four
// characters); "" when those are not four digits.
QString OnlineLinkPath(const QString& key);

// The remote-support client of the language (1 to 3) in the program's "pgms" folder, when the
// setting names one that exists; else "".
QString RemoteSupportClient(std::int16_t language);

// The internal support mailbox, "" when none is configured.
QString SupportMailbox();

}  // namespace shell
