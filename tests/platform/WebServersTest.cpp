/*
 * Tests Platform::ServerAddress, which returns the trimmed value of an environment variable when
 * it holds more than white space, and the built-in address otherwise. It also checks that
 * UpdateServer and HelpServer each follow their own variable.
 */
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
    // An unset variable falls back just like a blank one.
    qunsetenv(variable);
    EXPECT_EQ(Platform::ServerAddress(variable, builtIn), builtIn);
}

TEST(WebServersTest, EachServerReadsItsOwnVariable)
{
    const std::pair<const char *, QString (*)()> servers[] = {
        {"ZAVO_UPDATE_SERVER", &Platform::UpdateServer},
        {"ZAVO_HELP_SERVER", &Platform::HelpServer},
    };
    for (const auto &[variable, server] : servers) {
        // Saved first, with isNull telling an unset variable from an empty one, so the test leaves
        // the environment as it found it.
        const QByteArray saved = qgetenv(variable);
        qputenv(variable, "127.0.0.1:1234");
        EXPECT_EQ(server(), QStringLiteral("127.0.0.1:1234")) << variable;
        qunsetenv(variable);
        // Once unset, each falls back to a non-empty built-in address other than the test value.
        EXPECT_FALSE(server().isEmpty()) << variable;
        EXPECT_NE(server(), QStringLiteral("127.0.0.1:1234")) << variable;
        if (!saved.isNull())
            qputenv(variable, saved);
    }
}

} // namespace
