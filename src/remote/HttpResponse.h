// The whole of a response the front sends before it closes the connection, with the headers that keep
// the page to itself: nothing from elsewhere, no framing, no referrer, nothing cached.
#pragma once

#include "remote/Transport.h"

#include <QByteArray>
#include <string_view>

namespace sorvan::remote {

// host: the request's Host (already one this server answers to), for the page's one WebSocket address;
// empty for a refusal, whose body allows nothing at all.
QByteArray HttpResponseBytes(int status, std::string_view host, std::string_view contentType = {},
                             const QByteArray& body = {}, Transport transport = Transport::Http);

// The Content-Security-Policy of the page served for host, over transport.
QByteArray ContentSecurityPolicy(std::string_view host, Transport transport = Transport::Http);

} // namespace sorvan::remote
