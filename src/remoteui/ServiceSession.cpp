#include "remoteui/ServiceSession.h"

#include "remote/RemoteService.h"
#include "remoteui/PairedDevicesDialog.h"
#include "remoteui/PairingDialog.h"

namespace sorvan::remote {

namespace {

class ServiceSession final : public RemoteSession {
public:
    ServiceSession(RemoteConsole& console, ServerOptions options, RemoteSessionEvents& events)
        : service_(console, std::move(options)) {
        QObject::connect(&service_, &RemoteService::Listening, &service_,
                         [&events](const QStringList& addresses, quint16 port) { events.OnListening(addresses, port); });
        QObject::connect(&service_, &RemoteService::ListenFailed, &service_,
                         [&events](const QString& why) { events.OnListenFailed(why); });
        service_.Start();
    }

    void OnFrame(const TStateImage& image) override { service_.OnFrame(image); }
    void OnLinkDown(bool down) override { service_.OnLinkDown(down); }
    void OnSetupProgress(const QString& text) override { service_.OnSetupProgress(text); }
    void OnSetupsChanged() override { service_.OnSetupsChanged(); }
    void OnLanguageChanged() override { service_.OnLanguageChanged(); }

    QDialog* NewPairingDialog(const QString& address, quint16 port, QWidget* parent) override {
        return new PairingDialog(service_, address, port, parent);
    }
    QDialog* NewDevicesDialog(QWidget* parent) override { return new PairedDevicesDialog(service_, parent); }

private:
    RemoteService service_;
};

} // namespace

RemoteSession* StartServiceSession(RemoteConsole& console, const RemoteSessionOptions& options,
                                   RemoteSessionEvents& events) {
    ServerOptions server;
    server.port = options.port ? options.port : DefaultRemotePort;
    for (const QString& name : options.hostNames)
        server.hostNames.push_back(name.toStdString());
    server.devicesPath = options.devicesPath;
    return new ServiceSession(console, std::move(server), events);
}

} // namespace sorvan::remote
