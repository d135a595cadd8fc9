/*
 * Holds the built-in flat lists of the default contents, each behind its own accessor. Every
 * accessor keeps its list in a function-local static const that is built on the first call and
 * lives until the program ends, so callers get a reference they may keep. The entries are pointers
 * to string literals with static storage, not copies of the text. The accessors share no state and
 * may be called in any order.
 */
#include "dictionaries/DefaultContents.h"

namespace DefaultContents
{

const TextList &Competences()
{
    // There are 44 entries. All but the last stand in alphabetical order, and the last follows the
    // run that starts with "Zarządzanie", so code that needs sorted order cannot take it from this
    // list.
    static const TextList list{
        "Budowanie relacji",
        "Coaching",
        "Dążenie do rezultatów",
        "Delegowanie",
        "Dzielenie się wiedzą i doświadczeniem",
        "Elastyczność",
        "Gotowość do uczenia się",
        "Innowacyjność",
        "Kierowanie pracą innych",
        "Komunikacja pisemna",
        "Komunikatywność",
        "Kontrola menedżerska",
        "Kultura osobista",
        "Motywowanie",
        "Myślenie analityczne",
        "Myślenie strategiczne",
        "Negocjowanie",
        "Obsługa klienta",
        "Ocena i rozwój podwładnych",
        "Organizacja pracy własnej",
        "Organizowanie",
        "Orientacja na klienta",
        "Planowanie",
        "Podejmowanie decyzji",
        "Proces sprzedaży",
        "Przedsiębiorczość",
        "Przywództwo",
        "Radzenie sobie ze stresem",
        "Rozwiązywanie konfliktów",
        "Rozwiązywanie problemów",
        "Samodzielność",
        "Sumienność/rzetelność",
        "Wiedza zawodowa",
        "Współpraca w zespole",
        "Współpraca wewnątrzfirmowa",
        "Zarządzanie informacjami",
        "Zarządzanie kryzysowe",
        "Zarządzanie procesami",
        "Zarządzanie projektami",
        "Zarządzanie przez cele",
        "Zarządzanie zespołem",
        "Zarządzanie zmianą",
        "Znajomość i stosowanie procedur",
        "Analizowanie",
    };
    // Later calls skip the initializer and hand back the same object. C++ runs the initialization
    // once, even when several threads make the first call at the same moment.
    return list;
}

const std::vector<Role> &Roles()
{
    // There are three roles. Each pairs the name shown with the note that explains it. Both
    // members are set from literals, so neither pointer is null in any entry.
    static const std::vector<Role> list{
        {"Wykonawca", "Samodzielna realizacja całego zadania i odpowiedzialność za efekty działania"},
        {"Współpracownik", "współpraca z innymi w realizacji, odpowiedzialność tylko za swoje działania, bez "
                           "ponoszenia odpowiedzialności za działania innych osób"},
        {"Koordynator",
         "Współpraca z innymi w realizacji, odpowiedzialność za swoje działania oraz działania innych w zadaniu"},
    };
    return list;
}

const TextList &Education()
{
    // There are six levels: a first "no matter" entry, then the levels from lowest to highest.
    // Texts are UTF-8 bytes, so a length in bytes can exceed the length in letters: "Średnie" has
    // 7 letters but 8 bytes, because "Ś" takes two.
    static const TextList list{
        "Bez znaczenia", "Podstawowe", "Zawodowe", "Średnie", "Wyższe", "Podyplomowe",
    };
    return list;
}

const TextList &Tools()
{
    // There are 16 entries, kept in the order written. Owning an item and having access to it are
    // listed as separate entries.
    static const TextList list{
        "Komputer stacjonarny",
        "Komputer przenośny",
        "Auto służbowe",
        "Dostęp do auta służbowego",
        "Dostęp do komputera stacjonarnego",
        "Dostęp do komputera przenośnego",
        "Telefon komórkowy",
        "Zainstalowane na komputerze oprogramowanie specjalistyczne",
        "Dostęp do oprogramowania specjalistycznego",
        "Zestaw narzędzi mechanicznych",
        "Zestaw narzędzi elektromechanicznych",
        "Zestaw urządzeń pomiarowych",
        "Dostęp do wewnątrzfirmowych baz danych",
        "Dostęp do zewnętrznych baz danych",
        "Przypisane miejsce/stanowisko do pracy",
        "Dostęp do miejsca/stanowiska pracy",
    };
    return list;
}

const TextList &WorkConditions()
{
    // There are 20 entries, with the joined text counted once. Each entry is a whole condition, so
    // code working with these texts handles complete texts, not fragments.
    static const TextList list{
        "Praca biurowa",
        "Częste podróże służbowe",
        "Praca w hałasie",
        "Narażenie na wibracje",
        "Praca w mikroklimacie zimnym",
        "Praca w mikroklimacie gorącym",
        "Praca w głębokich wykopach",
        "Praca na wysokości",
        "Praca zmianowa",
        "Kontakt z odczynnikami chemicznymi",
        "Praca w pobliżu poruszających się maszyn i urządzeń",
        "Praca w pobliżu ruchomych/wirujących części maszyn i ich oprzyrządowania",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text, split at the column limit
        "Praca przy urządzeniach lub nośnikach energii generujących wysokie temperatury, ciśnienia, napięcie "
        "elektryczne",
        "Praca z substancjami łatwopalnymi lub wybuchowymi",
        "Praca w pobliżu urządzeń elektrycznych",
        "Praca przy sztucznym oświetleniu",
        "Praca w ograniczonych/wąskich przestrzeniach",
        "Okresowo wzmożony wysiłek fizyczny",
        "Praca przy monitorach ekranowych powyżej 5 godzin",
        "Praca w kontakcie z pyłami",
    };
    return list;
}

const TextList &Learning()
{
    // There are 16 entries. The first stands for no requirement and comes ahead of the named
    // courses and fields.
    static const TextList list{
        "Brak wymagań",
        "CNC - operator obrabiarek sterowanych numerycznie",
        "HCCP",
        "Montaż rusztowań ramowych",
        "Monter sieci",
        "Negocjacje w biznesie",
        "Obsługa samochodów specjalistycznych",
        "Pełnomocnik ds. zintegrowanych systemów zarzadzania ISO",
        "Pierwsza pomoc przedmedyczna",
        "Studia uzupełniające/podyplomowe",
        "W zakresie zmian w przepisach podatkowych i księgowych",
        "W zakresie zmian w przepisach prawa",
        "Windykacja",
        "Realizacja projektów dofinansowywanych ze środków UE",
        "Zarządzanie projektami",
        "Zarządzanie zespołem",
    };
    return list;
}

const TextList &Years()
{
    // There are eight entries: a "no matter" choice, then seven ranges of growing length. They are
    // display texts only, and nothing here turns "0,5" or the ranges into numbers. The two rows
    // come from formatting, not from any grouping in the data.
    static const TextList list{
        "Bez znaczenia", "Do 6 miesięcy", "0,5 do 1 roku", "1 rok do 2 lat",
        "2-3 lata",      "3-5 lat",       "5-8 lat",       "Powyżej 8 lat",
    };
    return list;
}

const TextList &Certificates()
{
    // There are 48 entries, headed by a "no requirements" choice. Entries that differ only in the
    // categories or groups they list, such as the driving licence combinations, are separate
    // texts, not combinations of other entries.
    static const TextList list{
        "Brak wymagań",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text, split at the column limit
        "Certyfikat Agencji Bezpieczeństwa Wewnętrznego – dostęp do informacji zastrzeżonych (umożliwia prowadzenie "
        "spraw obronnych)",
        "Certyfikat Ministerstwa Finansów w Zakresie Usługowego Prowadzenia Ksiąg Rachunkowych",
        "Certyfikat zarządzania systemami Windows Server",
        "Pełnomocnik ds. zintegrowanych systemów zarzadząnia ISO",
        "Prawo jazdy kat. B",
        "Prawo jazdy kat. B i C",
        "Prawo jazdy kat. B, C, C + E",
        "Prawo jazdy kat. C",
        "Prawo jazdy kat. C, C + E, D",
        "Uprawnienia ADR - kierowanie pojazdami przewożącymi towary niebezpieczne",
        "Uprawnienia budowlane",
        "Uprawnienia do dokonywania przeglądów rejestracyjnych pojazdów",
        "Uprawnienia do konserwacji dźwigników",
        "Uprawnienia do konserwacji suwnic w zakresie mechanicznym",
        "Uprawnienia do konserwacji urządzeń do manipulacji kontenerami - tzw. pojazdy z urz. hakowymi",
        "Uprawnienia do obsługi dźwigów",
        "Uprawnienia do obsługi i konserwacji wózków widłowych, akumulatorowych, spalinowych",
        "Uprawnienia do obsługi i przeglądu sprężarek",
        "Uprawnienia do obsługi koparko-ładowarki, koparki",
        "Uprawnienia do obsługi sprężarek",
        "Uprawnienia do obsługi suwnic",
        "Uprawnienia do obsługi wózka akumulatorowego",
        "Uprawnienia do obsługi wózków akumulatorowych",
        "Uprawnienia do obsługi żurawi przenośnych",
        "Uprawnienia do obsługi żurawia wieżowego - bez ograniczeń masy",
        "Uprawnienia do spawania metodą acetylenowo-tlenową",
        "Uprawnienia do spawania TIG, MAG, MIG",
        "Uprawnienia dozorowe D",
        "Uprawnienia dozorowe D - III grupa",
        "Uprawnienia dozorowe D - II grupa",
        "Uprawnienia dozorowe D - I grupa",
        "Uprawnienia dozorowe D - I grupa (w zakresie aparatury kontrolno-pomiarowej)",
        "Uprawnienia dozorowe D - I, II grupa",
        "Uprawnienia dozorowe D - I, III grupa",
        "Uprawnienia dozorowe D - II, III grupa",
        "Uprawnienia eksploatacyjne E",
        "Uprawnienia eksploatacyjne E - I grupa",
        "Uprawnienia eksploatacyjne E - II grupa",
        "Uprawnienia eksploatacyjne E - I grupa w zakresie prac pomiarowo-kontrolnych",
        "Uprawnienia eksploatacyjne E - III grupa",
        "Uprawnienia eksploatacyjne E - I, II, III grupa",
        "Uprawnienia eksploatacyjne E - I, III grupa",
        "Uprawnienia obsługi kotłów",
        "Uprawnienia ratownika SAR",
        "Uprawnienia SEP",
        "Uprawnienia spawalnicze",
        "Uprawnienia spawalnicze (elektryczne, gazowe)",
    };
    return list;
}

const TextList &Events()
{
    // There are 21 entries, in the order shown. Unlike Education, Years, Learning and
    // Certificates, this list has no "no matter" or "no requirements" choice.
    static const TextList list{
        "Zdalna lub osobista obsługa reklamacji",
        "Reprezentowanie firmy w negocjacjach",
        "Obsługa klientów indywidualnych",
        "Obsługa klientów instytucjonalnych",
        "Utrzymywanie kontaktów z instytucjami państwowymi lub samorządowymi",
        "Wykonywanie zadań zespołowych",
        "Wykonywanie zadań samodzielnych",
        "Planowanie pracy innych",
        "Nadzorowanie pracy innych",
        "Kierowanie pracą innych",
        "Wykonywanie zadań na podstawie szczegółowych przepisów prawa",
        "Praca ze specjalistycznym oprogramowaniem komputerowym",
        "Obsługa specjalistycznych maszyn lub urządzeń",
        "Operowanie wieloma danymi i informacjami",
        "Zdalne lub osobiste kontakty w języku obcym",
        "Sporządzanie pism i prowadzenie korespondencji",
        "Wykonywanie zadań w uciążliwych warunkach terenowych lub klimatycznych",
        "Praca w siedzibie klientów",
        "Praca poza siedzibą firmy",
        "Dokonywanie sprzedaży w imieniu firmy",
        "Dokonywanie zakupów w imieniu firmy",
    };
    return list;
}

} // namespace DefaultContents
