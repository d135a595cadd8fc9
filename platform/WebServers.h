#pragma once

// Addresses (host[:port]) of the maker's web servers and the headers every request to them carries. The addresses
// are built in, and replaceable through an environment variable so that tests and staging installations can use a
// server of their own.

#include <QString>

namespace Platform
{

// Request headers of every request to the maker's servers.
inline constexpr char kHttpAccept[] = "text/html, */*";
inline constexpr char kHttpUserAgent[] = "Mozilla/3.0 (compatible; Indy Library)";

// The variable's value when it is set and not empty, else the built-in address.
QString ServerAddress(const char *environmentVariable, const QString &builtIn);

// The update server: ZAVO_UPDATE_SERVER, else the built-in host.
QString UpdateServer();

// The help server, with the help and guide pages: ZAVO_HELP_SERVER, else the built-in host.
QString HelpServer();

} // namespace Platform
