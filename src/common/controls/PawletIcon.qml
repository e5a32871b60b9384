import QtQuick
import Pawlet.Common

// A symbol drawn from the system's symbol font, so it takes any colour and size.
// `name` is one of the identifiers below; an unknown one shows the star.
Text {
    id: icon

    property string name: "star"
    property int size: 24

    readonly property var glyphs: ({
        "star": "\u2605",
        "calculator": "\u{1F5A9}",
        "folder": "\u{1F4C1}",
        "chat-bubble": "\u{1F4AC}",
        "game-controller": "\u{1F3AE}",
        "music-note": "\u{1F3B5}",
        "globe": "\u{1F310}",
        "code-brackets": "</>",
        "terminal-prompt": ">_",
        "close": "\u2715",
        "gear": "\u2699",
        "add": "\u271A",
        "edit": "\u270E",
        "delete": "\u{1F5D1}",
        "back": "\u2190",
        "forward": "\u276F",
        "wifi": "\u{1F4F6}",
        "send": "\u27A4",
        "stop": "\u25A0",
        "copy": "\u29C9",
        "person": "\u{1F464}",
        "offline": "\u{1F4F5}",
        "attach": "\u{1F4CE}",
        "monitor": "\u{1F5B5}",
        "crop": "\u26F6",
        "timer": "\u23F1",
        "no-entry": "\u26D4",
        "eye-off": "\u{1F441}",
        "check": "\u2713",
        "car": "\u{1F697}",
        "image": "\u{1F304}",
        "broken-image": "\u{1F5BE}",
        "restore": "\u21BA",
        "paw": "\u{1F43E}",
        "bolt": "\u{1F5F2}",
        "key": "\u{1F511}"
    })
    // Two of the symbols read best as bold monospaced text.
    readonly property bool typed: name === "code-brackets" || name === "terminal-prompt"

    text: glyphs[name] !== undefined ? glyphs[name] : glyphs["star"]
    textFormat: Text.PlainText
    font.family: typed ? "DejaVu Sans Mono" : "Symbola"
    font.bold: typed
    font.pixelSize: typed ? Math.round(size * 0.75) : size
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    // The name goes on the control that holds the icon, not on the glyph.
    Accessible.ignored: true

    // No symbol font has a crossed-out eye: the stroke is drawn over the eye.
    Rectangle {
        visible: icon.name === "eye-off"
        anchors.centerIn: parent
        width: Math.max(1.5, icon.size / 10)
        height: icon.size * 1.1
        radius: width / 2
        rotation: -45
        color: icon.color
    }
}
