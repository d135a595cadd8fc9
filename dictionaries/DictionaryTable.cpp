/*
 * Builds the one constant table of dictionaries and the group caption lists. Row turns each
 * dictionary's UTF-8 literals into a DictionaryInfo and works out whether its scan must also check
 * the infix. DictionaryTable keeps the rows in a function-local static that is built on the first
 * call. DictionaryConstants picks a row by the enum's value, so the table's order must match the
 * enum. The three caption lists are built the same way by Captions and keep the order they are
 * written in.
 */
#include "dictionaries/DictionaryTable.h"

namespace
{

// The arguments follow the order of DictionaryInfo's fields, except scanByInfix, which is worked
// out here and not passed. Every literal is decoded as UTF-8 so the Polish captions keep their
// letters.
DictionaryInfo Row(Dictionary dictionary, const char *folder, const char *infix, const char *element,
                   FurtherLeaf furtherLeaf, int rightsBase, const char *deleteSwitch, const char *listCaption,
                   const char *editCaption, const char *deleteQuestion, const char *listClass, const char *editClass)
{
    // Tasks and Actions both live in "dict/task/", so only their scans need the infix ("task" or
    // "acti") to tell the files apart. Every other row owns its folder and gets false.
    const bool sharedFolder = dictionary == Dictionary::Tasks || dictionary == Dictionary::Actions;
    // Braced initialisation follows DictionaryInfo's member order, so a field added there must be
    // added at the same place here.
    return DictionaryInfo{dictionary,
                          QString::fromUtf8(folder),
                          QString::fromUtf8(infix),
                          QString::fromUtf8(element),
                          furtherLeaf,
                          sharedFolder,
                          ListRights{rightsBase},
                          QString::fromUtf8(deleteSwitch),
                          QString::fromUtf8(listCaption),
                          QString::fromUtf8(editCaption),
                          QString::fromUtf8(deleteQuestion),
                          QString::fromUtf8(listClass),
                          QString::fromUtf8(editClass)};
}

// Makes one GroupCaption per pair, in the given order. Duplicate captions or numbers are kept as
// they are.
std::vector<GroupCaption> Captions(std::initializer_list<std::pair<const char *, int>> items)
{
    std::vector<GroupCaption> list;
    for (const auto &[caption, group] : items)
        list.push_back(GroupCaption{QString::fromUtf8(caption), group});
    return list;
}

} // namespace

// Only Group and Task have a leaf name. None, ProfileLeaves and any value outside the enum fall
// out of the switch and give an empty string.
QString DictionaryInfo::FurtherLeafName() const
{
    switch (furtherLeaf) {
    case FurtherLeaf::Group:
        return QStringLiteral("group");
    case FurtherLeaf::Task:
        return QStringLiteral("task");
    case FurtherLeaf::None:
    case FurtherLeaf::ProfileLeaves:
        break;
    }
    return QString();
}

