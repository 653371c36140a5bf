/*
 * Holds a pixmap and paints it from the window's top left corner whenever Qt asks.
 */
#include "gui/SplashWnd.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace qorv::gui {

CSplashWnd::CSplashWnd(QPixmap picture)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(std::move(picture)) {
    setObjectName("splash");
    setFixedSize(310, 160);
    // On a 1920 by 1080 screen at the origin the corner goes to 959 - 154 = 805 and 539 - 79 =
    // 460.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

} // namespace qorv::gui
