#pragma once

#include "core/i18n/Localized.h"

#include <QString>

#include <map>

namespace lumivra {

// Texts of the portal header (greeting, code line, settings tooltip) and of the
// student status badge (plan, XP and reasons columns, the beliefs shortcut).
struct PortalHeaderChromeContent {
    QString hello;
    QString yourCode;
    QString settings;
    QString plan;
    QString xp;
    QString reasons;
    QString beliefsJournal;
    QString beliefsJournalDescription;
};

// Keyed by language code; "en" is always present.
const LocalizedMap<PortalHeaderChromeContent> &portalHeaderChromeContent();

} // namespace lumivra
