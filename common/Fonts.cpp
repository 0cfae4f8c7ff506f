#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace {

constexpr double PixelsPerPoint = 96.0 / 72.0;

QFontDatabase::WritingSystem writingSystemOf(int charset)
{
    return charset == 204 ? QFontDatabase::Cyrillic : QFontDatabase::Any;
}

// "MS Sans Serif" is not on Linux, and fontconfig would fall back to a face far
// wider than it. These are close in metrics, most like it first.
const QStringList& sansSerifStandIns()
{
    static const QStringList families{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                      QStringLiteral("DejaVu Sans")};
    return families;
}

QString familyFor(const FontSpec& wanted)
{
    const QString named = QString::fromUtf8(wanted.name);
    const QStringList available = QFontDatabase::families(writingSystemOf(wanted.charset));
    if (available.contains(named, Qt::CaseInsensitive))
        return named;
    if (named.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
        for (const QString& standIn : sansSerifStandIns()) {
            if (available.contains(standIn, Qt::CaseInsensitive))
                return standIn;
        }
    }
    return named;
}

}  // namespace

QFont FontFrom(const FontSpec& wanted)
{
    QFont font(familyFor(wanted));
    font.setPixelSize(static_cast<int>(std::lround(wanted.points * PixelsPerPoint)));
    font.setWeight(static_cast<QFont::Weight>(wanted.weight));  // both scales run 100..900, 400 normal
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strikethrough);
    return font;
}
