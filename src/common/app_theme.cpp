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
    t.scrim = withAlpha(Qt::black, 0.4);
    t.scrimStrong = withAlpha(Qt::black, 0.54);
    t.ink = ink;
    t.hint = QColor(0xFF9E9E9E);
    t.footnote = QColor(0xFF9CA3AF);
    t.inverseSurface = QColor(0xFF323232);
    t.onInverseSurface = Qt::white;
    t.neutralContainer = QColor(0xFFEEEEEE);
    t.secondaryContainer = QColor(0xFFFCE4EC);
    t.success = QColor(0xFF2E9E5B);
    t.warning = QColor(0xFFFF9800);
    t.warningStrong = QColor(0xFFFB8C00);
    t.warningContainer = QColor(0xFFFFE0B2);
    t.onWarningContainer = QColor(0xFF6D4C41);
    t.highlight = QColor(0xFFFFB300);
    t.destructive = QColor(0xFFE53935);
    t.alertBanner = QColor(0xFFC62828);
    t.onStrong = Qt::white;
    t.info = QColor(0xFF2196F3);
    t.infoStrong = QColor(0xFF1976D2);
    t.infoContainer = QColor(0xFFE3F2FD);
    t.infoContainerBorder = QColor(0xFFBBDEFB);
    t.onInfoContainer = QColor(0xFF1565C0);
    t.special = QColor(0xFF7B1FA2);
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
    t.accentText = QColor(0xFF00806A);
    t.fieldFill = withAlpha(Qt::black, 0.02);
    t.fieldLabel = grey;
    t.fieldOutline = withAlpha(Qt::black, 0.05);
    t.cardColor = Qt::white;
    t.cardBorder = withAlpha(Qt::black, 0.05);
    t.divider = withAlpha(Qt::black, 0.12);
    t.hintStrong = QColor(0xFF616161);
    t.infoText = QColor(0xFF0D47A1);
    t.infoTint = t.infoContainer;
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
    t.accentText = cyan;
    t.fieldFill = withAlpha(Qt::white, 0.05);
    t.fieldLabel = withAlpha(Qt::white, 0.70);
    t.fieldOutline = withAlpha(Qt::white, 0.10);
    t.cardColor = withAlpha(QColor(0xFF1E1E2C), 0.80);
    t.cardBorder = withAlpha(Qt::white, 0.10);
    t.divider = withAlpha(Qt::white, 0.12);
    t.hintStrong = withAlpha(Qt::white, 0.6);
    t.infoText = QColor(0xFF64B5F6);
    t.infoTint = withAlpha(t.info, 0.16);
    return t;
}
