#include "platform/HttpClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace Platform
{

HttpClient::HttpClient() : m_manager(std::make_unique<QNetworkAccessManager>())
{
    m_manager->setProxy(QNetworkProxy::NoProxy);
}

HttpClient::~HttpClient() = default;

HttpResponse HttpClient::Get(const QUrl &url)
{
    HttpResponse response;
    if (!url.isValid() || url.host().isEmpty()) {
        response.error = QStringLiteral("Invalid address: ") + url.toString();
        return response;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!m_accept.isEmpty())
        request.setRawHeader("Accept", m_accept);
    if (!m_userAgent.isEmpty())
        request.setRawHeader("User-Agent", m_userAgent);

    std::unique_ptr<QNetworkReply> reply(m_manager->get(request));
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &idle, [&idle] { idle.start(); });
    QObject::connect(&idle, &QTimer::timeout, reply.get(), [&timedOut, &reply] {
        timedOut = true;
        reply->abort();
    });
    if (!reply->isFinished()) {
        idle.start(m_timeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    idle.stop();

    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (timedOut) {
        response.error = QStringLiteral("No progress for %1 ms").arg(m_timeoutMs);
    } else if (reply->error() != QNetworkReply::NoError) {
        response.error = reply->errorString();
    } else if (response.status < 200 || response.status > 299) {
        response.error = QStringLiteral("HTTP status %1").arg(response.status);
    } else {
        response.ok = true;
        response.body = reply->readAll();
    }
    return response;
}

} // namespace Platform
