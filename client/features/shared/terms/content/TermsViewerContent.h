#pragma once

#include <QString>

#include "core/i18n/Localized.h"

namespace lumivra {

// Texts of the legal-text viewer.
struct TermsViewerContent {
    QString hint;
    QString button;
};

const LocalizedMap<TermsViewerContent> &termsViewerContent();

} // namespace lumivra
