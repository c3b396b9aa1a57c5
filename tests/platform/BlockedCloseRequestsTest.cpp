// The X11 messages that ask a window to close, told from every other event.
#include "platform/BlockedCloseRequests.h"

#include <xcb/xcb.h>

#include <gtest/gtest.h>

namespace {

// The event starts out zeroed and always carries the same window, so a result of 0 can only mean
// that the message was not taken as a close request.
xcb_client_message_event_t message(std::uint8_t format, std::uint32_t type, std::uint32_t first) {
  xcb_client_message_event_t event{};
  // The added bit means the type has to be compared without it, or no sent message would be
  // recognised.
  event.response_type = XCB_CLIENT_MESSAGE | 0x80;  // sent by another client
  event.format = format;
  event.window = 0x2a00007;
  event.type = type;
  event.data.data32[0] = first;
  return event;
}

TEST(BlockedCloseRequests, OnlyADeleteWindowProtocolMessageNamesItsWindow) {
  // Freely chosen atoms: 301 is expected as the message type, 302 as the first data word.
  const platform::CloseRequestAtoms atoms{301, 302};
  const QByteArray xcb("xcb_generic_event_t");
  const xcb_client_message_event_t request = message(32, 301, 302);
  EXPECT_EQ(platform::closeRequestWindow(xcb, &request, atoms), 0x2a00007u);

  // Each case changes one field of the matching message: 303 for 302, 999 for 301, 8 for 32.
  const struct {
    const char* what;
    xcb_client_message_event_t event;
  } others[] = {
      {"another protocol (a ping)", message(32, 301, 303)},
      {"another message type", message(32, 999, 302)},
      {"bytes, not atoms", message(8, 301, 302)},
  };
  for (const auto& other : others) EXPECT_EQ(platform::closeRequestWindow(xcb, &other.event, atoms), 0u) << other.what;

  xcb_generic_event_t key{};
  key.response_type = XCB_KEY_PRESS;
  EXPECT_EQ(platform::closeRequestWindow(xcb, &key, atoms), 0u);
  // The same bytes under another event type name are refused, since that name tells how the
  // pointer may be read.
  EXPECT_EQ(platform::closeRequestWindow(QByteArray("windows_generic_MSG"), &request, atoms), 0u);
  EXPECT_EQ(platform::closeRequestWindow(xcb, nullptr, atoms), 0u);
  EXPECT_EQ(platform::closeRequestWindow(xcb, &request, platform::CloseRequestAtoms{}), 0u) << "no atoms: nothing installed";
}

}  // namespace
