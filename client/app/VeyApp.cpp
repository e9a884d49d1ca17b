/*
 * Builds the root window as overlapping layers in StackAll mode. The router view is always
 * present, while the background, holiday and seasonal layers are swapped by replaceLayer, after
 * which restack fixes their z-order. A locale change reloads the toolkit translator and default
 * locale, then rebuilds every routed screen. Watched holders trigger the same rebuild, and each
 * rebuild emits rebuilt. With LUMIVRA_REPORT_FIRST_PAINT set, an application-wide event filter
 * prints the time of the routed screen's first paint.
 */
#include "app/VeyApp.h"

#include "core/theme/ThemeColors.h"

#include "app/RouterView.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/SupportedLanguages.h"
#include "core/router/RouterProvider.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLibraryInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QStackedLayout>
#include <QTranslator>

#include <cstdio>

namespace lumivra {

namespace {

// Prints "first-paint <ms since epoch>" (read by bench/startup) once the routed
// screen itself has been painted, whichever layer paints first: a backdrop
// that covers the window may spare VeyApp its own paint event.
class FirstPaintReporter final : public QObject {
public:
    FirstPaintReporter(RouterView *view, QObject *parent) : QObject(parent), m_view(view)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget *screen = m_view->topWidget();
            auto *painted = static_cast<QWidget *>(watched);
            if (screen != nullptr && (painted == screen || screen->isAncestorOf(painted))) {
                // The filter is removed at once, so the line is printed a single time and later
                // paints pass unchecked.
                QCoreApplication::instance()->removeEventFilter(this);
                // Reported after this paint has been delivered.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        std::printf("first-paint %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                        std::fflush(stdout);
                        deleteLater();
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    RouterView *m_view;
};

} // namespace

VeyApp::VeyApp(QWidget *parent) : QWidget(parent), m_layers(new QStackedLayout())
{
    setWindowTitle(QStringLiteral("Lumivra"));
    setObjectName(QStringLiteral("VeyApp"));
    resize(1280, 800);
    // StackAll shows every layer at once instead of one page at a time, so overlays draw over the
    // screen. Zero margins let each layer cover the whole window.
    m_layers->setStackingMode(QStackedLayout::StackAll);
    m_layers->setContentsMargins(0, 0, 0, 0);
    setLayout(m_layers);

    LocaleNotifier &locale = localeProvider();
    m_routerView = new RouterView(routerProvider(), this);
    m_layers->addWidget(m_routerView);
    restack();
    // This runs once here, so the default locale and toolkit translator match the current language
    // from the start; later changes also rebuild the screens.
    applyLanguage();
    if (qEnvironmentVariableIsSet("LUMIVRA_REPORT_FIRST_PAINT")) {
        new FirstPaintReporter(m_routerView, this);
    }
    connect(&locale, &Notifier::changed, this, [this] {
        applyLanguage();
        rebuild();
    });
}

VeyApp::~VeyApp()
{
    if (m_toolkitTexts) {
        QCoreApplication::removeTranslator(m_toolkitTexts);
    }
}

void VeyApp::applyLanguage()
{
    // The toolkit's own texts (dialog buttons, date pickers) follow the language
    // where the toolkit has them, else stay English.
    const QString language = toolkitLanguageFor(localeProvider().languageCode());
    // An unchanged mapped language returns early, so switching between app languages that map to
    // the same toolkit language keeps the installed translator.
    if (language == m_toolkitLanguage) {
        return;
    }
    m_toolkitLanguage = language;
    QLocale::setDefault(QLocale(language));
    // The old translator is uninstalled before it is deleted, so no freed translator stays
    // installed.
    if (m_toolkitTexts) {
        QCoreApplication::removeTranslator(m_toolkitTexts);
        delete m_toolkitTexts;
        m_toolkitTexts = nullptr;
    }
    // English needs no translator. For another language, a failed load of the qtbase catalogue
    // leaves none installed, and the toolkit texts stay English.
    if (language != QLatin1String("en")) {
        auto *texts = new QTranslator(this);
        if (texts->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(texts);
            m_toolkitTexts = texts;
        } else {
            delete texts;
        }
    }
}

void VeyApp::rebuild()
{
    m_routerView->rebuildAll();
    Q_EMIT rebuilt();
}

void VeyApp::watch(Notifier &holder) { connect(&holder, &Notifier::changed, this, &VeyApp::rebuild); }

// The old layer leaves the layout and is deleted later; the new one is reparented to the window
// and added. Its position in the layout does not matter, because restack then raises every layer
// into its fixed place.
void VeyApp::replaceLayer(QPointer<QWidget> &slot, QWidget *layer, int /*index*/)
{
    if (slot) {
        m_layers->removeWidget(slot);
        slot->deleteLater();
    }
    slot = layer;
    if (layer) {
        layer->setParent(this);
        m_layers->addWidget(layer);
    }
    restack();
}

void VeyApp::setBackgroundLayer(QWidget *layer) { replaceLayer(m_background, layer, 0); }

void VeyApp::setHolidayOverlay(QWidget *layer) { replaceLayer(m_holidayOverlay, layer, 1); }

void VeyApp::setSeasonalOverlay(QWidget *layer)
{
    if (layer) {
        layer->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    replaceLayer(m_seasonalOverlay, layer, 3);
}

void VeyApp::restack()
{
    // Raise in order so the stacking is background, holiday, screen, seasonal.
    for (QWidget *layer : {m_background.data(), m_holidayOverlay.data(), static_cast<QWidget *>(m_routerView),
                           m_seasonalOverlay.data()}) {
        // Null slots are skipped, and the rest keep their relative order.
        if (layer) {
            layer->show();
            layer->raise();
        }
    }
}

void VeyApp::paintEvent(QPaintEvent *event)
{
    // This is drawn only while no background layer is set; once one exists, that layer covers the
    // window.
    if (!m_background) {
        // Until the theme supplies its background: the default pack's soft sky.
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor(theme_colors::brandPale));
        gradient.setColorAt(1, QColor(theme_colors::white));
        painter.fillRect(rect(), gradient);
    }
    QWidget::paintEvent(event);
}

} // namespace lumivra
