/*
 * Draws the program's icons and splash picture in code, so no image files are loaded. Small
 * functions paint one motif apiece on a shared 32 by 32 grid, and Draw picks the motif for a
 * picture and adds a plus badge to the "New" kinds. An icon engine moves and scales the painter to
 * the requested rectangle before calling Draw, which lets one drawing serve many sizes. The splash
 * picture has a fixed size and reuses the ring motif.
 */
#include "gui/Pictures.h"

#include "platform/Version.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace qorv::gui {

namespace {

// Every picture is drawn on a 32 by 32 grid and scaled to the size asked for.
constexpr qreal kGrid = 32.0;

const QColor kInk(40, 44, 52);
const QColor kRed(196, 48, 43);
const QColor kBlue(38, 96, 170);
const QColor kGold(214, 162, 32);
const QColor kGreen(46, 140, 64);

// The point is the middle of the figure, and scale stretches the offsets around it. At (16, 16)
// with scale 1 the head is centred on (16, 7) with radius 4.5, and the body runs from y 12.5 to 28
// and from x 8 to 24.
void Figure(QPainter& p, QPointF at, qreal scale, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(at.x(), at.y() - 9 * scale), 4.5 * scale, 4.5 * scale);
    QPainterPath body;
    body.moveTo(at.x() - 8 * scale, at.y() + 12 * scale);
    body.lineTo(at.x() - 8 * scale, at.y() + 2 * scale);
    body.quadTo(at.x() - 8 * scale, at.y() - 3.5 * scale, at.x(), at.y() - 3.5 * scale);
    body.quadTo(at.x() + 8 * scale, at.y() - 3.5 * scale, at.x() + 8 * scale, at.y() + 2 * scale);
    body.lineTo(at.x() + 8 * scale, at.y() + 12 * scale);
    body.closeSubpath();
    p.drawPath(body);
}

void Belt(QPainter& p) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(70, 52, 36));
    p.drawRoundedRect(QRectF(2, 11, 28, 10), 3, 3);
    // The gradient's centre lies up and to the left of the plate's centre at (16, 16), which puts
    // the highlight off centre.
    QRadialGradient shine(QPointF(14, 13), 10);
    shine.setColorAt(0, kGold.lighter(150));
    shine.setColorAt(1, kGold);
    p.setBrush(shine);
    p.drawEllipse(QPointF(16, 16), 8.5, 8.5);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(16, 16), 3, 3);
}

void Microphone(QPainter& p) {
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. From
    // 200 over 140 degrees is the lower curve, whose lowest point (16, 24) is where the stem
    // starts.
    p.drawArc(QRectF(8, 6, 16, 18), 200 * 16, 140 * 16);
    p.drawLine(QPointF(16, 24), QPointF(16, 29));
    p.drawLine(QPointF(11, 29), QPointF(21, 29));
    p.setPen(QPen(kInk, 1));
    QLinearGradient metal(10, 0, 22, 0);
    metal.setColorAt(0, QColor(150, 155, 165));
    metal.setColorAt(0.5, QColor(235, 238, 242));
    metal.setColorAt(1, QColor(120, 125, 135));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(11, 2, 10, 17), 5, 5);
}

void Shirt(QPainter& p) {
    QPainterPath shirt;
    shirt.moveTo(10, 3);
    shirt.lineTo(2, 9);
    shirt.lineTo(6, 15);
    shirt.lineTo(8, 13);
    shirt.lineTo(8, 30);
    shirt.lineTo(24, 30);
    shirt.lineTo(24, 13);
    shirt.lineTo(26, 15);
    shirt.lineTo(30, 9);
    shirt.lineTo(22, 3);
    shirt.quadTo(16, 8, 10, 3);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(shirt);
    p.save();
    // The stripes are full-height bars at x 3, 9, 15, 21 and 27, cut to the shirt's outline by the
    // clip. The restore afterwards matters: a clip left in place would also cut the plus badge
    // drawn on top.
    p.setClipPath(shirt);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (qreal x = 3; x < 30; x += 6)
        p.drawRect(QRectF(x, 0, 3, 32));
    p.restore();
}

