#pragma once
// The start-up picture: a borderless window of 310 by 160 on top of everything, centred.

#include <QPixmap>
#include <QWidget>

namespace qorv::gui {

class CSplashWnd final : public QWidget {
    Q_OBJECT

public:
    explicit CSplashWnd(QPixmap picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

} // namespace qorv::gui
