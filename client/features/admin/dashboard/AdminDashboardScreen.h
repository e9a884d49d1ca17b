#pragma once

#include "core/auth/Profile.h"

#include <QHash>
#include <QWidget>

class QGridLayout;

namespace lumivra {

class AdminCountersCard;
class AdminTitleBar;
namespace widgets {
class ActionTile;
}

// The administrator's home: the title bar, the live counts of accounts per
// role, and tiles to every admin tool (analytics, bulk e-mail, agents, portal
// previews). Wide windows put the bulk e-mail tiles in a second column.
class AdminDashboardScreen final : public QWidget {
    Q_OBJECT
public:
    explicit AdminDashboardScreen(const Profile &profile, QWidget *parent = nullptr);

    // Windows at least this wide show two columns.
    static constexpr int kTwoColumnWidth = 900;

    [[nodiscard]] AdminTitleBar *titleBar() const { return m_titleBar; }
    [[nodiscard]] AdminCountersCard *countersCard() const { return m_counters; }
    // The tile that opens `path`, or null.
    [[nodiscard]] widgets::ActionTile *tileFor(const QString &path) const { return m_tiles.value(path); }
    // The paths of the tiles, top to bottom within each section.
    [[nodiscard]] QStringList tilePaths() const { return m_tilePaths; }
    [[nodiscard]] bool isTwoColumns() const { return m_twoColumns; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *section(const QString &title, const QList<widgets::ActionTile *> &tiles);
    widgets::ActionTile *tile(const QString &title, const QString &subtitle, const QString &icon, QRgb color,
                              const QString &path);
    void arrange(bool twoColumns);
    void followBackdrop();

    AdminTitleBar *m_titleBar;
    AdminCountersCard *m_counters;
    QWidget *m_content;
    QGridLayout *m_grid;
    QWidget *m_analytics = nullptr;
    QWidget *m_bulkEmail = nullptr;
    QWidget *m_management = nullptr;
    QList<QWidget *> m_sectionHeaders;
    QHash<QString, widgets::ActionTile *> m_tiles;
    QStringList m_tilePaths;
    bool m_twoColumns = false;
    bool m_arranged = false;
};

} // namespace lumivra
