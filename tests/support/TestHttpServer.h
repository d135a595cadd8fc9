#pragma once

// A scripted HTTP server on 127.0.0.1 for tests of code that talks to the maker's web servers. It listens on a
// random port from construction on and answers in the test's own thread, so the client under test must wait in an
// event loop, as the platform's HttpClient does. A path without a script gets 404.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

class TestHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Response
    {
        enum Kind
        {
            Answer,      // status line, Content-Length, the body; then the connection is closed
            NeverAnswer, // the request is read and nothing is ever sent
            Close,       // the connection is closed without an answer
        };
        Kind kind = Answer;
        int status = 200;
        QByteArray body;
        int delayMs = 0; // before the answer or the close
        // When above 0, an answer's body goes out trickleBytes at a time with this pause before each piece.
        int trickleMs = 0;
        int trickleBytes = 1;
        bool announceLength = true; // false: no Content-Length, the close ends the body
    };

    struct Request
    {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
    };

    TestHttpServer();
    ~TestHttpServer() override;

    bool IsListening() const;
    quint16 Port() const;
    // "127.0.0.1:<port>", the form of ZAVO_UPDATE_SERVER and ZAVO_HELP_SERVER.
    QString Address() const;

    void SetResponse(const QByteArray &path, const Response &response);
    void SetAnswer(const QByteArray &path, int status, const QByteArray &body);
    void RemoveResponse(const QByteArray &path);

    QList<Request> Requests() const { return requests_; }
    int RequestCount(const QByteArray &path) const;

    // A port on 127.0.0.1 where nothing listens, for connection-refused cases.
    static quint16 ClosedPort();

private:
    void Accept();
    void Read(QTcpSocket *socket);
    void Respond(QTcpSocket *socket, const Response &response);
    void Trickle(QTcpSocket *socket, const Response &response);

    QTcpServer *server_;
    QHash<QByteArray, Response> responses_;
    QHash<QTcpSocket *, QByteArray> pending_;
    QList<Request> requests_;
};

// A port on 127.0.0.1 where a connection is never completed, as behind a firewall that drops the packets: it
// listens with a backlog that one connection of its own fills, and accepts nothing.
class StalledPort
{
public:
    StalledPort();
    ~StalledPort();
    StalledPort(const StalledPort &) = delete;
    StalledPort &operator=(const StalledPort &) = delete;

    // False when this system completes the connection all the same; a test then has nothing to try.
    bool IsStalled() const { return stalled_; }
    QString Address() const;

private:
    int listener_ = -1;
    int filler_ = -1;
    quint16 port_ = 0;
    bool stalled_ = false;
};
