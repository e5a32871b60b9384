#include "png_box_reader.h"

#include "picture_limits.h"

#include <QCoreApplication>
#include <QFile>
#include <csetjmp>
#include <png.h>
#include <string_view>
#include <vector>

namespace {

// Where each source column (or row) of the area lands in the output, and how
// many source pixels each output pixel gathers along that side.
struct AxisBins
{
    std::vector<int> bin;
    std::vector<quint32> count;

    AxisBins(int sourceLength, int outLength) : bin(size_t(sourceLength)), count(size_t(outLength))
    {
        for (int i = 0; i < sourceLength; ++i) {
            bin[size_t(i)] = int(qint64(i) * outLength / sourceLength);
            ++count[size_t(bin[size_t(i)])];
        }
    }
};

// Sums of premultiplied channels per output pixel: colour × alpha, and alpha.
class BoxSums
{
public:
    BoxSums(const QRect &area, QSize out)
        : m_area(area), m_out(out), m_columns(area.width(), out.width()), m_rows(area.height(), out.height()),
          m_sums(size_t(out.width()) * size_t(out.height()) * 4)
    {
    }

    // One row of RGBA pixels at picture row y, the first at column x0, then
    // every `step` columns (interlacing passes skip columns).
    void addRow(int y, const png_byte *rgba, int pixels, int x0, int step)
    {
        if (y < m_area.top() || y > m_area.bottom())
            return;
        quint64 *rowSums = &m_sums[size_t(m_rows.bin[size_t(y - m_area.top())]) * size_t(m_out.width()) * 4];
        for (int i = 0; i < pixels; ++i) {
            const int x = x0 + i * step;
            if (x < m_area.left() || x > m_area.right())
                continue;
            const png_byte *p = rgba + size_t(i) * 4;
            quint64 *sum = rowSums + size_t(m_columns.bin[size_t(x - m_area.left())]) * 4;
            const quint32 alpha = p[3];
            sum[0] += quint32(p[0]) * alpha;
            sum[1] += quint32(p[1]) * alpha;
            sum[2] += quint32(p[2]) * alpha;
            sum[3] += alpha;
        }
    }

    QImage image() const
    {
        QImage image(m_out, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < m_out.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < m_out.width(); ++x) {
                const quint64 *sum = &m_sums[(size_t(y) * size_t(m_out.width()) + size_t(x)) * 4];
                const quint64 n = quint64(m_columns.count[size_t(x)]) * m_rows.count[size_t(y)];
                const auto colour = [&](int c) { return uint((sum[c] + n * 255 / 2) / (n * 255)); };
                line[x] = qRgba(colour(0), colour(1), colour(2), uint((sum[3] + n / 2) / n));
            }
        }
        return image;
    }

private:
    QRect m_area;
    QSize m_out;
    AxisBins m_columns;
    AxisBins m_rows;
    std::vector<quint64> m_sums;
};

void onPngError(png_structp png, png_const_charp message)
{
    *static_cast<QString *>(png_get_error_ptr(png)) = QString::fromLatin1(message);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp png, png_const_charp message)
{
    // Recoverable oddities (an unknown chunk, a bad gamma value) are no reason
    // to refuse a picture. A chunk larger than libpng's cap is: it is reported
    // as a mere warning, after which libpng carries on reading what the file
    // claims.
    static constexpr std::string_view capReports[] = {"chunk data is too large", "exceeds memory limits",
                                                      "insufficient memory", "requires too much memory"};
    const std::string_view text(message);
    for (const std::string_view report : capReports) {
        if (text.find(report) != std::string_view::npos)
            onPngError(png, message);
    }
}

// The texts of this file, for the translation catalogue.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PngBoxReader)
};

} // namespace

PngBoxReader::PngBoxReader(const QString &path)
{
    m_file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!m_file) {
        m_error = Text::tr("the file cannot be opened");
        return;
    }
    png_byte signature[8] = {};
    m_isPng = std::fread(signature, 1, sizeof signature, m_file) == sizeof signature &&
              png_sig_cmp(signature, 0, sizeof signature) == 0;
    if (!m_isPng)
        return;
    m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &m_error, onPngError, onPngWarning);
    m_info = m_png ? png_create_info_struct(m_png) : nullptr;
    if (!m_info) {
        m_error = Text::tr("out of memory");
        return;
    }
    png_init_io(m_png, m_file);
    png_set_sig_bytes(m_png, sizeof signature);
    // Only the chunks that make the pixels (IHDR, PLTE, tRNS, IDAT, IEND) are
    // read. Text, profiles, EXIF and the rest would never be used here, and a
    // chunk claiming a gigabyte of text would otherwise be allocated and read.
    png_set_keep_unknown_chunks(m_png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    if (!readHeader())
        m_size = QSize();
}

PngBoxReader::~PngBoxReader()
{
    if (m_png)
        png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr);
    if (m_file)
        std::fclose(m_file);
}

bool PngBoxReader::readHeader()
{
    if (setjmp(png_jmpbuf(m_png)))
        return false;
    png_read_info(m_png, m_info);
    // Whatever is stored, rows come out as 8-bit RGBA: palettes and small grey
    // depths expanded, tRNS turned into alpha, 16-bit rounded to 8.
    png_set_expand(m_png);
    png_set_scale_16(m_png);
    png_set_gray_to_rgb(m_png);
    png_set_add_alpha(m_png, 0xFF, PNG_FILLER_AFTER);
    // Interlace handling stays off: each pass's rows come as they are stored
    // and are put in place here, so no full-size buffer is ever needed.
    png_read_update_info(m_png, m_info);
    const png_uint_32 width = png_get_image_width(m_png, m_info);
    const png_uint_32 height = png_get_image_height(m_png, m_info);
    if (const QString refusal = PictureLimits::refusal(width, height); !refusal.isEmpty()) {
        m_error = refusal;
        return false;
    }
    if (png_get_rowbytes(m_png, m_info) < png_size_t(width) * 4) {
        m_error = Text::tr("the picture's size is not supported");
        return false;
    }
    m_size = QSize(int(width), int(height));
    return true;
}

QImage PngBoxReader::read(const QRect &area, QSize out)
{
    if (m_size.isEmpty() || !QRect(QPoint(), m_size).contains(area) || area.isEmpty() || out.isEmpty() ||
        out.width() > area.width() || out.height() > area.height())
        return {};
    BoxSums sums(area, out);
    std::vector<png_byte> row(png_get_rowbytes(m_png, m_info));
    const bool interlaced = png_get_interlace_type(m_png, m_info) == PNG_INTERLACE_ADAM7;
    const png_uint_32 width = png_uint_32(m_size.width());
    const png_uint_32 height = png_uint_32(m_size.height());
    if (setjmp(png_jmpbuf(m_png)))
        return {};
    for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
        const png_uint_32 columns = interlaced ? PNG_PASS_COLS(width, pass) : width;
        const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
        if (columns == 0 || rows == 0)
            continue; // libpng skips an empty pass as well
        const int x0 = interlaced ? int(PNG_PASS_START_COL(pass)) : 0;
        const int step = interlaced ? 1 << PNG_PASS_COL_SHIFT(pass) : 1;
        for (png_uint_32 r = 0; r < rows; ++r) {
            png_read_row(m_png, row.data(), nullptr);
            const int y = interlaced ? int(PNG_ROW_FROM_PASS_ROW(r, pass)) : int(r);
            // Rows below the area are not needed, unless a later pass still comes.
            if (!interlaced && y > area.bottom())
                break;
            sums.addRow(y, row.data(), int(columns), x0, step);
        }
    }
    return sums.image();
}
