#pragma once

// The version of this release, shared by the launcher (its update check) and the main program (its about dialog).

#include <QString>

struct ProgramVersion
{
    int major = 0;
    int minor = 0;
    int build = 0;
};

struct BuildDate
{
    int day = 0;
    int month = 0;
    int year = 0;
};

inline constexpr ProgramVersion BuiltInVersion{1, 0, 34};
inline constexpr BuildDate BuiltInBuildDate{23, 2, 2016};

// "1.00 (034) z dnia 23-02-2016": minor and build padded with zeros to two and three digits, the date as
// dd-mm-yyyy; a number longer than its width is written in full.
QString VersionCaption(const ProgramVersion &version, const BuildDate &date);
