// Debian's headless Chromium, started directly from its library folder (its wrapper script does not
// exec, and stopping the script would leave the browser running), listening for DevTools on a port of
// its own choosing on loopback, and one page of it driven over the DevTools protocol with QWebSocket.
#pragma once

#include "Timeouts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <map>
#include <unistd.h>

namespace sorvan::test {

inline const QString HeadlessShell = QStringLiteral("/usr/lib/chromium/chromium-headless-shell");

class HeadlessBrowser {
public:
    // resolverRules: e.g. "MAP lab.test 127.0.0.1", so that the page is reached by a name, as on a
    // school's network, and not as 127.0.0.1 (where a browser grants a secure context).
    bool Start(const QString& resolverRules, const QStringList& more = {}) {
        QStringList arguments{QStringLiteral("--headless"), QStringLiteral("--remote-debugging-port=0"),
                              QStringLiteral("--remote-debugging-address=127.0.0.1"),
                              QStringLiteral("--user-data-dir=") + profile_.path(),
                              QStringLiteral("--host-resolver-rules=") + resolverRules,
                              QStringLiteral("--no-first-run"), QStringLiteral("--disable-gpu"),
                              QStringLiteral("about:blank")};
        if (::geteuid() == 0)
            arguments.prepend(QStringLiteral("--no-sandbox"));
        arguments = more + arguments;
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(HeadlessShell, arguments);
        if (!process_.waitForStarted(Long))
            return false;
        // The browser writes its port, then its path, once it listens.
        QFile active(profile_.filePath(QStringLiteral("DevToolsActivePort")));
        if (!QTest::qWaitFor([&] {
                if (!active.open(QIODevice::ReadOnly))
                    return false;
                const QList<QByteArray> lines = active.readAll().split('\n');
                active.close();
                port_ = lines.value(0).toUShort();
                return port_ != 0 && lines.size() >= 2;
            }, Long))
            return false;
        return true;
    }
    ~HeadlessBrowser() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(Long)) {
                process_.kill();
                process_.waitForFinished(Long);
            }
        }
    }
    // The DevTools address of the browser's first page.
    QString PageSocketUrl() {
        QNetworkAccessManager network;
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(port_))));
        if (!QTest::qWaitFor([&] { return reply->isFinished(); }, Long))
            return {};
        const QJsonArray targets = QJsonDocument::fromJson(reply->readAll()).array();
        reply->deleteLater();
        for (const QJsonValue& target : targets)
            if (target.toObject().value("type") == "page")
                return target.toObject().value("webSocketDebuggerUrl").toString();
        return {};
    }

private:
    QTemporaryDir profile_;
    QProcess process_;
    quint16 port_ = 0;
};

class DevToolsPage {
public:
    DevToolsPage() {
        QObject::connect(&ws_, &QWebSocket::textMessageReceived, [this](const QString& text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            if (message.contains("id"))
                results_[message.value("id").toInt()] = message;
        });
    }
    bool Open(const QString& url) {
        ws_.open(QUrl(url));
        return QTest::qWaitFor([&] { return ws_.state() == QAbstractSocket::ConnectedState; }, Long);
    }
    // Sends a command without waiting for its result; its id.
    int Post(const QString& method, const QJsonObject& params = {}) {
        const int id = nextId_++;
        ws_.sendTextMessage(QString::fromUtf8(
            QJsonDocument(QJsonObject{{"id", id}, {"method", method}, {"params", params}}).toJson(QJsonDocument::Compact)));
        return id;
    }
    QJsonObject Call(const QString& method, const QJsonObject& params = {}) {
        const int id = Post(method, params);
        if (!QTest::qWaitFor([&] { return results_.count(id) > 0; }, Long))
            return {};
        return results_[id].value("result").toObject();
    }
    // The value of a JavaScript expression in the page.
    QJsonValue Evaluate(const QString& expression) {
        return Call(QStringLiteral("Runtime.evaluate"), {{"expression", expression}, {"returnByValue", true}})
            .value("result").toObject().value("value");
    }
    bool WaitFor(const QString& expression) {
        return QTest::qWaitFor([&] { return Evaluate(expression) == QJsonValue(true); }, Long);
    }
    QByteArray Screenshot() {
        return QByteArray::fromBase64(Call(QStringLiteral("Page.captureScreenshot")).value("data").toString().toLatin1());
    }

private:
    QWebSocket ws_;
    int nextId_ = 1;
    std::map<int, QJsonObject> results_;
};

} // namespace sorvan::test
