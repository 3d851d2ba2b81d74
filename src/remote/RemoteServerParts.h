// What the parts of the remote's server share (RemoteServer*.cpp); no one else includes it.
#pragma once

#include "remote/RemoteServer.h"

#include <QHostAddress>
#include <QWebSocketProtocol>

namespace sorvan::remote {

// Close codes of our own (RFC 6455 leaves 4000-4999 to applications).
inline constexpr auto CloseRefused = QWebSocketProtocol::CloseCode(4003);
inline constexpr auto CloseRevoked = QWebSocketProtocol::CloseCode(4001);

// An address as a person and a Host header write it: an IPv4 address mapped into IPv6 as plain IPv4.
inline QString AddressText(const QHostAddress& address) {
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : address.toString();
}

template <typename Call> void RemoteServer::ToUi(Call call) {
    ui_.Post([events = &events_, call = std::move(call)] { call(*events); });
}

} // namespace sorvan::remote
