// The floor Pawlet's idle cost is compared with: a bare Qt Quick app showing a
// 150 × 150 transparent, frameless, always-on-top window with one rectangle,
// bobbing at 60 fps ("bob") or still ("still"), on Qt's default backend.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const bool bob = argc > 1 && qstrcmp(argv[1], "bob") == 0;
    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral(R"(
import QtQuick
Window {
    width: 150; height: 150; visible: true; color: "transparent"
    title: "floor"
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool
    property bool bob: false
    Rectangle {
        width: 100; height: 100; x: 25; radius: 20; color: "#00FFCC"
        NumberAnimation on y { running: bob; from: 17; to: 33; duration: 1500; loops: Animation.Infinite; easing.type: Easing.InOutSine }
        y: 25
    }
}
)"));
    if (engine.rootObjects().isEmpty())
        return 1;
    engine.rootObjects().first()->setProperty("bob", bob);
    return QGuiApplication::exec();
}
