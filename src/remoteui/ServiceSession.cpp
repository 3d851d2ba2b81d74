/*
 * Runs the remote's service behind the RemoteSession interface. StartServiceSession copies the
 * caller's options into the service's own, then creates a session whose constructor connects the
 * service's signals and starts it. From then on the console's changes are passed to that one
 * service, and both dialogs are built on it, so it must still exist while they do.
 */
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
        // Both signals are connected before Start, so an outcome reported during Start is heard
        // too. With the service as context object, the lambdas run in its thread and are
        // disconnected when it is destroyed.
        QObject::connect(&service_, &RemoteService::Listening, &service_,
                         [&events](const QStringList& addresses, quint16 port, bool secure, const QString& note) {
                             events.OnListening(addresses, port, secure, note);
                         });
        QObject::connect(&service_, &RemoteService::ListenFailed, &service_,
                         [&events](const QString& why) { events.OnListenFailed(why); });
        service_.Start();
    }

    void OnFrame(const TStateImage& image) override { service_.OnFrame(image); }
    void OnLinkDown(bool down) override { service_.OnLinkDown(down); }
    void OnSetupProgress(const QString& text) override { service_.OnSetupProgress(text); }
    void OnSetupsChanged() override { service_.OnSetupsChanged(); }
    void OnNamesChanged() override { service_.OnNamesChanged(); }
    void OnLanguageChanged() override { service_.OnLanguageChanged(); }

    QDialog* NewPairingDialog(const QString& pageAddress, QWidget* parent) override {
        return new PairingDialog(service_, pageAddress, parent);
    }
    QDialog* NewDevicesDialog(QWidget* parent) override { return new PairedDevicesDialog(service_, parent); }

private:
    RemoteService service_;
};

} // namespace

RemoteSession* StartServiceSession(RemoteConsole& console, const RemoteSessionOptions& options,
                                   RemoteSessionEvents& events) {
    ServerOptions server;
    // A port of 0 becomes DefaultRemotePort here; 8047, say, is passed on as it is.
    server.port = options.port ? options.port : DefaultRemotePort;
    for (const QString& name : options.hostNames)
        server.hostNames.push_back(name.toStdString());
    server.devicesPath = options.devicesPath;
    server.certificateFile = options.certificateFile;
    server.keyFile = options.keyFile;
    server.names = options.names;
    return new ServiceSession(console, std::move(server), events);
}

} // namespace sorvan::remote
