#include "gui/chart/CommandIcons.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace morvik {
namespace {

// A theme that lacks an icon is searched in its fallback theme; the freedesktop default theme (hicolor) holds
// no command icons, so a desktop without its own theme falls back on Adwaita where it is installed.
void LookInAdwaitaToo()
{
    static const bool done = [] {
        if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == QLatin1String("hicolor")) {
            QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
        }
        return true;
    }();
    (void)done;
}

QPixmap GlyphPicture(const QString& glyph, int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette palette = QGuiApplication::palette();
    const QRectF frame(0.5, 0.5, side - 1.0, side - 1.0);
    painter.setPen(QPen(palette.color(QPalette::Highlight), side / 16.0));
    painter.setBrush(palette.color(QPalette::Base));
    painter.drawRoundedRect(frame.adjusted(side / 16.0, side / 16.0, -side / 16.0, -side / 16.0), side / 6.0,
                            side / 6.0);
    QFont font = QGuiApplication::font();
    font.setBold(true);
    // The largest size at which the sign fits inside the frame.
    for (int pixels = side * 3 / 5; pixels >= 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(glyph) <= side * 4 / 5) break;
    }
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::Text));
    painter.drawText(frame, Qt::AlignCenter, glyph);
    return picture;
}

}  // namespace

QIcon GlyphIcon(const QString& glyph)
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48}) icon.addPixmap(GlyphPicture(glyph, side));
    return icon;
}

QIcon CommandIcon(const char* name, const QString& glyph)
{
    LookInAdwaitaToo();
    const QString themed = QString::fromLatin1(name);
    for (const QString& candidate : {themed, themed + QStringLiteral("-symbolic")}) {
        if (QIcon::hasThemeIcon(candidate)) return QIcon::fromTheme(candidate);
    }
    return GlyphIcon(glyph);
}

}  // namespace morvik
