/*
 * Maps a dictionary to a newly made instance of its named list window. The caller owns the window
 * through the returned pointer.
 */
#include "dictionaries/DictionaryWindows.h"

#include "dictionaries/TarvolimiaLibraryCertCode.h"
#include "dictionaries/TarvolimiaLibraryCompetencesCode.h"
#include "dictionaries/TarvolimiaLibraryEducationCode.h"
#include "dictionaries/TarvolimiaLibraryEventCode.h"
#include "dictionaries/TarvolimiaLibraryLearnCode.h"
#include "dictionaries/TarvolimiaLibraryRoleCode.h"
#include "dictionaries/TarvolimiaLibrarySpecCode.h"
#include "dictionaries/TarvolimiaLibraryTaskCode.h"
#include "dictionaries/TarvolimiaLibraryToolsCode.h"
#include "dictionaries/TarvolimiaLibraryWkpiCode.h"
#include "dictionaries/TarvolimiaLibraryWoCoCode.h"
#include "dictionaries/TarvolimiaLibraryYearCode.h"

// Twelve rows get a window. Actions, Profiles and any value outside the enum reach the final
// return and give null, so callers must check the pointer before using it.
std::unique_ptr<DictionaryListForm> CreateDictionaryListForm(Dictionary dictionary)
{
    // Every enum value has a case and there is no default. A value added to Dictionary without a
    // case here therefore falls through to null, not to another dictionary's window.
    switch (dictionary) {
    case Dictionary::Competences:
        return std::make_unique<TTarvolimiaLibraryCompetencesForm>();
    case Dictionary::Roles:
        return std::make_unique<TTarvolimiaLibraryRoleForm>();
    case Dictionary::Education:
        return std::make_unique<TTarvolimiaLibraryEducationForm>();
    case Dictionary::Tools:
        return std::make_unique<TTarvolimiaLibraryToolsForm>();
    case Dictionary::WorkConditions:
        return std::make_unique<TTarvolimiaLibraryWoCoForm>();
    case Dictionary::Learning:
        return std::make_unique<TTarvolimiaLibraryLearnForm>();
    case Dictionary::Years:
        return std::make_unique<TTarvolimiaLibraryYearForm>();
    case Dictionary::Certificates:
        return std::make_unique<TTarvolimiaLibraryCertForm>();
    case Dictionary::Events:
        return std::make_unique<TTarvolimiaLibraryEventForm>();
    case Dictionary::Specialisations:
        return std::make_unique<TTarvolimiaLibrarySpecForm>();
    case Dictionary::Kpis:
        return std::make_unique<TTarvolimiaLibraryWkpiForm>();
    case Dictionary::Tasks:
        return std::make_unique<TTarvolimiaLibraryTaskForm>();
    case Dictionary::Actions:
    case Dictionary::Profiles:
        break;
    }
    return nullptr;
}
