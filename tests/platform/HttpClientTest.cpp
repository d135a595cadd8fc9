/*
 * Tests Platform::HttpClient::Get against a local TestHttpServer whose answer each test sets per
 * path. The checks cover the body and status on success, the headers the client sends, failures
 * for error statuses and for no answer at all, and the idle time-out. They also cover reuse of one
 * client and the deadline, rate floor and body-size limits passed in HttpLimits. A failed response
 * has ok false, an empty body and a non-empty error. Its status stays 0 when no HTTP answer
 * arrived.
 */
#include "platform/HttpClient.h"

#include "tests/support/TestHttpServer.h"

#include <QElapsedTimer>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

class HttpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test needs the server, and a failure here stops the test before anything is sent.
        ASSERT_TRUE(server.IsListening());
        client.SetAccept("text/html, */*");
        client.SetUserAgent("Agent/1.0 (test)");
        // A short time-out keeps the cases that get no answer quick.
        client.SetTimeout(400);
    }

    // The path is appended directly after host and port, so it must begin with a slash.
    QUrl Url(const char *path) const { return QUrl(QStringLiteral("http://") + server.Address() + path); }

    TestHttpServer server;
    Platform::HttpClient client;
};

TEST_F(HttpClientTest, GetReturnsTheBodyAndSendsTheHeaders)
{
    server.SetAnswer("/a/b.txt", 200, "1;0;35;");
    const Platform::HttpResponse response = client.Get(Url("/a/b.txt"));
    EXPECT_TRUE(response.ok) << response.error.toStdString();
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "1;0;35;");
    EXPECT_TRUE(response.error.isEmpty());

    ASSERT_EQ(server.Requests().size(), 1);
    const TestHttpServer::Request request = server.Requests().first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/a/b.txt");
    EXPECT_EQ(request.headers.value("accept"), "text/html, */*");
    EXPECT_EQ(request.headers.value("user-agent"), "Agent/1.0 (test)");
}

TEST_F(HttpClientTest, EmptyAndLargeBodies)
{
    const QByteArray large(10LL * 1024 * 1024, 'x');
    server.SetAnswer("/empty", 200, QByteArray());
    server.SetAnswer("/large", 200, large);

    const Platform::HttpResponse empty = client.Get(Url("/empty"));
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.body.isEmpty());

    const Platform::HttpResponse big = client.Get(Url("/large"));
    EXPECT_TRUE(big.ok) << big.error.toStdString();
    EXPECT_EQ(big.body.size(), large.size());
    EXPECT_EQ(big.body, large);
}

TEST_F(HttpClientTest, ErrorStatusesAreFailuresWithTheirStatus)
{
    // A redirect is not followed: the client asks for exactly the address it was given.
    for (const int status : {404, 500, 301}) {
        server.SetAnswer("/file", status, "1;0;35;");
        const Platform::HttpResponse response = client.Get(Url("/file"));
        EXPECT_FALSE(response.ok) << status;
        EXPECT_EQ(response.status, status);
        // The server did send a body, but a failed response carries none.
        EXPECT_TRUE(response.body.isEmpty()) << status;
        EXPECT_FALSE(response.error.isEmpty()) << status;
    }
}

TEST_F(HttpClientTest, NoAnswerIsAFailureWithoutStatus)
{
    TestHttpServer::Response never;
    never.kind = TestHttpServer::Response::NeverAnswer;
    server.SetResponse("/never", never);
    TestHttpServer::Response close;
    close.kind = TestHttpServer::Response::Close;
    server.SetResponse("/close", close);

    struct Case
    {
        const char *name;
        QUrl url;
    };
    const Case cases[] = {
        {"server that never answers", Url("/never")},
        {"connection closed without an answer", Url("/close")},
        {"closed port", QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(TestHttpServer::ClosedPort()))},
        {"no host", QUrl(QStringLiteral("http:///x"))},
        {"not an address", QUrl(QStringLiteral("http://exa mple/x"))},
    };
    for (const Case &c : cases) {
        QElapsedTimer elapsed;
        elapsed.start();
        const Platform::HttpResponse response = client.Get(c.url);
        EXPECT_FALSE(response.ok) << c.name;
        EXPECT_EQ(response.status, 0) << c.name;
        EXPECT_TRUE(response.body.isEmpty()) << c.name;
        EXPECT_FALSE(response.error.isEmpty()) << c.name;
        // Never a hang: the time-out ends even a request the server keeps open.
        EXPECT_LT(elapsed.elapsed(), 5000) << c.name;
    }
}

