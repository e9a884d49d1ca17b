/*
 * Keeps the open card as one optional position, so opening another card simply replaces it.
 */
#include "features/shared/faqs/data/FaqAccordion.h"

namespace lumivra {

void FaqAccordion::setExpanded(qsizetype position, bool expanded)
{
    if (expanded) {
        m_open = position;
    } else if (m_open == position) {
        m_open.reset();
    }
}

} // namespace lumivra
