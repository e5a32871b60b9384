// Draws the README's mood sheets: the default pet in each mood, side by side on a
// light and on a dark desktop, each with its mood's name below it. The pets are
// drawn as the program draws them (LottieItem: rlottie into a premultiplied
// ARGB32 surface at the pet's pixel size, shown 1:1), then laid over the
// desktop's colour. scripts/screenshots runs it from take_screenshots.py.
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <memory>
#include <optional>
#include <rlottie.h>

namespace {

// One frame per mood, chosen by eye as the one where the mood reads at a glance.
// `frame` counts from the first frame of the mood's marker.
struct Mood
{
    const char *marker;
    int frame;
    const char *caption;
};

constexpr Mood moods[] = {
    {"idle", 0, "Idle"},             // the resting pose the program starts in
    {"thinking", 26, "Thinking"},    // looking up at the bubble, its three dots filled
    {"talking", 12, "Talking"},      // the mouth at its widest
    {"alert", 7, "Alert"},           // mid-hop, eyes at their widest, the "!" up
    {"celebrate", 5, "Celebrating"}, // mid-bounce in the confetti, both big sparkles out
    {"sleep", 13, "Asleep"},         // both Zs fully drawn
    {"wake", 9, "Waking up"},        // mid-stretch, yawning, eyes half open
};

struct Desktop
{
    const char *file;
    QColor background;
    QColor caption;
};

// The desktops of take_screenshots.py's pet scene, captions in the pet's outline
// colour on the light one and in the light desktop's colour on the dark one.
const Desktop desktops[] = {
    {"moods-light.png", QColor(0xe8, 0xec, 0xf2), QColor(0x1a, 0x1a, 0x24)},
    {"moods-dark.png", QColor(0x16, 0x16, 0x1e), QColor(0xe8, 0xec, 0xf2)},
};

// The pet's size at 1×, and the sheet's spacing around it.
constexpr int side = 150;
constexpr int margin = 20;
constexpr int gap = 12;
constexpr int captionGap = 4;
constexpr int captionPixels = 14;

int fail(const QString &message)
{
    std::fprintf(stderr, "pet_mood_sheet: %s\n", qPrintable(message));
    return 1;
}

QImage render(rlottie::Animation &pet, int frame)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    rlottie::Surface surface(reinterpret_cast<uint32_t *>(image.bits()), size_t(side), size_t(side),
                             size_t(image.bytesPerLine()));
    pet.renderSync(size_t(frame), surface);
    return image;
}

struct Segment
{
    int start;
    int end; // the frame after the last, as rlottie reports a marker
};

std::optional<Segment> findMarker(const rlottie::Animation &pet, const char *marker)
{
    for (const auto &[name, start, end] : pet.markers()) {
        if (name == marker)
            return Segment{start, end};
    }
    return std::nullopt;
}

QImage sheet(const QList<QImage> &pets, const QString &family, const Desktop &desktop)
{
    QFont font(family);
    font.setPixelSize(captionPixels);
    font.setWeight(QFont::Medium);
    const int captionHeight = QFontMetrics(font).height();
    const int count = int(pets.size());
    QImage image(2 * margin + count * side + (count - 1) * gap,
                 2 * margin + side + captionGap + captionHeight, QImage::Format_RGB32);
    image.fill(desktop.background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(desktop.caption);
    for (int n = 0; n < count; ++n) {
        const int x = margin + n * (side + gap);
        painter.drawImage(x, margin, pets[n]);
        painter.drawText(QRect(x, margin + side + captionGap, side, captionHeight), Qt::AlignCenter,
                         QString::fromUtf8(moods[n].caption));
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // Captions drawn the same whatever display the caller has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: pet_mood_sheet <pet animation (.json)> <output folder>\n");
        return 2;
    }
    const QString asset = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));

    QFile file(asset);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(asset, file.errorString()));
    const std::unique_ptr<rlottie::Animation> pet =
        rlottie::Animation::loadFromData(file.readAll().toStdString(), "", "", false);
    if (!pet)
        return fail(QStringLiteral("%1 is not a Lottie animation").arg(asset));

    QList<QImage> pets;
    for (const Mood &mood : moods) {
        const QString marker = QString::fromUtf8(mood.marker);
        const std::optional<Segment> segment = findMarker(*pet, mood.marker);
        if (!segment)
            return fail(QStringLiteral("%1 has no \"%2\" marker").arg(asset, marker));
        if (segment->start + mood.frame >= segment->end) {
            return fail(QStringLiteral("the \"%1\" marker of %2 has %3 frames, so no frame %4 to draw")
                            .arg(marker, asset)
                            .arg(segment->end - segment->start)
                            .arg(mood.frame));
        }
        pets << render(*pet, segment->start + mood.frame);
    }

    // The program's own caption font, so the sheet does not depend on the machine's fonts.
    const QString fontFile = TestPaths::supportFile(QStringLiteral("../../assets/fonts/Inter_500Medium.ttf"));
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(fontFile));
    if (families.isEmpty())
        return fail(QStringLiteral("cannot load the font %1").arg(fontFile));

    if (!out.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot create the folder %1").arg(out.path()));
    for (const Desktop &desktop : desktops) {
        const QString path = out.filePath(QString::fromUtf8(desktop.file));
        if (!sheet(pets, families.first(), desktop).save(path, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(path));
    }
    return 0;
}
