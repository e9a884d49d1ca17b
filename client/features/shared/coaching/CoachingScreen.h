#pragma once

#include <QWidget>

namespace lumivra {

// "Personalized Coaching": the offer, its three packages with "Buy" and the
// free-hour request. Open to visitors who are not signed in.
class CoachingScreen final : public QWidget {
    Q_OBJECT
public:
    explicit CoachingScreen(QWidget *parent = nullptr);
};

} // namespace lumivra
