#pragma once

#include <QWidget>

namespace lumivra {

class RefreshableList;

// Agents ranked by sales, with medal badges for the first three ranks and the
// signed-in agent's own row highlighted. Pulling the list down reloads it.
class AgentLeaderboardScreen final : public QWidget {
    Q_OBJECT
public:
    explicit AgentLeaderboardScreen(QWidget *parent = nullptr);

    [[nodiscard]] RefreshableList *list() const { return m_list; }
    // Reloads the leaderboard from the backend.
    void refresh();

private:
    void render();

    RefreshableList *m_list;
};

} // namespace lumivra