void Folder(QPainter& p, bool open) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(226, 184, 96));
    QPainterPath back;
    back.moveTo(2, 27);
    back.lineTo(2, 6);
    back.lineTo(12, 6);
    back.lineTo(14, 9);
    back.lineTo(28, 9);
    back.lineTo(28, 27);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(244, 208, 130));
    // The open front leans right to x 31, past the back's edge at 28; the closed one is a plain
    // rectangle over the back.
    if (open) {
        QPolygonF front({QPointF(2, 27), QPointF(7, 14), QPointF(31, 14), QPointF(28, 27)});
        p.drawPolygon(front);
    } else {
        p.drawRect(QRectF(2, 12, 26, 15));
    }
}

void Ring(QPainter& p) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kBlue);
    p.drawRect(QRectF(3, 8, 26, 20));
    p.setBrush(QColor(230, 230, 235));
    p.drawRect(QRectF(3, 24, 26, 4));
    p.setPen(QPen(kRed, 1.6));
    for (qreal y : {11.0, 15.0, 19.0})
        p.drawLine(QPointF(4, y), QPointF(28, y));
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(210, 210, 215));
    // The posts come last so that they cover the ends of the ropes, which run from x 4 to 28.
    p.drawRect(QRectF(1.5, 6, 3, 18));
    p.drawRect(QRectF(27.5, 6, 3, 18));
}

void Disk(QPainter& p) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 3, 16, 10));
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(9, 19, 14, 10));
}

void Pencil(QPainter& p) {
    p.save();
    // The pencil is drawn upright around the origin, then turned 45 degrees counter-clockwise
    // about the grid's centre. Its tip at (0, 14) lands near (26, 26), so it points to the lower
    // right.
    p.translate(16, 16);
    p.rotate(-45);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kGold);
    p.drawRect(QRectF(-4, -13, 8, 20));
    p.setBrush(QColor(240, 200, 160));
    p.drawPolygon(QPolygonF({QPointF(-4, 7), QPointF(4, 7), QPointF(0, 14)}));
    p.setBrush(kRed);
    p.drawRect(QRectF(-4, -15, 8, 3));
    p.restore();
}

void Cross(QPainter& p) {
    p.setPen(QPen(kRed, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
}

void CardPage(QPainter& p) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 3, 22, 27));
    p.setBrush(kRed);
    p.drawRect(QRectF(5, 3, 22, 6));
    p.setPen(QPen(kInk, 1.5));
    for (qreal y : {13.0, 18.0, 23.0})
        p.drawLine(QPointF(9, y), QPointF(23, y));
}

void PlusBadge(QPainter& p) {
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(kGreen);
    // Radius 6.5 plus half of the one-unit pen reaches from 25 to 32, exactly the grid's edge; a
    // larger badge would be cut off.
    p.drawEllipse(QPointF(25, 25), 6.5, 6.5);
    p.setPen(QPen(Qt::white, 2.2));
    p.drawLine(QPointF(25, 21), QPointF(25, 29));
    p.drawLine(QPointF(21, 25), QPointF(29, 25));
}

// Paints in two passes: the first switch draws the motif, which a "New" picture shares with its
// plain kind, and the second puts the badge over it. A new picture needs a case in the first
// switch, or nothing is drawn for it.
void Draw(QPainter& p, EPicture picture) {
    switch (picture) {
    case EPicture::Referee:
    case EPicture::NewReferee:
        Shirt(p);
        break;
    case EPicture::Wrestler:
    case EPicture::NewWrestler:
        Figure(p, QPointF(16, 16), 1.0, kRed);
        break;
    case EPicture::Team:
    case EPicture::NewTeam:
        Figure(p, QPointF(11, 17), 0.8, kBlue);
        Figure(p, QPointF(21, 15), 0.8, kRed);
        break;
    case EPicture::Commentator:
    case EPicture::NewCommentator:
        Microphone(p);
        break;
    case EPicture::Title:
    case EPicture::NewTitle:
        Belt(p);
        break;
    case EPicture::SectionClosed:
        Folder(p, false);
        break;
    case EPicture::SectionOpen:
    case EPicture::Open:
        Folder(p, true);
        break;
    case EPicture::Program:
        Ring(p);
        break;
    case EPicture::Save:
        Disk(p);
        break;
    case EPicture::Edit:
        Pencil(p);
        break;
    case EPicture::Delete:
        Cross(p);
        break;
    case EPicture::BookEvent:
        CardPage(p);
        break;
    }
    switch (picture) {
    case EPicture::NewWrestler:
    case EPicture::NewTeam:
    case EPicture::NewTitle:
    case EPicture::NewCommentator:
    case EPicture::NewReferee:
        PlusBadge(p);
        break;
    default:
        break;
    }
}

