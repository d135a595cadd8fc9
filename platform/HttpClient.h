#pragma once

// Blocking HTTP GET into memory for the few places that talk to the maker's web servers. A request runs in a local
// event loop that leaves out user input, so windows are repainted but cannot be used while it lasts. Failures are
// reported in the response, never thrown.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace Platform
{

struct HttpResponse
{
    bool ok = false; // a complete answer with a 2xx status
    int status = 0;  // the HTTP status; 0 when no answer came (no connection, time-out before the head)
    QByteArray body; // the answer's body; empty unless ok
    QString error;   // what went wrong, for logs; empty when ok
};

// What one request may take. The deadline bounds the whole request, so a server that keeps sending a byte now and
// then cannot hold it open; with a rate floor the deadline grows by one second for every minBytesPerSecond bytes
// received, so a large download at a decent speed is never cut off. A body above maxBodyBytes (announced or
// received; negative for none) ends the request as failed.
struct HttpLimits
{
    int deadlineMs = 60000;
    qint64 minBytesPerSecond = 0; // 0: the deadline is fixed
    qint64 maxBodyBytes = 16LL * 1024 * 1024;
};

// One client keeps its cookies from request to request. No proxy, no authentication, redirects are not followed
// (a 3xx answer is a failure).
class HttpClient
{
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    void SetAccept(const QByteArray &accept) { accept_ = accept; }
    void SetUserAgent(const QByteArray &userAgent) { userAgent_ = userAgent; }

    // The longest pause without progress (connecting, waiting for the answer, between parts of the body) after
    // which a request is given up. A long download that keeps receiving is never cut off.
    void SetTimeout(int milliseconds) { timeoutMs_ = milliseconds; }

    HttpResponse Get(const QUrl &url, const HttpLimits &limits = HttpLimits());

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
    QByteArray accept_;
    QByteArray userAgent_;
    int timeoutMs_ = 10000;
};

} // namespace Platform
