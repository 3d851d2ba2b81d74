/*
 * Ties the remote's session to the main window: a menu to switch it and open its dialogs, and a
 * status bar line with the address or the reason for a failure. Toggling the check mark reaches
 * SetOn, which calls Start or Stop and then saves the choice. Start gets the session from source_,
 * and OnListening or OnListenFailed tell how it went. Frames, link changes and other news are
 * passed on while session_ is set and dropped without one.
 */
#include "remoteui/RemoteControl.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStatusBar>

namespace sorvan::remote {

RemoteControl::RemoteControl(QMainWindow& window, RemoteConsole& console, RemoteAdminSettings admin,
                             QString userFile, QString devicesPath, SessionSource source)
    : window_(window), console_(console), admin_(std::move(admin)),
      userFile_(std::move(userFile)), devicesPath_(std::move(devicesPath)), source_(std::move(source)) {
    menu_ = window_.menuBar()->addMenu(QString());
    on_ = menu_->addAction(QString());
    on_->setCheckable(true);
    pair_ = menu_->addAction(QString());
    devices_ = menu_->addAction(QString());
    status_ = new QLabel(&window_);
    status_->setTextFormat(Qt::PlainText);
    window_.statusBar()->addPermanentWidget(status_);
    status_->hide();
    connect(on_, &QAction::toggled, this, &RemoteControl::SetOn);
    connect(pair_, &QAction::triggered, this, &RemoteControl::OpenPairing);
    connect(devices_, &QAction::triggered, this, &RemoteControl::OpenDevices);
    if (!admin_.allowed) {
        on_->setEnabled(false);
        menu_->setToolTipsVisible(true);
    }
    Retranslate();
    window_.installEventFilter(this);
    // Disabled before the check mark is set below, since OnListening, which enables them, may come
    // during that call.
    pair_->setEnabled(false);
    devices_->setEnabled(false);
    if (admin_.allowed && ReadRemoteOn(userFile_))
        on_->setChecked(true); // starts it
}

RemoteControl::~RemoteControl() {
    window_.removeEventFilter(this);
    // Stop touches widgets that the window owns, so this object must go before they do. The choice
    // is not written here, so a remote that was on stays on in the teacher's file.
    Stop();
}

bool RemoteControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::LanguageChange) {
        Retranslate();
        if (session_)
            session_->OnLanguageChanged();
    }
    return QObject::eventFilter(watched, event);
}

void RemoteControl::Retranslate() {
    menu_->setTitle(tr("&Remote control"));
    on_->setText(tr("Remote control on"));
    pair_->setText(tr("Pair a phone or tablet…"));
    devices_->setText(tr("Paired devices…"));
    on_->setToolTip(admin_.allowed ? QString() : tr("The administrator has turned the remote off on this computer."));
    // port_ is 0 until OnListening sets it, and before that there is no address to show.
    if (port_ != 0)
        ShowAddress();
}

QString RemoteControl::PageAddress() const {
    return QStringLiteral("%1://%2:%3/").arg(secure_ ? QStringLiteral("https") : QStringLiteral("http"), address_)
        .arg(port_);
}

QString RemoteControl::StatusText() const {
    // isHidden tells whether the label itself was hidden, so the text is found even while the
    // window is not on the screen.
    return status_->isHidden() ? QString() : status_->text();
}

void RemoteControl::ShowAddress() {
    QString text = tr("Remote: %1").arg(PageAddress());
    // The sentence is made anew here, not taken from OnListening's note, so that it follows a
    // change of language.
    if (keyReadableByOthers_)
        text += QStringLiteral(" — ") + tr("the key file can be read by every user of this computer");
    status_->setText(text);
}

RemoteSessionSource RemoteControl::LoadInstalledModule() {
    return LoadRemoteModule(RemoteModuleFolders(QCoreApplication::applicationDirPath()));
}

void RemoteControl::SetOn(bool on) {
    if (on == bool(session_))
        return;
    if (on && !admin_.allowed)
        return;
    if (on)
        Start();
    else
        Stop();
    if (on && !session_) {
        // It could not start: the check mark goes back off, and the teacher's choice stays as it was.
        const QSignalBlocker blocker(on_);
        on_->setChecked(false);
        return;
    }
    // Reached only after a start that gave a session or after a stop, so a start without one never
    // overwrites the saved choice.
    if (const auto failure = WriteRemoteOn(userFile_, on))
        qWarning("%s", qPrintable(*failure));
}

