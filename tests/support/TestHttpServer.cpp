/*
 * Runs a scripted HTTP server and a stalled port for tests, both on 127.0.0.1. The server listens
 * on a port the system picks. Accept adopts each connection. Read buffers the bytes of each socket
 * until a blank line ends the head, records the request, and looks up the script for that exact
 * path. Respond, or Trickle for a slow body, then writes the answer or only closes the connection.
 * StalledPort works on raw POSIX sockets instead. It fills a listen backlog of zero with one
 * connection of its own, then checks that a second connection never completes.
 */
#include "tests/support/TestHttpServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

QByteArray ReasonPhrase(int status)
{
    // Only these four statuses get their own phrase; any other status, such as 302, goes out as
    // "302 Status".
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

TestHttpServer::TestHttpServer() : server_(new QTcpServer(this))
{
    connect(server_, &QTcpServer::newConnection, this, &TestHttpServer::Accept);
    // Port 0 lets the system choose a free port; if listening fails, IsListening is false and Port
    // returns 0.
    server_->listen(QHostAddress::LocalHost, 0);
}

TestHttpServer::~TestHttpServer() = default;

bool TestHttpServer::IsListening() const
{
    return server_->isListening();
}

quint16 TestHttpServer::Port() const
{
    return server_->serverPort();
}

QString TestHttpServer::Address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(Port());
}

void TestHttpServer::SetResponse(const QByteArray &path, const Response &response)
{
    // A later script for the same path replaces the earlier one; the key must match the request
    // target exactly, query string included.
    responses_.insert(path, response);
}

void TestHttpServer::SetAnswer(const QByteArray &path, int status, const QByteArray &body)
{
    Response response;
    response.status = status;
    response.body = body;
    SetResponse(path, response);
}

void TestHttpServer::RemoveResponse(const QByteArray &path)
{
    responses_.remove(path);
}

int TestHttpServer::RequestCount(const QByteArray &path) const
{
    int count = 0;
    // Every recorded request counts, including ones that were never answered or were closed
    // unanswered.
    for (const Request &request : requests_)
        count += request.path == path ? 1 : 0;
    return count;
}

quint16 TestHttpServer::ClosedPort()
{
    // The probe takes a free port from the system and gives it up again at once, so nothing is
    // listening on the port that is returned.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void TestHttpServer::Accept()
{
    while (QTcpSocket *socket = server_->nextPendingConnection()) {
        // Parented to the server, so a connection that is still open is deleted along with the
        // server.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Drops any half-read head of this socket; deleteLater because the socket is still
            // emitting the signal.
            pending_.remove(socket);
            socket->deleteLater();
        });
    }
}

void TestHttpServer::Read(QTcpSocket *socket)
{
    // operator[] makes an empty buffer on a socket's first read, so heads that arrive in several
    // pieces add up here.
    QByteArray &data = pending_[socket];
    data += socket->readAll();
    const qsizetype end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return;

    // A GET carries no body, so the head is the whole request.
    const QList<QByteArray> lines = data.left(end).split('\n');
    // Any bytes after the blank line are dropped with the head, so the next request on this
    // connection is parsed from a clean buffer.
    data.clear();
    Request request;
    // Lines were split on '\n' alone; trimming removes the trailing '\r'. For example, "GET /a
    // HTTP/1.1" gives method "GET" and path "/a", and value() leaves a missing part empty.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // A line with no colon, or one that starts with a colon, is ignored.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    requests_.append(request);

    Response response;
    response.status = 404;
    // With no script for the path, the default here is an Answer with status 404 and an empty
    // body.
    response = responses_.value(request.path, response);
    // The request stays recorded and the connection stays open until the client closes it.
    if (response.kind == Response::NeverAnswer)
        return;
    // The response is captured by value, so changing the script during the delay does not alter
    // this answer; with the socket as context, the timer call is dropped if the socket goes away
    // first.
    if (response.delayMs > 0)
        QTimer::singleShot(response.delayMs, socket, [this, socket, response] { Respond(socket, response); });
    else
        Respond(socket, response);
}

void TestHttpServer::Respond(QTcpSocket *socket, const Response &response)
{
    // A Close response skips the head and body and goes straight to the disconnect.
    if (response.kind == Response::Answer) {
        // For example, status 301 gives the line "HTTP/1.1 301 Moved Permanently".
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + ReasonPhrase(response.status) +
                          "\r\nContent-Type: application/octet-stream\r\n";
        if (response.announceLength)
            head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        if (response.trickleMs > 0) {
            // Returns early so the connection is closed by Trickle after its last piece, not here.
            Trickle(socket, response);
            return;
        }
        socket->write(response.body);
    }
    // Qt closes the connection only after any pending writes have been sent.
    socket->disconnectFromHost();
}

void TestHttpServer::Trickle(QTcpSocket *socket, const Response &response)
{
    // The timer belongs to the socket, so a client that gives up and closes the connection ends the trickle.
    auto *timer = new QTimer(socket);
    // The counter is shared so that every call of the copied lambda adds to the same total.
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, response, sent] {
        // For example, a 5-byte body with trickleBytes 2 goes out as 2, 2 and 1 bytes on three
        // ticks, then the connection closes; an empty body closes after one pause.
        const QByteArray piece = response.body.mid(*sent, response.trickleBytes);
        socket->write(piece);
        *sent += piece.size();
        if (*sent >= response.body.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    // The first piece also waits one full trickleMs.
    timer->start(response.trickleMs);
}

namespace
{

// A non-blocking connect to 127.0.0.1:port; true when it completed within waitMs.
bool ConnectsWithin(int fd, quint16 port, int waitMs)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // On loopback the connect can finish at once; otherwise a non-blocking socket reports
    // EINPROGRESS.
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return true;
    if (errno != EINPROGRESS)
        return false;
    pollfd waiting{fd, POLLOUT, 0};
    // poll returns 0 on timeout and -1 on error, and both count as not connected.
    if (::poll(&waiting, 1, waitMs) != 1)
        return false;
    int error = 0;
    socklen_t length = sizeof error;
    // Writability alone does not mean success; SO_ERROR says whether the connect failed.
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

} // namespace

StalledPort::StalledPort()
{
    // Any failure below leaves stalled_ false, so IsStalled tells the test to skip.
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0)
        return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // sin_port is left at zero so the system chooses the port, and getsockname reads back which
    // one it chose.
    if (::bind(listener_, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(listener_, 0) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return;
    port_ = ntohs(address.sin_port);

    // The one connection the backlog holds; the system drops every later attempt, and the client retries alone.
    filler_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // The filler is allowed a full second, because its completing is what fills the backlog.
    if (filler_ < 0 || !ConnectsWithin(filler_, port_, 1000))
        return;
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return;
    // Stalled only when the second connection has not completed within 200 ms.
    stalled_ = !ConnectsWithin(probe, port_, 200);
    ::close(probe);
}

StalledPort::~StalledPort()
{
    if (filler_ >= 0)
        ::close(filler_);
    if (listener_ >= 0)
        ::close(listener_);
}

QString StalledPort::Address() const
{
    // The port is 0 when construction failed before the bind.
    return QStringLiteral("127.0.0.1:%1").arg(port_);
}
