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
    Q_PROPERTY(QColor accentText MEMBER accentText CONSTANT)
    Q_PROPERTY(QColor fieldFill MEMBER fieldFill CONSTANT)
    Q_PROPERTY(QColor fieldLabel MEMBER fieldLabel CONSTANT)
    Q_PROPERTY(QColor fieldOutline MEMBER fieldOutline CONSTANT)
    Q_PROPERTY(QColor fieldOutlineFocused MEMBER fieldOutlineFocused CONSTANT)
    Q_PROPERTY(QColor cardColor MEMBER cardColor CONSTANT)
    Q_PROPERTY(QColor cardBorder MEMBER cardBorder CONSTANT)
    Q_PROPERTY(QColor listIcon MEMBER listIcon CONSTANT)
    Q_PROPERTY(QColor divider MEMBER divider CONSTANT)
    Q_PROPERTY(QColor scrim MEMBER scrim CONSTANT)
    Q_PROPERTY(QColor scrimStrong MEMBER scrimStrong CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor hint MEMBER hint CONSTANT)
    Q_PROPERTY(QColor hintStrong MEMBER hintStrong CONSTANT)
    Q_PROPERTY(QColor footnote MEMBER footnote CONSTANT)
    Q_PROPERTY(QColor inverseSurface MEMBER inverseSurface CONSTANT)
    Q_PROPERTY(QColor onInverseSurface MEMBER onInverseSurface CONSTANT)
    Q_PROPERTY(QColor neutralContainer MEMBER neutralContainer CONSTANT)
    Q_PROPERTY(QColor secondaryContainer MEMBER secondaryContainer CONSTANT)
    Q_PROPERTY(QColor success MEMBER success CONSTANT)
    Q_PROPERTY(QColor warning MEMBER warning CONSTANT)
    Q_PROPERTY(QColor warningStrong MEMBER warningStrong CONSTANT)
    Q_PROPERTY(QColor warningContainer MEMBER warningContainer CONSTANT)
    Q_PROPERTY(QColor onWarningContainer MEMBER onWarningContainer CONSTANT)
    Q_PROPERTY(QColor highlight MEMBER highlight CONSTANT)
    Q_PROPERTY(QColor destructive MEMBER destructive CONSTANT)
    Q_PROPERTY(QColor alertBanner MEMBER alertBanner CONSTANT)
    Q_PROPERTY(QColor onStrong MEMBER onStrong CONSTANT)
    Q_PROPERTY(QColor info MEMBER info CONSTANT)
    Q_PROPERTY(QColor infoStrong MEMBER infoStrong CONSTANT)
    Q_PROPERTY(QColor infoText MEMBER infoText CONSTANT)
    Q_PROPERTY(QColor infoContainer MEMBER infoContainer CONSTANT)
    Q_PROPERTY(QColor infoContainerBorder MEMBER infoContainerBorder CONSTANT)
    Q_PROPERTY(QColor onInfoContainer MEMBER onInfoContainer CONSTANT)
    Q_PROPERTY(QColor infoTint MEMBER infoTint CONSTANT)
    Q_PROPERTY(QColor special MEMBER special CONSTANT)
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
    Q_PROPERTY(int typingDotSize MEMBER typingDotSize CONSTANT)
    Q_PROPERTY(int badgeSize MEMBER badgeSize CONSTANT)
    Q_PROPERTY(int footnoteSize MEMBER footnoteSize CONSTANT)
    Q_PROPERTY(int captionSize MEMBER captionSize CONSTANT)
    Q_PROPERTY(int noteSize MEMBER noteSize CONSTANT)
    Q_PROPERTY(int sectionTitleSize MEMBER sectionTitleSize CONSTANT)
    Q_PROPERTY(int titleSmallSize MEMBER titleSmallSize CONSTANT)
    Q_PROPERTY(int titleMediumSize MEMBER titleMediumSize CONSTANT)
    Q_PROPERTY(int titleLargeSize MEMBER titleLargeSize CONSTANT)
    Q_PROPERTY(int illustrationSize MEMBER illustrationSize CONSTANT)
    Q_PROPERTY(int spacingTiny MEMBER spacingTiny CONSTANT)
    Q_PROPERTY(int spacingSmall MEMBER spacingSmall CONSTANT)
    Q_PROPERTY(int spacingMedium MEMBER spacingMedium CONSTANT)
    Q_PROPERTY(int spacingLarge MEMBER spacingLarge CONSTANT)
    Q_PROPERTY(int spacingXLarge MEMBER spacingXLarge CONSTANT)
    Q_PROPERTY(int headerHeight MEMBER headerHeight CONSTANT)
    Q_PROPERTY(int dialogRadius MEMBER dialogRadius CONSTANT)
    Q_PROPERTY(int dialogPadding MEMBER dialogPadding CONSTANT)

public:
    bool dark = false;
    QColor pageBackground, primary, onPrimary, secondary, onSecondary, error, onError, surface, onSurface,
        background, onBackground;
    QString headingFamily, bodyFamily;
    QColor displayColor, bodyLargeColor, bodyMediumColor;
    QColor raisedButtonBackground, raisedButtonForeground, outlinedButtonForeground;
    // The accent as the colour of text on the surface: on the light look a
    // darker shade, since the bright accent cannot be read on white.
    QColor accentText;
    QColor fieldFill, fieldLabel, fieldOutline, fieldOutlineFocused;
    QColor cardColor, cardBorder, listIcon;
    // Hairlines between blocks, the veil behind a modal dialog, and the deeper
    // one behind the pet's menu, which must stand out from any desktop.
    QColor divider, scrim, scrimStrong;
    // Neutral text: dark text on light fills in either look, hints, the
    // stronger grey of secondary lines, and footnotes.
    QColor ink, hint, hintStrong, footnote;
    // Tooltips and snack bars: dark in both looks.
    QColor inverseSurface, onInverseSurface;
    // Fills of badges: neutral (paused, unset) and pink (birthdays).
    QColor neutralContainer, secondaryContainer;
    // Status colours.
    QColor success, warning, warningStrong, warningContainer, onWarningContainer, highlight;
    QColor destructive, alertBanner;
    // Text and marks on a strong fill in either look: the user's bubble, a set
    // badge, the alert banner.
    QColor onStrong;
    // The blue family of informative marks: icons, badges, dates, light fills.
    QColor info, infoStrong, infoText, infoContainer, infoContainerBorder, onInfoContainer, infoTint;
    QColor special;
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
    int typingDotSize = 8;
    int badgeSize = 10;
    int footnoteSize = 11;
    int captionSize = 12;
    int noteSize = 13;
    int sectionTitleSize = 15;
    int titleSmallSize = 18;
    int titleMediumSize = 20;
    int titleLargeSize = 22;
    // Large emoji that stand in for a picture on an empty page.
    int illustrationSize = 48;
    // Gaps between and around controls.
    int spacingTiny = 4;
    int spacingSmall = 8;
    int spacingMedium = 12;
    int spacingLarge = 16;
    int spacingXLarge = 24;
    // Shared shapes: the page header bar and every dialog.
    int headerHeight = 56;
    int dialogRadius = 20;
    int dialogPadding = 20;

    bool operator==(const ThemeData &) const = default;
};
