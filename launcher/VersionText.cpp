/*
 * Parses the server's semicolon-terminated version text into three integers and ranks it against
 * BuiltInVersion as no, free or paid update.
 */
#include "launcher/VersionText.h"

#include "core/Helpers.h"

bool ReadVersionText(const QString &text, ProgramVersion &version)
{
    QStringView rest(text);
    int fields[3] = {};
    for (int &field : fields) {
        // Each field needs its own semicolon: "1;2;3" reads 1 and 2, then fails at the third
        // field.
        const qsizetype end = rest.indexOf(QLatin1Char(';'));
        if (end < 0)
            return false;
        const auto value = ParseInt(rest.left(end));
        if (!value)
            return false;
        field = *value;
        rest = rest.mid(end + 1);
    }
    version = {fields[0], fields[1], fields[2]};
    return true;
}

UpdateState UpdateStateFor(const QString &versionText)
{
    ProgramVersion version;
    if (!ReadVersionText(versionText, version))
        return NoUpdate;
    if (version.major != BuiltInVersion.major)
        return PaidUpdate;
    // The comparison wraps like 32-bit signed arithmetic, so a huge minor number can count as older.
    const auto combined = [](const ProgramVersion &v) {
        // Minor and build become one number, e.g. 2.15 gives 2015, so 1.1000 and 2.0 rank the
        // same.
        return static_cast<qint32>(static_cast<quint32>(v.minor) * 1000u + static_cast<quint32>(v.build));
    };
    return combined(version) > combined(BuiltInVersion) ? FreeUpdate : NoUpdate;
}
