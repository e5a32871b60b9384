#pragma once

#include <QCoroTask>
#include <QImage>
#include <QString>
#include <memory>

class QScreen;

// Takes a picture of the screen for the chat, whole or a region the user picks.
// The picture comes back in memory: where and how it is written is the caller's
// business. Each system keeps its way of taking it in platform/<os>/.
class ScreenCapture
{
public:
    enum class Mode
    {
        WholeScreen,
        Region
    };

    struct Shot
    {
        enum class Outcome
        {
            Taken,
            Abandoned,
            Failed
        };
        Outcome outcome = Outcome::Failed;
        QImage image;  // set when taken
        QString error; // why it failed, for the log
    };

    virtual ~ScreenCapture() = default;

    // `screen` is the screen the pet is on: the picture and the region overlay
    // cover that screen, not the whole desktop.
    virtual QCoro::Task<Shot> capture(Mode mode, QScreen *screen) = 0;

    // The way this session allows.
    static std::shared_ptr<ScreenCapture> create();

    static Shot taken(QImage image) { return {Shot::Outcome::Taken, std::move(image), {}}; }
    static Shot abandoned() { return {Shot::Outcome::Abandoned, {}, {}}; }
    static Shot failed(QString why) { return {Shot::Outcome::Failed, {}, std::move(why)}; }
};
