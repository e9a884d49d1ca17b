#pragma once

#include <QString>

#include <vector>

namespace lumivra::widgets {

// One page of a portal tutorial: a Material icon name, a title and a body.
struct TutorialStep {
    QString icon;
    QString title;
    QString body;
};

using TutorialSteps = std::vector<TutorialStep>;

// The tutorial dialog's own texts.
struct TutorialChromeContent {
    const char *close;
    const char *skip;
    const char *back;
    const char *next;
    const char *done;
    const char *replayTutorial;
};

// The chrome in `languageCode`, English when the language has no record.
const TutorialChromeContent &tutorialChromeFor(const QString &languageCode);

} // namespace lumivra::widgets
