// The client's layers, read from the sources: the GUI-free core, the shared
// widgets, each feature's GUI-free data and its screens, and the app. An
// include that points back up a layer, or into a feature that a feature's
// CMakeLists.txt does not name in USES, fails here.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// From the build (ccache may leave __FILE__ relative to the build directory,
// which would let the rules below pass over an empty tree).
QString clientDir()
{
    return QStringLiteral(LUMIVRA_CLIENT_SOURCE_DIR);
}

// Collects the targets of quoted includes, one per matching line; angle-bracket includes such as
// Qt or standard headers do not match, so they never reach backEdge. A file that cannot be opened
// yields an empty list and so produces no problems.
QStringList includesOf(const QString &path)
{
    // Allows blanks before and after the # and captures the text between the quotes, e.g.
    // core/auth/Profile.h.
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    QStringList found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return found;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const auto match = include.match(in.readLine());
        if (match.hasMatch()) {
            found.append(match.captured(1));
        }
    }
    return found;
}

// "features/student/home/x/y.cpp" -> "student/home"; empty outside features/.
QString featureOf(const QString &relative)
{
    const QStringList parts = relative.split(QLatin1Char('/'));
    // Needs at least four parts, so a file lying directly in features/<group>/ gives an empty name
    // and backEdge then lets it include anything, like app/.
    if (parts.size() < 4 || parts.first() != QStringLiteral("features")) {
        return {};
    }
    return parts.at(1) + QLatin1Char('/') + parts.at(2);
}

// The USES list of a feature's CMakeLists.txt.
QSet<QString> usesOf(const QString &feature)
{
    // A feature without a readable CMakeLists.txt, or without a lumivra_feature call in it, gets
    // an empty set, so any include of another feature from it is reported.
    QFile file(clientDir() + QStringLiteral("/features/") + feature + QStringLiteral("/CMakeLists.txt"));
    QSet<QString> uses;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return uses;
    }
    const QString text = QString::fromUtf8(file.readAll());
    // Takes the first lumivra_feature( call up to its first closing parenthesis and splits its
    // arguments on whitespace; e.g. lumivra_feature(student/home USES shared/subscription) gives
    // {shared/subscription}.
    static const QRegularExpression call(QStringLiteral(R"re(lumivra_feature\s*\(([^)]*)\))re"));
    const auto match = call.match(text);
    if (!match.hasMatch()) {
        return uses;
    }
    QStringList words = match.captured(1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // Once USES is seen it never switches off, so every later word counts as a used feature.
    bool inUses = false;
    for (const QString &word : words) {
        if (word == QStringLiteral("USES")) {
            inUses = true;
        } else if (inUses) {
            uses.insert(word);
        }
    }
    return uses;
}

// Why `from` may not include `to`, or an empty text when it may.
QString backEdge(const QString &from, const QString &to)
{
    // Both paths are compared as written: to is the include text, not a resolved file, so an
    // include relative to the including file's directory falls outside these four prefixes and
    // passes.
    const bool toWidgets = to.startsWith(QStringLiteral("core/widgets/"));
    // core/widgets/ is split off from the rest of core/ so the GUI-free core can be barred from it
    // while the widgets may still include core/.
    const bool toCore = to.startsWith(QStringLiteral("core/")) && !toWidgets;
    const bool toApp = to.startsWith(QStringLiteral("app/"));
    const bool toFeatures = to.startsWith(QStringLiteral("features/"));
    if (!toWidgets && !toCore && !toApp && !toFeatures) {
        return {};
    }
    if (from.startsWith(QStringLiteral("core/widgets/"))) {
        return toApp || toFeatures ? QStringLiteral("the shared widgets use only the core") : QString();
    }
    if (from.startsWith(QStringLiteral("core/"))) {
        return toCore ? QString() : QStringLiteral("the core is GUI-free and uses nothing above it");
    }
    const QString feature = featureOf(from);
    // Only features/<group>/<name>/... files pass this point; app/ files and features paths too
    // short to name a feature return here.
    if (feature.isEmpty()) {
        return {}; // app/ may use everything
    }
    if (toApp) {
        return QStringLiteral("features never use the app");
    }
    // fromContent matches a content/ directory at any depth, fromData only the data/ directory
    // directly under this feature.
    const bool fromContent = from.contains(QStringLiteral("/content/"));
    const bool fromData = from.startsWith(QStringLiteral("features/") + feature + QStringLiteral("/data/"));
    // Data and texts may still include the non-widget core: that case falls through to the
    // !toFeatures return below.
    if ((fromData || fromContent) && toWidgets) {
        return QStringLiteral("a feature's data and texts are GUI-free");
    }
    if (!toFeatures) {
        return {};
    }
    const QString target = featureOf(to);
    const bool toContent = to.contains(QStringLiteral("/content/"));
    // shared/content is open to every feature file, data included, and one feature's content/ may
    // include another's without a USES entry.
    if (target == QStringLiteral("shared/content") || (fromContent && toContent)) {
        return {};
    }
    // Data may include another feature's data or any content only; e.g. AccountRepository.cpp
    // under shared/account/data/ may not include DeleteAccountScreen.h of its own feature.
    if (fromData && !to.startsWith(QStringLiteral("features/") + target + QStringLiteral("/data/")) && !toContent) {
        return QStringLiteral("a feature's data uses only data");
    }
    // Includes within the same feature need no USES entry; each cross-feature include reads the
    // CMakeLists.txt again.
    if (target != feature && !usesOf(feature).contains(target)) {
        return QStringLiteral("%1 is not in the USES of %2's CMakeLists.txt").arg(target, feature);
    }
    return {};
}

