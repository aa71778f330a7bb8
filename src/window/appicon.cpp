// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/appicon.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <algorithm>

namespace {

// The PNGs of one folder, named by their width ("16.png"), read when a size is
// asked for and not kept. The window system takes its own copy of an
// application icon when it is set, after which nothing asks again; Qt's own
// engine reads every picture as it is added and holds them all.
class PictureFolderEngine final : public QIconEngine
{
public:
    explicit PictureFolderEngine(const QString &folder)
    {
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files)) {
            const int side = QFileInfo(file).completeBaseName().toInt();
            if (side > 0)
                pictures.append({ QSize(side, side), dir.filePath(file) });
        }
    }

    QIconEngine *clone() const override { return new PictureFolderEngine(*this); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (const Picture &picture : pictures)
                sizes.append(picture.size);
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const Picture *picture = bestFor(size);
        return picture ? shownSize(picture->size, size) : QSize();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const Picture *picture = bestFor(size);
        if (!picture)
            return QPixmap();
        // Named, not guessed: guessing, QImageReader may load every installed
        // image plugin (SVG, JPEG...) to ask it before its own PNG reader
        // (Qt 6.4 checked).
        QImageReader reader(picture->file, "png");
        reader.setAutoDetectImageFormat(false);
        QPixmap read = QPixmap::fromImage(reader.read());
        const QSize shown = shownSize(read.size(), size);
        if (shown == read.size())
            return read;
        return read.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    struct Picture
    {
        QSize size;
        QString file;
    };

    static qint64 area(const QSize &size) { return qint64(size.width()) * size.height(); }

    // As Qt's own engine chooses: the smallest picture at least as large as
    // asked for, otherwise the largest, shrunk to fit when it is larger.
    const Picture *bestFor(const QSize &size) const
    {
        const Picture *best = nullptr;
        for (const Picture &picture : pictures) {
            const qint64 candidate = area(picture.size);
            const qint64 sofar = best ? area(best->size) : candidate;
            const qint64 chosen = std::min(candidate, sofar) >= area(size)
                ? std::min(candidate, sofar)
                : std::max(candidate, sofar);
            if (chosen == candidate)
                best = &picture;
        }
        return best;
    }

    static QSize shownSize(QSize picture, const QSize &asked)
    {
        if (picture.width() > asked.width() || picture.height() > asked.height())
            picture.scale(asked, Qt::KeepAspectRatio);
        return picture;
    }

    QList<Picture> pictures;
};

} // namespace

void SetApplicationIconLater(const QString &name)
{
    QTimer::singleShot(0, qApp, [name] {
        QGuiApplication::setWindowIcon(
            QIcon(new PictureFolderEngine(QStringLiteral(":/icons/%1").arg(name))));
    });
}
