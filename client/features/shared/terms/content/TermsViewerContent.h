#pragma once

#include <QString>

#include <map>

namespace lumivra {

// Texts of the legal-text viewer.
struct TermsViewerContent {
    QString hint;
    QString button;
};

const std::map<QString, TermsViewerContent> &termsViewerContent();

} // namespace lumivra
