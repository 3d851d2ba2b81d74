// Whether the remote may run and where, as the administrator set it, and whether this teacher turned it
// on. The administrator's [Remote] section is read from the default settings file under the system's
// configuration folders ($XDG_CONFIG_DIRS/sorvan/sorvan.ini), which a teacher cannot change:
//     [Remote]
//     Allowed=false          ; no remote on this PC at all
//     Port=8047              ; the port the page is reached at
//     HostNames=lab-pc.school.example   ; names of this PC a phone may use besides its addresses
//     CertificateFile=/etc/ssl/certs/lab-pc.pem   ; with KeyFile: the page over HTTPS (PEM, the chain may follow)
//     KeyFile=/etc/ssl/private/lab-pc.key         ; its private key (PEM, not encrypted)
//     Names=true             ; the class's names on the remote; taken only over HTTPS
// The teacher's choice is kept in $XDG_CONFIG_HOME/sorvan/remote.ini, [Remote] On=true; off by default.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace sorvan::remote {

struct RemoteAdminSettings {
    bool allowed = true;
    quint16 port = 0; // 0: the default port
    QStringList hostNames;
    // Both set: the remote serves HTTPS only, and does not start when they cannot be used.
    QString certificateFile;
    QString keyFile;
    bool names = false;
    // A sentence for each value that could not be taken (it keeps its default).
    QStringList problems;
};

// The first administrator's settings file that exists among the folders, read through the guarded reader.
RemoteAdminSettings ReadRemoteAdminSettings(const QStringList& systemConfigDirs);
// The same from a file's text: for tests, and for the function above.
// path names the file in the problems.
RemoteAdminSettings RemoteAdminSettingsFromText(const QByteArray& text, const QString& path = {});

QString RemoteUserFile(const QString& userConfigHome);
bool ReadRemoteOn(const QString& userFile);
// Says why the choice could not be kept, or nothing.
std::optional<QString> WriteRemoteOn(const QString& userFile, bool on);

} // namespace sorvan::remote
