#include "platform/WebServers.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

TEST(WebServersTest, TheEnvironmentReplacesTheBuiltInAddress)
{
    const char *variable = "ZAVO_TEST_SERVER";
    const QString builtIn = QStringLiteral("www.example.pl");
    const std::pair<const char *, const char *> cases[] = {
        {"127.0.0.1:8080", "127.0.0.1:8080"},
        {"  host.example  ", "host.example"},
        {"", "www.example.pl"},
        {"   ", "www.example.pl"},
    };
    for (const auto &[value, expected] : cases) {
        qputenv(variable, value);
        EXPECT_EQ(Platform::ServerAddress(variable, builtIn), QString::fromUtf8(expected)) << value;
    }
    qunsetenv(variable);
    EXPECT_EQ(Platform::ServerAddress(variable, builtIn), builtIn);
}

TEST(WebServersTest, UpdateServerReadsItsVariable)
{
    const QByteArray saved = qgetenv("ZAVO_UPDATE_SERVER");
    qputenv("ZAVO_UPDATE_SERVER", "127.0.0.1:1234");
    EXPECT_EQ(Platform::UpdateServer(), QStringLiteral("127.0.0.1:1234"));
    qunsetenv("ZAVO_UPDATE_SERVER");
    EXPECT_FALSE(Platform::UpdateServer().isEmpty());
    if (!saved.isNull())
        qputenv("ZAVO_UPDATE_SERVER", saved);
}

} // namespace
