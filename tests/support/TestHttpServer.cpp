#include "tests/support/TestHttpServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace
{

QByteArray ReasonPhrase(int status)
{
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

TestHttpServer::TestHttpServer() : m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &TestHttpServer::Accept);
    m_server->listen(QHostAddress::LocalHost, 0);
}

TestHttpServer::~TestHttpServer() = default;

bool TestHttpServer::IsListening() const
{
    return m_server->isListening();
}

quint16 TestHttpServer::Port() const
{
    return m_server->serverPort();
}

QString TestHttpServer::Address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(Port());
}

void TestHttpServer::SetResponse(const QByteArray &path, const Response &response)
{
    m_responses.insert(path, response);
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
    m_responses.remove(path);
}

int TestHttpServer::RequestCount(const QByteArray &path) const
{
    int count = 0;
    for (const Request &request : m_requests)
        count += request.path == path ? 1 : 0;
    return count;
}

quint16 TestHttpServer::ClosedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void TestHttpServer::Accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void TestHttpServer::Read(QTcpSocket *socket)
{
    QByteArray &data = m_pending[socket];
    data += socket->readAll();
    const qsizetype end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return;

    // A GET carries no body, so the head is the whole request.
    const QList<QByteArray> lines = data.left(end).split('\n');
    data.clear();
    Request request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    m_requests.append(request);

    Response response;
    response.status = 404;
    response = m_responses.value(request.path, response);
    if (response.kind == Response::NeverAnswer)
        return;
    if (response.delayMs > 0)
        QTimer::singleShot(response.delayMs, socket, [this, socket, response] { Respond(socket, response); });
    else
        Respond(socket, response);
}

void TestHttpServer::Respond(QTcpSocket *socket, const Response &response)
{
    if (response.kind == Response::Answer) {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + ReasonPhrase(response.status) +
                          "\r\nContent-Type: application/octet-stream\r\n";
        if (response.announceLength)
            head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        if (response.trickleMs > 0) {
            Trickle(socket, response);
            return;
        }
        socket->write(response.body);
    }
    socket->disconnectFromHost();
}

void TestHttpServer::Trickle(QTcpSocket *socket, const Response &response)
{
    // The timer belongs to the socket, so a client that gives up and closes the connection ends the trickle.
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, response, sent] {
        const QByteArray piece = response.body.mid(*sent, response.trickleBytes);
        socket->write(piece);
        *sent += piece.size();
        if (*sent >= response.body.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(response.trickleMs);
}