// The static is built once, on the first call, and the returned reference stays valid until the
// program ends. The rows must stay one per enum value, in enum order, because DictionaryConstants
// uses the enum's value as the index.
const std::vector<DictionaryInfo> &DictionaryTable()
{
    using D = Dictionary;
    using L = FurtherLeaf;
    // The rights bases step by 100, from 2000 for competences to 3200 for actions. Profiles sit
    // last to match their enum value, even though their base, 1800, is the lowest.
    static const std::vector<DictionaryInfo> table{
        Row(D::Competences, "dict/comp/", "comp", "competence", L::None, 2000, "competencedelete",
            "Słownik kompetencji", "Edycja kompetencji", "Czy jesteś pewien że chcesz usunąć wybraną kompetencję ?",
            "TTarvolimiaLibraryCompetencesForm", "TTarvolimiaLibraryCompetencesEditForm"),
        Row(D::Roles, "dict/role/", "role", "role", L::None, 2100, "roledelete", "Słownik ról w zadaniu",
            "Edycja danych roli w zadaniu", "Czy jesteś pewien że chcesz usunąć wybraną rolę w zadaniu ?",
            "TTarvolimiaLibraryRoleForm", "TTarvolimiaLibraryRoleEditForm"),
        Row(D::Education, "dict/educ/", "educ", "education", L::None, 2200, "educationdelete",
            "Słownik poziomów wykształcenia formalnego", "Edycja danych poziomu wykształcenia formalnego",
            "Czy jesteś pewien że chcesz usunąć wybrany poziom wykształcenia formalnego ?",
            "TTarvolimiaLibraryEducationForm", "TTarvolimiaLibraryEducationEditForm"),
        Row(D::Tools, "dict/tool/", "tool", "tool", L::None, 2300, "toolsdelete", "Słownik narzędzi i wyposażenia",
            "Edycja danych narzędzi i wysposażenia",
            "Czy jesteś pewien że chcesz usunąć wybrane narzędzie lub wyposażenie ?", "TTarvolimiaLibraryToolsForm",
            "TTarvolimiaLibraryToolsEditForm"),
        Row(D::WorkConditions, "dict/woco/", "woco", "woco", L::None, 2400, "wocodelete",
            "Słownik czynników środowiska pracy", "Edycja czynnika środowiska pracy",
            "Czy jesteś pewien że chcesz usunąć wybrany czynnik środowiska pracy ?", "TTarvolimiaLibraryWoCoForm",
            "TTarvolimiaLibraryWoCoEditForm"),
        Row(D::Learning, "dict/lear/", "lear", "learn", L::None, 2500, "learndelete", "Słownik wymaganych szkoleń",
            "Edycja szkolenia", "Czy jesteś pewien że chcesz usunąć wybrane szkolenie ?", "TTarvolimiaLibraryLearnForm",
            "TTarvolimiaLibraryLearnEditForm"),
        Row(D::Years, "dict/year/", "year", "year", L::None, 2600, "yeardelete",
            "Słownik wymaganego doświadczenia w latach", "Edycja doświadczenia w latach",
            "Czy jesteś pewien że chcesz usunąć wybrane wymagane doświedczenie w latach ?",
            "TTarvolimiaLibraryYearForm", "TTarvolimiaLibraryYearEditForm"),
        Row(D::Specialisations, "dict/spec/", "spec", "spec", L::Group, 2700, "specdelete",
            "Słownik wymaganego kierunku/specjalności wykształcenia formalnego",
            "Edycja kierunku/specjalności wykształcenia formalnego",
            "Czy jesteś pewien że chcesz usunąć wybrany kierunek/specjalność ?", "TTarvolimiaLibrarySpecForm",
            "TTarvolimiaLibrarySpecEditForm"),
        Row(D::Certificates, "dict/cert/", "cert", "cert", L::None, 2800, "certdelete",
            "Słownik wymaganych certyfikatów/uprawnień formalnych", "Edycja certyfikatu/uprawnienia formalnego",
            "Czy jesteś pewien że chcesz usunąć wybrany certyfikat/uprawnienie formalne ?",
            "TTarvolimiaLibraryCertForm", "TTarvolimiaLibraryCertEditForm"),
        Row(D::Events, "dict/even/", "even", "event", L::None, 2900, "eventdelete", "Słownik kluczowych sytuacji",
            "Edycja kluczowej sytuacji", "Czy jesteś pewien że chcesz usunąć wybraną kluczową sytuację ?",
            "TTarvolimiaLibraryEventForm", "TTarvolimiaLibraryEventEditForm"),
        Row(D::Kpis, "dict/wkpi/", "wkpi", "wkpi", L::Group, 3000, "wkpidelete",
            "Słownik kluczowych wskaźników efektywności", "Edycja kluczowego wskaźnika efektywności",
            "Czy jesteś pewien że chcesz usunąć wybrany kluczowy wskaźnik efektywności ?", "TTarvolimiaLibraryWkpiForm",
            "TTarvolimiaLibraryWkpiEditForm"),
        Row(D::Tasks, "dict/task/", "task", "task", L::Group, 3100, "taskdelete", "Słownik zadań", "Edycja zadania",
            "Czy jesteś pewien że chcesz usunąć wybrane zadanie ?", "TTarvolimiaLibraryTaskForm",
            "TTarvolimiaLibraryTaskEditForm"),
        Row(D::Actions, "dict/task/", "acti", "action", L::Task, 3200, "actiondelete", "Słownik czynności w zadaniu",
            "Edycja czynności w zadaniu", "Czy jesteś pewien że chcesz usunąć wybraną czynność w zadaniu ?",
            "TTarvolimiaLibraryActionForm", "TTarvolimiaLibraryActionEditForm"),
        Row(D::Profiles, "prof/", "prof", "profil", L::ProfileLeaves, 1800, "profildelete",
            "Słownik profili kompetencyjnych", "Edycja danych profilu kompetencyjnego",
            "Czy jesteś pewien że chcesz usunąć wybrany profil kompetencyjny ?", "TTarvolimiaProfilForm",
            "TTarvolimiaProfilEditForm"),
    };
    return table;
}

