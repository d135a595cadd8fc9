/*
 * Starts a program detached through QProcess, passing no arguments.
 */
#include "platform/Shell.h"

#include <QProcess>

namespace Platform
{

bool StartProgram(const QString &path, const QString &workingFolder)
{
    return QProcess::startDetached(path, {}, workingFolder);
}

} // namespace Platform
