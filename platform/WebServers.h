#pragma once

// Addresses (host[:port]) of the maker's web servers: built in, and replaceable through an environment variable so
// that tests and staging installations can use a server of their own.

#include <QString>

namespace Platform
{

// The variable's value when it is set and not empty, else the built-in address.
QString ServerAddress(const char *environmentVariable, const QString &builtIn);

// The update server: ZAVO_UPDATE_SERVER, else the built-in host.
QString UpdateServer();

} // namespace Platform
