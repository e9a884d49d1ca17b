#pragma once

#include <QPointer>
#include <QWidget>

class QStackedLayout;
class QTranslator;

namespace lumivra {

class Notifier;
class RouterView;

// The application root: one window titled "Lumivra" holding, bottom to top,
// the background layer, the holiday overlay (when a holiday is active), the
// routed screen and the seasonal overlay (which lets every click through).
// It follows the router and the language and rebuilds the screens when the
// language or a watched holder (theme pack, holiday) changes.
class VeyApp final : public QWidget {
    Q_OBJECT
public:
    explicit VeyApp(QWidget *parent = nullptr);
    ~VeyApp() override;

    // Layers supplied by the look of the app; each replaces the previous one.
    void setBackgroundLayer(QWidget *layer);
    void setHolidayOverlay(QWidget *layer); // nullptr when no holiday is active
    void setSeasonalOverlay(QWidget *layer);
    // Rebuild the screens whenever `holder` changes (theme pack, holiday).
    void watch(Notifier &holder);

    [[nodiscard]] RouterView *routerView() const { return m_routerView; }
    [[nodiscard]] QString toolkitLanguage() const { return m_toolkitLanguage; }

Q_SIGNALS:
    void rebuilt();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyLanguage();
    void rebuild();
    void replaceLayer(QPointer<QWidget> &slot, QWidget *layer, int index);
    void restack();

    QStackedLayout *m_layers;
    QPointer<QWidget> m_background;
    QPointer<QWidget> m_holidayOverlay;
    RouterView *m_routerView;
    QPointer<QWidget> m_seasonalOverlay;
    QTranslator *m_toolkitTexts = nullptr;
    QString m_toolkitLanguage;
};

} // namespace lumivra
