#include "tests/support/StubProgram.h"

#include <QFile>

StubProgram::StubProgram(const QString &name, const QByteArray &script) : savedPath_(qgetenv("PATH"))
{
    if (!folder_.isValid())
        return;
    QFile file(folder_.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + script + '\n') < 0)
        return;
    file.close();
    if (!file.setPermissions(file.permissions() | QFile::ExeOwner))
        return;
    qputenv("PATH", QFile::encodeName(folder_.path()) + (savedPath_.isEmpty() ? QByteArray() : ':' + savedPath_));
    ready_ = true;
}

StubProgram::~StubProgram()
{
    if (ready_)
        qputenv("PATH", savedPath_);
}
