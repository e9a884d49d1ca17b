#pragma once

#include <QPoint>
#include <QScrollArea>

class QVBoxLayout;

namespace lumivra {

// A scrolling list that shows a centred busy indicator, a centred message, or
// a column of items. Pulling it down from the top (dragging or scrolling up
// past the top) asks for a refresh, whatever it shows.
class RefreshableList final : public QScrollArea {
    Q_OBJECT
public:
    explicit RefreshableList(QWidget *parent = nullptr);

    // Lays `screen` out as the backdrop's white app bar titled `title` over a
    // list filling the rest; returns the list.
    static RefreshableList *fillScreen(QWidget *screen, const QString &title);

    void showBusy();
    void showMessage(const QString &text);
    // Takes ownership of `items` and stacks them in a centred column.
    void showItems(const QList<QWidget *> &items);
    // Shows a loading list's busy, failure ("<loadFailed><message>") or empty
    // state; true when it holds rows for the caller to show.
    template <typename State>
    bool showStateOf(const State &state, const QString &loadFailed, const QString &empty)
    {
        if (state.isLoading()) {
            showBusy();
            return false;
        }
        if (state.hasError()) {
            showMessage(loadFailed + state.errorMessage());
            return false;
        }
        if (state.data().isEmpty()) {
            showMessage(empty);
            return false;
        }
        return true;
    }

    [[nodiscard]] QWidget *column() const { return m_column; }

Q_SIGNALS:
    void refreshRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void replaceContent(QWidget *content);
    [[nodiscard]] bool atTop() const;

    QWidget *m_column = nullptr;
    std::optional<QPoint> m_pressAt;
    bool m_pulled = false;
    int m_overscroll = 0;
};

} // namespace lumivra