TEST_F(HttpClientTest, TheTimeOutCountsPausesNotTheWholeRequest)
{
    // Longer than the 100 ms pause and shorter than the 2500 ms one, so only the second request
    // times out.
    client.SetTimeout(800);
    TestHttpServer::Response slow;
    slow.body = "late";
    slow.delayMs = 100;
    server.SetResponse("/slow", slow);
    // The same answer with a longer delay, under another path.
    slow.delayMs = 2500;
    server.SetResponse("/too-slow", slow);

    const Platform::HttpResponse inTime = client.Get(Url("/slow"));
    EXPECT_TRUE(inTime.ok) << inTime.error.toStdString();
    EXPECT_EQ(inTime.body, "late");

    const Platform::HttpResponse late = client.Get(Url("/too-slow"));
    EXPECT_FALSE(late.ok);
    EXPECT_EQ(late.status, 0);
}

TEST_F(HttpClientTest, OneClientServesRequestsOneAfterAnother)
{
    server.SetAnswer("/1", 200, "one");
    // A failure in the middle must not spoil the client for the request after it.
    server.SetAnswer("/2", 404, "");
    server.SetAnswer("/3", 200, "three");
    EXPECT_EQ(client.Get(Url("/1")).body, "one");
    EXPECT_FALSE(client.Get(Url("/2")).ok);
    EXPECT_EQ(client.Get(Url("/3")).body, "three");
    // Exactly one request per Get, none repeated.
    EXPECT_EQ(server.Requests().size(), 3);
}

// The deadline bounds the whole request; a rate floor stretches it only for a download that keeps a decent speed.
TEST_F(HttpClientTest, TheDeadlineEndsATricklingAnswer)
{
    struct Case
    {
        const char *name;
        qsizetype size;
        int trickleMs;
        int trickleBytes;
        int deadlineMs;
        qint64 minBytesPerSecond;
        bool ok;
    };
    // In case 3, 1000 bytes every 30 ms is about 33000 bytes per second, above the 4000 floor. Its
    // 30000 bytes take about 900 ms, outlast the 300 ms deadline and still succeed. In case 4, one
    // byte every 50 ms is 20 bytes per second, below the floor, so the 600 ms deadline holds.
    const Case cases[] = {
        {"a byte every 50 ms past the deadline", 1000, 50, 1, 800, 0, false},
        {"a short trickle within the deadline", 10, 20, 1, 3000, 0, true},
        {"a steady download past the base deadline above the floor", 30000, 30, 1000, 300, 4000, true},
        {"a trickle below the floor", 1000, 50, 1, 600, 4000, false},
    };
    for (const Case &c : cases) {
        TestHttpServer::Response trickle;
        trickle.body = QByteArray(c.size, 'v');
        trickle.trickleMs = c.trickleMs;
        trickle.trickleBytes = c.trickleBytes;
        server.SetResponse("/trickle", trickle);
        Platform::HttpLimits limits;
        limits.deadlineMs = c.deadlineMs;
        limits.minBytesPerSecond = c.minBytesPerSecond;

        QElapsedTimer elapsed;
        elapsed.start();
        const Platform::HttpResponse response = client.Get(Url("/trickle"), limits);
        EXPECT_EQ(response.ok, c.ok) << c.name << ": " << response.error.toStdString();
        EXPECT_EQ(response.body.size(), c.ok ? c.size : 0) << c.name;
        // For the first case the bound is 1000 * 50 / 1 / 2 = 25000 ms, half the time the whole
        // trickle would take.
        if (!c.ok) {
            // Well before the trickle would have ended.
            EXPECT_LT(elapsed.elapsed(), c.size * c.trickleMs / c.trickleBytes / 2) << c.name;
        }
    }
}

TEST_F(HttpClientTest, ABodyAboveTheLimitIsAFailure)
{
    struct Case
    {
        const char *name;
        qsizetype size;
        bool announced;
        qint64 limit;
        bool ok;
    };
    // 64 KiB is 65536 bytes. One byte more fails whether the length is announced or not, while
    // exactly 65536 passes.
    const Case cases[] = {
        {"announced above the limit", 64LL * 1024 + 1, true, 64LL * 1024, false},
        {"exactly the limit", 64LL * 1024, true, 64LL * 1024, true},
        {"unannounced above the limit", 64LL * 1024 + 1, false, 64LL * 1024, false},
        {"unannounced within the limit", 1000, false, 64LL * 1024, true},
        {"ten megabytes against a small limit", 10LL * 1024 * 1024, true, 1024, false},
        {"no limit", 3LL * 1024 * 1024, false, -1, true},
    };
    for (const Case &c : cases) {
        TestHttpServer::Response answer;
        answer.body = QByteArray(c.size, 'b');
        // Decides whether the server tells the body length in advance; the limit must hold either
        // way.
        answer.announceLength = c.announced;
        server.SetResponse("/body", answer);
        Platform::HttpLimits limits;
        limits.maxBodyBytes = c.limit;
        const Platform::HttpResponse response = client.Get(Url("/body"), limits);
        EXPECT_EQ(response.ok, c.ok) << c.name << ": " << response.error.toStdString();
        EXPECT_EQ(response.body.size(), c.ok ? c.size : 0) << c.name;
        // The error text is empty exactly when the response is ok.
        EXPECT_EQ(response.error.isEmpty(), c.ok) << c.name;
    }
}

} // namespace
