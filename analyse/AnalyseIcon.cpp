#include "AnalyseIcon.h"

#include <QPainter>
#include <QPixmap>

namespace analyse {

QImage AnalyseIconImage(int size) {
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 4, 4);
    painter.setPen(QPen(QColor(60, 60, 60), 1.6, Qt::SolidLine, Qt::SquareCap));
    painter.drawPolyline(QPolygonF{{6, 5}, {6, 26}, {27, 26}});  // the axes
    painter.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8, 7), QPointF(26, 22));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 70, 210));
    for (const QPointF centre : {QPointF(10, 9.6), QPointF(15, 12.9), QPointF(19.5, 17.4), QPointF(24, 19.9)})
        painter.drawEllipse(centre, 2.6, 2.6);
    return picture;
}

QIcon AnalyseIcon() {
    QIcon icon;
    for (int size : {16, 32, 64}) icon.addPixmap(QPixmap::fromImage(AnalyseIconImage(size)));
    return icon;
}

}  // namespace analyse
