/*
 * Paints the program's icon as five shaded spheres on a transparent square image, which MainIcon
 * wraps as a 32-pixel QIcon. MainIconImage maps a 32-unit drawing space onto the requested size
 * and passes each sphere to DrawSphere, which fills a circle with a radial gradient.
 */
#include <ui/MainIcon.h>

#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

namespace ui {

namespace {

struct Sphere {
    QPointF centre;
    qreal radius;
    QColor colour;
};

void DrawSphere(QPainter& painter, const Sphere& sphere) {
    // Lit from the top left: a light spot there, the colour's dark shade at the rim.
    const QPointF light = sphere.centre + QPointF(-0.35, -0.4) * sphere.radius;
    // The centre and radius bound the gradient, so the white stop at 0 sits on the focal point and
    // the stop at 1 lies along the circle's edge.
    QRadialGradient shade(sphere.centre, sphere.radius, light);
    shade.setColorAt(0.0, Qt::white);
    shade.setColorAt(0.25, sphere.colour.lighter(130));
    shade.setColorAt(1.0, sphere.colour.darker(220));
    painter.setBrush(shade);
    painter.drawEllipse(sphere.centre, sphere.radius, sphere.radius);
}

}  // namespace

QImage MainIconImage(int size) {
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The sphere coordinates are in a 32 x 32 space; for size 64 the factor is 2, so the centre
    // sphere of radius 9 comes out 36 pixels across.
    painter.scale(size / 32.0, size / 32.0);
    const QColor red(210, 30, 30), blue(40, 70, 210);
    // Back to front.
    for (const Sphere& sphere : {Sphere{{22, 9}, 6.5, blue}, Sphere{{8.5, 11}, 6.5, blue},
                                 Sphere{{24, 23}, 7, red}, Sphere{{9, 24}, 7, red}, Sphere{{16, 16}, 9, red}})
        DrawSphere(painter, sphere);
    return picture;
}

QIcon MainIcon() { return QIcon(QPixmap::fromImage(MainIconImage(32))); }

}  // namespace ui
