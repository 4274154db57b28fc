#include "ui/group_box_style.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QStyleOption>
#include <QtEndian>
#include <qdrawutil.h>

#include <cstdlib>
#include <cstring>

namespace {

const char fusionFramePath[] = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";

// Fusion's space between the frame and a group box's caption.
constexpr int groupBoxTopMargin = 3;

int paeth(int left, int above, int aboveLeft)
{
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft)
        return left;
    return toAbove <= toAboveLeft ? above : aboveLeft;
}

} // namespace

QImage decodeRgbaPng(const QByteArray& bytes)
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 8 || std::memcmp(bytes.constData(), signature, 8) != 0)
        return {};
    quint32 width = 0;
    quint32 height = 0;
    QByteArray compressed;
    for (qsizetype at = 8; at + 12 <= bytes.size();) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const QByteArray type = bytes.mid(at + 4, 4);
        if (length > quint32(bytes.size() - at - 12))
            return {};
        const char* data = bytes.constData() + at + 8;
        if (type == "IHDR") {
            // 8 bits per channel, red-green-blue-alpha, no interlacing.
            if (length != 13 || data[8] != 8 || data[9] != 6 || data[10] != 0 || data[11] != 0 || data[12] != 0)
                return {};
            width = qFromBigEndian<quint32>(data);
            height = qFromBigEndian<quint32>(data + 4);
            if (width == 0 || height == 0 || width > 4096 || height > 4096)
                return {};
        } else if (type == "IDAT") {
            compressed.append(data, length);
        } else if (type == "IEND") {
            break;
        }
        at += 12 + qsizetype(length);
    }
    if (width == 0)
        return {};

    // Each row: its filter type, then four bytes a pixel. qUncompress wants
    // the size ahead of the zlib stream.
    const qsizetype rowBytes = qsizetype(width) * 4;
    const qsizetype expected = (rowBytes + 1) * qsizetype(height);
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(quint32(expected), sized.data());
    const QByteArray raw = qUncompress(sized + compressed);
    if (raw.size() != expected)
        return {};

    QImage image(int(width), int(height), QImage::Format_ARGB32);
    QByteArray previous(rowBytes, '\0');
    QByteArray row(rowBytes, '\0');
    for (int y = 0; y < int(height); ++y) {
        const auto* source = reinterpret_cast<const uchar*>(raw.constData()) + y * (rowBytes + 1);
        const int filter = source[0];
        auto* out = reinterpret_cast<uchar*>(row.data());
        const auto* above = reinterpret_cast<const uchar*>(previous.constData());
        for (qsizetype i = 0; i < rowBytes; ++i) {
            const int left = i >= 4 ? out[i - 4] : 0;
            const int aboveLeft = i >= 4 ? above[i - 4] : 0;
            int predicted = 0;
            switch (filter) {
            case 0:
                break;
            case 1:
                predicted = left;
                break;
            case 2:
                predicted = above[i];
                break;
            case 3:
                predicted = (left + above[i]) / 2;
                break;
            case 4:
                predicted = paeth(left, above[i], aboveLeft);
                break;
            default:
                return {};
            }
            out[i] = uchar(source[1 + i] + predicted);
        }
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (quint32 x = 0; x < width; ++x)
            target[x] = qRgba(out[4 * x], out[4 * x + 1], out[4 * x + 2], out[4 * x + 3]);
        std::swap(previous, row);
    }
    return image;
}

GroupBoxFrameStyle* GroupBoxFrameStyle::forApplicationStyle(QObject* owner)
{
    if (QApplication::style()->name() != QLatin1String("fusion"))
        return nullptr;
    QFile file(QString::fromLatin1(fusionFramePath));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QImage frame = decodeRgbaPng(file.readAll());
    if (frame.isNull())
        return nullptr;
    auto* style = new GroupBoxFrameStyle(QPixmap::fromImage(frame));
    style->setParent(owner);
    return style;
}

GroupBoxFrameStyle::GroupBoxFrameStyle(const QPixmap& frame) : QProxyStyle(QStringLiteral("fusion")), frame_(frame) {}

void GroupBoxFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Where Fusion puts the frame: below the caption, or just below the top
    // when there is none.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const int top = box != nullptr && !box->isCheckable() && box->title().isEmpty()
                        ? groupBoxTopMargin
                        : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height())
                              + groupBoxTopMargin;
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), frame_);
}
