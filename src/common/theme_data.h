#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One look of the program. Every page draws its colours, type and shapes from
// the look in force, so switching looks restyles all of them at once.
struct ThemeData
{
    Q_GADGET
    QML_VALUE_TYPE(themeData)
    Q_PROPERTY(bool dark MEMBER dark CONSTANT)
    Q_PROPERTY(QColor pageBackground MEMBER pageBackground CONSTANT)
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)
    Q_PROPERTY(QColor onError MEMBER onError CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor onSurface MEMBER onSurface CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor onBackground MEMBER onBackground CONSTANT)
    Q_PROPERTY(QString headingFamily MEMBER headingFamily CONSTANT)
    Q_PROPERTY(QString bodyFamily MEMBER bodyFamily CONSTANT)
    Q_PROPERTY(QColor displayColor MEMBER displayColor CONSTANT)
    Q_PROPERTY(QColor bodyLargeColor MEMBER bodyLargeColor CONSTANT)
    Q_PROPERTY(QColor bodyMediumColor MEMBER bodyMediumColor CONSTANT)
    Q_PROPERTY(QColor raisedButtonBackground MEMBER raisedButtonBackground CONSTANT)
    Q_PROPERTY(QColor raisedButtonForeground MEMBER raisedButtonForeground CONSTANT)
    Q_PROPERTY(QColor outlinedButtonForeground MEMBER outlinedButtonForeground CONSTANT)
    Q_PROPERTY(QColor fieldFill MEMBER fieldFill CONSTANT)
    Q_PROPERTY(QColor fieldLabel MEMBER fieldLabel CONSTANT)
    Q_PROPERTY(QColor fieldOutline MEMBER fieldOutline CONSTANT)
    Q_PROPERTY(QColor fieldOutlineFocused MEMBER fieldOutlineFocused CONSTANT)
    Q_PROPERTY(QColor cardColor MEMBER cardColor CONSTANT)
    Q_PROPERTY(QColor cardBorder MEMBER cardBorder CONSTANT)
    Q_PROPERTY(QColor listIcon MEMBER listIcon CONSTANT)
    Q_PROPERTY(int controlRadius MEMBER controlRadius CONSTANT)
    Q_PROPERTY(int cardRadius MEMBER cardRadius CONSTANT)
    Q_PROPERTY(int buttonPaddingH MEMBER buttonPaddingH CONSTANT)
    Q_PROPERTY(int buttonPaddingV MEMBER buttonPaddingV CONSTANT)
    Q_PROPERTY(int outlinedButtonBorder MEMBER outlinedButtonBorder CONSTANT)
    Q_PROPERTY(int cardElevation MEMBER cardElevation CONSTANT)
    Q_PROPERTY(int displayLargeSize MEMBER displayLargeSize CONSTANT)
    Q_PROPERTY(int displayMediumSize MEMBER displayMediumSize CONSTANT)
    Q_PROPERTY(int bodyLargeSize MEMBER bodyLargeSize CONSTANT)
    Q_PROPERTY(int bodyMediumSize MEMBER bodyMediumSize CONSTANT)

public:
    bool dark = false;
    QColor pageBackground, primary, onPrimary, secondary, onSecondary, error, onError, surface, onSurface,
        background, onBackground;
    QString headingFamily, bodyFamily;
    QColor displayColor, bodyLargeColor, bodyMediumColor;
    QColor raisedButtonBackground, raisedButtonForeground, outlinedButtonForeground;
    QColor fieldFill, fieldLabel, fieldOutline, fieldOutlineFocused;
    QColor cardColor, cardBorder, listIcon;
    int controlRadius = 12;
    int cardRadius = 16;
    int buttonPaddingH = 24;
    int buttonPaddingV = 12;
    int outlinedButtonBorder = 2;
    int cardElevation = 8;
    // The toolkit's standard type scale.
    int displayLargeSize = 57;
    int displayMediumSize = 45;
    int bodyLargeSize = 16;
    int bodyMediumSize = 14;

    bool operator==(const ThemeData &) const = default;
};