TEST(Layers, NoIncludePointsBackUpALayer)
{
    const QDir root(clientDir());
    // Fails at once if the source tree is absent, since an empty walk would report no problems.
    ASSERT_TRUE(QFileInfo::exists(root.filePath(QStringLiteral("features/student/home/CMakeLists.txt"))))
        << root.path().toStdString();
    QStringList problems;
    // relative is e.g. core/router/AppRoutes.cpp and is compared directly with the include text,
    // so the rules hold only for includes written relative to the client directory.
    for (const QString &top : {QStringLiteral("core"), QStringLiteral("features"), QStringLiteral("app")}) {
        QDirIterator files(root.filePath(top), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString relative = root.relativeFilePath(path);
            for (const QString &included : includesOf(path)) {
                const QString why = backEdge(relative, included);
                if (!why.isEmpty()) {
                    // Problems are collected and reported together in one failure.
                    problems.append(QStringLiteral("%1 includes %2: %3").arg(relative, included, why));
                }
            }
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// The screens' sources: each feature's widgets (its texts in content/ aside),
// the app and the shared widgets.
QStringList screenSources()
{
    const QDir root(clientDir());
    QStringList paths;
    for (const QString &top : {QStringLiteral("features"), QStringLiteral("app"), QStringLiteral("core/widgets")}) {
        QDirIterator files(root.filePath(top), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // Skips any path containing /content/, so a feature's texts are not checked for these
            // literals.
            if (!path.contains(QStringLiteral("/content/"))) {
                paths.append(path);
            }
        }
    }
    return paths;
}

// "file:line: text" of each line of the screens that `pattern` matches.
QStringList screenLinesMatching(const QRegularExpression &pattern)
{
    const QDir root(clientDir());
    QStringList found;
    for (const QString &path : screenSources()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            continue;
        }
        // Line numbers count from 1; the reported text is the trimmed line.
        int number = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            ++number;
            if (pattern.match(line).hasMatch()) {
                found.append(
                    QStringLiteral("%1:%2: %3").arg(root.relativeFilePath(path)).arg(number).arg(line.trimmed()));
            }
        }
    }
    return found;
}

// Screens take their colours from the theme by name (core/theme/ThemeColors.h).
TEST(Layers, ScreensHoldNoColourLiterals)
{
    // More than 100 sources are required so that a wrong source directory cannot pass with nothing
    // scanned.
    ASSERT_GT(screenSources().size(), 100);
    // Catches six-digit hex after #, 0x literals of eight hex digits, a QColor built from a 0x
    // byte, and rgba( followed by a digit; e.g. a three-digit #abc or rgba(%1 ...) is not caught.
    static const QRegularExpression literal(
        QStringLiteral(R"re(#[0-9A-Fa-f]{6}\b|\b0x[0-9A-Fa-f]{8}\b|QColor\(0x[0-9A-Fa-f]{2},|rgba\(\s*\d)re"));
    const QStringList found = screenLinesMatching(literal);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// Radii, spacings and margins come from the theme by name too
// (core/theme/ThemeMetrics.h). A 0 stays a literal: it means none, not a size.
struct MetricRule {
    const char *what;
    const char *pattern;
};
// The spacing rule needs a whole argument of digits with a nonzero value, so setSpacing(0) and
// setSpacing(spacing10) pass while setSpacing(14) fails. The margin rule flags any nonzero integer
// not preceded by a letter, digit, underscore or dot, so kSideMargin, 16 fails but kPadding +
// kSpaceBelow passes. The radius rule flags any number before px, 0px included.
const MetricRule kMetricRules[] = {
    {"a corner radius in px (use cssPx(theme_radius::...))", R"re(radius:\s*\d+px)re"},
    {"a spacing (use theme_space::...)", R"re(\bset(Horizontal|Vertical)?Spacing\(\s*0*[1-9]\d*\s*\))re"},
    {"a margin (use theme_space::...)", R"re(\bsetContentsMargins\([^;]*(?<![\w.])0*[1-9]\d*\b)re"},
};

TEST(Layers, ScreensHoldNoRadiusOrSpacingLiterals)
{
    ASSERT_GT(screenSources().size(), 100);
    for (const MetricRule &rule : kMetricRules) {
        const QStringList found = screenLinesMatching(QRegularExpression(QString::fromLatin1(rule.pattern)));
        EXPECT_TRUE(found.isEmpty()) << rule.what << ":\n" << found.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(Layers, TheMetricRulesTellLiteralsFromNames)
{
    struct Case {
        const char *line;
        bool literal;
    };
    const Case cases[] = {
        {R"(setStyleSheet(QStringLiteral("QFrame { background: white; border-radius: 14px; }"));)", true},
        {R"("border-top-left-radius: 10px; border-bottom-left-radius: 10px;")", true},
        {R"("QPushButton { border-radius:16px; }")", true},
        {R"(setStyleSheet(QStringLiteral("QFrame { border-radius: %1; }").arg(cssPx(theme_radius::card)));)", false},
        {R"("QCheckBox::indicator { width: 18px; height: 18px; }")", false},
        {"row->setSpacing(14);", true},
        {"grid->setHorizontalSpacing(28);", true},
        {"grid->setVerticalSpacing( 10 );", true},
        {"row->setSpacing(0);", false},
        {"row->setSpacing(theme_space::beside);", false},
        {"column->setSpacing(widgets::ActionTile::kSpacing);", false},
        {"style.setSpacing(spacing10);", false},
        {"row->setContentsMargins(16, 12, 16, 12);", true},
        {"m_column->setContentsMargins(kSideMargin, 16, kSideMargin, kBottomGap);", true},
        {"layout->setContentsMargins(0, 0, 0, 0);", false},
        {"row->setContentsMargins(0, theme_space::gap, 0, theme_space::gap);", false},
        {"layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding + kSpaceBelow);", false},
    };
    for (const Case &c : cases) {
        const QString line = QString::fromLatin1(c.line);
        bool matched = false;
        for (const MetricRule &rule : kMetricRules) {
            // A line counts as a literal when any one rule matches it; the table checks that width
            // and height in px, named constants and zero are not taken for sizes.
            matched = matched || QRegularExpression(QString::fromLatin1(rule.pattern)).match(line).hasMatch();
        }
        EXPECT_EQ(matched, c.literal) << c.line;
    }
}

TEST(Layers, TheRulesCatchEachKindOfBackEdge)
{
    struct Case {
        const char *from;
        const char *to;
        bool allowed;
    };
    const Case cases[] = {
        {"core/router/AppRoutes.cpp", "core/auth/PortalRole.h", true},
        {"core/router/AppRoutes.cpp", "core/widgets/ComingSoonScreen.h", false},
        {"core/auth/AuthProviders.cpp", "features/shared/subscription/TierGate.h", false},
        {"core/widgets/shell/StudentNavShell.cpp", "features/shared/subscription/TierGate.h", false},
        {"core/widgets/shell/StudentNavShell.cpp", "core/theme/VeyTheme.h", true},
        {"features/shared/portal_preview/PortalPreviewScreen.cpp", "app/routes/ScreenRegistry.h", false},
        {"features/shared/account/data/AccountRepository.cpp", "core/widgets/kit/ErrorLine.h", false},
        {"features/shared/account/data/AccountRepository.cpp", "features/shared/account/DeleteAccountScreen.h", false},
        {"features/shared/account/DeleteAccountScreen.cpp", "features/shared/account/data/AccountRepository.h", true},
        {"features/student/home/StudentHomeScreen.cpp", "features/shared/subscription/TierGate.h", true},
        {"features/student/home/StudentHomeScreen.cpp", "features/teacher/home/TeacherHomeScreen.h", false},
        {"features/student/home/content/x.cpp", "features/shared/content/LocaleTable.h", true},
        {"app/routes/ScreenRegistry.cpp", "features/student/home/StudentHomeScreen.h", true},
    };
    for (const Case &c : cases) {
        // allowed means backEdge returns an empty reason. The StudentHomeScreen to TierGate row
        // reads the real student/home CMakeLists.txt, so it passes only while that file lists
        // shared/subscription in USES.
        EXPECT_EQ(backEdge(QString::fromLatin1(c.from), QString::fromLatin1(c.to)).isEmpty(), c.allowed)
            << c.from << " -> " << c.to;
    }
}

} // namespace