// There is no range check, so the value must be one of the enum's. For example, Dictionary::Kpis
// (value 10) reads the eleventh row, the "dict/wkpi/" one.
const DictionaryInfo &DictionaryConstants(Dictionary dictionary)
{
    return DictionaryTable()[static_cast<std::size_t>(dictionary)];
}

// Built once on the first call, like the table. The vector's order is the drop-down order. Two
// captions map to one group number, so a number alone does not identify a caption.
const std::vector<GroupCaption> &SpecialisationGroups()
{
    static const std::vector<GroupCaption> list = Captions({
        {"Wykształcenie wyższe", 1},
        {"Wykształcenie średnie", 2},
        {"Wykształcenie zawodowe", 2},
    });
    return list;
}

// Ten areas numbered 1 to 10 in the order listed, so here a caption's position plus one equals its
// stored number.
const std::vector<GroupCaption> &KpiAreas()
{
    static const std::vector<GroupCaption> list = Captions({
        {"Sprzedaż/wsparcie sprzedaży", 1},
        {"Produkcja/świadczenie usług", 2},
        {"Utrzymanie ruchu/infrastruktury", 3},
        {"Zaopatrzenie materiałowe", 4},
        {"Zarządzanie zasobami materialnymi i/lub niematerialnymi", 5},
        {"Zarządzanie zasobami ludzkimi", 6},
        {"Administrowanie zasobami materialnymi i/lub niematerialnymi", 7},
        {"Administrowanie zasobami ludzkimi", 8},
        {"Badania i rozwój", 9},
        {"Marketing i PR (bez sprzedaży)", 10},
    });
    return list;
}

// Twenty-five items numbered 1 to 25 in list order, each number appearing once. Only a caption
// repeats.
const std::vector<GroupCaption> &TaskGroups()
{
    // Group 25 holds the marketing tasks but shows the caption of group 24 until it is given one of its own.
    static const std::vector<GroupCaption> list = Captions({
        {"Zarządzanie finansami", 1},
        {"Controlling/rachunkowość menedżerska", 2},
        {"Księgowość", 3},
        {"Administrowanie sprawami kadrowymi", 4},
        {"Zarządzanie zasobami ludzkimi", 5},
        {"Zarządzanie strategiczne", 6},
        {"Zadania ogólnofirmowe", 7},
        {"Zarządzanie projektami", 8},
        {"Zarządzanie procesami", 9},
        {"Windykacja należności", 10},
        {"Zarządzanie i administrowanie zasobami materialnymi i niematerialnymi", 11},
        {"Wsparcie zarządzania przedsiębiorstwem", 12},
        {"Sprzedaż hurtowa i pomiędzy firmami", 13},
        {"Realizacja produkcji i świadczenia usług", 14},
        {"Sprzedaż detaliczna i obsługa klienta", 15},
        {"Zaopatrzenie i magazynowanie", 16},
        {"Zasoby IT i teleinformatyka", 17},
        {"Zarządzanie Łańcuchem Dostaw", 18},
        {"Transport i logistyka", 19},
        {"Utrzymanie ruchu", 20},
        {"Rozwój i wdrażanie produktów i procesów", 21},
        {"Zapewnienie jakości", 22},
        {"Bezpieczeństwo i Higiena Pracy", 23},
        {"Zarządzanie zespołem", 24},
        {"Zarządzanie zespołem", 25},
    });
    return list;
}
