/*
 * Lays out the coaching offer page. It shows an app bar, then a centred column with the banner
 * picture, headline, intro and free-hour highlight. Below come three numbered steps, a price card
 * with one Buy button per package, and the free-hour request button. All texts are read from
 * coachingContent once, at construction, for the current language. Each Buy button starts
 * buyCoachingPackage with its package key, and the request button opens the inquiry sheet over
 * this screen.
 */
#include "features/shared/coaching/CoachingScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "features/shared/coaching/CoachingPurchase.h"
#include "features/shared/coaching/content/CoachingContent.h"
#include "features/shared/coaching/data/CoachingRepository.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Fixed banner height; paintEvent scales the picture to cover the full width at this height.
constexpr int kBannerHeight = 160;

// The banner picture, cropped to fill its width and rounded.
class CoachingBanner final : public QWidget {
public:
    explicit CoachingBanner(QWidget *parent)
        : QWidget(parent), m_picture(QStringLiteral(":/assets/images/lessons/nilocoaching.jpg"))
    {
        setObjectName(QStringLiteral("CoachingBanner"));
        setFixedHeight(kBannerHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        // Clipping to a rounded rectangle gives both the fallback fill and the picture rounded
        // corners.
        clip.addRoundedRect(QRectF(rect()), theme_radius::dialog, theme_radius::dialog);
        painter.setClipPath(clip);
        if (m_picture.isNull()) {
            painter.fillRect(rect(), QColor::fromRgba(theme_colors::brandPale));
            return;
        }
        // KeepAspectRatioByExpanding scales until both sides cover the widget, so one side
        // overflows. A 1200×800 picture on a 600×160 banner becomes 600×400, and the centring
        // below offsets it by (160 − 400) / 2 = −120, cropping top and bottom equally.
        const QPixmap scaled = m_picture.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
    }

private:
    QPixmap m_picture;
};

// A wrapped label with a themed style; callers fill any %1 with arg(), and themeStyle fills
// placeholders such as {heading}.
QLabel *text(const QString &value, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(value, parent);
    label->setWordWrap(true);
    label->setStyleSheet(themeStyle(style));
    return label;
}

} // namespace

CoachingScreen::CoachingScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CoachingScreen"));
    const CoachingContent &t = localized(coachingContent(), localeProvider().languageCode());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, t.title));
    // Every later widget goes into this column, not into the outer layout.
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 620, account_ui::OnBackdrop::Card);
    column->setSpacing(theme_space::block);
    column->addWidget(new CoachingBanner(this));
    column->addWidget(text(t.headline, QStringLiteral("color: {heading}; font-size: 20px; font-weight: 800;"), this));
    column->addWidget(text(t.intro, QStringLiteral("color: {body}; font-size: 14px;"), this));
    auto *banner = text(t.freeHourBanner,
                        QStringLiteral("background: {brandPale}; color: {appBarText}; font-weight: 700; font-size: 14px;"
                                       " border-radius: %1; padding: 12px;")
                            .arg(cssPx(theme_radius::box)),
                        this);
    banner->setObjectName(QStringLiteral("FreeHourBanner"));
    column->addWidget(banner);

    column->addWidget(text(t.howItWorks, QStringLiteral("color: {heading}; font-size: 17px; font-weight: 700;"), this));
    // Three fixed title/body pairs; the loop numbers them from 1 using the index.
    const QList<std::pair<QString, QString>> steps{
        {t.step1Title, t.step1Body}, {t.step2Title, t.step2Body}, {t.step3Title, t.step3Body}};
    for (qsizetype i = 0; i < steps.size(); ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(theme_space::block);
        auto *number = new QLabel(QString::number(i + 1), this);
        number->setFixedSize(30, 30);
        number->setAlignment(Qt::AlignCenter);
        number->setStyleSheet(
            themeStyle(QStringLiteral("background: {brand}; color: {white}; border-radius: %1; font-weight: 700;"))
                                  .arg(cssPx(theme_radius::roundEnds(30))));
        row->addWidget(number, 0, Qt::AlignTop);
        auto *words = new QVBoxLayout;
        words->setSpacing(theme_space::lines);
        words->addWidget(text(steps[i].first, QStringLiteral("color: {heading}; font-size: 15px; font-weight: 700;"), this));
        words->addWidget(text(steps[i].second, QStringLiteral("color: {secondary}; font-size: 13px;"), this));
        row->addLayout(words, 1);
        column->addLayout(row);
    }

    column->addWidget(text(t.pricing, QStringLiteral("color: {heading}; font-size: 17px; font-weight: 700;"), this));
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("CoachingPrices"));
    card->setStyleSheet(themeStyle(QStringLiteral("#CoachingPrices { background: {white}; border: 1px solid {border};"
                                                  " border-radius: %1; } #CoachingDivider { background: {border}; }"))
                            .arg(cssPx(theme_radius::card)));
    auto *prices = new QVBoxLayout(card);
    prices->setContentsMargins(theme_space::inset, theme_space::gap, theme_space::inset, theme_space::gap);
    // Labels match packages by index, so their order must follow coachingPackages(); if there were
    // more packages than labels, labels.value(i) would return an empty QString.
    const QStringList labels{t.perHour, t.course, t.afterCourse};
    const QList<CoachingPackage> &packages = coachingPackages();
    for (qsizetype i = 0; i < packages.size(); ++i) {
        // Dividers go only between rows: with three packages, one before row 1 and one before row
        // 2, two in all.
        if (i > 0) {
            auto *divider = new QFrame(card);
            divider->setObjectName(QStringLiteral("CoachingDivider"));
            divider->setFixedHeight(1);
            prices->addWidget(divider);
        }
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, theme_space::gap, 0, theme_space::gap);
        auto *words = new QVBoxLayout;
        words->setSpacing(theme_space::lines);
        words->addWidget(text(labels.value(i), QStringLiteral("color: {heading}; font-size: 15px; font-weight: 600;"), card));
        words->addWidget(text(packages[i].price, QStringLiteral("color: {brand}; font-size: 17px; font-weight: 800;"), card));
        // Only the eight-hour course gets the extra note, found by its key rather than its
        // position.
        if (packages[i].key == QLatin1String("course_8hr")) {
            words->addWidget(text(t.courseNote, QStringLiteral("color: {success}; font-size: 12px; font-weight: 600;"), card));
        }
        row->addLayout(words, 1);
        auto *buy = new QPushButton(account_ui::buttonText(t.buy), card);
        // One object name per package, for example BuyCoaching_per_hour.
        buy->setObjectName(QStringLiteral("BuyCoaching_") + packages[i].key);
        account_ui::styleOutlined(buy);
        // Copied, so the lambda holds the key itself rather than a reference into the list.
        const QString key = packages[i].key;
        // The returned task is discarded; buyCoachingPackage itself ignores clicks while a
        // purchase is running.
        connect(buy, &QPushButton::clicked, this, [this, key] { buyCoachingPackage(this, key); });
        row->addWidget(buy, 0, Qt::AlignVCenter);
        prices->addLayout(row);
    }
    column->addWidget(card);

    auto *request = new QPushButton(account_ui::buttonText(t.requestFreeHour), this);
    request->setObjectName(QStringLiteral("RequestFreeHour"));
    account_ui::styleFilled(request, cssColor(theme_colors::brand));
    // this is passed as the screen over whose window the sheet opens.
    connect(request, &QPushButton::clicked, this, [this] { showCoachingInquiryForm(this); });
    column->addWidget(request);
    column->addStretch(1);
}

} // namespace lumivra
