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

} // namespace Platform
