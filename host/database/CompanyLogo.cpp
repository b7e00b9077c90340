#include "host/database/CompanyLogo.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace vorna::demo {

QByteArray companyLogoBmp(QRgb color)
{
    QImage image(240, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor brand(color);

        // Emblem: a disc with a pair of horns cut out in white.
        painter.setPen(Qt::NoPen);
        painter.setBrush(brand);
        painter.drawEllipse(QRectF(8, 8, 64, 64));
        QPainterPath horns;
        horns.moveTo(22, 30);
        horns.cubicTo(24, 46, 56, 46, 58, 30);
        horns.cubicTo(52, 40, 28, 40, 22, 30);
        painter.setBrush(Qt::white);
        painter.drawPath(horns);
        painter.drawEllipse(QRectF(32, 40, 16, 20));

        // Name block: bars where a printed logo carries the trade name and slogan.
        painter.setBrush(brand);
        painter.drawRoundedRect(QRectF(84, 18, 146, 18), 4, 4);
        painter.setBrush(brand.lighter(150));
        painter.drawRoundedRect(QRectF(84, 44, 110, 8), 3, 3);
        painter.drawRoundedRect(QRectF(84, 58, 80, 8), 3, 3);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace vorna::demo