void RemoteControl::Start() {
    const RemoteSessionSource source = source_();
    RemoteSessionOptions options;
    options.port = admin_.port;
    options.hostNames = admin_.hostNames;
    options.devicesPath = devicesPath_;
    options.certificateFile = admin_.certificateFile;
    options.keyFile = admin_.keyFile;
    options.names = admin_.names;
    // The session gets *this to report to. OnListening does not use session_, so it may come
    // before the pointer is stored.
    if (source.start)
        session_.reset(source.start(console_, options, *this));
    if (!session_) {
        status_->setText(tr("Remote control could not start: %1").arg(SourceProblem(source)));
        status_->show();
    }
}

QString RemoteControl::SourceProblem(const RemoteSessionSource& source) const {
    using Problem = RemoteSessionSource::Problem;
    switch (source.problem) {
    case Problem::NotFound:
        return tr("its module %1 is in none of these folders: %2").arg(QLatin1String(RemoteModuleFileName), source.file);
    case Problem::NotLoaded:
        return tr("its module %1 could not be loaded (%2)").arg(source.file, source.detail);
    case Problem::NotThisVersion:
        return tr("its module %1 belongs to another version of the program").arg(source.file);
    case Problem::None:
        break;
    }
    return tr("its module %1 failed to start").arg(source.file);
}

void RemoteControl::OnListening(const QStringList& addresses, quint16 port, bool secure, const QString& note) {
    // The administrator's first host name goes before the reported addresses. With neither,
    // loopback is shown.
    address_ = admin_.hostNames.isEmpty() ? addresses.value(0, QStringLiteral("127.0.0.1")) : admin_.hostNames.front();
    port_ = port;
    secure_ = secure;
    keyReadableByOthers_ = !note.isEmpty();
    if (!note.isEmpty())
        qWarning("%s", qPrintable(note));
    ShowAddress();
    status_->show();
    pair_->setEnabled(true);
    devices_->setEnabled(true);
}

void RemoteControl::OnListenFailed(const QString& why) {
    // session_ is left as it is, so the check mark stays on. Unticking it runs Stop, which hides
    // this text.
    status_->setText(tr("Remote control could not start: %1").arg(why));
    status_->show();
}

void RemoteControl::Stop() {
    // The dialogs go before the session that made them: an open PairingDialog still calls
    // ClosePairing on its service in its destructor. With no dialog the pointer is null and delete
    // does nothing.
    delete pairing_.data();
    delete devicesDialog_.data();
    session_.reset(); // joins the remote thread: nothing listens any more
    port_ = 0;
    secure_ = false;
    keyReadableByOthers_ = false;
    status_->hide();
    pair_->setEnabled(false);
    devices_->setEnabled(false);
}

void RemoteControl::OnFrame(const TStateImage& image) {
    if (session_)
        session_->OnFrame(image);
}

void RemoteControl::OnLinkDown(bool down) {
    if (session_)
        session_->OnLinkDown(down);
}

void RemoteControl::OnSetupProgress(const QString& text) {
    if (session_)
        session_->OnSetupProgress(text);
}

void RemoteControl::OnNamesChanged() {
    if (session_)
        session_->OnNamesChanged();
}

void RemoteControl::OnSetupsChanged() {
    if (session_)
        session_->OnSetupsChanged();
}

void RemoteControl::OpenPairing() {
    // Without a port there is no page address to put into the QR code yet.
    if (!session_ || port_ == 0)
        return;
    // One dialog at a time: choosing the menu entry again brings the open one forward. Its address
    // is fixed when it is made, and Stop deletes it, so it cannot show that of an earlier session.
    if (!pairing_) {
        pairing_ = session_->NewPairingDialog(PageAddress(), &window_);
        pairing_->setAttribute(Qt::WA_DeleteOnClose);
    }
    pairing_->show();
    pairing_->raise();
}

void RemoteControl::OpenDevices() {
    if (!session_)
        return;
    if (!devicesDialog_) {
        devicesDialog_ = session_->NewDevicesDialog(&window_);
        devicesDialog_->setAttribute(Qt::WA_DeleteOnClose);
    }
    devicesDialog_->show();
    devicesDialog_->raise();
}

} // namespace sorvan::remote
