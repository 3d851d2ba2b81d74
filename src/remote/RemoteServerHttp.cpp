// The remote server's HTTP front: one request per connection, read whole before anything is decided,
// then the page's files, a refusal, or the socket handed to the WebSocket server.
#include "remote/HttpRequest.h"
#include "remote/HttpResponse.h"
#include "remote/HttpRoute.h"
#include "remote/RemoteLimits.h"
#include "remote/RemoteServerParts.h"

#include <QTcpSocket>
#include <QWebSocketServer>

namespace sorvan::remote {

void RemoteServer::ReadRequest(quint64 id) {
    Connection* c = Find(id);
    if (!c || !c->tcp)
        return;
    c->stage = Stage::Request;
    connect(c->tcp, &QTcpSocket::readyRead, this, [this, id] { OnRequestBytes(id); });
    if (c->tcp->bytesAvailable() > 0)
        OnRequestBytes(id);
}

void RemoteServer::OnRequestBytes(quint64 id) {
    Connection* c = Find(id);
    if (!c || c->stage != Stage::Request || !c->tcp)
        return;
    // Peeked, not read: an upgrade hands the request to the WebSocket server whole.
    const QByteArray bytes = c->tcp->peek(qint64(MaxRequestHeadBytes));
    const RequestRead read = ReadHttpRequest(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (read.verdict == RequestVerdict::Incomplete)
        return;
    const Route route = RouteRequest(read, allowedHosts_, transport_);
    QTcpSocket* tcp = c->tcp;
    tcp->disconnect(this);
    connect(tcp, &QObject::destroyed, this, [this, id] { connections_.erase(id); });
    if (route.kind == RouteKind::Upgrade) {
        // The WebSocket takes the socket over, and deletes it in its own time.
        disconnect(tcp, &QTcpSocket::disconnected, tcp, &QObject::deleteLater);
        c->stage = Stage::Handshake;
        wsServer_->handleConnection(tcp);
        return;
    }
    c->stage = Stage::Closing;
    if (route.kind == RouteKind::Serve) {
        const auto file = files_.find(std::string(route.file->path));
        const QByteArray body = file == files_.end() ? QByteArray() : file->second;
        tcp->write(HttpResponseBytes(file == files_.end() ? 404 : 200, read.request.host, route.file->contentType,
                                     body, transport_));
    } else {
        tcp->write(HttpResponseBytes(route.status, {}));
    }
    tcp->disconnectFromHost();
}

} // namespace sorvan::remote
