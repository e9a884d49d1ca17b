/*
 * Builds the self-assessment menu: localized instructions and a prompt, then one clickable tile
 * per test in the catalog for the current language. Each tile draws a rounded, centre-cropped
 * picture beside its title and question count. Clicking the tile or activating it from the
 * keyboard pushes the quiz route for its test key. All texts are read once, when the screen is
 * built.
 */
#include "features/student/assessment/AssessmentMenuScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "features/student/assessment/content/AssessmentScreensContent.h"
#include "features/student/assessment/data/AssessmentTest.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Size of the tile picture in logical pixels; the picture label and the painted pixmap both use
// it.
constexpr int kTileImageWidth = 132;
constexpr int kTileImageHeight = 88; // width to height 1.5

// Paints at ratio times the logical size and tags the pixmap with that ratio, so it stays sharp on
// dense screens but lays out at the logical size. Example: ratio 2 gives a 264 by 176 pixmap shown
// as 132 by 88.
QPixmap assessmentTilePicture(const QString &imagePath, qreal ratio)
{
    const QSize size(kTileImageWidth, kTileImageHeight);
    QPixmap out(size * ratio);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The clip is set before either branch, so the fallback fill and the picture both get rounded
    // corners.
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, kTileImageWidth, kTileImageHeight), theme_radius::box, theme_radius::box);
    painter.setClipPath(clip);
    // Images come from the Qt resource system; a path that loads nothing gives a plain brand-pale
    // rounded box.
    const QPixmap source(QStringLiteral(":/") + imagePath);
    if (source.isNull()) {
        painter.fillRect(QRectF(0, 0, kTileImageWidth, kTileImageHeight), QColor(theme_colors::brandPale));
        return out;
    }
    // Expanding scaling fills the whole box with one side overflowing, and the crop keeps the
    // centre. Example at ratio 1: a 400 by 200 source scales to 176 by 88, and the crop starts at
    // x 22.
    const QPixmap cover = source.scaled(size * ratio, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QRect crop(int((cover.width() - kTileImageWidth * ratio) / 2), int((cover.height() - kTileImageHeight * ratio) / 2),
                     int(kTileImageWidth * ratio), int(kTileImageHeight * ratio));
    painter.drawPixmap(QRectF(0, 0, kTileImageWidth, kTileImageHeight), cover, crop);
    return out;
}

// One test: its picture, title and number of questions; opens its quiz.
class AssessmentTile final : public QFrame {
public:
    AssessmentTile(const AssessmentTest &test, const QString &questionCount, QWidget *parent)
        : QFrame(parent), m_key(test.key)
    {
        // A unique object name lets the QFrame#name rule reach only this frame; QLabel is itself a
        // QFrame, so a plain type rule would also draw borders on the labels.
        setObjectName(QStringLiteral("assessmentTile_") + test.key);
        setCursor(Qt::PointingHandCursor);
        // StrongFocus lets Tab and clicks give the tile focus, so keyPressEvent can open it.
        setFocusPolicy(Qt::StrongFocus);
        setStyleSheet(themeStyle(QStringLiteral("QFrame#%1 { background: white; border-radius: %2; "
                                                "border: 1px solid {border}; }"))
                          .arg(objectName(), cssPx(theme_radius::card)));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(theme_space::block, theme_space::block, theme_space::block, theme_space::block);
        row->setSpacing(theme_space::beside);
        auto *picture = new QLabel(this);
        picture->setFixedSize(kTileImageWidth, kTileImageHeight);
        picture->setStyleSheet(QStringLiteral("border: none;"));
        picture->setPixmap(assessmentTilePicture(test.imagePath, devicePixelRatioF()));
        row->addWidget(picture);

        auto *texts = new QVBoxLayout;
        texts->setSpacing(theme_space::tight);
        // The stretches above and below centre the two texts vertically against the taller
        // picture.
        texts->addStretch(1);
        auto *title = new QLabel(test.title, this);
        title->setObjectName(QStringLiteral("assessmentTitle"));
        title->setWordWrap(true);
        title->setStyleSheet(themeStyle(QStringLiteral("color: {heading}; font-weight: bold; font-size: 16px; border: none;")));
        texts->addWidget(title);
        // fillPlaceholders puts the test's question count into the count placeholder of the
        // localized template.
        auto *count = new QLabel(fillPlaceholders(questionCount, {{QStringLiteral("count"),
                                                                   QString::number(test.questions.size())}}),
                                 this);
        count->setObjectName(QStringLiteral("assessmentQuestionCount"));
        count->setStyleSheet(themeStyle(QStringLiteral("color: {muted}; font-size: 13px; border: none;")));
        texts->addWidget(count);
        texts->addStretch(1);
        row->addLayout(texts, 1);
    }

    // Push keeps this menu beneath the quiz; the quiz screen's try-another button pops back to it.
    void open() const { routerProvider().push(QStringLiteral("/student/assessment/") + m_key); }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Opens only on a left-button release still inside the tile, so dragging off before
        // letting go cancels. Other releases go to QFrame.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            open();
            return;
        }
        QFrame::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        // Return, Enter and Space open the tile; other keys pass on, so focus navigation keeps
        // working.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
            open();
            return;
        }
        QFrame::keyPressEvent(event);
    }

private:
    QString m_key;
};

} // namespace

AssessmentMenuScreen::AssessmentMenuScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AssessmentMenuScreen"));
    const QString language = localeProvider().languageCode();
    // The screen texts and the catalog of tests are looked up separately, both by the same
    // language code.
    const AssessmentMenuScreenContent &t = localized(assessmentMenuScreenContent(), language);
    const AssessmentCatalogContent &catalog = assessmentCatalogContentFor(language.toStdString());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, t.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 640);
    column->setSpacing(theme_space::beside);

    auto *instructions = account_ui::note(QString::fromUtf8(catalog.instructions), this, 14);
    instructions->setObjectName(QStringLiteral("assessmentInstructions"));
    column->addWidget(instructions);
    auto *pick = new QLabel(t.pick, this);
    pick->setWordWrap(true);
    pick->setStyleSheet(themeStyle(QStringLiteral("color: {heading}; font-weight: 600; font-size: 15px;")));
    column->addWidget(pick);
    // Each tile keeps only the test's key, so the temporary list of built tests need not outlive
    // the loop.
    for (const AssessmentTest &test : buildAssessmentTests(catalog)) {
        column->addWidget(new AssessmentTile(test, t.questionCount, this));
    }
    // The trailing stretch keeps the tiles at the top when the window is taller than the list.
    column->addStretch(1);
}

} // namespace lumivra
