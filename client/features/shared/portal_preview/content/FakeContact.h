/*
 * Declares the message and contact records for the preview's sample conversations, one
 * fakeContacts accessor per language namespace, and a lookup that routes a language code to the
 * matching accessor.
 */
#pragma once

#include "features/shared/content/LocaleTable.h"

#include <span>
#include <string_view>

namespace lumivra {

struct FakeMessage {
    // True for lines the person viewing the preview wrote; false for lines from the contact.
    bool sentByViewer;
    const char *text;
};

// A sample conversation of the portal preview's messaging demo.
struct FakeContact {
    const char *name;
    const char *roleLabel;
    const char *preview;
    // Views a constant array defined in the language file, so the data outlives every span handed
    // out.
    std::span<const FakeMessage> messages;
};

namespace content_en {
std::span<const FakeContact> fakeContacts();
}
namespace content_es {
std::span<const FakeContact> fakeContacts();
}
namespace content_af {
std::span<const FakeContact> fakeContacts();
}
namespace content_zu {
std::span<const FakeContact> fakeContacts();
}
namespace content_st {
std::span<const FakeContact> fakeContacts();
}

inline std::span<const FakeContact> fakeContactsFor(std::string_view languageCode)
{
    // A static table of function pointers. pickLocale chooses one entry by code, and the chosen
    // accessor is then called to get that language's contacts.
    static constexpr LocaleEntry<std::span<const FakeContact> (*)()> byLocale[] = {
        {.code = "en", .value = &content_en::fakeContacts},
        {.code = "es", .value = &content_es::fakeContacts},
        {.code = "af", .value = &content_af::fakeContacts},
        {.code = "zu", .value = &content_zu::fakeContacts},
        {.code = "st", .value = &content_st::fakeContacts},
    };
    return pickLocale(byLocale, languageCode)();
}

} // namespace lumivra