class CPaintedIcon final : public QIconEngine {
public:
    explicit CPaintedIcon(EPicture picture) : m_picture(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // The grid is fitted to the shorter side and centred along the longer one: in a 48 by 32
        // rectangle the side is 32, the scale is 1 and the drawing moves 8 to the right.
        const qreal side = std::min(rect.width(), rect.height());
        painter->translate((rect.width() - side) / 2, (rect.height() - side) / 2);
        painter->scale(side / kGrid, side / kGrid);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        Draw(*painter, m_picture);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        // A new QPixmap starts with undefined contents, so it must be cleared before the drawing,
        // which leaves parts of the grid bare.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // QIcon calls this when it needs its own copy of the engine; the caller owns the result, and
    // the picture is the only state to carry over.
    QIconEngine* clone() const override { return new CPaintedIcon(m_picture); }

private:
    EPicture m_picture;
};

} // namespace

QIcon Picture(EPicture picture) {
    return QIcon(new CPaintedIcon(picture)); // the icon owns its engine
}

// The drawn picture is used when the desktop's icon theme lacks the name.
QIcon ThemeIcon(const char* themeName, EPicture fallback) {
    return QIcon::fromTheme(QString::fromLatin1(themeName), Picture(fallback));
}

// QPixmap needs a running QGuiApplication, so the application object must exist before this is
// called.
QPixmap SplashPicture() {
    QPixmap pixmap(310, 160);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 160);
    sky.setColorAt(0, QColor(20, 28, 48));
    sky.setColorAt(1, QColor(52, 70, 110));
    // Covers the whole pixmap, whose contents are undefined until now.
    p.fillRect(pixmap.rect(), sky);
    // Spotlights over the ring.
    p.setPen(Qt::NoPen);
    // The circles are centred on the top edge, so their lower halves show, fading from alpha 90 to
    // nothing at radius 120.
    for (int x : {60, 155, 250}) {
        QRadialGradient light(QPointF(x, 0), 120);
        light.setColorAt(0, QColor(255, 240, 200, 90));
        light.setColorAt(1, QColor(255, 240, 200, 0));
        p.setBrush(light);
        p.drawEllipse(QPointF(x, 0), 120, 120);
    }
    p.save();
    p.translate(205, 62);
    // At 2.8 times the grid size the ring spans about x 209 to 290 and y 79 to 140, inside the 310
    // by 160 picture.
    p.scale(2.8, 2.8);
    Ring(p);
    p.restore();
    p.setPen(Qt::white);
    QFont title("Sans", 26, QFont::Black);
    // The pixel size replaces the 26 points given above and keeps the text in proportion to the
    // fixed pixmap at any screen resolution.
    title.setPixelSize(38);
    p.setFont(title);
    p.drawText(QRectF(16, 30, 200, 50), Qt::AlignLeft | Qt::AlignVCenter, "Qorv Pro");
    QFont line("Sans");
    line.setPixelSize(13);
    p.setFont(line);
    p.setPen(QColor(220, 226, 240));
    p.drawText(QRectF(18, 78, 200, 20), Qt::AlignLeft, "Wrestling federation simulator");
    p.drawText(QRectF(18, 128, 200, 20), Qt::AlignLeft, QString("Version ") + kVersion);
    return pixmap;
}

} // namespace qorv::gui
