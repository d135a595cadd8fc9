/*
 * Each server address comes from its environment variable, trimmed, or from the built-in host when
 * the variable is unset or blank.
 */
#include "platform/WebServers.h"

namespace Platform
{

QString ServerAddress(const char *environmentVariable, const QString &builtIn)
{
    const QString value = qEnvironmentVariable(environmentVariable).trimmed();
    return value.isEmpty() ? builtIn : value;
}

QString UpdateServer()
{
    return ServerAddress("ZAVO_UPDATE_SERVER", QStringLiteral("aktualizacje.zumt.pl"));
}

QString HelpServer()
{
    return ServerAddress("ZAVO_HELP_SERVER", QStringLiteral("pomoc.zumt.pl"));
}

} // namespace Platform
