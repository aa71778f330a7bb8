// SPDX-License-Identifier: GPL-3.0-or-later
// Built into the windows (Q_IMPORT_PLUGIN(PngReaderPlugin)) so that a PNG
// file read by its name goes to Qt's own PNG reader at once. Without it, Qt
// first asks every image plugin installed whether it reads PNG, and so loads
// them all, the SVG and JPEG plugins and their libraries among them. The
// windows read no PNG themselves, but Fusion reads its group box frame from
// one at the first paint wherever a Qt does not look for the picture where
// StripedFrameStyle hands it over.
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QScopeGuard>

namespace {

// Set while a PNG is handed on to Qt's reader, which asks the plugins for
// "png" by name and would otherwise find this one again.
thread_local bool handingOn = false;

class PngHandler final : public QImageIOHandler
{
public:
    bool canRead() const override
    {
        if (!device() || !device()->peek(8).startsWith("\x89PNG\r\n\x1a\n"))
            return false;
        setFormat("png");
        return true;
    }

    bool read(QImage *image) override
    {
        handingOn = true;
        const auto handedOn = qScopeGuard([] { handingOn = false; });
        // Named and not guessed, so Qt's reader asks no other plugin.
        QImageReader reader(device(), "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read(image);
    }
};

} // namespace

class PngReaderPlugin final : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "pngreader.json")

public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override
    {
        // Reading only: writing a PNG takes Qt's usual path.
        if (handingOn || format != "png" || !device || !device->isReadable())
            return {};
        return CanRead;
    }

    QImageIOHandler *create(QIODevice *device, const QByteArray &format) const override
    {
        auto *handler = new PngHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

#include "pngreader.moc"
