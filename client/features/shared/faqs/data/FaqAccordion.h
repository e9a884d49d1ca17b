#pragma once

#include <QtGlobal>

#include <optional>

namespace lumivra {

// Which FAQ card is open: at most one at a time, none at start.
class FaqAccordion final {
public:
    [[nodiscard]] std::optional<qsizetype> openPosition() const { return m_open; }
    [[nodiscard]] bool isOpen(qsizetype position) const { return m_open == position; }

    // Opening a card makes it the open one and closes any other; closing the open card leaves
    // none open; closing a card that is not open changes nothing.
    void setExpanded(qsizetype position, bool expanded);
    void toggle(qsizetype position) { setExpanded(position, !isOpen(position)); }

private:
    std::optional<qsizetype> m_open;
};

} // namespace lumivra
