#pragma once

#include <algorithm>
#include <cctype>
#include <array>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the translated-content tests share: the languages they check and how
// they compare a translation with its English original.
namespace lumivra::testing {

// The languages whose content bodies are checked against English, English first.
inline constexpr std::array<std::string_view, 5> kContentLanguages = {"en", "es", "af", "zu", "st"};

// The "{name}" placeholders of a text, sorted: a translation may move them but must keep every one.
inline std::vector<std::string> placeholders(const std::string &text)
{
    static const std::regex pattern(R"(\{[a-zA-Z]+\})");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    std::sort(found.begin(), found.end());
    return found;
}

// Names that stay the same in every language; a text made only of these (and
// digits and punctuation) may equal its English original.
inline bool onlyFixedNames(std::string text)
{
    for (const char *name : {"Vey Finance Game", "Vey Maths Game", "Vey Dollars", "Vey Game", "Lumivra", "Nilo",
                             "XP", "Vey", "Free", "Bronze", "Silver", "Gold", "Platinum"}) {
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name))
            text.erase(at, std::char_traits<char>::length(name));
    }
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; });
}

// Words the glossary spells as in English in a language.
inline bool sameWordInLanguage(std::string_view language, const std::string &text)
{
    static const std::vector<std::pair<std::string_view, std::string_view>> allowed = {
        {"es", "Plan"},
        {"af", "Plan"},
    };
    return std::find(allowed.begin(), allowed.end(), std::pair<std::string_view, std::string_view>{language, text})
        != allowed.end();
}

// A translation that must differ from English: not made of fixed names only, not a glossary twin.
inline bool mustDifferFromEnglish(std::string_view language, const std::string &english)
{
    return language != "en" && !onlyFixedNames(english) && !sameWordInLanguage(language, english);
}

} // namespace lumivra::testing
