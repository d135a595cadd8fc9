/*
 * Runs each GET in a local event loop guarded by two single-shot timers: an idle timer restarted
 * on every progress signal, and a deadline timer that re-arms itself with time earned from the
 * bytes received. The first cause to stop aborts the reply. Afterwards the cut, the network error,
 * the status and the body size are checked in that order.
 */
#include "platform/HttpClient.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <limits>

namespace Platform
{

HttpClient::HttpClient() : manager_(std::make_unique<QNetworkAccessManager>())
{
    // Requests go straight to the server, whatever proxy the system configures.
    manager_->setProxy(QNetworkProxy::NoProxy);
}

HttpClient::~HttpClient() = default;

HttpResponse HttpClient::Get(const QUrl &url, const HttpLimits &limits)
{
    HttpResponse response;
    // A relative or malformed address fails before any network activity, with status 0.
    if (!url.isValid() || url.host().isEmpty()) {
        response.error = QStringLiteral("Invalid address: ") + url.toString();
        return response;
    }

    QNetworkRequest request(url);
    // A 3xx answer then reaches the status check below and fails instead of being followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!accept_.isEmpty())
        request.setRawHeader("Accept", accept_);
    if (!userAgent_.isEmpty())
        request.setRawHeader("User-Agent", userAgent_);

    enum class Cut
    {
        None,
        Idle,
        Deadline,
        TooLarge,
    };
    Cut cut = Cut::None;
    qint64 received = 0;
    QElapsedTimer elapsed;
    elapsed.start();

    std::unique_ptr<QNetworkReply> reply(manager_->get(request));
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    QTimer deadline;
    deadline.setSingleShot(true);
    // Only the first cause is recorded; abort() emits finished, which quits the loop, and later
    // signals find cut already set.
    const auto stop = [&cut, &reply](Cut why) {
        if (cut != Cut::None)
            return;
        cut = why;
        reply->abort();
    };
    const auto tooLarge = [&limits](qint64 size) { return limits.maxBodyBytes >= 0 && size > limits.maxBodyBytes; };

    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A Content-Length above the limit stops the request before the body arrives.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && tooLarge(length.toLongLong()))
            stop(Cut::TooLarge);
    });
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 bytesReceived, qint64 total) {
        received = bytesReceived;
        // total is -1 when no length is known, so it never trips the limit; idle.start() reuses
        // the interval set before the loop.
        if (tooLarge(bytesReceived) || tooLarge(total))
            stop(Cut::TooLarge);
        else
            idle.start();
    });
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] { stop(Cut::Idle); });
    // The time allowed grows with what has arrived, so the timer is checked and set again for the rest.
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        // E.g. deadline 60000 ms, 16384 bytes/s and 1638400 bytes after 70000 ms: earned 100000,
        // left 90000, so the timer is set again for 90 s.
        const qint64 earned = limits.minBytesPerSecond > 0 ? received * 1000 / limits.minBytesPerSecond : 0;
        const qint64 left = limits.deadlineMs + earned - elapsed.elapsed();
        if (left <= 0)
            stop(Cut::Deadline);
        else
            deadline.start(static_cast<int>(qMin<qint64>(left, std::numeric_limits<int>::max())));
    });
    // A reply finished at once skips the loop and both timers.
    if (!reply->isFinished()) {
        idle.start(timeoutMs_);
        deadline.start(qMax(0, limits.deadlineMs));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    idle.stop();
    deadline.stop();

    // Read even for a cut request, so a head that arrived still shows its status.
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    switch (cut) {
    case Cut::Idle:
        response.error = QStringLiteral("No progress for %1 ms").arg(timeoutMs_);
        return response;
    case Cut::Deadline:
        response.error =
            QStringLiteral("Not done within the deadline (%1 bytes after %2 ms)").arg(received).arg(elapsed.elapsed());
        return response;
    case Cut::TooLarge:
        response.error = QStringLiteral("Body larger than %1 bytes").arg(limits.maxBodyBytes);
        return response;
    case Cut::None:
        break;
    }
    if (reply->error() != QNetworkReply::NoError) {
        response.error = reply->errorString();
    } else if (response.status < 200 || response.status > 299) {
        response.error = QStringLiteral("HTTP status %1").arg(response.status);
    } else {
        response.body = reply->readAll();
        // The final size is checked as well, so a body over the limit never counts as ok, whatever
        // the signals reported.
        if (tooLarge(response.body.size())) {
            response.body.clear();
            response.error = QStringLiteral("Body larger than %1 bytes").arg(limits.maxBodyBytes);
        } else {
            response.ok = true;
        }
    }
    return response;
}

} // namespace Platform
