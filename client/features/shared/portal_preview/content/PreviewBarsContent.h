#pragma once

#include <QString>
#include <QStringList>

#include "core/i18n/Localized.h"

namespace lumivra {

// The tab labels the preview's bottom bars show (and the student tabs'
// descriptions for the plan gate). English only until the portal shells'
// own records are shared; lookup falls back to English.
struct PreviewBarsContent {
    QStringList studentLabels;
    QStringList studentDescriptions;
    QStringList teacherLabels;
    QStringList parentLabels;
    QString gateTitle;  // "{feature}"
    QString gateNotNow;
    QString gateUpgrade;
};

const LocalizedMap<PreviewBarsContent> &previewBarsContent();

} // namespace lumivra
