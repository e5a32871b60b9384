#include "app_theme.h"

#include <QFontDatabase>

namespace {

QString headingFamily = QStringLiteral("Outfit");
QString bodyFamily = QStringLiteral("Inter");

QColor withAlpha(QColor colour, qreal opacity)
{
    colour.setAlphaF(float(opacity));
    return colour;
}

const QColor cyan = QColor(0xFF00FFCC);
const QColor pink = QColor(0xFFFF007F);
const QColor ink = QColor(0xFF1A1A24);
const QColor grey = QColor(0xFF6B7280);

ThemeData common()
{
    ThemeData t;
    t.primary = cyan;
    t.secondary = pink;
    t.onSecondary = Qt::black;
    t.listIcon = cyan;
    t.raisedButtonBackground = cyan;
    t.outlinedButtonForeground = cyan;
    t.fieldOutlineFocused = cyan;
    t.headingFamily = headingFamily;
    t.bodyFamily = bodyFamily;
    return t;
}

} // namespace

void AppTheme::setFontFamilies(const QString &heading, const QString &body)
{
    headingFamily = heading;
    bodyFamily = body;
}

ThemeData AppTheme::lightTheme()
{
    ThemeData t = common();
    t.dark = false;
    t.pageBackground = QColor(0xFFF0F2F5);
    t.onPrimary = Qt::white;
    t.error = QColor(0xFFB00020);
    t.onError = Qt::white;
    t.surface = Qt::white;
    t.onSurface = Qt::black;
    t.background = Qt::white;
    t.onBackground = Qt::black;
    t.displayColor = ink;
    t.bodyLargeColor = ink;
    t.bodyMediumColor = grey;
    t.raisedButtonForeground = ink;
    t.fieldFill = withAlpha(Qt::black, 0.02);
    t.fieldLabel = grey;
    t.fieldOutline = withAlpha(Qt::black, 0.05);
    t.cardColor = Qt::white;
    t.cardBorder = withAlpha(Qt::black, 0.05);
    return t;
}

ThemeData AppTheme::darkTheme()
{
    ThemeData t = common();
    t.dark = true;
    t.pageBackground = QColor(0xFF0F0F16);
    t.onPrimary = Qt::black;
    t.error = QColor(0xFFCF6679);
    t.onError = Qt::black;
    t.surface = QColor(0xFF1E1E2C);
    t.onSurface = Qt::white;
    t.background = QColor(0xFF121212);
    t.onBackground = Qt::white;
    t.displayColor = Qt::white;
    t.bodyLargeColor = Qt::white;
    t.bodyMediumColor = withAlpha(Qt::white, 0.70);
    t.raisedButtonForeground = QColor(0xFF0F0F16);
    t.fieldFill = withAlpha(Qt::white, 0.05);
    t.fieldLabel = withAlpha(Qt::white, 0.70);
    t.fieldOutline = withAlpha(Qt::white, 0.10);
    t.cardColor = withAlpha(QColor(0xFF1E1E2C), 0.80);
    t.cardBorder = withAlpha(Qt::white, 0.10);
    return t;
}
